/*
 * Draws a boss's bar over view 0 from the two fields the boss keeps, the fill's width and the
 * alpha, and moves that alpha one step at a time. The fade steps keep no timer: their return value
 * tells the boss's alarm whether to call again.
 */
#include "content/boss_bar.hpp"

#include <algorithm>

#include "platform/engine/real.hpp"

namespace {
// Where the pieces sit, from the view's horizontal centre and its top edge.
constexpr double kStripDx = -322, kStripDy = 96;
constexpr double kLeftOrnamentDx = -348;
// Comes to 348, the mirror of the left offset, since the right ornament is the same picture drawn
// with xscale -1.
constexpr double kRightOrnamentDx = -252 + bossbar::kFull;
} // namespace

void BossBarHolder::drawBossBar(int namePicture, double nameDx, double nameDy) {
    eng::World& w = world();
    const eng::ViewInfo& v = w.views[0];
    const double centre = v.xview + v.wview / 2, top = v.yview;
    if (!eng::realGt(hpAlpha, 0)) return;
    const double alpha = std::min(1.0, hpAlpha);
    eng::Draw& d = w.draw;
    d.spriteExt(sprHealthBarHealthBg, 0, centre + kStripDx, top + kStripDy, bossbar::kFull, 1, 0, 0xffffff, alpha);
    if (eng::realGt(myhp, 0))
        d.spriteExt(sprHealthBarHealth, 0, centre + kStripDx, top + kStripDy, std::min(myhp, bossbar::kFull), 1, 0,
                    0xffffff, alpha);
    d.spriteExt(sprHealthBarDecal, 0, centre + kLeftOrnamentDx, top, 1, 1, 0, 0xffffff, alpha);
    d.spriteExt(sprHealthBarDecal, 0, centre + kRightOrnamentDx, top, -1, 1, 0, 0xffffff, alpha);
    d.spriteExt(namePicture, 0, centre + nameDx, top + nameDy, 1, 1, 0, 0xffffff, alpha);
}

bool BossBarHolder::fadeInStep() {
    hpAlpha = std::min(1.0, hpAlpha + bossbar::kFadeStep);
    return eng::realLt(hpAlpha, 1);
}

bool BossBarHolder::fadeOutStep() {
    if (!eng::realGt(hpAlpha, 0)) {
        hpAlpha = 0;
        return false;
    }
    hpAlpha = std::max(0.0, hpAlpha - bossbar::kFadeStep);
    // Five steps down from 1 can leave a tiny rounding remainder; made exactly 0 here, it lets the
    // plain comparison below answer false.
    if (eng::realEq(hpAlpha, 0)) hpAlpha = 0;
    return hpAlpha > 0;
}
