/*
 * Finds the player's saved levels on disk and lists them as rows in a scrolling panel, on the
 * browser screen and in the start menu, where a level can be played, edited or put up for
 * deletion. The controller works through alarms: set-up fills the globals, the listing walks the
 * folder and creates the rows, and each row then measures itself and makes its delete button.
 * Controller, rows and buttons share the path list, the selection and the scroll offset through
 * globals. Set-up has to run before the listing, because rows read the colours and the offset it
 * writes. Play and Edit read the selected file, copy its settings to globals and change the room.
 */
#include "editor/browser.hpp"

#include <algorithm>
#include <cctype>

#include "editor/level_file.hpp"
#include "editor/level_previews.hpp"
#include "editor/level_rooms.hpp"
#include "menus/button_base.hpp"
#include "menus/menu_scripts.hpp"
#include "menus/popups.hpp"
#include "platform/data/files.hpp"
#include "platform/engine/real.hpp"
#include "results/list_panel.hpp"
#include "state/registration.hpp"

namespace fs = std::filesystem;

namespace {

constexpr double kListHeight = 480;
constexpr double kParked = -100000;
// The delete button starts at 421 inside a row 446 wide, so it lies over the row's right end and
// the name has to stop short of it.
constexpr double kRowWidth = 446, kRowInsetX = 9, kDeleteDx = 421;
constexpr double kPreviewW = 225, kPreviewH = 169; // the preview's box: a 1024 x 768 screenshot at 0.22
constexpr double kPanelRowStep = 24; // the LOAD LEVEL panel's rows; the browser screen's follow the font
constexpr double kButtonsDx = 480, kScrollUpDy = 16, kScrollDownLift = 4;
constexpr double kWheelStep = 25, kButtonStep = 10;
constexpr double kTitleDy = -20;
constexpr int kNoteInk = 0x281a10;
constexpr const char* kEmptyListNote =
    "NO CUSTOM LEVELS YET.##THE LEVELS YOU SAVE IN THE LEVEL EDITOR#ARE LISTED HERE: PICK ONE, THEN PLAY#"
    "OR EDIT IT.";
constexpr int kSetUpDelay = 10, kListingDelay = 5, kRowSetUpDelay = 5, kRestartDelay = 10;
// One step later than the set-up at 10, both counted from create(), so that the clearing in alarm
// 0 comes after the set-up has written its values and is not undone by it.
constexpr int kForcedRestartDelay = 11;
constexpr int kFollowDelay = 2, kDeleteDelay = 5, kButtonCheck = 30, kButtonFirstCheck = 2, kEditWait = 2;

bool onBrowserScreen(const eng::World& w) { return w.room() == rooMenuLevelWorldCustom; }

ObjCustomLevelsController* controllerOf(const eng::World& w) { return w.first<ObjCustomLevelsController>(); }

bool dialogOpen(const eng::World& w) { return w.exists(objScreenWarningEraseData); }

double lineHeight(eng::World& w) { return listTextHeight(w, "M"); }

// Gives 0 when the sprite is not registered; the panel is then laid out as if it had no top piece.
double topHeight(const Game& game) {
    const eng::SpriteInfo* top = game.registry.sprite(sprCustomLevelsTop);
    return top ? top->height : 0;
}

double topWidth(const Game& game) {
    const eng::SpriteInfo* top = game.registry.sprite(sprCustomLevelsTop);
    return top ? top->width : 0;
}

// The list takes the wheel and its scroll buttons only while it is set up, shows, and no question is asked.
bool listScrolls(const eng::World& w, const ObjCustomLevelsController* c) {
    // c is tested first, so a caller may use c without a null check of its own once this has
    // returned true.
    return c && c->amInit == 1 && c->displayMe == 1 && c->specialInvisible == 0 && !dialogOpen(w);
}

// A larger offset moves the rows down. The test comes before the step, so the offset may end less than one step
// past its bound.
void scrollUp(GameObject& self, double step) {
    eng::World& w = self.world();
    const ObjCustomLevelsController* c = controllerOf(w);
    if (!listScrolls(w, c)) return;
    // With c->y at 100 and a wheel step of 25, an offset of 90 passes the test and ends at 115;
    // the next call changes nothing.
    if (self.global.customLevelsScrollY < c->y) self.global.customLevelsScrollY += step;
}

void scrollDown(GameObject& self, double step) {
    eng::World& w = self.world();
    const ObjCustomLevelsController* c = controllerOf(w);
    if (!listScrolls(w, c)) return;
    Global& g = self.global;
    // The bound comes from the summed row heights, not from the window's height. With c->y at 100,
    // ten rows of 20 (a sum of 200) and a line of 20, it is -80: an offset of -80 still moves, to
    // -90 with a button step of 10, and then stops.
    if (g.customLevelsScrollY >= c->y - g.customLevelsScrollMax + lineHeight(w)) g.customLevelsScrollY -= step;
}

// Play and Edit take the rows down themselves before they leave the room.
void clearRows(GameObject& self) {
    eng::World& w = self.world();
    ObjCustomLevelsController* c = controllerOf(w);
    if (c) {
        // ystart and not y, because y is the parking position while the panel is hidden. The path
        // list and the selection are left as they are; only the rows, their count and the scroll
        // values go.
        self.global.customLevelsScrollY = c->ystart;
        c->count = 0;
    }
    self.global.customLevelsScrollMax = 0;
    w.destroyAll(objCustomLevelsLevelBtn);
    w.destroyAll(objCustomLevelsLevelBtnDelete);
}

int roomOfSize(double size, int small, int medium, int large) {
    // The sizes are compared exactly: 2 gives the medium room, while 2.5 or 0 gives -1, which
    // callers must test before they change the room.
    if (size == 1) return small;
    if (size == 2) return medium;
    if (size == 3) return large;
    return -1;
}

void parkOrShow(eng::Instance& i, bool shown) {
    // The result depends on the flag alone and not on where the instance was, so this can be
    // called every step. Any other change to the position of an instance handled this way is lost
    // at the next call.
    i.x = shown ? i.xstart : kParked;
    i.y = shown ? i.ystart : kParked;
    i.visible = shown;
}

// The selection is held twice, as an index into global.customLevels and as a path, and the two are
// written together. Index 0 is also the value when nothing is selected, so code that needs a level
// tests the path for being empty.
bool selected(const Global& g, double number) { return eng::realEq(g.customLevelsNowPlayingN, number); }

} // namespace

