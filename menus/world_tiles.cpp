/*
 * Places, animates and draws the tiles that lead to the worlds, and answers clicks on them. A
 * table keyed by object_index lets one struct serve several tiles; the speedrunner tile has no row
 * and fills its fields itself. World tiles copy score, time and lock from global once, in create,
 * and draw and leftPressed then work from those copies. While a tile's sprite is sprWorldGrow only
 * that animation is drawn; animationEnd then swaps in myThumb, which brings up the full tile. A
 * click on a table tile sets global.currentWorld and fades to the row's room, while a speedrun
 * goes to its first room directly.
 */
#include "menus/world_tiles.hpp"

#include "menus/button_base.hpp"
#include "menus/menu_scripts.hpp"

namespace {

struct TileRow {
    int object;
    int world; // the world it opens, 0 for the bonus-worlds and custom-levels tiles
    int thumb;
    int name;
    int room;         // the grid or menu a click fades to
    int currentWorld; // what the click sets global.currentWorld to
};

// Added to the stars' usual offset it gives y - 90 + 60, so they are drawn 30 above the tile's y.
constexpr double kStarsOnTileDrop = 60; // the half-size stars from their anchor down onto the picture's top edge

// World 0 keeps a row out of the news test. Both such tiles set currentWorld to 1 on a click, as
// world 1's tile does.
constexpr TileRow kTiles[] = {
    {objBtnChooseWorld1, 1, sprWorldThumbW1, sprWorldNameW1, rooMenuLevelsWorld1, 1},
    {objBtnChooseWorld2, 2, sprWorldThumbW2, sprWorldNameW2, rooMenuLevelsWorld2, 2},
    {objBtnChooseWorld3, 3, sprWorldThumbW3, sprWorldNameW3, rooMenuLevelsWorld3, 3},
    {objBtnChooseWorld5, 5, sprWorldThumbW5, sprWorldNameW5, rooMenuLevelsWorld5, 5},
    {objBtnBonusWorlds, 0, sprWorldThumbBonus, sprWorldNameBonus, rooMenuLevelWorldBonus, 1},
    {objBtnChooseCustom, 0, sprWorldThumbCustom, sprWorldNameCustom, rooMenuLevelWorldCustom, 1},
};

// Gives null for an object without a row, such as the speedrunner tile, so callers test the result
// before using it.
const TileRow* tileRow(int object) {
    for (const TileRow& r : kTiles)
        if (r.object == object) return &r;
    return nullptr;
}

// Whether a world tile of worlds 1 to 3 has news: its world's level 30, the first in play order, is still to be
// won (for worlds 2 and 3 only once the world has opened).
bool worldHasNews(const Global& g, int world) {
    // World 5's tile inherits the step that asks this, so its 5 has to be turned away here.
    if (world < 1 || world > 3) return false;
    // Play runs from level 30 downwards, so winning level 30 shows as level 29 being unlocked.
    // World 2 with level 30 at 1 and level 29 at 0 has news; once level 29 is nonzero it has none.
    const bool firstWon = g.level(world, 29).unlocked != 0;
    const bool opened = world == 1 || g.level(world, 30).unlocked == 1;
    return opened && !firstWon;
}

// Takes any type because the two tile structs declare these pulse fields separately and share only
// GameObject as a base.
void resetPulse(auto& self) {
    self.paused = 0;
    self.growing = 0;
    self.growThreshold = 0.85;
    self.growSpeed = 0.01;
    self.pauseDuration1 = 3;
    self.pauseDuration2 = 6;
}

// A tile's click: the click sound, then (no fade running) the world it names and the fade to its room.
void enterTileRoom(GameObject& tile) {
    scrBtnClickSound(tile);
    Global& global = tile.global;
    // The click has already sounded by now, but during a fade it must not change currentWorld or
    // the room being faded to.
    if (global.fadeToBlack != 0) return;
    const TileRow* r = tileRow(tile.object_index);
    if (!r) return;
    global.currentWorld = r->currentWorld;
    fadeToRoom(global, r->room);
}
} // namespace


void ObjBtnChooseWorldParent::takeWorldValues() {
    const TileRow* r = tileRow(object_index);
    if (!r) return;
    // World 5 needs a total of 10, the others 30. In world 1 a total of 29 gives myscore 1 and no
    // stars, while 30 gives myscore 3 and star frame 3.
    const int goldsForStars = r->world == 5 ? 10 : 30;
    myscore = global.worldTotalScore(r->world) < goldsForStars ? 1 : 3;
    starsFrame = myscore == 3 ? 3 : 0;
    scrSecondsToMinutes(*this, global.worldTotalTime(r->world));
    myunlocked = global.worldUnlocked(r->world);
    myThumb = r->thumb;
    mySprName = r->name;
}

