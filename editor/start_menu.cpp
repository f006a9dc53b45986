/*
 * Serves the new-level buttons from one table: a button finds its row by its own object_index, and
 * the row gives its still picture and its room. On creation a button is moved for the display and
 * hidden; when its grow ends it takes the still picture, and a press starts the fade to its room.
 */
#include "editor/start_menu.hpp"

#include "editor/browser.hpp"
#include "menus/button_base.hpp"
#include "menus/menu_scripts.hpp"
#include "state/registration.hpp"

namespace {

struct SizeButton {
    int object;
    int picture;
    int room;
};
constexpr SizeButton kButtons[] = {
    {objBtnLE_Small, sprBtnLE_Small, rooLE_Small},
    {objBtnLE_Medium, sprBtnLE_Medium, rooLE_Medium},
    {objBtnLE_Large, sprBtnLE_Large, rooLE_Large},
};

const SizeButton* buttonOf(int object) {
    for (const SizeButton& b : kButtons)
        if (b.object == object) return &b;
    return nullptr;
}

} // namespace

double sizeButtonY(double placedY, const eng::SystemInfo& s) {
    using K = eng::SystemKind;
    const int dw = s.displayWidth, dh = s.displayHeight;
    // Each matching line below starts again from placedY and replaces the earlier result, so the
    // order decides. On Android at 1280 by 720 a button placed at 300 gets 268 here, then 388.
    double y = dw < 1000 ? placedY + 32 : placedY - 32;
    if (s.kind == K::Android && dw >= 1280 && dh < 736) y = placedY + 88;
    if (s.kind == K::IOS && dw == 1136 && dh == 640) y = placedY + 40;
    if (!s.isDesktop() && s.kind != K::IOS && dw > 1280 && dh > 800) y = placedY + 88;
    if (s.kind == K::WindowsPhone && dw >= 1280 && dh >= 768) y = placedY + 64;
    return y;
}

void ObjBtnLE_Small::create() {
    y = sizeButtonY(y, world().system);
    visible = false;
    image_speed = 0;
}

void ObjBtnLE_Small::animationEnd() {
    if (sprite_index != sprWorldGrow) return;
    if (const SizeButton* b = buttonOf(object_index)) sprite_index = b->picture;
    image_index = 0;
    image_speed = 0;
}

void ObjBtnLE_Small::leftPressed() {
    const SizeButton* b = buttonOf(object_index);
    if (!b || !browser::loadPanelHidden(world())) return;
    scrBtnClickSound(*this);
    // While a fade is running, a second press still clicks but leaves the target room alone.
    if (global.fadeToBlack != 1) fadeToRoom(global, b->room);
}

void registerStartMenu(eng::Registry& registry) {
    eng::bindObject<ObjBtnLE_Small>(registry, objBtnLE_Small, "objBtnLE_Small");
}
