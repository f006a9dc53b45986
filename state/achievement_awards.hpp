#pragma once
// Awarding the achievements and advancing their progress. Each award site (the failure dialog, the jump counter,
// the room controller, the credits, the rolling giants, the leap-of-faith block, the hidden treasures and the
// level result screen) calls its procedure here in the frame it finds its reason; the procedure sets the flag,
// counts, writes its keys to the save file (one open and one close), hands the toast its title and picture, sends
// the analytics event and tells Steam or the system's store service.
//
// Steam user: Steam has a logged-on user, asked at each test. Store available: the system's store achievement
// service (Apple's on iOS and macOS, Google's on Android; none elsewhere) says it is available, asked at each
// test. A store post sends the system's id of the achievement with a value kept within 0 to 100: progress is
// 100 x counter / requirement rounded (1 for each step on Android), completion is 100. No result of a service is
// read. Without Steam and without a store (Linux with no Steam user), awards still set the flags, write the file,
// show the toast and send the events.
#include "platform/engine/system.hpp"
#include "platform/services/services.hpp"
#include "state/global.hpp"

#include <filesystem>
#include <functional>
#include <string>

struct AwardContext {
    Global& global;
    eng::Services& services;
    eng::SystemInfo system;
    std::filesystem::path dataFolder;
    // Shows the achievement toast, unless one is up already: then the award makes none (it is still earned,
    // saved and posted). global.newAchName and global.newAchPic are set before the call.
    std::function<void(const std::string& title, int sprite)> showToast;
    // Tells the player, once a run, that progress cannot be saved; may be empty.
    std::function<void(const std::string& message)> showSaveProblem = {};
};

// BSoD: each time a failure dialog is made. Counts the failure and awards at the 10th.
void awardBSoD(const AwardContext& context);

// Caramba!: each jump (scrJumpCounter). Counts in memory only; the player writes the counter at room end.
void awardCaramba(const AwardContext& context);

// Gold Digger: after each win in world 1, 2 or 3; firstGold when the win gave the level its first gold medal.
void awardGoldDigger(const AwardContext& context, bool firstGold);

// Mariachi Champ: after each win in world 5; firstGold as above. With Steam the gold that reaches the requirement
// also counts.
void awardMariachiChamp(const AwardContext& context, bool firstGold);

// Vuzud Azuvizov: after a win of level 1 of world 1, 2 or 3 (worldWon), the win that opens the next world;
// nextWorldWasOpen tells whether that world was open before this win.
void awardVuzudAzuvizov(const AwardContext& context, int worldWon, bool nextWorldWasOpen);

// Treasurehunter: once hidden treasure 1, 2 or 3 has been uncovered. Counts each treasure once.
void awardTreasure(const AwardContext& context, int treasure);

// The one-shot achievements: when the player stands on the leap-of-faith block, when the credits opened from
// the main menu have rolled through, when a rolling giant squishes the player (Tortilla sends no analytics).
void awardLeapOfFaith(const AwardContext& context);
void awardThanksTo(const AwardContext& context);
void awardTortilla(const AwardContext& context);

// Tarnivo: the room controller, while the main game is completed. Without a Steam user it awards once; with one
// every time. Then, whichever way it was reached, world 5 opens if it is still closed: newWorldUnlocked 5, world 5
// and its level 10 open, and W5_Level10 and W5 written under LEVELS.
void awardTarnivo(const AwardContext& context);
