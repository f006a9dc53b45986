#include "state/init_object.hpp"

#include "state/startup_data.hpp"
#include "state/win8_store.hpp"

void applyRoomView(eng::RoomInfo& room, const RoomView& view) {
    eng::ViewInfo& v = room.views[0];
    v.visible = view.visible;
    v.xview = view.xview;
    v.yview = view.yview;
    v.wview = view.wview;
    v.hview = view.hview;
    v.xport = static_cast<int>(view.xport);
    v.yport = static_cast<int>(view.yport);
    v.wport = static_cast<int>(view.wport);
    v.hport = static_cast<int>(view.hport);
    v.follow = view.follow;
    v.hborder = view.hborder;
    v.vborder = view.vborder;
    v.hspeed = view.hspeed;
    v.vspeed = view.vspeed;
    if (view.switchOn) room.viewsEnabled = true;
}

void ObjInit::create() {
    Game& g = game();
    eng::World& w = world();

    // The object-name map, the cleared custom level, the run files removed, the version, the system's values,
    // the levels folders, the save file read or made, the music table and the view size, in that order.
    StartUpData data = prepareGlobalState(global, w.system, w.dataFolder);
    if (!data.save.message.empty() && g.services.messages) g.services.messages->show(data.save.message);

    // The poller's creation runs at once: on iOS and Android it writes GAMEPADAUTO 0 and removes itself.
    if (!w.exists(objGamepad1)) w.instanceCreate(x, y, objGamepad1);

    // The window: its caption, and on Windows and macOS full screen or not as the save file says. The game
    // draws straight to the screen (drawToFrameSurface stays off).
    g.display = data.display;
    ++g.displayRequests;
    w.sound.setMasterVolume(data.masterVolume);

    for (const RoomView& view : data.views)
        g.registry.editRoom(view.room, [view](eng::RoomInfo& room) { applyRoomView(room, view); });

    alarm[0] = 5;
}

void ObjInit::gameStart() {
    // Sound and music stay off through the intros: the main menu reads both back from the save file.
    applyGameStart(global);
    game().display.drawToFrameSurface = false;
    win8GameStart(*this);
}

void ObjInit::alarm0() {
    game().display.drawToFrameSurface = false;
    world().roomGoto(rooKV_Intro);
}

void ObjInit::draw() {
    // The first room shows black until the logo intro.
    world().draw.setColor(0);
    world().draw.rectangle(0, 0, world().room_width, world().room_height, false);
}
