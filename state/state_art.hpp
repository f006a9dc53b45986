#pragma once
// The painters of this folder's pictures: the maker's logo (intro_art.cpp), the second intro's picture, the
// achievement pictures and the touch hint (achievement_art.cpp), and world 1's meadow backdrop
// (backdrop_art.cpp).
void registerIntroArt();
void registerAchievementArt();
void registerBackdropArt();
inline void registerStateArt() {
    registerIntroArt();
    registerAchievementArt();
    registerBackdropArt();
}
