#include "state/game.hpp"
#include "state/ids.hpp"

Game::Game(const GameSetup& setup) : world(registry, setup.renderer), services(setup.services) {
    world.context = this;
    world.dataFolder = setup.dataFolder;
    world.system = setup.system;
    world.random.setSeed(setup.seed);
    world.asyncSource = [this](long frame) { return eng::takeAllAnswers(services, frame); };
    loadProblems = buildGameRegistry(registry, gameDataFolder() / "rooms");
}

void Game::start() { world.start(rooInit); }

void Game::startInRoom(int room, std::optional<bool> reverse) {
    world.start(rooInit);
    if (reverse) global.inReverse = *reverse ? 1 : 0;
    world.roomGoto(room);
    world.step();
}