// ---- the walk and the list ---------------------------------------------------------------------------------------

namespace browser {

std::vector<std::string> scrFindCustomLevels(const fs::path& root, const std::string& extension) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
        return s;
    };
    // Both sides are lowered, so ".INI" matches ".ini". The wanted extension has to carry its dot,
    // as path::extension() returns it with one.
    const std::string wanted = lower(extension);
    const std::vector<fs::path> found = eng::files::walkBreadthFirst(
        root, [&](const fs::path& p) { return lower(p.extension().string()) == wanted; }, kMaxFolderDepth);
    std::vector<std::string> out;
    out.reserve(found.size());
    for (const fs::path& p : found) out.push_back(p.string());
    return out;
}

std::vector<std::string> levelEntries(const std::vector<std::string>& raw, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& path : raw) {
        const fs::path p(path);
        const std::string name = p.filename().string(), base = p.stem().string();
        // With the prefix "lvl_", "lvl_Castle.ini" is kept, "Castle.ini" is dropped, and so is
        // "lvl_.ini", whose label would be empty. The comparison is case-sensitive, unlike that of
        // the extension.
        if (prefix.size() > name.size() || base == prefix || base.compare(0, prefix.size(), prefix) != 0) continue;
        out.push_back(path);
    }
    return out;
}

std::string levelLabel(const std::string& path, const std::string& prefix) {
    const std::string base = fs::path(path).stem().string();
    // Cuts the prefix off by length without comparing it, so the path should have come through
    // levelEntries() with the same prefix: "lvl_Castle.ini" with "lvl_" gives "Castle".
    return base.size() > prefix.size() ? base.substr(prefix.size()) : "";
}

bool levelReadable(const std::string& path) {
    // Read whole, as Play and Edit would read it: a file whose list the reader refuses is unreadable too.
    return level_file::read(path, level_file::Defaults{}, nullptr, -1).ok;
}

std::map<std::string, ListedLevelFile> listedFiles(const std::vector<std::string>& paths) {
    std::map<std::string, ListedLevelFile> listed;
    for (const std::string& path : paths) {
        const auto folder = eng::files::folderIdentity(fs::path(path).parent_path());
        const auto file = eng::files::fileIdentity(path);
        // A path whose folder or file identity cannot be had gets no entry here, though it stays
        // in the list of paths, so a lookup must be ready for a miss.
        if (folder && file) listed[path] = {*folder, *file};
    }
    return listed;
}

