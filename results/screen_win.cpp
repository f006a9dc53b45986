#include "results/screen_win.hpp"

#include <cmath>

#include "menus/menu_scripts.hpp"
#include "play/award_context.hpp"
#include "play/level_exits.hpp"
#include "results/win_screen_scripts.hpp"
#include "state/level_progress.hpp"
#include "state/save_file.hpp"
#include "state/save_keys.hpp"
#include "state/save_notice.hpp"
#include "state/save_reread.hpp"

namespace {

// The store service of the running system (Apple's on iOS and macOS, Google's on Android), or none.
eng::StoreService* storeOf(GameObject& self) {
    eng::Services& services = self.game().services;
    switch (self.world().system.kind) {
    case eng::SystemKind::IOS:
    case eng::SystemKind::MacOS: return services.apple;
    case eng::SystemKind::Android: return services.google;
    default: return nullptr;
    }
}

bool steamUser(GameObject& self) {
    eng::SteamService* steam = self.game().services.steam;
    return steam && steam->loggedOn();
}

// The world's time board on the system's store. The boards are named from the other end: world 1 posts to
// "World3". Android's board ids are settings of the build.
std::string worldBoard(eng::SystemKind kind, int world) {
    static const char* const ios[] = {"World3", "World2", "World1"};
    static const char* const mac[] = {"TN_World3Mac", "TN_World2Mac", "TN_World1Mac"};
    static const char* const android[] = {"board_world1", "board_world2", "board_world3"};
    if (world < 1 || world > 3) return {};
    const int i = world - 1;
    switch (kind) {
    case eng::SystemKind::IOS: return ios[i];
    case eng::SystemKind::MacOS: return mac[i];
    case eng::SystemKind::Android: return android[i];
    default: return {};
    }
}

// A world's time board takes posts only once the world was finished before: world 1 after world 2 opened,
// world 2 after world 3 opened, world 3 after the game was completed.
bool boardOpen(const Global& global, int world) {
    switch (world) {
    case 1: return global.world2Unlocked == 1;
    case 2: return global.world3Unlocked == 1;
    case 3: return global.achHasTarnivo == 1;
    default: return false;
    }
}

std::string plainNumber(double value) { return std::to_string(static_cast<long long>(std::floor(value))); }

} // namespace

int medalForFailures(double failures) {
    if (failures <= 0) return 3;
    if (failures <= 3) return 2;
    return 1;
}

std::string scoreLine(int medal, const std::string& recordTag) {
    static const char* const names[] = {"BRONZE", "SILVER", "GOLD"};
    const int i = medal < 1 ? 0 : medal > 3 ? 2 : medal - 1;
    return std::string("SCORE: ") + names[i] + " " + recordTag;
}

std::string failuresLine(double failures) { return "DEATHS AND TIME PARADOXES: " + plainNumber(failures); }

std::string timeLine(double minutes, double seconds, const std::string& recordTag) {
    return "TIME: " + twoDigits(minutes) + ":" + twoDigits(seconds) + " " + recordTag;
}

void resultScreenAppear(GameObject& screen) {
    eng::World& w = screen.world();
    screen.image_index = 0;
    screen.image_speed = screen.global.guiAnimateSpeed;
    if (w.system.isDesktop() && !w.exists(objCursor)) w.instanceCreate(w.mouseX(), w.mouseY(), objCursor);
    if (screen.global.soundsOn == 1) w.sound.play(sndCoinPickup);
}

void resultScreenShowPanel(GameObject& screen) {
    eng::World& w = screen.world();
    screen.sprite_index = sprScreenWin;
    screen.image_index = 0;
    screen.image_speed = 0;
    if (!w.exists(objOptionsAniController)) w.instanceCreate(screen.x, screen.y, objOptionsAniController);
}

void resultScreenClose(GameObject& screen) {
    eng::World& w = screen.world();
    if (w.system.isDesktop()) w.destroyAll(objCursor);
    w.destroyAll(objOptionsAniController);
    screen.global.paused = 0;
    screen.global.gamepaused = 0;
}

// ---- the level result screen ----

void ObjScreenWin::create() {
    eng::World& w = world();
    resultScreenAppear(*this);
    const SaveFileReread reread = scrMenuLoadData(global, w.dataFolder, w.exists(objPlayer));
    if (reread.fileRead) w.sound.setMasterVolume(reread.masterVolume);
    currentLevel = "W1_Level100";
    nextWorld = "null";
    newRecScore.clear();
    newRecTime.clear();
    global.currentScore = medalForFailures(global.currentDeaths);
    recordRun();
}

