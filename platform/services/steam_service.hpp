#pragma once
// Steam as the game sees it: the logged-on user, achievements and integer stats, the screenshot hand-over,
// leaderboards, Workshop publishing and cloud files. The game reads no result of a write: a refused or failed
// call changes nothing in the game, so every write here is fire-and-forget.
#include "platform/services/answer_queue.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One row of a downloaded leaderboard.
struct LeaderboardEntry {
    std::string name; // the player's persona name
    int score = 0;    // the uploaded score (the speedrun board: a run time in whole seconds)
    int rank = 0;     // the place on the board, from 1
};

// The answer to downloadLeaderboard, type "leaderboard_download":
//   reals   "id" (the request id), "count" (entries), and for k = 1..count "score<k>", "rank<k>";
//   strings "board", "name<k>" for k = 1..count, and "entries": the same rows as JSON text,
//           {"entries":[{"name":"...","score":125,"rank":1},...]}.
// Entries come best first.
AsyncEvent leaderboardAnswer(long requestId, std::string_view board, const std::vector<LeaderboardEntry>& entries);

// The answer to publishWorkshopItem, type "workshop_publish": reals "id" (the request id), "ok" (1 or 0) and,
// when ok, "item_id"; strings "title" and, when not ok, "error" (a sentence for the player).
AsyncEvent workshopAnswerOk(long requestId, long itemId, std::string_view title);
AsyncEvent workshopAnswerFailed(long requestId, std::string_view title, std::string_view error);

class SteamService : public AnswerSource {
  public:
    // Whether a Steam user is logged on. Asked afresh before every Steam step; cheap.
    virtual bool loggedOn() const = 0;
    // The logged-on user's persona name as Steam shows it; empty when no user is logged on.
    virtual std::string personaName() const = 0;

    // Unlocks an achievement by its Steam name. Does nothing without a user; unlocking twice is harmless.
    virtual void setAchievement(const std::string& name) = 0;
    // Whether the achievement is unlocked on Steam (false without a user).
    virtual bool achievement(const std::string& name) const = 0;
    // Reads an integer stat; a stat never written reads 0 (also without a user).
    virtual int getStat(const std::string& name) const = 0;
    // Writes an integer stat; a read right after it gives the value written. Does nothing without a user.
    virtual void setStat(const std::string& name, int value) = 0;
    // Asks Steam to commit the stats and achievements written so far. The game stores them at each level's end;
    // stats not stored are still committed when the game exits normally.
    virtual void storeStats() = 0;

    // Whether the overlay asked for a screenshot (its screenshot key) since the request was last cleared.
    virtual bool screenshotRequested() const = 0;
    // Forgets the pending screenshot request; the game calls it once it has handled the request.
    virtual void clearScreenshotRequest() = 0;
    // Hands a saved picture file, with its size in pixels, to the user's screenshot library. The file stays.
    virtual void addScreenshot(const std::filesystem::path& picture, int width, int height) = 0;

    // Uploads a score to a leaderboard; Steam keeps each user's best. Does nothing without a user.
    virtual void uploadLeaderboardScore(const std::string& board, int score) = 0;
    // Asks for the entries ranked firstRank..lastRank (from 1, both included) of the global board. Returns the
    // request id (from 1) that the "leaderboard_download" answer carries, or 0 when no request could be made
    // (no user); then no answer follows.
    virtual long downloadLeaderboard(const std::string& board, int firstRank, int lastRank) = 0;

    // Publishes a Workshop item from a file and a preview picture, each either the bare name of a cloud file
    // (written by cloudWrite/cloudCopy) or a path on disk. A missing preview publishes without one. Returns the
    // request id that the "workshop_publish" answer carries, or 0 when no request could be made (no user).
    virtual long publishWorkshopItem(const std::filesystem::path& file, const std::filesystem::path& preview,
                                     const std::string& title, const std::string& description) = 0;

    // Writes a file to the user's cloud under a bare file name (no folders). Returns whether it was written.
    virtual bool cloudWrite(const std::string& name, std::string_view content) = 0;
    // Copies a local file to the user's cloud under a bare file name. Returns whether it was copied.
    virtual bool cloudCopy(const std::string& name, const std::filesystem::path& localFile) = 0;
};

} // namespace eng