int levelPreviewSprite(Game& game, const std::string& path) { return level_previews::spriteFor(game, path); }

bool loadPanelHidden(const eng::World& w) {
    const ObjCustomLevelsController* c = controllerOf(w);
    // Before set-up displayMe is -1, which does not count as hidden; nor does a room without a
    // controller.
    return c && c->displayMe == 0;
}

} // namespace browser

// ---- the controller ----------------------------------------------------------------------------------------------

void ObjCustomLevelsController::create() {
    // Until alarm 1 sets this to 1, the controller neither draws nor scrolls nor parks itself, and
    // LOAD LEVEL ignores presses.
    amInit = 0;
    displayMe = -1;
    leveleditormenuinit = 0;
    specialInvisible = 0;
    bgHeight = kListHeight;
    count = 0;
    alarm[1] = kSetUpDelay;
    // Back from the editor through its exit question: the menu starts once more.
    if (global.forceLevelEditorMenuRestart == 1) {
        // Cleared before the restart is armed: the restarted room creates a controller again,
        // which would otherwise find the flag still set and restart without end.
        global.forceLevelEditorMenuRestart = 0;
        alarm[0] = kForcedRestartDelay;
    }
}

void ObjCustomLevelsController::alarm1() {
    eng::World& w = world();
    amInit = 1;
    // The browser screen shows the list at once and starts the listing below. Elsewhere the panel
    // begins hidden, and the files are not searched until LOAD LEVEL is pressed.
    displayMe = onBrowserScreen(w) ? 1 : 0;
    global.customLevelsTotal = 0;
    global.customLevelsNowPlayingN = 0;
    global.customLevelsNowPlaying.clear();
    global.customLevelToDelete.clear();
    // The offset begins at the panel's own y, because a row adds it to a home position counted
    // from the top of the list.
    global.customLevelsScrollY = y;
    global.customLevelsScrollMax = 0;
    global.rowCol1 = makeColour(225, 92, 85);
    global.rowCol2 = makeColour(238, 238, 238);
    global.selectedCol = makeColour(255, 245, 104);
    global.selectedBorderCol = makeColour(136, 0, 0);
    if (!w.exists(objCustomLevelsScrollUpBtn))
        w.instanceCreate(x + kButtonsDx, y + kScrollUpDy, objCustomLevelsScrollUpBtn);
    if (!w.exists(objCustomLevelsScrollDownBtn))
        w.instanceCreate(x + kButtonsDx, y + topHeight(game()) + bgHeight - kScrollDownLift,
                         objCustomLevelsScrollDownBtn);
    if (onBrowserScreen(w)) alarm[2] = kListingDelay;
}

void ObjCustomLevelsController::alarm2() {
    eng::World& w = world();
    // Marks the listing as done: LOAD LEVEL will not start a second one, and an empty list may now
    // be reported as such.
    leveleditormenuinit = 1;
    raw = browser::scrFindCustomLevels(global.steamUserdataPath, ".ini");
    global.customLevels = browser::levelEntries(raw, global.customLevelsPrefix);
    global.customLevelsListed = browser::listedFiles(global.customLevels);
    const double step = onBrowserScreen(w) ? lineHeight(w) : kPanelRowStep;
    for (std::size_t i = 0; i < global.customLevels.size(); ++i) {
        // Raised before the row is placed, so the first row lies one step down: with the start
        // menu's step of 24, the rows begin at 24, 48 and 72.
        count += 1;
        global.customLevelsTotal = count;
        auto* row = w.create<ObjCustomLevelsLevelBtn>(x + kRowInsetX, step * count);
        // The row's fields are filled in only after it has been created, which is why the row
        // leaves all work that depends on its text or number to its own alarm 0.
        row->myString = browser::levelLabel(global.customLevels[i], global.customLevelsPrefix);
        row->myNumber = static_cast<double>(i);
        // Reads the whole file for each row, so the time a listing takes grows with the number and
        // size of the levels. An unreadable level keeps its row and is only marked.
        row->unreadable = !browser::levelReadable(global.customLevels[i]);
    }
}

