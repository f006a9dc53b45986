#pragma once
// An editor room on the headless engine, from its own room file: the new level of the small size, with its
// marker, toolbar and play button. Frames count from the room's start; the mouse moves in room coordinates.
#include <gtest/gtest.h>

#include <string>

#include "editor/cursor.hpp"
#include "editor/player_start.hpp"
#include "tests/support/game_fixture.hpp"

namespace editortest {

struct EditorRoom {
    gametest::GameFixture game;

    eng::World& world() { return game.world(); }
    Global& global() { return game.global(); }
    long frame() { return world().roomFrame(); }
    void runFrames(long n) { game.runTo(world().frame() + n); }
    void runToRoomFrame(long n) { runFrames(n - frame()); }

    // Enters an editor room as the start menu does; nothing runs yet.
    void enter(int room = rooLE_Small) { game.startIn(room); }
    // Enters and lets the room set itself up (the palette's tab fires at 3, the load check at 15).
    void enterAndSettle(int room = rooLE_Small) {
        enter(room);
        runFrames(20);
    }

    ObjCursor* pointer() { return world().first<ObjCursor>(); }
    ObjLE_DummyPlayer* marker() { return world().first<ObjLE_DummyPlayer>(); }
    const eng::ViewInfo& view() { return world().views[0]; }

    // The mouse moves to a room point (the pointer follows it in the next step).
    void moveMouse(double x, double y) { world().input.mouseMoveTo(world().roomToPortX(x), world().roomToPortY(y)); }
    // Moves the mouse there and runs one frame, so the pointer stands on it.
    void hover(double x, double y) {
        moveMouse(x, y);
        runFrames(1);
    }
    void down(eng::MouseButton b = eng::MouseButton::Left) { world().input.mouseDown(b); }
    void up(eng::MouseButton b = eng::MouseButton::Left) { world().input.mouseUp(b); }
    // A press in the next frame, released in the frame after it.
    void clickAt(double x, double y, eng::MouseButton b = eng::MouseButton::Left) {
        hover(x, y);
        down(b);
        runFrames(1);
        up(b);
        runFrames(1);
    }
    // A left click on the middle of an instance's box: pressed in the next frame (returned, in room frames),
    // released in the frame after it.
    long clickOn(const eng::Instance* i) {
        EXPECT_NE(i, nullptr) << "nothing to click";
        if (!i) return frame();
        hover((i->bbox_left() + i->bbox_right()) / 2, (i->bbox_top() + i->bbox_bottom()) / 2);
        down();
        runFrames(1);
        const long pressed = frame();
        up();
        runFrames(1);
        return pressed;
    }
    long clickOn(int object) { return clickOn(world().first(object)); }
    void tapKey(int key) {
        world().input.keyDown(key);
        runFrames(1);
        world().input.keyUp(key);
        runFrames(1);
    }
    // The space bar pressed in the next frame; returns that frame (room frames).
    long pressPlay() {
        world().input.keyDown(global().leShortcutKeyPlay);
        runFrames(1);
        const long pressed = frame();
        world().input.keyUp(global().leShortcutKeyPlay);
        return pressed;
    }
    // A place in the open sky of the small room's view, away from the GUI along the bottom.
    double skyX() { return view().xview + 300; }
    double skyY() { return view().yview + 200; }
};

} // namespace editortest
