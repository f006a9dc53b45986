/*
 * Fetches the speedrun board and shows it as a scrolling list. Opening the panel sends the
 * request; an answer or a timeout fires alarm 0, which resets the shared list state and makes the
 * buttons, and alarm 1 then creates the rows. The rows finish their own set-up a few frames later,
 * adding their heights to the scroll length. Scroll offset, scroll length, selection and colours
 * live in Global, where panel, rows and buttons all reach them, so the design holds for one panel
 * at a time.
 */
#include "results/leaderboard.hpp"

#include <algorithm>
#include <cmath>

#include "menus/button_base.hpp"
#include "menus/menu_scripts.hpp"
#include "platform/engine/real.hpp"
#include "results/list_panel.hpp"
#include "state/registration.hpp"

namespace {

constexpr double kPanelX = 272, kPanelY = 184; // where the button opens the panel, in room pixels
constexpr double kListHeight = 480;
constexpr int kRequestedRanks = 10;
constexpr int kBuildDelay = 30;    // frames from an answer to the build
constexpr int kNoAnswerWait = 135; // with no answer at all, the empty list is built after three seconds
constexpr int kListingDelay = 5;
constexpr int kRowSetUpDelay = 5;
constexpr double kRowWidth = 446, kRowInsetX = 9;
constexpr double kButtonsDx = 480, kScrollUpDy = 16, kScrollDownLift = 4, kCloseDy = -16;
constexpr double kTitleDx = -48, kTitleDy = -16;
constexpr double kWheelStep = 25, kButtonStep = 10;

// Looked up anew at each use instead of being kept as a pointer, so a closed panel gives null,
// which the scroll functions and the rows' draw test for.
ObjLeaderboardSpeedrunner* panelOf(eng::World& w) { return w.first<ObjLeaderboardSpeedrunner>(); }

// While the yes/no dialog asks something, the list's controls wait.
bool dialogOpen(const eng::World& w) { return anyExists(w, {"objScreenWarningEraseData"}); }

// The height of one line of the list's text.
double lineHeight(eng::World& w) { return listTextHeight(w, "M"); }

// A sprite that is not registered counts as 0 high, which moves the list's middle and the
// scroll-down button up instead of failing.
double topHeight(const Game& game) {
    const eng::SpriteInfo* top = game.registry.sprite(sprLeaderboardSpeedrunnerTop);
    return top ? top->height : 0;
}

// Scrolling: a larger offset moves the rows down. The test comes before the step, as the list has always done,
// so the offset may end one step past its bound.
void scrollUp(GameObject& self, double step) {
    eng::World& w = self.world();
    const ObjLeaderboardSpeedrunner* panel = panelOf(w);
    if (!panel || panel->amInit != 1 || dialogOpen(w) || w.exists(objLeaderboardSpeedrunnerLevelBtnNoLevels)) return;
    Global& g = self.global;
    // The offset rests at the panel's y, so at rest this does nothing. With the panel at 184, an
    // offset of 183 and a wheel step end at 208.
    if (g.leaderboardSpeedrunnerScrollY < panel->y) g.leaderboardSpeedrunnerScrollY += step;
}

void scrollDown(GameObject& self, double step) {
    eng::World& w = self.world();
    const ObjLeaderboardSpeedrunner* panel = panelOf(w);
    if (!panel || panel->amInit != 1 || dialogOpen(w) || w.exists(objLeaderboardSpeedrunnerLevelBtnNoLevels)) return;
    Global& g = self.global;
    // The bound leaves about one line of the list in reach. With the panel at 184 and ten rows of
    // 20 pixels, it is 184 - 200 + 20 = 4: wheel steps go from 184 down to 9, once more to -16,
    // and then stop. Before the rows have added their heights the bound lies below the panel's y
    // by one line, so nothing moves.
    if (g.leaderboardSpeedrunnerScrollY >= panel->y - g.leaderboardSpeedrunnerScrollMax + lineHeight(w))
        g.leaderboardSpeedrunnerScrollY -= step;
}

bool isSteamAnswer(const eng::AsyncEvent& e) { return e.type == "leaderboard_download" || e.type == "workshop_publish"; }

} // namespace

// ---- the button ------------------------------------------------------------------------------------------------