void ObjCustomLevelsController::alarm0() {
    global.customLevelsTotal = 0;
    global.customLevelsNowPlaying.clear();
    global.customLevelToDelete.clear();
    global.customLevelsNowPlayingN = 0;
    global.customLevelsScrollY = 0;
    global.customLevelsScrollMax = 0;
    count = 0;
    raw.clear();
    global.customLevels.clear();
    leveleditormenuinit = 0;
    x = kParked;
    y = kParked;
    visible = false;
    // Keeps the panel away until the room restarts. In the start menu step() would otherwise move
    // it back into place while displayMe is 1.
    specialInvisible = 1;
    alarm[3] = kRestartDelay;
}

void ObjCustomLevelsController::alarm3() { world().roomRestart(); }

// In the start menu the panel and its scroll buttons stand in place only while it shows; parked, they also take
// the rows out of their window.
void ObjCustomLevelsController::step() {
    eng::World& w = world();
    // The scroll buttons and a definite displayMe exist only after set-up. On the browser screen
    // the panel stays where the room put it.
    if (amInit != 1 || onBrowserScreen(w)) return;
    const bool shown = displayMe == 1 && specialInvisible == 0;
    parkOrShow(*this, shown);
    for (int button : {objCustomLevelsScrollUpBtn, objCustomLevelsScrollDownBtn})
        w.forEach(button, [&](eng::Instance& i) { parkOrShow(i, shown); });
}

void ObjCustomLevelsController::wheelUp() { scrollUp(*this, kWheelStep); }
void ObjCustomLevelsController::wheelDown() { scrollDown(*this, kWheelStep); }

void ObjCustomLevelsController::draw() {
    if (amInit != 1 || !visible || specialInvisible != 0) return;
    eng::Draw& d = world().draw;
    const double top = topHeight(game());
    d.sprite(sprCustomLevelsTop, 0, x, y);
    // The middle strip is stretched by bgHeight and the bottom piece is placed bgHeight below the
    // top, so a change of the list's height moves both together.
    d.spriteExt(sprLoadLevelBgMid, 0, x, y + top, 1, bgHeight, 0, 0xFFFFFF, 1);
    d.sprite(sprLoadLevelBgBottom, 0, x, y + top + bgHeight);
    d.sprite(sprCustomLevelsTitle, onBrowserScreen(world()) ? 0 : 1, x + topWidth(game()) / 2, y + kTitleDy);
    const int preview = browser::levelPreviewSprite(game(), global.customLevelsNowPlaying);
    // Left of the panel, where the screen is free on both screens that show the list, fitted into its box.
    if (const eng::SpriteInfo* picture = preview >= 0 ? game().registry.sprite(preview) : nullptr) {
        // The smaller ratio keeps the proportions and fits both sides: a 1024 x 768 picture gets
        // min(0.2197, 0.2201) and is drawn 225 wide and about 169 high. A picture smaller than the
        // box is enlarged.
        const double scale = std::min(kPreviewW / picture->width, kPreviewH / picture->height);
        const double px = x - kPreviewW - 20, py = y + top;
        // Drawn before the picture, which then covers all but a narrow margin that serves as its
        // frame.
        d.rectangleColor(px - 3, py - 3, px + picture->width * scale + 2, py + picture->height * scale + 2,
                         global.selectedBorderCol, false);
        d.spriteExt(preview, 0, px, py, scale, scale, 0, 0xFFFFFF, 1);
    }
    // A listing that found nothing says what belongs in the list and how it gets there.
    if (leveleditormenuinit == 1 && global.customLevels.empty()) {
        // Font and colour belong to the shared draw state, so they are put back for whatever is
        // drawn next.
        const int font = d.font(), colour = d.color();
        d.setFont(fntDefault);
        d.setColor(kNoteInk);
        d.text(x + kRowInsetX + 8, y + top + 12, kEmptyListNote);
        d.setFont(font);
        d.setColor(colour);
    }
}

void ObjCustomLevelsController::roomEnd() { raw.clear(); }

// ---- the rows ----------------------------------------------------------------------------------------------------

void ObjCustomLevelsLevelBtn::create() {
    startListRow(*this, homeY, global.customLevelsScrollY, kRowWidth);
    alarm[0] = kRowSetUpDelay;
}