void ObjBtnChooseWorldParent::create() {
    eng::World& w = world();
    // Limited to one tile, since each tile runs this create and the sound would otherwise play
    // once for each of them.
    if (object_index == objBtnChooseWorld1 && global.soundsOn == 1) w.sound.play(sndBtnClick);
    image_speed = 0;
    scrWobbleValue(*this);

    const eng::SystemInfo& s = w.system;
    using K = eng::SystemKind;
    const int dw = s.displayWidth, dh = s.displayHeight;
    // The tests below are not exclusive and the last match decides dy. A Windows Phone display of
    // 1920 by 1080 ends at 64 whatever the line before it chose; an Android one of 1280 by 720
    // gets 88. With no match the tile moves up by 32.
    double dx = 0, dy = -32;
    if (dw < 1000) {
        dy = 32;
        if (object_index == objBtnChooseWorld1) dx = -16;
        if (object_index == objBtnChooseWorld3) dx = 16;
    }
    if (s.kind == K::Android && dw >= 1280 && dh < 736) dy = 88;
    if (s.kind == K::IOS && dw == 1136 && dh == 640) dy = 40;
    if (!s.isDesktop() && s.kind != K::IOS && dw > 1280 && dh > 800) dy = 88;
    if (s.kind == K::WindowsPhone && dw >= 1280 && dh >= 768) dy = 64;
    // The shift is added to the position the tile already has, so running create twice would move
    // it twice.
    x = x + dx;
    y = y + dy;

    takeWorldValues();
    resetPulse(*this);
}

void ObjBtnChooseWorldParent::step() {
    scrWobbleFunction(*this);
    const TileRow* r = tileRow(object_index);
    if (r && worldHasNews(global, r->world)) scrPulseStep(*this);
}

// alarm3 and alarm4 are the pulse's two turning points: they set growing to 1 and to 0, and both
// end the pause.
void ObjBtnChooseWorldParent::alarm3() {
    growing = 1;
    paused = 0;
}

void ObjBtnChooseWorldParent::alarm4() {
    growing = 0;
    paused = 0;
}

void ObjBtnChooseWorldParent::openWorld() { enterTileRoom(*this); }

void ObjBtnChooseWorldParent::refuse() {
    if (global.soundsOn == 1) world().sound.play(sndBtnLocked);
    // Rocking starts only from rest, so quick repeated clicks sound again but do not restart it.
    if (wobble == 0) wobble = wobbletime;
}

void ObjBtnChooseWorldParent::leftPressed() {
    if (myunlocked == 1) openWorld();
    else refuse();
}

void ObjBtnChooseWorldParent::animationEnd() {
    if (sprite_index != sprWorldGrow) return;
    sprite_index = myThumb;
    image_index = 0;
    image_speed = 0;
}

void ObjBtnChooseWorldParent::draw() {
    eng::Draw& d = world().draw;
    if (sprite_index == sprWorldGrow) {
        d.sprite(sprite_index, image_index, x, y);
        return;
    }
    if (sprite_index != myThumb) return;
    if (myunlocked != 1) {
        d.spriteExt(myThumb, 0, x, y, 1, 1, 0, global.btnColorLocked, image_alpha);
        // The padlock alone is drawn with image_angle; picture and text stay upright while it
        // rocks.
        d.spriteExt(sprLock1, 0, x, y - 4, 0.7, 0.7, image_angle, 0xFFFFFF, image_alpha);
        d.sprite(sprWorldTextLocked, 0, x, y + 104);
        return;
    }
    // The picture alone takes the image scales, so the plate, time and stars keep their size
    // during a pulse.
    d.spriteExt(myThumb, 1, x, y, image_xscale, image_yscale, 0, 0xFFFFFF, image_alpha);
    d.sprite(mySprName, 0, x, y + 104);
    d.sprite(sprWorldTextTotalTime, 0, x - 42, y + 142);
    d.setColor(0xFFFFFF);
    d.setHalign(eng::HAlign::Left);
    d.setValign(eng::VAlign::Top);
    // A negative id means there is no number font to set, and the current font stays in use.
    if (global.fontNumbers1 >= 0) d.setFont(global.fontNumbers1);
    d.text(x + 29, y + 131, mins);
    d.sprite(sprWorldTextColon1, 0, x + 70, y + 145);
    d.text(x + 74, y + 131, secs);
    // The star picture hangs high above its anchor, made for the level tiles' smaller crown; at half size it is
    // lowered onto the world picture's top edge.
    if (starsFrame > 0)
        d.spriteExt(sprStars, starsFrame, x, y - 90 + kStarsOnTileDrop, 0.5, 0.5, 0, 0xFFFFFF, image_alpha);
}

namespace {
// The bonus menu's two tiles keep their place but on the displays where it would crowd the screen.
double bonusMenuTileDrop(const eng::SystemInfo& s) {
    using K = eng::SystemKind;
    // Same display tests as the world select's, again with the last match winning, but no match
    // leaves the tile where it is. Windows Phone at 1280 by 768 gets 96 here, not 64.
    const int dw = s.displayWidth, dh = s.displayHeight;
    double dy = 0;
    if (s.kind == K::Android && dw >= 1280 && dh < 736) dy = 88;
    if (s.kind == K::IOS && dw == 1136 && dh == 640) dy = 40;
    if (!s.isDesktop() && s.kind != K::IOS && dw > 1280 && dh > 800) dy = 88;
    if (s.kind == K::WindowsPhone && dw >= 1280 && dh >= 768) dy = 96;
    return dy;
}
} // namespace

