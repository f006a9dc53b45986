#pragma once
// On the Windows 8 store: the app bar and the live tile, kept by one object in every room. The room controller
// makes it as the room starts. The bar shows the mute button everywhere, the pause button during a level and the
// play button in the pause menu; the live tile is sent every 10 frames, so that it shows the game's text until
// 10 seconds after the game stops. A press on the bar arrives as an answer of the store and runs the element's
// action. Nothing of this exists on other systems.
#include <string>

#include "platform/engine/async_event.hpp"
#include "state/game_object.hpp"

struct ObjWin8Tiles : GameObject {
    static constexpr int object = objWin8Tiles;
    using GameObject::GameObject;

    std::string tileText;  // the live tile's text
    std::string tileImage; // its picture's address
    double expiryTime = 0; // seconds after the last send that the tile keeps it

    void create();
    void alarm0(); // send the tile again, every 10 frames
    void alarm1(); // the bar's buttons for this kind of room
    void roomEnd();
    void async(const eng::AsyncEvent& answer);
};

// The action of the app bar's pause and play buttons: the pause menu opens, or closes when it is open; nothing
// without an in-level pause button or while a result screen or a dialog is up.
void scrPauseWin8(GameObject& self);
// Runs the action an app-bar press names ("scrMuteUnmute", "scrPauseWin8"); other answers are not the bar's.
void runWin8AppBarAction(GameObject& self, const eng::AsyncEvent& answer);
