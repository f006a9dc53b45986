/*
 * Handles the front-end's navigation buttons: a click sets the global fade state and the room to
 * fade to, and the room itself is not changed here. Small tables map an object to its room or
 * address, so one struct serves several buttons by looking up its own object_index. Apart from the
 * link buttons, the click handlers test for a popup or a running fade, and whether that test comes
 * before or after the sound decides if a blocked click is heard. Quitting and the fade-ins run on
 * the instances' alarms.
 */
#include "menus/nav_buttons.hpp"

#include <string>

#include "menus/menu_scripts.hpp"

namespace {

struct FadeButtonRow {
    int object;
    int room;
};
constexpr FadeButtonRow kFadeButtons[] = {
    {objBtnPlay, rooMenuWorlds},
    {objBtnSettings, rooMenuSettings},
    {objBtnAchievements, rooMenuAchievements},
    {objBtnInfo, rooCreditsToMenu},
    {objBtnLevelEditor, rooMenuLevelEditorInit},
};

// The link buttons' addresses (settings of the release) and the frames each waits, once visible, to fade in.
struct SocialRow {
    int object;
    const char* address;
    int fadeDelay;
    int frame; // its picture in sprBtnSocial
};
constexpr SocialRow kSocial[] = {
    {objBtnSocialWebsite, "https://tarnivo.example/", 2, 0},
    {objBtnSocialFacebook, "https://tarnivo.example/social/facebook", 30, 1},
    {objBtnSocialTwitter, "https://tarnivo.example/social/twitter", 10, 2},
    {objBtnSocialYoutube, "https://tarnivo.example/social/youtube", 20, 3},
};

const SocialRow* socialRow(int object) {
    for (const SocialRow& r : kSocial)
        if (r.object == object) return &r;
    return nullptr;
}

bool helpUp(const eng::World& w) { return anyExists(w, {"objScreenHelp"}); }

} // namespace

void ObjMenuFadeButton::create() {
    mySpr = sprite_index;
    image_speed = 0;
}

void ObjMenuFadeButton::leftPressed() {
    // These tests come before the sound, so a click under the help screen or during a fade is
    // silent.
    if (helpUp(world()) || global.fadeToBlack != 0) return;
    for (const FadeButtonRow& r : kFadeButtons)
        if (r.object == object_index) {
            scrBtnClickSound(*this);
            fadeToRoom(global, r.room);
            return;
        }
}

void ObjBtnPlay::create() {
    ObjMenuFadeButton::create();
    const eng::SystemInfo& s = world().system;
    using K = eng::SystemKind;
    const int w = s.displayWidth, h = s.displayHeight;
    double down = 0;
    // The tests run in order and a later match overwrites an earlier one. An Android display of
    // 1920 x 1200 gets 64 first and 48 from the last test; at 1920 x 1080 the height misses 1100
    // and 64 stays.
    if (w < 1000) down = 96;
    if (s.kind == K::IOS && w == 1136 && h == 640) down = 88;
    if (s.kind == K::Android && w >= 1280 && h >= 720) down = 64;
    if (!s.isDesktop() && s.kind != K::IOS && w > 1280 && h > 800) down = 64;
    if (s.kind == K::WindowsPhone && w >= 1280 && h >= 768) down = 96;
    if (s.kind == K::Android && w >= 1920 && h >= 1100) down = 48;
    y = y + down;
}

void ObjBtnHelp::create() {
    mySpr = sprite_index;
    image_speed = 0;
}

void ObjBtnHelp::leftPressed() {
    eng::World& w = world();
    const int help = objectNamed(w, "objScreenHelp");
    // A negative id means that no object has this name; a help screen already open keeps a second
    // from being created.
    if (help < 0 || w.exists(help)) return;
    scrBtnClickSound(*this);
    const eng::ViewInfo& v = w.views[0];
    w.instanceCreate(v.xview + global.viewWidth / 2, v.yview + global.viewHeight / 2, help);
}

void ObjBtnExitGame::create() {
    if (!world().system.isDesktop()) {
        instanceDestroy();
        return;
    }
    restX = x;
    x = x - 590;
}

void ObjBtnExitGame::step() {
    // The start 590 px to the left takes 37 steps of 16, 592 px in all, hence the 2 px past restX.
    if (x < restX) x = x + 16;
}

void ObjBtnExitGame::leftPressed() {
    if (helpUp(world()) || global.fadeToBlack != 0) return;
    scrBtnClickSound(*this);
    alarm[0] = 15;
}

