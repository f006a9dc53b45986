/*
 * Shows the achievements panel and its buttons, with the text of the button last pressed. The
 * upper half grows first; when its animation ends, an alarm starts the buttons growing while draw
 * opens the lower half. Buttons and panel meet only in global.achTitle and global.achDescription:
 * a press writes them and the panel's next draw reads them. Titles, texts, counters and pictures
 * come from one table, looked up by the button's object.
 */
#include "results/achievements_screen.hpp"

#include <cmath>
#include <iterator>

#include "menus/menu_scripts.hpp"
#include "platform/engine/real.hpp"
#include "state/registration.hpp"

namespace {

constexpr double kUpperHalfLift = 244; // the panel's upper half is drawn this far above its position
// Any value above 2 would end the opening; draw holds the index here from then on.
constexpr double kLowerHalfOpen = 3;   // myImgIndex once the lower half is open
constexpr int kButtonsDelay = 10;      // frames from the opened panel to the buttons' grow
constexpr double kTextInset = 24, kDescriptionDrop = 72;
constexpr double kTitleScale = 0.8, kTextScale = 0.4;
const char* const kHint = "click an achievement to see its#description";

// One achievement button: its title and picture, the flag it shows, and for the six achievements that count
// their counter and goal with the words around the goal and before the count.
struct AchievementRow {
    int object;
    const char* title;
    // Pointers to members, not values: the table is constant, and the figures are read from the
    // Global handed in at the moment of the lookup.
    double Global::*has;
    // When this is null the goal is null too, so `goal` may be read only after testing `state`.
    double Global::*state; // nullptr: the achievement counts nothing
    double Global::*goal;
    const char* goalBefore; // the whole sentence for the four that count nothing
    const char* goalAfter;
    const char* progressLabel;
    int picture;
};

// One row per button object. A button without a row gets no title and answers no press.
const AchievementRow kRows[] = {
    {objBtnAchBSoD, "bsod", &Global::achHasBSoD, &Global::achStateBSoD, &Global::achReqBSoD, "cause more than ",
     " paradoxes.", "paradoxes: ", sprAchPicBSoD},
    {objBtnAchCaramba, "caramba!", &Global::achHasCaramba, &Global::achStateCaramba, &Global::achReqCaramba,
     "jump more than ", " times.", "jumps: ", sprAchPicCaramba},
    {objBtnAchColumbus, "vuzud azuvizov", &Global::achHasColumbus, &Global::achStateColumbus,
     &Global::achReqColumbus, "unlock all ", " main worlds.", "worlds unlocked: ", sprAchPicChiliColumbus},
    {objBtnAchGoldDigger, "gold digger", &Global::achHasGoldDigger, &Global::achStateGoldDigger,
     &Global::achReqGoldDigger, "get gold star score in all ", " main#levels.", "levels with gold star score: ",
     sprAchPicGoldDigger},
    {objBtnAchLeapOfFaith, "leap of faith", &Global::achHasLeapOfFaith, nullptr, nullptr,
     "do the leap of faith in world 3, level 12#without middle landing on the support#block.", "", "",
     sprAchPicLeapOfFaith},
    {objBtnAchTarnivo, "tarnivo", &Global::achHasTarnivo, nullptr, nullptr, "uncomplete the main game.", "", "",
     sprAchPicTarnivo},
    {objBtnAchThanksTo, "thanks to...", &Global::achHasThanksTo, nullptr, nullptr,
     "watch the credits from finish to start.", "", "", sprAchPicThanksTo},
    {objBtnAchTortilla, "tortilla", &Global::achHasTortilla, nullptr, nullptr, "get squished flat as a tortilla.",
     "", "", sprAchPicTortilla},
    {objBtnAchTreasurehunt, "treasurehunter", &Global::achHasTreasureHunt, &Global::achStateTreasureHunt,
     &Global::achReqTreasureHunt, "find all ", " hidden main treasures.", "hidden main treasures found: ",
     sprAchPicTreasurehunter},
    {objBtnAchCompletionist, "mariachi champ", &Global::achHasCompletionist, &Global::achStateCompletionist,
     &Global::achReqCompletionist, "get gold star score in all ", " levels#in the mariachi world.",
     "mariachi levels with gold star score: ", sprAchPicMariachiChamp},
};

// The result points into the constant table and stays valid; null means the object has no row,
// which callers must test.
const AchievementRow* rowOf(int object) {
    for (const AchievementRow& r : kRows)
        if (r.object == object) return &r;
    return nullptr;
}

// Counters and goals are whole numbers; a value read back from the save file as 2.9999999 still shows 3.
std::string whole(double v) { return std::to_string(static_cast<long long>(std::floor(v + eng::kEpsilon))); }

} // namespace

// With a goal of 500 and a count of 120, the jumping achievement gives "jump more than 500
// times.##jumps: 120##this achievement has not been unlocked." An object without a row gives an
// empty text.
std::string achievementDescription(const Global& global, int buttonObject) {
    const AchievementRow* r = rowOf(buttonObject);
    if (!r) return {};
    std::string text;
    if (r->state) {
        text = r->goalBefore + whole(global.*(r->goal)) + r->goalAfter;
        text += "##" + std::string(r->progressLabel) + whole(global.*(r->state));
    } else {
        text = r->goalBefore;
    }
    text += eng::realEq(global.*(r->has), 1) ? "##this achievement has been unlocked."
                                             : "##this achievement has not been unlocked.";
    return text;
}