// Grades nothing more but records: a better medal, a better time, the next level's and the next world's unlock,
// in one write of the save file; then the progress achievements. A room that is no campaign level records
// nothing.
void ObjScreenWin::recordRun() {
    eng::World& w = world();
    const std::optional<LevelKeys> keys = levelKeysOfRoom(w.room());
    const std::optional<LevelPlace> place = levelOfRoom(w.room());
    if (!keys || !place) return;
    const int worldNumber = place->world;
    const LevelProgress& stored = global.level(worldNumber, place->level);
    currentLevel = keys->currentLevel;
    currentWorld = keys->currentWorld;
    nextLevel = keys->nextLevel;
    nextWorld = keys->nextWorld;
    currentScore = stored.score;
    currentTime = stored.time;
    currentWorldScore = global.worldTotalScore(worldNumber);
    currentWorldTime = global.worldTotalTime(worldNumber);

    const bool betterMedal = global.currentScore > currentScore;
    const bool firstGold = betterMedal && global.currentScore == kMedalGold;
    const bool betterTime = global.currentTime < currentTime || currentTime == 0;
    // The world's total is the sum of its best times, with this level's new best in place of its old one.
    const double worldTimeAfter =
        global.sumOfBestTimes(worldNumber) - (betterTime ? currentTime - global.currentTime : 0);

    SaveBatch batch(w.dataFolder);
    if (betterMedal) {
        batch.writeReal(kSectionScore, currentLevel, global.currentScore);
        newRecScore = kNewRecord;
        if (firstGold) batch.writeReal(kSectionScore, currentWorld + "_SCORE", currentWorldScore + 1);
    }
    // Whether the world (or, after world 3, the completed game) that this win opens was open already.
    const bool nextWasOpen = (worldNumber == 1 && global.world2Unlocked == 1) ||
                             (worldNumber == 2 && global.world3Unlocked == 1) ||
                             (worldNumber == 3 && global.world4Unlocked == 1);
    if (nextWorld != "null") {
        if (!nextWasOpen) global.newWorldUnlocked = 1;
        if (worldNumber == 3 && !nextWasOpen) global.gameCompleted = 1;
        batch.writeReal(kSectionLevels, nextWorld, 1);
    }
    if (betterTime) {
        batch.writeReal(kSectionScore, levelTimeKey(worldNumber, place->level), global.currentTime);
        batch.writeReal(kSectionScore, currentWorld + "_TIME", worldTimeAfter);
        newRecTime = kNewRecord;
    }
    batch.writeReal(kSectionLevels, nextLevel, 1);
    tellSaveProblem(game(), batch.close());
    recorded = true;

    // The awards write their own keys, after the batch, so that neither write undoes the other.
    const AwardContext awards = awardContextOf(*this);
    if (worldNumber <= 3) awardGoldDigger(awards, firstGold);
    if (worldNumber == 5) awardMariachiChamp(awards, firstGold);
    if (nextWorld != "null") awardVuzudAzuvizov(awards, worldNumber, nextWasOpen);
    if (betterTime && !steamUser(*this) && boardOpen(global, worldNumber)) {
        eng::StoreService* store = storeOf(*this);
        const std::string board = worldBoard(w.system.kind, worldNumber);
        if (store && store->available() && !board.empty()) store->postScore(board, worldTimeAfter);
    }
}

void ObjScreenWin::animationEnd() { resultScreenShowPanel(*this); }

void ObjScreenWin::draw() {
    eng::Draw& d = world().draw;
    d.setFont(fntDefault);
    d.self(*this);
    if (sprite_index != sprScreenWin) return;
    const int medal = static_cast<int>(global.currentScore);
    d.sprite(sprTrophies1, medal - 1, x, y);
    d.setColor(global.guiTextColor);
    d.setAlpha(1);
    d.text(x - 200, y, scoreLine(medal, newRecScore));
    d.text(x - 200, y + 24, failuresLine(global.currentDeaths));
    d.text(x - 200, y + 48, timeLine(global.currentMinutes, global.currentSeconds, newRecTime));
}

void ObjScreenWin::destroy() {
    eng::World& w = world();
    resultScreenClose(*this);
    global.currentDeaths = 0;
    global.currentTime = 0;
    global.currentMinutes = 0;
    global.currentSeconds = 0;
    newRecScore.clear();
    newRecTime.clear();
    const SaveFileReread reread = scrMenuLoadData(global, w.dataFolder, w.exists(objPlayer));
    if (reread.fileRead) w.sound.setMasterVolume(reread.masterVolume);
}
