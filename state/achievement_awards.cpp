/*
 * Gives the achievements and carries each one to the flag and counter in memory, the save file,
 * Steam or the store. Each award function makes a local Award, which reaches the achievement's
 * fields in Global through the member pointers of its table row. Changes are made in memory first,
 * then queued by writeFlag() and writeCounter(), and the file is closed when the Award goes out of
 * scope. For counted achievements Steam's own stat decides about Steam's side, while the counter
 * in Global decides for play without a Steam user, where the store is told.
 */
#include "state/achievement_awards.hpp"

#include "state/achievements.hpp"
#include "state/save_file.hpp"
#include "state/save_keys.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// One award in progress: the achievement's row, the services, and the save-file writes it gathers, which go to
// the file in one open and one close when the award ends.
class Award {
  public:
    // Holds a reference to the context, which must outlive the Award; the row comes from a static
    // table and stays valid.
    Award(const AwardContext& context, AchievementId id) : context_(context), info_(achievementInfo(id)) {}
    // A copy would close the batch and report a failure a second time.
    Award(const Award&) = delete;
    Award& operator=(const Award&) = delete;
    // Runs at each return, so no award function closes the file itself. An award that wrote
    // nothing leaves the file unopened, and the save notice comes after the toast.
    ~Award() {
        if (!batch_) return;
        const std::string notice = takeSaveProblemNotice(context_.global, batch_->close());
        if (!notice.empty() && context_.showSaveProblem) context_.showSaveProblem(notice);
    }

    Global& global() const { return context_.global; }
    double& has() const { return global().*info_.has; }
    // Only for rows with a counter: Leap of Faith, Tarnivo, Thanks to... and Tortilla have null
    // pointers for state and requirement, which must not be applied.
    double& counter() const { return global().*info_.state; }
    double requirement() const { return global().*info_.requirement; }

    bool steamUser() const { return steam() && steam()->loggedOn(); }
    bool steamHas() const { return steam() && steam()->achievement(std::string(info_.steamName)); }
    void steamSet() const {
        if (steam()) steam()->setAchievement(std::string(info_.steamName));
    }
    // Adds 1 to a Steam stat and answers the new value.
    int steamCount(std::string_view stat) const {
        if (!steam()) return 0;
        const int value = steam()->getStat(std::string(stat)) + 1;
        steam()->setStat(std::string(stat), value);
        return value;
    }
    int steamStat() const { return steam() ? steam()->getStat(std::string(info_.steamStat)) : 0; }

    // The Steam step of an award: Steam gets the achievement if it lacks it and the flag here is set if it is 0.
    // Answers whether either side was new, so that an award whose stat stays at its requirement is given, toasted
    // and sent once, not at every later reason.
    bool giveOnSteam() {
        // Call only with a Steam user: without Steam steamHas() is false and the answer would be
        // true each time. The toast is left to the caller.
        bool given = false;
        if (!steamHas()) {
            steamSet();
            given = true;
        }
        if (has() == 0) {
            has() = 1;
            writeFlag();
            given = true;
        }
        return given;
    }

    bool storeAvailable() const {
        eng::StoreService* store = systemStore();
        return store && store->available();
    }
    void progressPost() const {
        const bool android = context_.system.kind == eng::SystemKind::Android;
        // Counter 1 of 3 posts 33. The requirement must not be zero.
        storePost(android ? 1.0 : std::round(100.0 * counter() / requirement()));
    }
    void completionPost() const { storePost(100); }

    void toast() const {
        global().newAchName = std::string(info_.title);
        global().newAchPic = info_.picture;
        if (context_.showToast) context_.showToast(global().newAchName, global().newAchPic);
    }
    void analytics() const {
        if (!info_.analyticsEvent.empty() && context_.services.analytics)
            context_.services.analytics->sendEvent(std::string(info_.analyticsEvent));
    }

    void write(std::string_view section, std::string_view key, double value) {
        // The first write opens the batch and later ones join it. The value is taken now, so flag
        // and counter have to be set before writeFlag() or writeCounter().
        if (!batch_) batch_.emplace(context_.dataFolder);
        batch_->writeReal(section, key, value);
    }
    void writeFlag() { write(kSectionAchievements, info_.hasKey, has()); }
    void writeCounter() { write(kSectionAchievements, info_.stateKey, counter()); }