void ObjCustomLevelsLevelBtn::alarm0() {
    eng::World& w = world();
    // Rows alternate by index: 0, 2 and 4 take rowCol2, while 1, 3 and 5 take rowCol1.
    myStartCol = static_cast<long long>(myNumber) % 2 == 0 ? global.rowCol2 : global.rowCol1;
    const double h = listTextHeight(w, myString);
    image_yscale = h;
    auto* del = w.create<ObjCustomLevelsLevelBtnDelete>(x + kDeleteDx, y);
    del->myMaster = id;
    // Each row adds its own height, so the sum that limits scrolling down is complete only after
    // every row's alarm 0 has run.
    global.customLevelsScrollMax += h;
    // The first row selects itself, so that Play and Edit have a level to work on before anything
    // is clicked.
    if (myNumber == 0 && !global.customLevels.empty()) {
        global.customLevelsNowPlayingN = 0;
        global.customLevelsNowPlaying = global.customLevels.front();
    }
}

void ObjCustomLevelsLevelBtn::step() {
    // Scrolling changes only the global offset; each row works out its position anew from its
    // fixed home, so the rows cannot drift apart.
    y = homeY + global.customLevelsScrollY;
    myCol = selected(global, myNumber) ? global.selectedCol : myStartCol;
}

void ObjCustomLevelsLevelBtn::leftPressed() {
    // doDraw is set by draw(), so a row scrolled out of the window takes no press although it
    // still has a position.
    if (doDraw != 1 || world().exists(objBtnYes)) return;
    const auto n = static_cast<std::size_t>(myNumber);
    // The controller's alarm 0 empties the path list while rows may still stand, so the index has
    // to be tested before use.
    if (n >= global.customLevels.size()) return;
    global.customLevelsNowPlayingN = myNumber;
    global.customLevelsNowPlaying = global.customLevels[n];
}

namespace {

// A name too long for its row is cut, with "...", so that it never runs under the row's delete button.
std::string fittedName(const eng::Draw& d, const std::string& name, double width) {
    if (d.textWidth(name) <= width) return name;
    std::string cut = name;
    // The dots are measured along with the name, so the result fits as a whole. When not even the
    // dots fit, the loop ends on an empty name and the dots alone are returned.
    while (!cut.empty() && d.textWidth(cut + "...") > width) {
        cut.pop_back();
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
    }
    return cut + "...";
}

} // namespace

void ObjCustomLevelsLevelBtn::draw() {
    eng::World& w = world();
    const ObjCustomLevelsController* c = controllerOf(w);
    // The window is measured from the controller's current y, so parking the controller puts every
    // row outside it. The cleared doDraw then also blocks presses on the row and hides its delete
    // button.
    if (!c || !inListWindow(y, c->y, c->bgHeight)) {
        doDraw = 0;
        return;
    }
    doDraw = 1;
    eng::Draw& d = w.draw;
    const int font = d.font(), colour = d.color();
    d.setFont(fntDefault);
    // Measured after the font is set, since text sizes depend on the current font. An empty name
    // still gets the height of one line.
    const double h = d.textHeight(myString.empty() ? "M" : myString);
    drawListRow(d, x, y, kRowWidth, h, selected(global, myNumber), myCol, global.selectedBorderCol);
    d.setColor(0x000000);
    // A readable row leaves 421 - 6 = 415 for the name. If the note measures 80, an unreadable one
    // leaves 415 - 92 = 323.
    const double room = kDeleteDx - 6 - (unreadable ? d.textWidth(" (unreadable)") + 12 : 0);
    const std::string shown = fittedName(d, myString, room);
    d.text(x, y, shown);
    if (unreadable) {
        d.setColor(global.selectedBorderCol);
        d.text(x + d.textWidth(shown) + 12, y, "(unreadable)");
    }
    d.setFont(font);
    d.setColor(colour);
}

// ---- a row's delete button ---------------------------------------------------------------------------------------

void ObjCustomLevelsLevelBtnDelete::create() { alarm[0] = kFollowDelay; }

// The row writes myMaster only after it has created this button, so following the row begins with
// this later alarm.
void ObjCustomLevelsLevelBtnDelete::alarm0() { following = true; }

void ObjCustomLevelsLevelBtnDelete::step() {
    if (!following) return;
    auto* row = static_cast<ObjCustomLevelsLevelBtn*>(world().findById(myMaster));
    if (!row) return;
    // Sets the button's y 12 above the row's middle: a row at 100 with a height of 20 gives 100 +
    // 10 - 12 = 98.
    y = row->y + listTextHeight(world(), row->myString) / 2 - 12;
    // Passes the row's window test on to the button; leftPressed() checks visible, so a button
    // whose row is scrolled away does nothing.
    visible = row->doDraw == 1;
}