// ---- the panel -------------------------------------------------------------------------------------------------

void ObjScreenShowAchievements::create() {
    image_speed = global.guiAnimateSpeed;
    // The word "null" marks that nothing has been chosen yet; draw compares against it, so the two
    // must stay the same.
    global.achTitle = "null";
    global.achDescription = kHint;
    myImgIndex = 0;
}

void ObjScreenShowAchievements::animationEnd() {
    // The open panel is a sprite too, and a further animation end would set the alarm again and
    // restart the buttons' grow.
    if (sprite_index == sprScreenNewWorld) return;
    sprite_index = sprScreenNewWorld;
    image_index = 0;
    image_speed = 0;
    alarm[0] = kButtonsDelay;
}

void ObjScreenShowAchievements::alarm0() {
    // The buttons were hidden by their own create. Here they become visible with the grow sprite,
    // and each one's animationEnd later puts its picture in place.
    world().forEach(objBtnAchParent, [&](eng::Instance& button) {
        button.sprite_index = sprAchGrow;
        button.image_index = 0;
        button.visible = true;
        button.image_speed = global.guiAnimateSpeed;
    });
}

void ObjScreenShowAchievements::draw() {
    eng::World& w = world();
    eng::Draw& d = w.draw;
    d.sprite(sprite_index, image_index, x, y - kUpperHalfLift);
    // Until the upper half has finished growing, nothing else is drawn.
    if (sprite_index != sprScreenNewWorld) return;
    // The lower half's opening is advanced by drawing, not by a step event. At a speed of 0.5 the
    // index goes 0, 0.5, 1, 1.5, 2, showing frames 0, 0, 1, 1, 2; the sixth draw finds 2.5 and
    // goes on to the open half. The tolerance keeps a sum such as 1.9999999 from showing the frame
    // before.
    if (eng::realLe(myImgIndex, 2)) {
        d.sprite(sprScreenHelpGrow, std::floor(myImgIndex + eng::kEpsilon), x, y);
        myImgIndex += global.guiAnimateSpeed;
        return;
    }
    myImgIndex = kLowerHalfOpen;
    d.sprite(sprScreenNewWorld, 0, x, y);
    const eng::SpriteInfo* half = game().registry.sprite(sprScreenNewWorld);
    // The position is the panel's centre and the text starts from its upper left corner. For a
    // half 400 wide at x 320 the corner is 120 and the text begins at 144. Without sprite data the
    // position itself serves as the corner.
    const double cornerX = x - (half ? half->width / 2.0 : 0), cornerY = y - (half ? half->height / 2.0 : 0);
    // Font and colour belong to the shared drawing state; they are kept here and put back at the
    // end so that later drawing is not affected.
    const int font = d.font(), colour = d.color();
    d.setFont(fntBtnGUI1);
    d.setColor(0xFFFFFF);
    if (global.achTitle != "null") {
        d.textTransformed(cornerX + kTextInset, cornerY + kTextInset, global.achTitle, kTitleScale, kTitleScale, 0);
        d.textTransformed(cornerX + kTextInset, cornerY + kDescriptionDrop, global.achDescription, kTextScale,
                          kTextScale, 0);
    } else {
        // Before the first choice the hint stands where the title would, not at the lower
        // description line.
        d.textTransformed(cornerX + kTextInset, cornerY + kTextInset, global.achDescription, kTextScale, kTextScale,
                          0);
    }
    d.setFont(font);
    d.setColor(colour);
}

// ---- the buttons -----------------------------------------------------------------------------------------------

void ObjBtnAchParent::create() {
    // Looked up by the instance's own object, so one create serves all the buttons. Without a row
    // the fields keep their defaults, and the empty title makes leftPressed ignore the button.
    const AchievementRow* r = rowOf(object_index);
    if (!r) return;
    mytitle = r->title;
    // Kept strictly to 0 or 1 because animationEnd uses it as the picture's frame number.
    myach = eng::realEq(global.*(r->has), 1) ? 1 : 0;
    if (r->state) {
        mystate = global.*(r->state);
        mymax = global.*(r->goal);
    }
    // The text is composed once, here; a counter that changes while the button exists does not
    // alter it.
    mydesc = achievementDescription(global, object_index);
    mySpr = r->picture;
    sprite_index = mySpr;
    image_index = 0;
    image_speed = 0;
    visible = false;
}

// A button still hidden before its grow answers nothing: there is nothing to press yet.
void ObjBtnAchParent::leftPressed() {
    if (!visible || mytitle.empty()) return;
    global.achTitle = mytitle;
    global.achDescription = mydesc;
    scrBtnClickSound(*this);
}

void ObjBtnAchParent::animationEnd() {
    // Only the end of the grow counts. The picture is then held still on frame 0 (locked) or 1
    // (unlocked); if it kept animating it would no longer show which one applies.
    if (sprite_index != sprAchGrow) return;
    sprite_index = mySpr;
    image_index = myach;
    image_speed = 0;
}

void registerAchievementsScreen(eng::Registry& registry) {
    registerAchievementsScreenArt();
    eng::bindObject<ObjScreenShowAchievements>(registry, objScreenShowAchievements, "objScreenShowAchievements");
    eng::bindObject<ObjBtnAchParent>(registry, objBtnAchParent, "objBtnAchParent");
}
