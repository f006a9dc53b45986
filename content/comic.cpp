#include "content/comic.hpp"

#include <algorithm>

namespace {

constexpr int kFirstPanelAt = 15;
constexpr int kPanelEvery = 60;
constexpr int kButtonDelay = 8;
constexpr double kButtonX = 96, kButtonY = 600;          // the button of a comic seen to its end
constexpr double kSkipButtonX = 128, kSkipButtonY = 656; // the button of a skipped comic
constexpr int kSkipButtonFullAfter = 2;
constexpr double kFadeInStep = 0.1;
constexpr int kKeyZ = 'Z';

constexpr ComicLayout kDesktop{{{0, 0}, {425, 0}, {0, 315}, {470, 300}}, {128, 650}};
constexpr ComicLayout kWide{{{0, 0}, {425, 0}, {-35, 245}, {440, 260}}, {128, 550}};
constexpr ComicLayout kNarrow{{{0, 0}, {425, 0}, {-32, 245}, {430, 260}}, {128, 550}};

} // namespace

const ComicLayout& comicLayout(const eng::SystemInfo& system) {
    if (system.isDesktop()) return kDesktop;
    return system.displayWidth >= 1024 ? kWide : kNarrow;
}

void ObjComic::create() {
    eng::World& w = world();
    state = 5;
    ready = 0;
    state1 = state2 = state3 = state4 = sprNothing;
    alpha1 = alpha2 = alpha3 = alpha4 = 0;
    if (w.room() == rooComicRevealPlan) {
        state1 = sprComicRevealPlan1;
        state2 = sprComicRevealPlan2;
        state3 = sprComicRevealPlan3;
        state4 = sprComicRevealPlan4;
        w.sound.stopAll();
    }
    alarm[0] = kFirstPanelAt;
}

void ObjComic::alarm0() {
    if (state > 0)
        state -= 1;
    else
        ready = 1;
    alarm[0] = kPanelEvery;
}

void ObjComic::step() {
    if (state < 1 && alarm[1] <= 0) alarm[1] = kButtonDelay;
}

void ObjComic::alarm1() {
    eng::World& w = world();
    if (!w.exists(objBtnEndComic)) placeUnderPicture(w.instanceCreate(kButtonX, kButtonY, objBtnEndComic));
}

// In the closing comic the button's picture is drawn over the panels at its own place; the button goes there
// too, so that it is pressed where the player sees it.
void ObjComic::placeUnderPicture(eng::Instance* button) {
    eng::World& w = world();
    if (!button || w.room() != rooComicRevealPlan) return;
    const ComicLayout& layout = comicLayout(w.system);
    button->x = w.views[0].xview + layout.button[0];
    button->y = w.views[0].yview + layout.button[1];
}

void ObjComic::globalLeftPressed() {
    skip();
}

void ObjComic::keyPressed(int key) {
    if (key == kKeyZ) skip();
}

void ObjComic::skip() {
    if (ready != 0) return;
    eng::World& w = world();
    state = 0;
    alpha1 = alpha2 = alpha3 = alpha4 = 1;
    if (!w.exists(objBtnEndComic)) {
        if (eng::Instance* button = w.instanceCreate(kSkipButtonX, kSkipButtonY, objBtnEndComic)) {
            button->alarm[1] = kSkipButtonFullAfter;
            placeUnderPicture(button);
        }
    }
    ready = 1;
}

void ObjComic::drawGui() {
    eng::World& w = world();
    if (w.room() != rooComicRevealPlan) return;
    const ComicLayout& layout = comicLayout(w.system);
    eng::Draw& d = w.draw;
    // Drawn in this order, so that panel 4 lies over 2 and 3, and panel 1 over them all.
    auto panel = [&](int picture, double& alpha, int number, double below) {
        if (state >= below) return;
        alpha += kFadeInStep;
        d.spriteExt(picture, 0, layout.panel[number - 1][0], layout.panel[number - 1][1], 1, 1, 0, 0xFFFFFF,
                    std::min(alpha, 1.0));
    };
    panel(state3, alpha3, 3, 4);
    panel(state2, alpha2, 2, 3);
    panel(state4, alpha4, 4, 5);
    panel(state1, alpha1, 1, 2);
    // The panels cover the room, so the button's picture and the pointer are drawn again over them; the button
    // itself was put under its picture and is pressed there.
    if (eng::Instance* button = w.first(objBtnEndComic))
        d.spriteExt(sprBtnEndComic, 0, layout.button[0], layout.button[1], 1, 1, 0, 0xFFFFFF, button->image_alpha);
    if (eng::Instance* cursor = w.first(objCursor))
        d.sprite(cursor->sprite_index, cursor->image_index, cursor->x - w.views[0].xview, cursor->y - w.views[0].yview);
}