// Not while the question is up: a second press then would change the level that Yes deletes under a question
// that names another.
void ObjCustomLevelsLevelBtnDelete::leftPressed() {
    if (!visible || dialogOpen(world())) return;
    alarm[1] = kDeleteDelay;
}

void ObjCustomLevelsLevelBtnDelete::alarm1() {
    eng::World& w = world();
    const auto* row = static_cast<const ObjCustomLevelsLevelBtn*>(w.findById(myMaster));
    // Tested again because five steps have passed since the press: the row may have gone, or
    // another row's button may have opened the question.
    if (!row || dialogOpen(w)) return;
    const auto n = static_cast<std::size_t>(row->myNumber);
    if (n >= global.customLevels.size()) return;
    // Nothing is deleted here: the path is stored for the question, which is put up only if the
    // file still exists.
    global.customLevelToDelete = global.customLevels[n];
    if (!eng::files::exists(global.customLevelToDelete)) return;
    scrBtnClickSound(*this);
    if (w.exists(objBtnYes)) return;
    const ViewCentre c = popupViewCentre(*this);
    w.instanceCreate(c.x, c.y, objScreenWarningEraseData);
}

// ---- Play, Edit, scrolling, close, LOAD LEVEL --------------------------------------------------------------------

void ObjBtnPlayCustomLevels::create() {
    visible = false;
    mask_index = sprNothing;
    alarm[0] = kButtonFirstCheck;
}

void ObjBtnPlayCustomLevels::alarm0() {
    const bool rows = world().exists(objCustomLevelsLevelBtn);
    visible = rows;
    // leftPressed() does not test visible, so the empty mask is what keeps a hidden Play button
    // from being pressed.
    mask_index = rows ? sprite_index.get() : sprNothing;
    alarm[0] = kButtonCheck;
}

// Plays the selected level; also while the delete question is open. A file that has gone or cannot be read
// leaves everything as it is.
void ObjBtnPlayCustomLevels::leftPressed() {
    const std::string path = global.customLevelsNowPlaying;
    if (path.empty()) return;
    const level_file::ReadResult read = level_rooms::read(path, game().registry, level_rooms::Reader::Launcher, global);
    if (!read.ok) {
        // A level too large to play says so; a file that has gone leaves everything as it is.
        if (!read.tooMuchToPlay.empty() && game().services.messages)
            game().services.messages->show(read.tooMuchToPlay);
        return;
    }
    if (!level_rooms::hasPlayerStart(read.level)) {
        // The play room would hold no hero: the player is told, and the browser stays.
        if (game().services.messages) game().services.messages->show(level_rooms::kNoPlayerStartMessage);
        return;
    }
    // The globals are written only after the file has been read and a player start found, so a
    // refused level leaves the earlier settings and the list untouched.
    global.customRoomSize = read.level.size;
    global.customMusic = read.level.music;
    global.customPlayerPowerup = read.level.powerup;
    global.customLevel = path;
    global.customLevelToDelete.clear();
    clearRows(*this);
    const int room = roomOfSize(read.level.size, rooLE_SmallPlay, rooLE_MediumPlay, rooLE_LargePlay);
    if (room >= 0) world().roomGoto(room);
}

void ObjBtnEditCustomLevels::create() {
    visible = false;
    mask_index = sprNothing;
    alarm[0] = kButtonFirstCheck;
}

void ObjBtnEditCustomLevels::alarm0() {
    const ObjCustomLevelsController* c = controllerOf(world());
    if (!c || c->amInit != 1) {
        // Looks again every 2 steps until the controller is set up, and every 30 after that.
        // Visibility is left to step(), which sets it from the panel's state.
        alarm[0] = kEditWait;
        return;
    }
    mask_index = world().exists(objCustomLevelsLevelBtn) ? sprite_index.get() : sprNothing;
    alarm[0] = kButtonCheck;
}

void ObjBtnEditCustomLevels::step() {
    const ObjCustomLevelsController* c = controllerOf(world());
    parkOrShow(*this, c && c->displayMe == 1 && c->specialInvisible == 0);
}

