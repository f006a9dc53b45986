#pragma once
// objInit: the start-up object of the first room. Its creation readies the whole game (the global state, the save
// file, the gamepad poller, the music table, the views of every room, the window); at game start it sets the
// run-time values; it keeps the first room black and, five frames later, goes on to the logo intro.
#include "state/game_object.hpp"

struct ObjInit : GameObject {
    static constexpr int object = objInit;
    using GameObject::GameObject;
    void create();
    void gameStart();
    void alarm0();
    void draw();
};

// Gives view 0 of a room its start-up setting, and switches views on in the rooms where the start-up does so.
void applyRoomView(eng::RoomInfo& room, const RoomView& view);
