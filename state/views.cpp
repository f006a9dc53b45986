/*
 * Picks one view size from the system and the display, then builds the rooms' views from it,
 * centred on the design area and moved down by half the bias. The size is handed on as a value, so
 * the globals and the room table agree only when both get the same ViewSize. The window choices
 * are made separately, from the system and the full-screen setting.
 */
#include "state/views.hpp"

#include "state/room_lists.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDesignWidth = 1024;
constexpr double kDesignHeight = 768;
constexpr double kTouchBias = 120;

// Views are switched on by the start-up in these rooms (every room from 1 to 132 but 6, 38 and the level rooms
// whose own definitions switch them on); the level grid of world 5 is switched on like the other level grids.
bool switchedOnAtStartUp(int room) {
    auto in = [room](int first, int last) { return room >= first && room <= last; };
    return in(1, 5) || in(7, 37) || in(39, 56) || in(59, 68) || in(76, 86) || room == 96 || room == 101 ||
           room == 106 || room == 108 || in(114, 116) || in(127, 132);
}

int followedObject(int room) {
    if (room == rooQJ_Intro) return kIntroCameraObject;
    if (isWorldLevelRoom(room)) return kPlayerObject;
    return tables::noone;
}

} // namespace

ViewSize chooseViewSize(const eng::SystemInfo& system) {
    // A height of 0 counts as 1, which keeps the aspect finite.
    const double aspect = static_cast<double>(system.displayWidth) / std::max(1, system.displayHeight);
    const bool tabletKind = system.device == eng::DeviceClass::Tablet;
    const bool phoneKind = system.device == eng::DeviceClass::Phone;
    if (tabletKind || system.isDesktop() || system.inBrowser()) return {kDesignWidth, kDesignHeight, 0};
    if (phoneKind) return {960, 640, kTouchBias};
    // Both formulas keep the display's aspect and meet at 960 x 640 for exactly 3:2. A 4:3 display
    // gives 960 x 720, a 16:10 one 1024 x 640.
    if (aspect < 1.5) return {960, 960 / aspect, kTouchBias};
    return {640 * aspect, 640, kTouchBias};
}

std::vector<RoomView> viewsForRooms(const ViewSize& size) {
    std::vector<RoomView> views;
    for (int room = 1; room <= 132; ++room) {
        // The gaps shift the table against the room numbers: room 7 stands at index 5.
        if (room == 6 || room == 38) continue;
        RoomView view;
        view.room = room;
        view.switchOn = switchedOnAtStartUp(room);
        // A phone's view starts at 32, 124. A view wider than 1024 gets a negative left edge:
        // 1137.8 pixels for a 16:9 display give -56.
        view.xview = static_cast<int>(std::trunc((kDesignWidth - size.width) / 2));
        view.yview = static_cast<int>(std::trunc((kDesignHeight - size.height + size.bias) / 2));
        view.wview = view.wport = size.width;
        view.hview = view.hport = size.height;
        view.follow = followedObject(room);
        view.hborder = size.width / 2;
        view.vborder = size.height / 2;
        views.push_back(view);
    }
    return views;
}

void setViewGlobals(Global& global, const ViewSize& size) {
    global.VIEW_WIDTH = global.viewWidth = size.width;
    global.VIEW_HEIGHT = global.viewHeight = size.height;
}

DisplaySetup displaySetupFor(const eng::SystemInfo& system, const Global& global) {
    DisplaySetup setup;
    if (system.isDesktop()) {
        setup.windowCaption = "Tarnivo";
        setup.fullScreen = global.fullScreen != 0;
    }
    setup.lockOrientation = system.kind == eng::SystemKind::WindowsPhone;
    return setup;
}