void ObjBtnLeaderboard1::leftPressed() {
    eng::World& w = world();
    // A second panel would share the same global scroll offset and selection with the first.
    if (w.exists(objLeaderboardSpeedrunner)) return;
    scrBtnClickSound(*this);
    w.instanceCreate(kPanelX, kPanelY, objLeaderboardSpeedrunner);
}

// ---- the panel -------------------------------------------------------------------------------------------------

void ObjLeaderboardSpeedrunner::create() {
    // 0 stands for no request: without a Steam service async() matches no download, and the alarm
    // below still brings up the empty list.
    requestId = game().services.steam ? game().services.steam->downloadLeaderboard(kSpeedrunBoard, 1, kRequestedRanks)
                                      : 0;
    entryNumbers = 0;
    amInit = 0;
    bgHeight = 0;
    alarm[0] = kNoAnswerWait;
}

// Every Steam answer while the panel is up sets the build anew; only its own download brings entries. An answer
// that cannot be read (no count) is dropped and sets nothing.
void ObjLeaderboardSpeedrunner::async(const eng::AsyncEvent& answer) {
    if (!isSteamAnswer(answer)) return;
    if (answer.type == "leaderboard_download" && requestId != 0 &&
        static_cast<long>(answer.real("id", -1)) == requestId) {
        // Returning here leaves the alarm as it was, so the wait from create() goes on and the
        // panel still gets built.
        if (answer.reals.find("count") == answer.reals.end()) return;
        // The clamp bounds the loop: a count of 14 reads ten entries, and a negative one reads
        // none but still sets the build. The answer's keys count from 1 (name1, score1, rank1),
        // the vectors from 0.
        const int count = std::clamp(static_cast<int>(answer.real("count")), 0, kRequestedRanks);
        for (int k = 1; k <= count; ++k) {
            const std::string n = std::to_string(k);
            steam_name.push_back(answer.str("name" + n));
            steam_score.push_back(answer.real("score" + n));
            steam_rank.push_back(answer.real("rank" + n));
            ++entryNumbers;
        }
    }
    // This is the same alarm that create() set, so an answer replaces the long wait. One that
    // comes 130 frames after opening moves the build from frame 135 to about frame 160.
    alarm[0] = kBuildDelay;
}

void ObjLeaderboardSpeedrunner::alarm0() {
    eng::World& w = world();
    amInit = 1;
    global.leaderboardSpeedrunnerScrollY = y;
    // Each row adds its height to this in its own alarm0. Without the reset, a second build would
    // count the list twice and let it scroll far past its end.
    global.leaderboardSpeedrunnerScrollMax = 0;
    // Number 0 is the first row, so the first entry starts out selected.
    global.leaderboardSpeedrunnerNowPlayingN = 0;
    bgHeight = kListHeight;
    alarm[1] = kListingDelay;
    const double top = topHeight(game());
    // The build can run more than once for one panel; the exists tests keep it from stacking a
    // second set of buttons on the first.
    if (!w.exists(objLeaderboardSpeedrunnerScrollUpBtn))
        w.instanceCreate(x + kButtonsDx, y + kScrollUpDy, objLeaderboardSpeedrunnerScrollUpBtn);
    if (!w.exists(objLeaderboardSpeedrunnerScrollDownBtn))
        w.instanceCreate(x + kButtonsDx, y + top + kListHeight - kScrollDownLift, objLeaderboardSpeedrunnerScrollDownBtn);
    if (!w.exists(objLeaderboardSpeedrunnerCloseBtn))
        w.instanceCreate(x + kButtonsDx, y + kCloseDy, objLeaderboardSpeedrunnerCloseBtn);
    // The rows read these colours in their set-up and step, so they must be set before alarm 1
    // creates any row.
    global.rowCol1 = makeColour(225, 92, 85);
    global.rowCol2 = makeColour(238, 238, 238);
    global.selectedCol = makeColour(255, 245, 104);
    global.selectedBorderCol = makeColour(136, 0, 0);
}

