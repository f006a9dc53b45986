// The rolling giant gnome, curled up into a ball and tumbling (its western twin in a feathered headband), and
// the cowboy gnome of the west on the character rig.
#include <algorithm>
#include <cmath>

#include "content/family_art.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/rig.hpp"
#include "platform/art/shapes.hpp"
#include "platform/engine/real.hpp"

namespace {

using art::Canvas;
using eng::SpriteInfo;

constexpr double kCowboyGnomeSize = 0.7;
constexpr double kFacingLeft = -1;

bool isWestern(const SpriteInfo& s) { return s.name.find("Western") != std::string::npos; }

// One turn over the animation; rolling left it turns anticlockwise (the game mirrors the right-rolling one).
void paintGiant(Canvas& c, int frame, const SpriteInfo& s) {
    const bool west = isWestern(s);
    const art::Palette& p = art::palette(west ? art::Theme::Western : art::Theme::Grass);
    const art::Look look = west ? art::westernLook(art::gnomeLook()) : art::gnomeLook();
    const double cx = s.xorigin, cy = s.yorigin, r = std::min(s.width, s.height) / 2.0 - 14;
    c.transform = art::Affine::rotate(-360.0 * art::cycle(frame, s.frames)).then(art::Affine::translate(cx, cy));
    // The body curled up, with a belt across it.
    c.circle(0, 0, r, art::Paint::radial({-r * 0.3, -r * 0.3}, r * 1.3, art::lighten(look.body, 0.2),
                                         art::darken(look.body, 0.3)));
    c.fill(art::Path().rect(-r, -7, 2 * r, 14), art::Paint::solid(art::darken(look.legs, 0.1)));
    c.rect(-8, -9, 16, 18, art::Paint::solid(art::Color::hex(0xffd23a)));
    // The head tucked in at the front, the cap (or the headband and feather) over it, the boots behind.
    c.circle(-r * 0.55, -r * 0.45, r * 0.32, look.skin);
    c.circle(-r * 0.68, -r * 0.5, 4, art::kWhite);
    c.circle(-r * 0.7, -r * 0.5, 2, look.eyes);
    c.ellipse(-r * 0.5, -r * 0.28, 14, 6, look.hair);
    if (west) {
        c.fill(art::Path().rect(-r * 0.85, -r * 0.72, r * 0.6, 6), art::Paint::solid(art::Color::hex(0xd8403a)));
        c.fill(art::Path().ellipse(-r * 0.35, -r * 0.95, 5, 16), art::Paint::solid(art::Color::hex(0xf2e6c8)));
    } else {
        c.fill(art::Path().polygon({{-r * 0.9, -r * 0.6}, {-r * 0.2, -r * 0.72}, {-r * 0.35, -r * 1.2}}),
               art::Paint::solid(look.hatColor));
    }
    c.ellipse(r * 0.55, r * 0.55, 14, 10, look.feet);
    c.ellipse(r * 0.2, r * 0.75, 14, 10, look.feet);
    c.transform = {};
    art::finish(c, p, 3);
    // Dust kicked up where it touches the ground.
    const double phase = art::cycle(frame, s.frames);
    for (int k = 0; k < 3; ++k)
        art::paintPuff(c, cx + r * 0.5 + k * 10, cy + r + 6 - std::fmod(phase + k * 0.3, 1.0) * 8, 5 + k,
                       art::Color(p.surfaceLight.r, p.surfaceLight.g, p.surfaceLight.b, 150), k + 1);
}

art::Look cowboyGnome() {
    art::Look look = art::westernLook(art::gnomeLook());
    look.size = kCowboyGnomeSize;
    return look;
}

void paintCowboyGnome(Canvas& c, const SpriteInfo& s, const art::Pose& pose) {
    const double lyingShift = 10 * pose.lying, lyingLift = 6 * pose.lying;
    art::paintCharacter(c, cowboyGnome(), pose, s.xorigin - lyingShift, s.bboxBottom + 1 - lyingLift, kFacingLeft);
    art::finish(c, art::palette(art::Theme::Western));
}

void paintCowboyWalk(Canvas& c, int frame, const SpriteInfo& s) {
    paintCowboyGnome(c, s, art::walkPose(art::cycle(frame, s.frames)));
}

void paintCowboyDie(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = frame / static_cast<double>(std::max(1, s.frames - 1));
    art::Pose pose = art::blend(art::hurtPose(std::min(1.0, t * 2)), art::fallenPose(), t);
    pose.blink = t;
    pose.mouth = 1 - t;
    paintCowboyGnome(c, s, pose);
}

// Frame 0 is the corpse; the death plays backwards up to nearly standing.
void paintCowboyRevive(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = frame / static_cast<double>(s.frames);
    art::Pose pose = art::blend(art::fallenPose(), art::idlePose(0), t);
    pose.blink = 1 - t;
    paintCowboyGnome(c, s, pose);
}

// A railway buffer of weathered planks on two posts, with a red and white striped board where the giant hits.
void paintBuffer(Canvas& c, int, const SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Western);
    const double floor = s.height;
    for (double px : {12.0, s.width - 22.0}) c.rect(px, 24, 10, floor - 24, art::Paint::linear({px, 0}, p.wood, {px + 10, 0}, p.woodDark));
    c.rect(4, floor - 46, s.width - 8, 12, p.woodDark);
    c.roundRect(6, 10, s.width - 12, 36, 4, art::Color::hex(0xf4efe6));
    for (int k = 0; k < 4; ++k)
        c.fill(art::Path().polygon({{10.0 + k * 16, 46}, {22.0 + k * 16, 46}, {34.0 + k * 16, 10}, {22.0 + k * 16, 10}}),
               art::Color::hex(0xd8302a));
    c.rect(6, 10, 4, 36, art::Color::hex(0xf4efe6));
    c.ellipse(s.width / 2.0, floor - 4, s.width / 2.0 - 2, 5, p.soilDark.withAlpha(0.6));
    art::finish(c, p);
}

} // namespace

void registerGiantArt() {
    art::registerPainter("sprGiantBufferWestern", paintBuffer);
    art::registerPainter("sprJabbaBossRollLeft", paintGiant);
    art::registerPainter("sprJabbaBossRollLeftWestern", paintGiant);
    art::registerPainter("sprJabbaBasicWalkWestern", paintCowboyWalk);
    art::registerPainter("sprJabbaBasicDie1Western", paintCowboyDie);
    art::registerPainter("sprJabbaBasicDie2Western", paintCowboyRevive);
}