  private:
    eng::SteamService* steam() const { return context_.services.steam; }
    eng::StoreService* systemStore() const {
        switch (context_.system.kind) {
        case eng::SystemKind::IOS:
        case eng::SystemKind::MacOS: return context_.services.apple;
        case eng::SystemKind::Android: return context_.services.google;
        // No store on other systems: storeAvailable() is then false and storePost() does nothing.
        default: return nullptr;
        }
    }
    std::string_view storeId() const {
        switch (context_.system.kind) {
        case eng::SystemKind::IOS: return info_.iosId;
        case eng::SystemKind::MacOS: return info_.macId;
        // Other systems land here too, but storePost() asks for the id only after systemStore()
        // gave a store, so it is used for Android alone.
        default: return info_.androidId;
        }
    }
    void storePost(double value) const {
        // A counter of 12 for a requirement of 10 would be 120 percent and is posted as 100.
        if (eng::StoreService* store = systemStore())
            store->postAchievement(std::string(storeId()), std::clamp(value, 0.0, 100.0));
    }

    const AwardContext& context_;
    const AchievementInfo& info_;
    std::optional<SaveBatch> batch_;
};

// Leap of Faith, Thanks to... and Tortilla: the flag on first reaching the site; Steam gets it if it lacks it.
void awardOneShot(const AwardContext& context, AchievementId id) {
    Award award(context, id);
    if (award.has() == 0) {
        award.has() = 1;
        award.toast();
        award.writeFlag();
        award.analytics();
        if (!award.steamUser() && award.storeAvailable()) award.completionPost();
    }
    // Also reached with a flag set earlier, for example in play without Steam, which then goes to
    // Steam without a second toast.
    if (award.steamUser() && !award.steamHas()) {
        award.steamSet();
        award.has() = 1;
        award.writeFlag();
    }
}

} // namespace

void awardLeapOfFaith(const AwardContext& context) { awardOneShot(context, AchievementId::LeapOfFaith); }
void awardThanksTo(const AwardContext& context) { awardOneShot(context, AchievementId::ThanksTo); }
void awardTortilla(const AwardContext& context) { awardOneShot(context, AchievementId::Tortilla); }

void awardTarnivo(const AwardContext& context) {
    Award award(context, AchievementId::Tarnivo);
    if (award.steamUser()) {
        if (award.giveOnSteam()) {
            award.toast();
            award.analytics();
        }
    } else if (award.has() == 0) {
        award.has() = 1;
        award.toast();
        award.writeFlag();
        award.analytics();
        if (award.storeAvailable()) award.completionPost();
    }
    Global& global = award.global();
    // world5Unlocked is both test and result, so the block does its work once; its keys share the
    // batch with the flag.
    if (global.world5Unlocked == 0) {
        global.newWorldUnlocked = 5;
        global.world5Unlocked = 1;
        global.w5_level[10].unlocked = 1;
        award.write(kSectionLevels, levelKey(5, 10), 1);
        award.write(kSectionLevels, "W5", 1);
    }
}

void awardBSoD(const AwardContext& context) {
    Award award(context, AchievementId::BSoD);
    award.counter() += 1;
    award.writeCounter();
    const bool steamUser = award.steamUser();
    if (!steamUser && award.storeAvailable() && award.has() == 0) award.progressPost();
    if (award.has() == 0 && award.counter() >= award.requirement()) {
        award.has() = 1;
        award.toast();
        award.writeFlag();
        award.analytics();
        if (!steamUser && award.storeAvailable()) award.completionPost();
    }
    // Steam's own count, raised at each failure, may differ from counter() and decides here; the
    // toast belongs to the block above.
    if (steamUser && award.steamCount("steamAch_BSoDReq") >= award.requirement()) award.giveOnSteam();
}

void awardCaramba(const AwardContext& context) {
    Award award(context, AchievementId::Caramba);
    award.counter() += 1; // written by the player at room end, not here
    const bool steamUser = award.steamUser();
    // Unlike in awardBSoD, the jump that reaches the requirement posts the completion only; after
    // that no progress is sent.
    if (award.has() == 0) {
        if (award.counter() >= award.requirement()) {
            award.has() = 1;
            award.toast();
            award.writeFlag();
            award.analytics();
            if (!steamUser && award.storeAvailable()) award.completionPost();
        } else if (!steamUser && award.storeAvailable()) {
            award.progressPost();
        }
    }
    if (steamUser && award.steamCount("steamAch_CarambaReq") >= award.requirement()) award.giveOnSteam();
}