// A later build lists the entries anew: the rows of an earlier listing go first, so that no row stands twice.
void ObjLeaderboardSpeedrunner::alarm1() {
    eng::World& w = world();
    w.destroyAll(objLeaderboardSpeedrunnerLevelBtn);
    w.destroyAll(objLeaderboardSpeedrunnerLevelBtnNoLevels);
    const double line = lineHeight(w);
    // Besides showing its text, the no-entries object blocks scrolling: scrollUp and scrollDown
    // return while it exists.
    if (entryNumbers == 0) {
        w.instanceCreate(x + kRowInsetX + 8, y + topHeight(game()) + 12, objLeaderboardSpeedrunnerLevelBtnNoLevels);
        return;
    }
    for (int k = 1; k <= entryNumbers; ++k) {
        // The y passed here is a distance within the list, not a room position; the row's create()
        // adds the scroll offset. With a line of 20 and an offset of 184, the first row stands at
        // 204. The fields are filled after the creation, so whatever depends on them waits for the
        // row's alarm0.
        auto* row = static_cast<ObjLeaderboardSpeedrunnerLevelBtn*>(
            w.instanceCreate(x + kRowInsetX, k * line, objLeaderboardSpeedrunnerLevelBtn));
        row->myNumber = k - 1;
        row->myRank = steam_rank[k - 1];
        row->myString = steam_name[k - 1];
        // Cut to whole seconds, so 125.7 becomes "125"; the small addition keeps a value a hair
        // under a whole number from losing a second.
        row->myTotalTime = std::to_string(static_cast<long long>(std::floor(steam_score[k - 1] + eng::kEpsilon)));
    }
}

void ObjLeaderboardSpeedrunner::wheelUp() { scrollUp(*this, kWheelStep); }
void ObjLeaderboardSpeedrunner::wheelDown() { scrollDown(*this, kWheelStep); }

void ObjLeaderboardSpeedrunner::draw() {
    // Until the build has run the panel is there but draws nothing.
    if (amInit != 1) return;
    eng::Draw& d = world().draw;
    const double top = topHeight(game());
    d.sprite(sprLeaderboardSpeedrunnerTop, 0, x, y);
    // bgHeight is passed as the vertical scale, so it equals the height in pixels only while the
    // middle's picture is one pixel high.
    d.spriteExt(sprLoadLevelBgMid, 0, x, y + top, 1, bgHeight, 0, 0xFFFFFF, 1);
    d.sprite(sprLoadLevelBgBottom, 0, x, y + top + bgHeight);
    const eng::SpriteInfo* title = game().registry.sprite(sprTextLeaderboardSpeedrunner);
    d.sprite(sprTextLeaderboardSpeedrunner, 0, x + (title ? title->width : 0) + kTitleDx, y + kTitleDy);
}

// ---- the rows --------------------------------------------------------------------------------------------------

void ObjLeaderboardSpeedrunnerLevelBtn::create() {
    myCol = 0xFFFFFF;
    myStartCol = 0xFFFFFF;
    startListRow(*this, homeY, global.leaderboardSpeedrunnerScrollY, kRowWidth);
    alarm[0] = kRowSetUpDelay;
}

void ObjLeaderboardSpeedrunnerLevelBtn::alarm0() {
    // Rows alternate by number: 0 and the even ones take rowCol2, the odd ones rowCol1.
    myStartCol = static_cast<long long>(myNumber) % 2 == 0 ? global.rowCol2 : global.rowCol1;
    const double h = listTextHeight(world(), myString);
    // A name that takes several lines makes the row's press area taller to match.
    image_yscale = h;
    global.leaderboardSpeedrunnerScrollMax += h;
    // std::stod throws on an empty string, hence the "0". The text is replaced by its formatted
    // form, so this may run only once for a row.
    myTotalTime = scrSecondsToMinutes(std::stod(myTotalTime.empty() ? "0" : myTotalTime)).text;
}

void ObjLeaderboardSpeedrunnerLevelBtn::step() {
    y = homeY + global.leaderboardSpeedrunnerScrollY;
    myCol = eng::realEq(global.leaderboardSpeedrunnerNowPlayingN, myNumber) ? global.selectedCol : myStartCol;
}

void ObjLeaderboardSpeedrunnerLevelBtn::leftPressed() {
    // doDraw is what the last draw() found, so a row scrolled out of the list cannot be selected
    // although its press area still exists.
    if (doDraw != 1 || dialogOpen(world())) return;
    global.leaderboardSpeedrunnerNowPlayingN = myNumber;
}

