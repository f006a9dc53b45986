#pragma once
// View 0 of every room: its size, chosen once from the system and the display, and for each room its place,
// camera target and borders, as a table that the engine applies. The layouts are made for a design area of
// 1024 x 768; a view of another size is centred on it horizontally and, with a bias of 120 pixels, on a point 60
// pixels below its centre vertically.
//
// The engine's device classes stand for the classes the rule tests: a tablet for the tablet kinds (the 1024 x 768
// view), a phone for the phone kinds (960 x 640); a desktop-class device on a touch system is sized by its
// display's aspect alone.
#include "platform/engine/system.hpp"
#include "state/global.hpp"
#include "state/ids.hpp"

#include <optional>
#include <string>
#include <vector>

// The camera target of the second intro room (room 2): its intro object.
inline constexpr int kIntroCameraObject = 730;
// The camera target of every level room: the player (its children, the forward player and the power-up forms,
// are followed too).
inline constexpr int kPlayerObject = 102;

struct ViewSize {
    double width = 1024;
    double height = 768;
    double bias = 0; // added to the vertical offset: 0 or 120 pixels
};

// The view's size: 1024 x 768 on the desktop systems, in web browsers and on tablets; 960 x 640 on phones;
// otherwise 960 wide for a display narrower than 3:2 and 640 high for any other (not rounded).
ViewSize chooseViewSize(const eng::SystemInfo& system);

struct RoomView {
    int room = 0;
    // The start-up switches views on in this room. Where false, the room keeps the setting of its own
    // definition (those are level rooms, which must have views on there to follow the player).
    bool switchOn = false;
    bool visible = true;
    int xview = 0; // left edge in the room: (1024 - width) / 2, cut toward zero
    int yview = 0; // top edge: (768 - height + bias) / 2, cut toward zero
    double wview = 1024;
    double hview = 768;
    double xport = 0; // place on the screen
    double yport = 0;
    double wport = 1024;
    double hport = 768;
    int follow = tables::noone; // object number the view follows; noone for none
    double hborder = 512;       // half the view, so that the followed object stays at the centre
    double vborder = 384;
    double hspeed = -1; // -1: the view moves at once
    double vspeed = -1;
};

// The view of each of the 130 rooms that the start-up sets (every room from 1 to 132 but 6 and 38), by room
// number.
std::vector<RoomView> viewsForRooms(const ViewSize& size);
inline std::vector<RoomView> viewsForRooms(const eng::SystemInfo& system) {
    return viewsForRooms(chooseViewSize(system));
}

// global.VIEW_WIDTH, global.VIEW_HEIGHT and their copies global.viewWidth, global.viewHeight.
void setViewGlobals(Global& global, const ViewSize& size);

// The start-up's choices of window and screen.
struct DisplaySetup {
    std::optional<std::string> windowCaption; // "Tarnivo" on the desktop systems
    std::optional<bool> fullScreen;           // on the desktop systems, from global.fullScreen (after the load)
    bool lockOrientation = false;             // on Windows Phone
    bool drawToFrameSurface = false;          // the game draws straight to the screen, never to a frame copy
};
DisplaySetup displaySetupFor(const eng::SystemInfo& system, const Global& global);