void ObjBtnExitGame::alarm0() { world().gameEnd(); }

int backTarget(int room) {
    switch (room) {
    case rooMenuWorlds:
    case rooMenuSettings:
    case rooMenuAchievements:
    case rooMenuLevelEditorInit: return rooMenuMain;
    // World 5 lies one menu deeper: Back leads to the bonus menu, from there to the worlds, then
    // to the main menu.
    case rooMenuLevelsWorld5: return rooMenuLevelWorldBonus;
    case rooMenuLevelsWorld1:
    case rooMenuLevelsWorld2:
    case rooMenuLevelsWorld3:
    case rooMenuLevelWorldBonus:
    case rooMenuLevelWorldCustom: return rooMenuWorlds;
    case rooLE_Small:
    case rooLE_Medium:
    case rooLE_Large: return rooMenuLevelEditorInit;
    default: return -100;
    }
}

void ObjBtnBack::leftPressed() {
    eng::World& w = world();
    // The erase-data popups swallow the click without a sound; the new-world and help screens, or
    // a running fade, let it sound but stop the room change.
    if (anyExists(w, {"objScreenWarningEraseData", "objScreenDataErased", "objScreenDataNotFound"})) return;
    scrBtnClickSound(*this);
    if (anyExists(w, {"objScreenNewWorld", "objScreenHelp"}) || global.fadeToBlack != 0) return;
    global.fadeToBlack = 1;
    const int target = backTarget(w.room());
    if (target >= 0) global.fadeToRoom = target;
}

void ObjBtnBackCredits::leftPressed() {
    eng::World& w = world();
    if (helpUp(w)) return;
    if (w.sound.isPlaying(global.musictrackCredits)) w.sound.stop(global.musictrackCredits);
    scrBtnClickSound(*this);
    global.fadeToBlack = 1;
    // The pictures are painted once at start-up and kept, so there is no texture memory to give back here.
    if (w.room() == rooCreditsToGame) global.fadeToRoom = rooComicRescueZevorodu;
    if (w.room() == rooCreditsToMenu) global.fadeToRoom = rooMenuMain;
}

void ObjBtnEndComic::create() {
    image_alpha = 0;
    alarm[0] = 2;
}

void ObjBtnEndComic::alarm0() {
    if (image_alpha < 1) image_alpha = image_alpha + 0.05;
    // Rearming each frame drives the fade-in: at 0.05 a step, full opacity takes about 20 steps.
    // After alarm1 the test above leaves the opacity alone.
    alarm[0] = 1;
}

void ObjBtnEndComic::alarm1() { image_alpha = 1; }

void ObjBtnEndComic::leftPressed() {
    eng::World& w = world();
    // Played directly, without the canPlayClick lock of scrBtnClickSound, and before the fade
    // test, so clicks during a fade still sound.
    if (global.soundsOn == 1) w.sound.play(sndBtnClick);
    if (global.fadeToBlack != 0) return;
    if (w.room() == rooComicRescueZevorodu) fadeToRoom(global, rooRescueZevorodu);
    if (w.room() == rooComicRevealPlan)
        fadeToRoom(global, global.speedRunnerMode == 1 ? rooMenuLevelWorldBonus : rooMenuLevelsWorld3);
}

void ObjBtnSocial::create() {
    if (world().system.isDesktop()) {
        instanceDestroy();
        return;
    }
    if (const SocialRow* r = socialRow(object_index)) image_index = r->frame;
    image_speed = 0;
    image_alpha = 0;
    visible = false;
    mask_index = sprNothing; // not clickable until it shows
    // alarm0 then shows the button still at opacity 0, and fadeDelay staggers the fade-ins: delays
    // of 2, 10, 20 and 30 start them about 92, 100, 110 and 120 frames after creation.
    alarm[0] = 90;
}

void ObjBtnSocial::alarm0() {
    visible = true;
    mask_index = sprite_index;
    if (const SocialRow* r = socialRow(object_index)) alarm[1] = r->fadeDelay;
}

void ObjBtnSocial::alarm1() {
    // Rearms itself only below full opacity, so the alarm ends with the fade.
    if (image_alpha < 1) {
        image_alpha = image_alpha + 0.1;
        alarm[1] = 1;
    }
}

void ObjBtnSocial::leftPressed() {
    if (!visible) return;
    const SocialRow* r = socialRow(object_index);
    if (r && game().services.browser) game().services.browser->openUrl(r->address);
}