void ObjLeaderboardSpeedrunnerLevelBtn::draw() {
    eng::World& w = world();
    const ObjLeaderboardSpeedrunner* panel = panelOf(w);
    // The window is measured from the panel's own y, not from below its top picture. A missing
    // panel also hides the row.
    if (!panel || !inListWindow(y, panel->y, kListHeight)) {
        doDraw = 0;
        return;
    }
    doDraw = 1;
    eng::Draw& d = w.draw;
    // Font and colour belong to the shared drawing state and are put back at the end, so later
    // drawing is not changed.
    const int font = d.font(), colour = d.color();
    d.setFont(fntDefault);
    const double h = d.textHeight(myString.empty() ? "M" : myString);
    drawListRow(d, x, y, kRowWidth, h, eng::realEq(global.leaderboardSpeedrunnerNowPlayingN, myNumber), myCol,
                global.selectedBorderCol);
    d.setColor(0x000000);
    d.text(x + 8, y, std::to_string(static_cast<long long>(myRank)));
    d.text(x + 32, y, myString);
    d.text(x + 400, y, myTotalTime);
    d.setFont(font);
    d.setColor(colour);
}

void ObjLeaderboardSpeedrunnerLevelBtnNoLevels::draw() {
    eng::World& w = world();
    if (w.room() != rooMenuLevelWorldBonus) return;
    eng::Draw& d = w.draw;
    const int font = d.font(), colour = d.color();
    d.setFont(fntDefault);
    d.setColor(0x000000);
    d.text(x, y, "NO LEADERBOARD ENTRIES FOUND");
    d.text(x, y + 2 * listTextHeight(w, "M"), "FINISH A SPEEDRUN FROM THE SPEEDRUNNER#TILE: EVERY FINISHED RUN IS LISTED#HERE WITH ITS TIME, THE FASTEST FIRST.");
    d.setFont(font);
    d.setColor(colour);
}

// ---- scroll and close ------------------------------------------------------------------------------------------

void ObjLeaderboardSpeedrunnerScrollUpBtn::leftHeld() { scrollUp(*this, kButtonStep); }
void ObjLeaderboardSpeedrunnerScrollDownBtn::leftHeld() { scrollDown(*this, kButtonStep); }

void ObjLeaderboardSpeedrunnerCloseBtn::leftPressed() {
    eng::World& w = world();
    if (dialogOpen(w)) return;
    // The panel must go for the button to open a new one, which then starts with its own request
    // and empty entry vectors. This button destroys itself last.
    w.destroyAll(objLeaderboardSpeedrunner);
    w.destroyAll(objLeaderboardSpeedrunnerLevelBtn);
    w.destroyAll(objLeaderboardSpeedrunnerLevelBtnNoLevels);
    w.destroyAll(objLeaderboardSpeedrunnerScrollUpBtn);
    w.destroyAll(objLeaderboardSpeedrunnerScrollDownBtn);
    w.destroyAll(objLeaderboardSpeedrunnerCloseBtn);
}

void registerLeaderboard(eng::Registry& registry) {
    registerLeaderboardArt();
    eng::bindObject<ObjBtnLeaderboard1>(registry, objBtnLeaderboard1, "objBtnLeaderboard1");
    eng::bindObject<ObjLeaderboardSpeedrunner>(registry, objLeaderboardSpeedrunner, "objLeaderboardSpeedrunner");
    // alarm1 of the panel casts what this id creates to ObjLeaderboardSpeedrunnerLevelBtn without
    // a check, so id and type must stay paired.
    eng::bindObject<ObjLeaderboardSpeedrunnerLevelBtn>(registry, objLeaderboardSpeedrunnerLevelBtn,
                                                       "objLeaderboardSpeedrunnerLevelBtn");
    eng::bindObject<ObjLeaderboardSpeedrunnerLevelBtnNoLevels>(registry, objLeaderboardSpeedrunnerLevelBtnNoLevels,
                                                               "objLeaderboardSpeedrunnerLevelBtnNoLevels");
    eng::bindObject<ObjLeaderboardSpeedrunnerScrollUpBtn>(registry, objLeaderboardSpeedrunnerScrollUpBtn,
                                                          "objLeaderboardSpeedrunnerScrollUpBtn");
    eng::bindObject<ObjLeaderboardSpeedrunnerScrollDownBtn>(registry, objLeaderboardSpeedrunnerScrollDownBtn,
                                                            "objLeaderboardSpeedrunnerScrollDownBtn");
    eng::bindObject<ObjLeaderboardSpeedrunnerCloseBtn>(registry, objLeaderboardSpeedrunnerCloseBtn,
                                                       "objLeaderboardSpeedrunnerCloseBtn");
}
