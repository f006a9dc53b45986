// The grow of an achievement button: a gold badge that swells from a spark past its size and settles, so that the
// ten pictures pop onto the panel together.
#include <algorithm>

#include "platform/art/color.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"
#include "results/achievements_screen.hpp"

namespace {

void paintAchGrow(art::Canvas& c, int frame, const eng::SpriteInfo& s) {
    static constexpr double kScale[] = {0.12, 0.45, 0.85, 1.06, 1.0};
    const double r = 45 * kScale[std::clamp(frame, 0, 4)];
    const art::Color gold = art::ui().gold;
    c.circle(s.xorigin, s.yorigin, r, gold);
    c.circle(s.xorigin, s.yorigin, r * 0.88,
             art::Paint::radial({s.xorigin - r * 0.3, s.yorigin - r * 0.35}, r * 1.3, art::lighten(gold, 0.45),
                                art::darken(gold, 0.25)));
    if (frame < 3) art::paintStar(c, s.xorigin, s.yorigin, r * 0.6, art::kWhite, frame * 20.0);
    c.outline(art::Color::hex(0x1a1028), 2);
}

} // namespace

void registerAchievementsScreenArt() { art::registerPainter("sprAchGrow", paintAchGrow); }
