#pragma once
// The painters of this folder's pictures: the maker's logo (intro_art.cpp), the second intro's picture, the
// achievement pictures and the touch hint (achievement_art.cpp).
void registerIntroArt();
void registerAchievementArt();
inline void registerStateArt() {
    registerIntroArt();
    registerAchievementArt();
}
