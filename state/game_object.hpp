#pragma once
// The base of every game object: an engine instance that knows its game, so that object code reads like
// the game's own scripts: `global.hpCurrent`, `world().first(objPlayer)`, `game().services.steam`.
#include "platform/engine/world.hpp"
#include "state/game.hpp"
#include "state/ids.hpp"

struct GameObject : eng::Instance {
    explicit GameObject(eng::World& w) : global(Game::of(w).global), game_(Game::of(w)) {}
    Game& game() const { return game_; }

    Global& global;

private:
    Game& game_;
};
