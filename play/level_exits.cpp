/*
 * Turns a level exit into the room or level file that follows. scrNewRoom handles story rooms
 * first, as they change room at once; for a campaign level it calls the win screen and leaves the
 * retry and next rooms in global. These rest on one lookup: levelOfRoom finds a room's place in
 * its world's play order, and nextRoomAfter and levelKeysOfRoom work from that place.
 * scrNewRoomCustom does the same for play rooms, but picks the next file from global.customLevels.
 */
#include "play/level_exits.hpp"

#include <array>

#include "play/room_kinds.hpp"
#include "results/win_screen_scripts.hpp"
#include "state/level_progress.hpp"

namespace {

// The position gives the level number, counted from the end: the 30 entries make rooW1_Boss level
// 30 and rooW1_Level9_9_1 level 1, whatever the names say. Adding or removing an entry renumbers
// all entries before it, and with them their level keys.
const std::vector<int> kWorld1 = {
    rooW1_Boss,        rooW1_Level8,      rooW1_Level7,      rooW1_Level1_10,   rooW1_Level1_9,
    rooW1_Level1_8,    rooW1_Level1_7,    rooW1_Level1_6,    rooW1_Level1_5,    rooW1_Level6,
    rooW1_Level5,      rooW1_Level1_4,    rooW1_Level1_3,    rooW1_Level1_2,    rooW1_Level1_1,
    rooW1_Level10_10,  rooW1_Level10_9,   rooW1_Level10_8,   rooW1_Level10_7,   rooW1_Level10_5,
    rooW1_Level10_4_2, rooW1_Level10_4_1, rooW1_Level10_3_2, rooW1_Level10_3_1, rooW1_Level10_2,
    rooW1_Level10_1,   rooW1_Level9_10_2, rooW1_Level9_10_1, rooW1_Level9_9_2,  rooW1_Level9_9_1};

// Worlds 2, 3 and 5 are numbered in play order: level n of world 2 is room 56 + n, and so on.
std::vector<int> countingDown(int firstRoom, int levels) {
    std::vector<int> order;
    // With first room 57 and 30 levels the list runs from 86 down to 57, so the room ids must be
    // consecutive.
    for (int level = levels; level >= 1; --level) order.push_back(firstRoom - 1 + level);
    return order;
}
const std::vector<int> kWorld2 = countingDown(rooW2_Level9_5, 30);
const std::vector<int> kWorld3 = countingDown(rooW3_Level1, 30);
const std::vector<int> kWorld5 = countingDown(rooW5_Level10_1, 10);

// Where each world's level 1 leads: its level menu, or in world 3 the closing comic.
int worldEndRoom(int world) {
    switch (world) {
    case 1: return rooMenuLevelsWorld1;
    case 2: return rooMenuLevelsWorld2;
    case 3: return rooComicRevealPlan;
    default: return rooMenuLevelsWorld5;
    }
}

// In a speedrun, world 1 and world 2 lead on to the next world's boss room.
int speedrunNextWorldRoom(int world) { return world == 1 ? rooW2_Boss : world == 2 ? rooW3_Boss : -1; }

} // namespace

const std::vector<int>& worldPlayOrder(int world) {
    static const std::vector<int> none;
    switch (world) {
    case 1: return kWorld1;
    case 2: return kWorld2;
    case 3: return kWorld3;
    case 5: return kWorld5;
    default: return none;
    }
}

std::optional<LevelPlace> levelOfRoom(int room) {
    // rooW1_Level8Real is not in the table; it borrows the place of rooW1_Level8, index 1, hence
    // level 30 - 1 = 29.
    if (room == rooW1_Level8Real) room = rooW1_Level8;
    for (int world : {1, 2, 3, 5}) {
        const std::vector<int>& order = worldPlayOrder(world);
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i] == room) return LevelPlace{world, static_cast<int>(order.size() - i)};
    }
    return std::nullopt;
}

int nextRoomAfter(int room, bool speedrun) {
    std::optional<LevelPlace> place = levelOfRoom(room);
    if (!place) return -1;
    const std::vector<int>& order = worldPlayOrder(place->world);
    // The room's own index is size - level, so the next is one more: level 29 of 30 sits at index
    // 1 and leads to index 2, level 28. Level 1 is excluded because its next index would run past
    // the end.
    if (place->level > 1) return order[order.size() - place->level + 1];
    if (speedrun && speedrunNextWorldRoom(place->world) >= 0) return speedrunNextWorldRoom(place->world);
    return worldEndRoom(place->world);
}

