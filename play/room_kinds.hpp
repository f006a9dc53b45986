#pragma once
// The kinds of room that the room controller tells apart at room start. A room's kind comes from the lists it
// belongs to, never from fields of the room.
#include <algorithm>
#include <initializer_list>

#include "state/ids.hpp"

namespace rooms {

inline bool in(int room, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), room) != list.end();
}

// The run is reset when one of these starts (the achievements screen is not among them).
inline bool isMenuRoom(int r) {
    return in(r, {rooMenuMain, rooMenuSettings, rooMenuWorlds, rooMenuLevelsWorld1, rooMenuLevelsWorld2,
                  rooMenuLevelsWorld3, rooMenuLevelsWorld5, rooMenuLevelWorldBonus, rooMenuLevelEditorInit,
                  rooMenuLevelWorldCustom});
}
inline bool isEditorRoom(int r) { return in(r, {rooLE_Small, rooLE_Medium, rooLE_Large}); }
inline bool isPlayRoom(int r) { return in(r, {rooLE_SmallPlay, rooLE_MediumPlay, rooLE_LargePlay}); }
inline bool isEditorOrPlay(int r) { return isEditorRoom(r) || isPlayRoom(r); }

// Rooms with the drawn pointer on the desktop systems.
inline bool isPointerRoom(int r) {
    return in(r, {rooMenuMain, rooMenuSettings, rooMenuAchievements, rooMenuWorlds, rooMenuLevelsWorld1,
                  rooMenuLevelsWorld2, rooMenuLevelsWorld3, rooMenuLevelsWorld5, rooMenuLevelWorldBonus,
                  rooCreditsToGame, rooCreditsToMenu, rooComicRescueZevorodu, rooComicRevealPlan, rooPause,
                  rooMenuLevelEditorInit, rooLE_Small, rooLE_Medium, rooLE_Large, rooMenuLevelWorldCustom});
}

// Rooms drawn without parallax.
inline bool isStillRoom(int r) {
    return in(r, {rooW1_Boss, rooW2_Boss, rooW3_Boss, rooMenuMain, rooMenuSettings, rooMenuAchievements,
                  rooMenuWorlds, rooMenuLevelsWorld1, rooMenuLevelsWorld2, rooMenuLevelsWorld3, rooMenuLevelsWorld5,
                  rooMenuLevelWorldBonus, rooCreditsToGame, rooCreditsToMenu, rooComicRescueZevorodu,
                  rooComicRevealPlan, rooPause, rooMenuLevelWorldCustom});
}

inline bool isRainRoom(int r) {
    return in(r, {rooW1_Level10_4_2, rooW1_Level10_4_1, rooW1_Level10_3_2, rooW1_Level10_3_1, rooW1_Level10_2});
}
inline bool isSnowRoom(int r) {
    return in(r, {rooW2_Level10_7_2, rooW2_Level10_7_1, rooW2_Level10_6, rooW2_Level10_5_2, rooW2_Level10_5_1});
}
inline bool isAcidRoom(int r) { return in(r, {rooW3_Level10_7_2, rooW3_Level10_7_1}); }

// The story rooms that are only ever played forwards: the prologue's boss room, its rescue and the credits
// that follow it (the prologue's own level is played both ways).
inline bool isForwardStoryRoom(int r) { return in(r, {rooW1_BossPre, rooRescueZevoroduPre, rooCreditsPre}); }

// Rooms whose controller shows the new-world news 20 frames in.
inline bool isNewsRoom(int r) {
    return in(r, {rooMenuLevelsWorld1, rooMenuLevelsWorld2, rooMenuLevelsWorld3, rooMenuLevelWorldBonus,
                  rooMenuWorlds, rooMenuMain});
}

} // namespace rooms
