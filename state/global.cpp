/*
 * Resets groups of the shared globals to known values and gives numbered access to fields that are
 * stored under separate names. The apply functions write straight into the Global they are given
 * and keep nothing themselves, so a later call overwrites what an earlier one or the save file put
 * in the same fields. The accessors hand out references into the state, so assigning to a result
 * changes the named field itself.
 */
#include "state/global.hpp"

#include "platform/data/files.hpp"
#include "state/ids.hpp"

#include <stdexcept>
#include <system_error>

// Touches only the fields listed; paused and virtualKeys belong to InterfaceState, which
// applySavedDefaults leaves alone.
void applyGameStart(Global& global) {
    global.soundsOn = 0;
    global.musicOn = 0;
    global.paused = 0;
    global.virtualKeys = 0;
    global.failMessageEnd = "press <ACTION> to continue";
    global.inReverse = 0;
    global.playerPreCanJump = 0;
    global.preCoinsLoad.clear();
    global.preCoinsGhostLoad.clear();
    global.playerMoveSpeed = 7;
    global.playerJumpSpeed = 13;
    global.playerFireball1Speed = 16;
    global.maxrain = 40;
    global.weatherOn = 1;
    global.keyShrtCutNextLevel = 90;
    global.keyShrtCutMenu = 77;
    global.keyShrtCutRetry = 82;
    // Red sits in the lowest byte: 248 + 60 * 256 + 32 * 65536 = 2112760.
    global.keyColorOutline = makeColour(248, 60, 32);
}

void applySystemDefaults(Global& global, const eng::SystemInfo& system) {
    global.tipOverlaySprite = system.isDesktop() ? sprNothing : sprTouchHint;
    switch (system.kind) {
    case eng::SystemKind::Android: global.rateLink = global.rateLinkGooglePlay; break;
    case eng::SystemKind::IOS: global.rateLink = global.rateLinkAppstore; break;
    case eng::SystemKind::MacOS: global.rateLink = global.rateLinkMacAppstore; break;
    case eng::SystemKind::Windows8Store: global.rateLink = global.rateLinkWindowsStore; break;
    case eng::SystemKind::WindowsPhone: global.rateLink = global.rateLinkWindowsPhoneStore; break;
    default: global.rateLink = std::string(links::kRateLinkUnknown); break;
    }
}

bool applyDataFolder(Global& global, const std::filesystem::path& dataFolder) {
    global.customLevelsPath = dataFolder / "published";
    const bool published = eng::files::makeDirectories(global.customLevelsPath);
    const std::filesystem::path levels = dataFolder / "levels";
    // Both folders are attempted before the result is combined, so a failure of the first does not
    // skip the second.
    const bool made = eng::files::makeDirectories(levels);
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(levels, error);
    // With an error code the call reports failure instead of throwing, and the path is then only
    // tidied as text, without resolving links.
    global.steamUserdataPath = error ? levels.lexically_normal() : resolved;
    return published && made;
}

void applySavedDefaults(Global& global) {
    // Each cast selects one base part of Global, so the assignment resets that part and leaves the
    // others alone. Counters return to their initialisers, not to zero: achStateColumbus becomes 1
    // again.
    static_cast<SettingsState&>(global) = SettingsState{};
    static_cast<LevelProgressState&>(global) = LevelProgressState{};
    static_cast<WorldState&>(global) = WorldState{};
    static_cast<AchievementState&>(global) = AchievementState{};
}

double& EditorState::bgLayerT(int layer) {
    double* cells[] = {&bg0t, &bg1t, &bg2t, &bg3t, &bg4t, &bg5t};
    // Checked before indexing: 5 gives bg5t, while -1 and 6 throw.
    if (layer < 0 || layer > 5) throw std::out_of_range("no background layer " + std::to_string(layer));
    return *cells[layer];
}

double& EditorState::bgLayerX(int layer) {
    double* cells[] = {&bg0x, &bg1x, &bg2x, &bg3x, &bg4x, &bg5x};
    if (layer < 0 || layer > 5) throw std::out_of_range("no background layer " + std::to_string(layer));
    return *cells[layer];
}

double& EditorState::bgLayerY(int layer) {
    double* cells[] = {&bg0y, &bg1y, &bg2y, &bg3y, &bg4y, &bg5y};
    if (layer < 0 || layer > 5) throw std::out_of_range("no background layer " + std::to_string(layer));
    return *cells[layer];
}

double& WorldState::worldUnlocked(int world) {
    switch (world) {
    case 1: return world1Unlocked;
    case 2: return world2Unlocked;
    case 3: return world3Unlocked;
    case 4: return world4Unlocked;
    case 5: return world5Unlocked;
    default: throw std::out_of_range("no world " + std::to_string(world));
    }
}

double& WorldState::worldTotalScore(int world) {
    switch (world) {
    case 1: return world1TotalScore;
    case 2: return world2TotalScore;
    case 3: return world3TotalScore;
    // World 4 has no total, so a loop over worlds 1 to 5 must skip it here, though worldUnlocked
    // accepts it.
    case 5: return world5TotalScore;
    default: throw std::out_of_range("no world total for world " + std::to_string(world));
    }
}

double& WorldState::worldTotalTime(int world) {
    switch (world) {
    case 1: return world1TotalTime;
    case 2: return world2TotalTime;
    case 3: return world3TotalTime;
    case 5: return world5TotalTime;
    default: throw std::out_of_range("no world total for world " + std::to_string(world));
    }
}