void ObjBtnEditCustomLevels::leftPressed() {
    eng::World& w = world();
    const ObjCustomLevelsController* c = controllerOf(w);
    // Unlike Play, Edit refuses while the delete question is open.
    if (!visible || !c || c->specialInvisible != 0 || dialogOpen(w)) return;
    global.leCurrentGUI = -1;
    const std::string path = global.customLevelsNowPlaying;
    if (path.empty()) return;
    const level_file::ReadResult read = level_rooms::read(path, game().registry, level_rooms::Reader::Edit, global);
    if (!read.ok) return;
    const level_file::Level& level = read.level;
    global.customRoomSize = level.size;
    global.customWeather = level.weather;
    global.customMusic = level.music;
    global.customPlayerPowerup = level.powerup;
    global.customLevelWinMsg = level.winmsg;
    global.customLevelWinIcon = level.winicon;
    // The level that was read is local to this method, so all six background layers are copied to
    // globals along with the other settings.
    for (int k = 0; k < 6; ++k) {
        global.bgLayerT(k) = level.bgT[k];
        global.bgLayerX(k) = level.bgX[k];
        global.bgLayerY(k) = level.bgY[k];
    }
    global.customLevelEditor = path;
    global.leLoadedBackToEditor = 1;
    global.customLevelToDelete.clear();
    clearRows(*this);
    const int room = roomOfSize(level.size, rooLE_Small, rooLE_Medium, rooLE_Large);
    if (room >= 0) w.roomGoto(room);
}

// Moves 10 for each frame the button is held, against 25 for each turn of the wheel.
void ObjCustomLevelsScrollUpBtn::leftHeld() { scrollUp(*this, kButtonStep); }
void ObjCustomLevelsScrollDownBtn::leftHeld() { scrollDown(*this, kButtonStep); }

void ObjCustomLevelsCloseBtn::step() {
    const ObjCustomLevelsController* c = controllerOf(world());
    parkOrShow(*this, c && c->displayMe == 1);
}

// The rows stay, hidden with the panel, and show again from the top when LOAD LEVEL opens it again.
void ObjCustomLevelsCloseBtn::leftPressed() {
    ObjCustomLevelsController* c = controllerOf(world());
    if (!c || dialogOpen(world())) return;
    c->displayMe = 0;
    global.customLevelToDelete.clear();
    global.customLevelsScrollY = c->ystart;
}

void ObjBtnLE_LoadLevelEditor::leftPressed() {
    ObjCustomLevelsController* c = controllerOf(world());
    if (!c || c->amInit != 1) return;
    if (c->displayMe == 0) c->displayMe = 1;
    // Only an opening without a finished listing arms the alarm; later ones show the rows that are
    // already there. A second press before the alarm fires sets it back to 5 and does not list
    // twice.
    if (c->leveleditormenuinit == 0) c->alarm[2] = kListingDelay;
}

void registerBrowser(eng::Registry& registry) {
    registerBrowserArt();
    eng::bindObject<ObjCustomLevelsController>(registry, objCustomLevelsController, "objCustomLevelsController");
    eng::bindObject<ObjCustomLevelsLevelBtn>(registry, objCustomLevelsLevelBtn, "objCustomLevelsLevelBtn");
    eng::bindObject<ObjCustomLevelsLevelBtnDelete>(registry, objCustomLevelsLevelBtnDelete,
                                                   "objCustomLevelsLevelBtnDelete");
    eng::bindObject<ObjBtnPlayCustomLevels>(registry, objBtnPlayCustomLevels, "objBtnPlayCustomLevels");
    eng::bindObject<ObjBtnEditCustomLevels>(registry, objBtnEditCustomLevels, "objBtnEditCustomLevels");
    eng::bindObject<ObjCustomLevelsScrollUpBtn>(registry, objCustomLevelsScrollUpBtn, "objCustomLevelsScrollUpBtn");
    eng::bindObject<ObjCustomLevelsScrollDownBtn>(registry, objCustomLevelsScrollDownBtn,
                                                  "objCustomLevelsScrollDownBtn");
    eng::bindObject<ObjCustomLevelsCloseBtn>(registry, objCustomLevelsCloseBtn, "objCustomLevelsCloseBtn");
    eng::bindObject<ObjBtnLE_LoadLevelEditor>(registry, objBtnLE_LoadLevelEditor, "objBtnLE_LoadLevelEditor");
}
