#pragma once
// Steam's local stand-in: a user "logged on" under the system user's name, with achievements, stats,
// leaderboards, cloud files and published Workshop items kept in the data folder. It has no network: every
// answer arrives on the frame after its call.
//
// Files (each written whole and atomically, so a crash never leaves a half-written one):
//   <data>/steam/settings.ini       [steam] logged_on = 0 makes the user "not logged on" (default 1)
//   <data>/steam/achievements.ini   [achievements] <name> = 1
//   <data>/steam/stats.ini          [stats] <name> = <value>
//   <data>/steam/leaderboards.ini   [<board>] count, name<k>, score<k> for k = 1..count, best first
//   <data>/steam/cloud/<name>       cloud files
//   <data>/steam/screenshots/       pictures handed over by addScreenshot
//   <data>/published/<item id>/     a published item: its file, its preview and item.ini (title, description,
//                                   owner, file, preview)
//
// Leaderboards: every board the game uses holds run times in seconds, so a lower score is better; each user keeps
// their best score only, and equal scores keep the order in which they were reached.
//
// The state is read once, when the stand-in is made. Achievements, boards, cloud files and published items are
// written at once; stats are kept in memory and written by storeStats and when the stand-in goes. One stand-in
// per data folder at a time (the game makes one at start-up).
#include "platform/services/steam_service.hpp"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

// The system user's login name (the user database, then $USER), or "Player" when neither gives one.
std::string systemUserName();

class LocalSteam : public SteamService {
  public:
    // Reads the settings and the kept state from <dataFolder>/steam. `userName` is the persona name of the
    // logged-on user; a hand-edited or corrupt file reads as empty, never as an error.
    explicit LocalSteam(std::filesystem::path dataFolder, std::string userName = systemUserName());
    // Writes the stats not yet stored.
    ~LocalSteam() override;
    LocalSteam(const LocalSteam&) = delete;
    LocalSteam& operator=(const LocalSteam&) = delete;

    bool loggedOn() const override { return loggedOn_; }
    std::string personaName() const override;

    void setAchievement(const std::string& name) override;
    bool achievement(const std::string& name) const override;
    int getStat(const std::string& name) const override;
    void setStat(const std::string& name, int value) override;
    void storeStats() override;

    bool screenshotRequested() const override { return loggedOn_ && screenshotRequest_; }
    void clearScreenshotRequest() override { screenshotRequest_ = false; }
    void addScreenshot(const std::filesystem::path& picture, int width, int height) override;
    // The overlay's screenshot key: the desktop backend calls this when the player presses it.
    void requestScreenshot() { screenshotRequest_ = true; }

    void uploadLeaderboardScore(const std::string& board, int score) override;
    long downloadLeaderboard(const std::string& board, int firstRank, int lastRank) override;

    long publishWorkshopItem(const std::filesystem::path& file, const std::filesystem::path& preview,
                             const std::string& title, const std::string& description) override;

    bool cloudWrite(const std::string& name, std::string_view content) override;
    bool cloudCopy(const std::string& name, const std::filesystem::path& localFile) override;

    std::vector<AsyncEvent> takeAnswers(long frame) override { return answers_.takeDue(frame); }

    // Where the state lives, for tools and tests.
    std::filesystem::path steamFolder() const { return data_ / "steam"; }
    std::filesystem::path workshopFolder() const { return data_ / "published"; }
    std::filesystem::path cloudFolder() const { return steamFolder() / "cloud"; }

  private:
    struct BoardEntry {
        std::string name;
        int score = 0;
    };

    void load();
    bool saveAchievements() const;
    bool saveStats() const;
    bool saveBoard(const std::string& board) const;
    std::filesystem::path resolveCloudOrPath(const std::filesystem::path& file) const;
    long nextWorkshopItemId() const;

    std::filesystem::path data_;
    std::string userName_;
    bool loggedOn_ = true;
    bool screenshotRequest_ = false;
    bool statsUnstored_ = false; // a stat changed since the stats were last written
    std::set<std::string> achievements_;
    std::map<std::string, int> stats_;
    std::map<std::string, std::vector<BoardEntry>> boards_; // best first
    long nextRequestId_ = 1;
    AnswerQueue answers_;
};

} // namespace eng
