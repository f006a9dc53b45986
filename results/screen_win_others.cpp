// The speedrun's result screen and the custom level's result screen.
#include <cmath>
#include <string>

#include "platform/engine/registry.hpp"
#include "results/screen_win.hpp"
#include "state/save_file.hpp"
#include "state/save_keys.hpp"
#include "state/save_notice.hpp"
#include "state/save_reread.hpp"

namespace {

constexpr double kIconCount = 3; // frames of sprWinIconsCustom
constexpr double kMessageWrap = 400;

// The store's speedrun board on the running system, or none.
std::string speedrunBoard(eng::SystemKind kind) {
    // An empty name means no board, and create() tests for it before it posts a time.
    switch (kind) {
    case eng::SystemKind::IOS: return "WorldSpeedrunner1";
    case eng::SystemKind::MacOS: return "TN_WorldSpeedrunner1Mac";
    case eng::SystemKind::Android: return "board_speedrunner";
    default: return {};
    }
}

// Picks the service by the same three systems that speedrunBoard names a board for; elsewhere it
// gives null, so nothing is posted there.
eng::StoreService* storeOf(GameObject& self) {
    eng::Services& services = self.game().services;
    switch (self.world().system.kind) {
    case eng::SystemKind::IOS:
    case eng::SystemKind::MacOS: return services.apple;
    case eng::SystemKind::Android: return services.google;
    default: return nullptr;
    }
}

} // namespace

// ---- the speedrun's result screen: the whole run graded, its bests kept ----

void ObjScreenWinSpeedrunner1::create() {
    eng::World& w = world();
    resultScreenAppear(*this);
    const SaveFileReread reread = scrMenuLoadData(global, w.dataFolder, w.exists(objPlayer));
    if (reread.fileRead) w.sound.setMasterVolume(reread.masterVolume);
    currentWorld = "WSpeedrunner";
    newRecScore.clear();
    newRecTime.clear();
    global.currentScore = medalForFailures(global.currentDeaths);
    // The members hold the stored bests, while the fields of the same names in global hold the run
    // just finished. The comparisons below need both.
    currentScore = global.worldSpeedrunnerTotalScore;
    currentTime = global.worldSpeedrunnerTotalTime;
    // Each finished run is uploaded here, record or not, and the cast drops the fraction of the
    // time: 83.9 goes up as 83.
    if (w.system.isDesktop() && game().services.steam)
        game().services.steam->uploadLeaderboardScore("Speedrunner Mode", static_cast<int>(global.currentTime));

    SaveBatch batch(w.dataFolder);
    // An equal medal is no record: a stored 2 is replaced only by a run graded 3.
    if (global.currentScore > currentScore) {
        newRecScore = kNewRecord;
        batch.writeReal(kSectionScore, currentWorld + "_SCORE", global.currentScore);
    }
    // A stored time of 0 stands for none yet. Without the second test a first run of 95 would fail
    // 95 < 0 and never be recorded.
    const bool betterTime = global.currentTime < currentTime || currentTime == 0;
    if (betterTime) {
        batch.writeReal(kSectionScore, currentWorld + "_TIME", global.currentTime);
        newRecTime = kNewRecord;
    }
    tellSaveProblem(game(), batch.close());
    // Unlike the upload above, this post is made only for a new best time, and after the batch has
    // been closed.
    if (betterTime) {
        eng::StoreService* store = storeOf(*this);
        const std::string board = speedrunBoard(w.system.kind);
        if (store && store->available() && !board.empty()) store->postScore(board, global.currentTime);
    }
}

void ObjScreenWinSpeedrunner1::animationEnd() { resultScreenShowPanel(*this); }

// The base draws from the record tags that create() set here and from the run's values in global.
void ObjScreenWinSpeedrunner1::draw() { ObjScreenWin::draw(); }

// The run's deaths and time in global are left as they are, unlike in the custom screen's
// destroy().
void ObjScreenWinSpeedrunner1::destroy() { resultScreenClose(*this); }

// ---- the custom level's result screen ----

void ObjScreenWinCustom::create() { resultScreenAppear(*this); }

void ObjScreenWinCustom::animationEnd() { resultScreenShowPanel(*this); }

void ObjScreenWinCustom::draw() {
    eng::Draw& d = world().draw;
    d.setFont(fntDefault);
    d.self(*this);
    // Until animationEnd() has put the panel sprite in place, only the growing panel is drawn.
    if (sprite_index != sprScreenWin) return;
    // A hand-edited level file may name any icon: it is taken round the three there are.
    double icon = std::fmod(std::floor(global.customLevelWinIcon), kIconCount);
    // fmod keeps the sign of its first operand: -1 stays -1 and becomes 2 here, while 4.7 is
    // floored to 4 and gives 1.
    if (icon < 0) icon += kIconCount;
    d.sprite(sprWinIconsCustom, icon, x, y);
    const std::string& message = global.customLevelWinMsg;
    if (message.empty()) return;
    d.setColor(global.guiTextColor);
    d.setAlpha(1);
    // The text starts 200 left of the centre and wraps at 400, so its column is centred on the
    // panel.
    d.textExt(x - 200, y - 24, message, d.textHeight(message), kMessageWrap);
}

void ObjScreenWinCustom::destroy() {
    resultScreenClose(*this);
    // The counters go back to zero so that this level's deaths and time are not carried into the
    // next one.
    global.currentDeaths = 0;
    global.currentTime = 0;
    global.currentMinutes = 0;
    global.currentSeconds = 0;
}

void registerResultScreens(eng::Registry& registry) {
    eng::bindObject<ObjScreenWin>(registry, objScreenWin, "objScreenWin");
    eng::bindObject<ObjScreenWinSpeedrunner1>(registry, objScreenWinSpeedrunner1, "objScreenWinSpeedrunner1");
    eng::bindObject<ObjScreenWinCustom>(registry, objScreenWinCustom, "objScreenWinCustom");
}