int storyRoomTarget(int room, bool inReverse) {
    if (room == rooW1_Level8 && !inReverse) return rooW1_BossPre;
    if (room == rooW1_BossPre) return rooRescueZevoroduPre;
    if (room == rooRescueZevoroduPre) return rooCreditsPre;
    if (room == rooRescueZevorodu) return rooW1_Boss;
    return -1;
}

namespace {
// The stats counted during a level (its jumps) and by its result reach the disk when it ends, not at every jump.
void storeStatsAtLevelEnd(GameObject& self) {
    if (eng::SteamService* steam = self.game().services.steam) steam->storeStats();
}
} // namespace

void scrNewRoom(GameObject& self) {
    Global& global = self.global;
    eng::World& w = self.world();
    const int room = w.room();
    // Once a fade to another room runs, or Next has been pressed, a repeated exit changes nothing.
    if (global.fadeToBlack == 1 || global.winscreenCreateCoolDownCurrent > 0) return;

    // Must come before the level lookup: in forward play rooW1_Level8 is a story room although it
    // also has a place as level 29.
    int story = storyRoomTarget(room, global.inReverse == 1);
    if (story >= 0) {
        self.game().report("exit " + w.roomInfo().name);
        w.roomGoto(story);
        return;
    }
    std::optional<LevelPlace> place = levelOfRoom(room);
    if (!place) return;
    self.game().report("exit " + w.roomInfo().name);
    scrWinScreen(self);
    global.retryRoom = room;
    const bool speedrun = global.speedRunnerMode == 1;
    global.nextRoom = nextRoomAfter(room, speedrun);
    // Only level 1 of worlds 1 and 2 passes here, in step with nextRoomAfter, so the world number
    // changes together with the boss room.
    if (speedrun && speedrunNextWorldRoom(place->world) >= 0 && place->level == 1)
        global.currentWorld = place->world + 1;
    if (place->world != 5) scrWinScreenSpeedrunner1(self);
    storeStatsAtLevelEnd(self);
}

void scrNewRoomCustom(GameObject& self) {
    Global& global = self.global;
    eng::World& w = self.world();
    if (!rooms::isPlayRoom(w.room())) return;
    if (global.fadeToBlack == 1 || global.winscreenCreateCoolDownCurrent > 0) return;
    self.game().report("exit " + w.roomInfo().name);
    scrWinScreenCustom(self);
    storeStatsAtLevelEnd(self);
    global.retryRoom = w.room();
    // After the last level the first follows; with no list of found levels there is no next level.
    const std::vector<std::string>& levels = global.customLevels;
    if (levels.empty()) {
        global.nextRoomLevelFile.clear();
        return;
    }
    const double n = global.customLevelsNowPlayingN;
    // With 3 levels, n = 0 or 1 has a next one; 2, a negative number or one past the list falls
    // back to the first file.
    const bool hasNext = n >= 0 && n < static_cast<double>(levels.size()) - 1;
    global.nextRoomLevelFile = hasNext ? levels[static_cast<std::size_t>(n) + 1] : levels.front();
}

std::optional<LevelKeys> levelKeysOfRoom(int room) {
    std::optional<LevelPlace> place = levelOfRoom(room);
    if (!place) return std::nullopt;
    LevelKeys keys;
    keys.currentLevel = levelKey(place->world, place->level);
    keys.currentWorld = "W" + std::to_string(place->world);
    keys.nextWorld = "null";
    if (place->level > 1) {
        keys.nextLevel = levelKey(place->world, place->level - 1);
    } else if (place->world == 1 || place->world == 2) {
        keys.nextLevel = levelKey(place->world + 1, 30);
        keys.nextWorld = "W" + std::to_string(place->world + 1);
    } else {
        // Level 1 of world 3 or 5 has no level after it, so its own key is repeated.
        keys.nextLevel = keys.currentLevel;
        if (place->world == 3) keys.nextWorld = "W4";
    }
    return keys;
}