void awardGoldDigger(const AwardContext& context, bool firstGold) {
    Award award(context, AchievementId::GoldDigger);
    const bool steamUser = award.steamUser();
    if (firstGold) {
        award.counter() += 1;
        award.writeCounter();
        if (steamUser) {
            // The order matters: steamCount() stands first, so the stat rises even when Steam
            // already has the achievement.
            if (award.steamCount("steamAch_GoldDiggerReq") >= award.requirement() && !award.steamHas()) {
                award.steamSet();
                award.has() = 1;
                // Brings the file's counter into line with the requirement met on Steam; with
                // has() set as well, the block further down does not toast again.
                award.counter() = award.requirement();
                award.writeFlag();
                award.writeCounter();
                award.toast();
            }
        } else if (award.storeAvailable()) {
            award.progressPost();
        }
    }
    // Outside the firstGold test, so a counter already at the requirement still earns the award
    // after a win without a new gold.
    if (award.has() == 0 && award.counter() >= award.requirement()) {
        award.has() = 1;
        award.toast();
        award.writeFlag();
        award.analytics();
        if (!steamUser && award.storeAvailable()) award.completionPost();
    }
}

void awardMariachiChamp(const AwardContext& context, bool firstGold) {
    Award award(context, AchievementId::Completionist);
    const bool steamUser = award.steamUser();
    if (firstGold) {
        if (!steamUser) {
            award.counter() += 1;
            award.writeCounter();
            if (award.storeAvailable()) award.progressPost();
        } else {
            // The gold that reaches the requirement counts too, on Steam and in the file.
            const bool reaches = award.steamStat() >= award.requirement() - 1;
            // Raised only after the old value was read. With requirement 10 the gold that finds 9
            // reaches it; reading after the raise would let 8 pass, one gold early.
            award.steamCount("steamAch_CompletionistReq");
            award.counter() += 1;
            award.writeCounter();
            if (reaches && award.giveOnSteam()) {
                award.toast();
                award.analytics();
            }
        }
    }
    if (!steamUser && award.has() == 0 && award.counter() >= award.requirement()) {
        award.has() = 1;
        award.writeFlag();
        award.toast();
        award.analytics();
        if (award.storeAvailable()) award.completionPost();
    }
}

void awardVuzudAzuvizov(const AwardContext& context, int worldWon, bool nextWorldWasOpen) {
    Award award(context, AchievementId::Columbus);
    const bool steamUser = award.steamUser();
    // The tests run left to right: the stat rises at every call with a Steam user, and
    // giveOnSteam() is reached only for world 2 at the requirement.
    if (steamUser && award.steamCount("steamAch_ColumbusReq") >= award.requirement() && worldWon == 2 &&
        award.giveOnSteam())
        award.toast();
    // A world that was open before adds nothing, so replaying a won level does not count twice in
    // the file; world 3 never counts here.
    if ((worldWon == 1 || worldWon == 2) && !nextWorldWasOpen) {
        award.counter() += 1;
        award.writeCounter();
        if (!steamUser && award.storeAvailable()) award.progressPost();
    }
    if (award.has() == 0 && worldWon == 2 && award.counter() >= award.requirement()) {
        award.has() = 1;
        award.toast();
        award.writeFlag();
        award.analytics();
        if (!steamUser && award.storeAvailable()) award.completionPost();
    }
}

void awardTreasure(const AwardContext& context, int treasure) {
    // Keeps the index below within the three flags: treasure 3 uses element 2 and the key
    // achTreasureHunt3.
    if (treasure < 1 || treasure > 3) return;
    Award award(context, AchievementId::TreasureHunt);
    Global& global = award.global();
    double* const treasureFlags[] = {&global.achTreasureHunt1, &global.achTreasureHunt2, &global.achTreasureHunt3};
    double& found = *treasureFlags[treasure - 1];
    const std::string treasureKey = "achTreasureHunt" + std::to_string(treasure);

    if (!award.steamUser()) {
        if (found == 0) {
            award.counter() += 1;
            found = 1;
            award.writeCounter();
            award.write(kSectionAchievements, treasureKey, found);
            if (award.storeAvailable()) award.progressPost();
        }
        if (award.has() == 0 && award.counter() >= award.requirement()) {
            award.has() = 1;
            award.toast();
            award.writeFlag();
            award.analytics();
            if (award.storeAvailable()) award.completionPost();
        }
        return;
    }

    // steamUser() was true above, so the pointer is not null.
    eng::SteamService& steam = *context.services.steam;
    const std::string treasureStat = "steamAchTreasure" + std::to_string(treasure);
    // Steam remembers each treasure in a stat of its own; one already marked there changes neither
    // count.
    if (steam.getStat(treasureStat) != 0) return;
    steam.setStat(treasureStat, 1);
    if (found == 0) award.counter() += 1; // a treasure found before, without Steam, is not counted twice
    found = 1;
    award.writeCounter();
    award.write(kSectionAchievements, treasureKey, found);
    if (award.steamCount("steamAch_TreasurehuntReq") >= award.requirement()) {
        award.steamSet();
        award.has() = 1;
        award.writeFlag();
        award.toast();
    }
    award.analytics(); // with Steam, every first find of a treasure sends the event
}