void ObjBtnChooseWorld5::create() {
    image_speed = 0;
    scrWobbleValue(*this);
    alarm[0] = 10;
    y = y + bonusMenuTileDrop(world().system);
    takeWorldValues();
    // Must follow takeWorldValues, which fills myunlocked. Clearing the flag stops the pulse of
    // the bonus-worlds tile, whose step reads it.
    if (myunlocked == 1) global.newBonusItems = 0;
}

void ObjBtnChooseWorldSpeedrunner1::create() {
    image_speed = 0;
    scrWobbleValue(*this);
    y = y + bonusMenuTileDrop(world().system);
    myscore = global.worldSpeedrunnerTotalScore;
    // The score itself is the frame: 2 shows frame 2, where a world tile shows only frame 0 or 3.
    starsFrame = static_cast<int>(myscore);
    scrSecondsToMinutes(*this, global.worldSpeedrunnerTotalTime);
    myunlocked = global.world5Unlocked;
    myThumb = sprWorldThumbSpeedrunner;
    mySprName = sprWorldNameSpeedrunner;
}

void ObjBtnChooseWorldSpeedrunner1::leftPressed() {
    eng::World& w = world();
    // A press anywhere also closes the new-world popup, so without this test the same press could
    // start a run.
    if (anyExists(w, {"objScreenNewWorld", "objLeaderboardSpeedrunner"})) return;
    if (myunlocked != 1) {
        refuse();
        return;
    }
    if (anyExists(w, {"objScreenTipSpeedrunner", "objScreenBonusInfo1"})) return;
    // With the tip on, nothing is started here. ObjBtnOk::leftPressed sets the same three globals
    // and goes to the same room, so keep the two places in step.
    if (global.showTipSpeedrunner == 1) {
        const eng::ViewInfo& v = w.views[0];
        w.instanceCreate(v.xview + global.viewWidth / 2, v.yview + global.viewHeight / 2, objScreenTipSpeedrunner);
        return;
    }
    scrBtnClickSound(*this);
    global.inReverse = 0;
    global.speedRunnerMode = 1;
    global.currentWorld = 1;
    w.roomGoto(rooW1_Level8);
}

void ObjBtnChooseWorld5::alarm0() {
    eng::World& w = world();
    const int notice = objectNamed(w, "objScreenBonusInfo1");
    // The negative id is ruled out before exists is asked, and an open notice is not doubled.
    if (myunlocked == 1 || notice < 0 || w.exists(notice)) return;
    const eng::ViewInfo& v = w.views[0];
    w.instanceCreate(v.xview + global.viewWidth / 2, v.yview + global.viewHeight / 2, notice);
}

void ObjBtnChooseWorld5::leftPressed() {
    if (anyExists(world(), {"objScreenNewWorld", "objLeaderboardSpeedrunner"})) return;
    ObjBtnChooseWorldParent::leftPressed();
}

void ObjBtnWorldLink::create() {
    image_speed = 0;
    const eng::SystemInfo& s = world().system;
    // Both sizes must be reached: 1280 by 720 moves the tile down 48, 1280 by 719 leaves it.
    if (s.displayWidth >= 1280 && s.displayHeight >= 720) y = y + 48;
    if (const TileRow* r = tileRow(object_index)) {
        myThumb = r->thumb;
        mySprName = r->name;
    }
    resetPulse(*this);
}

void ObjBtnWorldLink::step() {
    // ObjScreenNewWorld::create raises newBonusItems when the game has been completed, and world
    // 5's tile clears it on creation if that world is open.
    if (object_index == objBtnBonusWorlds && global.newBonusItems == 1) scrPulseStep(*this);
}

void ObjBtnWorldLink::alarm3() {
    growing = 1;
    paused = 0;
}

void ObjBtnWorldLink::alarm4() {
    growing = 0;
    paused = 0;
}

void ObjBtnWorldLink::leftPressed() { enterTileRoom(*this); }

void ObjBtnWorldLink::animationEnd() {
    if (sprite_index != sprWorldGrow) return;
    sprite_index = myThumb;
    image_index = 0;
    image_speed = 0;
}

void ObjBtnWorldLink::draw() {
    eng::Draw& d = world().draw;
    if (sprite_index == sprWorldGrow) {
        d.sprite(sprite_index, image_index, x, y);
        return;
    }
    if (sprite_index != myThumb) return;
    // These tiles have no locked look, so frame 0 is their normal picture, unlike the world tiles,
    // which use frame 1 when open.
    d.spriteExt(myThumb, 0, x, y, image_xscale, image_yscale, 0, 0xFFFFFF, image_alpha);
    d.sprite(mySprName, 0, x, y + 96);
}
