#pragma once
// The boss bar: the health bar that every boss and revived boss draws at the top of the view. Played backwards a
// fight fills it instead of emptying it. Each boss keeps its bar in its own fields (`myhp` the fill's width,
// `hpAlpha` the alpha of the whole bar); the pieces and their places are the same for all three bosses, only the
// name picture and its height differ.
#include "state/game_object.hpp"

namespace bossbar {
inline constexpr double kFull = 600;     // the fill's width in px when the boss is whole
inline constexpr double kFadeStep = 0.2; // alpha a fade step adds or takes
inline constexpr int kFadeEvery = 2;     // frames between fade steps: in or out in 10 frames
} // namespace bossbar

struct BossBarHolder : GameObject {
    using GameObject::GameObject;

    double myhp = 0;    // width of the bar's fill in px, 0 to 600
    double hpAlpha = 0; // alpha of the whole bar, 0 to 1

protected:
    // Draws the strip, the fill, both ornaments and the boss's name picture at (view centre + nameDx,
    // view top + nameDy), all at alpha hpAlpha, relative to view 0.
    void drawBossBar(int namePicture, double nameDx, double nameDy);
    // One step of a fade-in: hpAlpha + 0.2, never above 1; true while the bar is not yet wholly shown, so that
    // the caller re-arms its alarm.
    bool fadeInStep();
    // One step of a fade-out: hpAlpha - 0.2 while above 0, never below 0; true while it is not yet gone.
    bool fadeOutStep();
};

// The painters of the bar's pieces and the three bosses' names.
void registerBossBarArt();
