// The garden gnome on the character rig: walking, falling over, getting up again (the death backwards), burning
// backwards out of its ashes; the flame that burns over it; the enemy reverser's marker; the enemies' sounds.
#include "content/enemy_art.hpp"

#include <cmath>

#include "platform/art/painter.hpp"
#include "platform/art/rig.hpp"
#include "platform/art/shapes.hpp"
#include "platform/art/synth.hpp"
#include "platform/engine/real.hpp"

namespace {

using art::Canvas;
using eng::SpriteInfo;

constexpr double kGnomeSize = 0.7; // the gnome stands about 60 px from its soles to the tip of its cap
constexpr double kFacingLeft = -1; // gnomes walk left unless the game mirrors them

art::Look gnome() {
    art::Look look = art::gnomeLook();
    look.size = kGnomeSize;
    return look;
}

void paintGnome(Canvas& c, const SpriteInfo& s, const art::Look& look, const art::Pose& pose) {
    // Falling on its back it lies toward the right: the body is moved back so that the whole corpse shows.
    const double lyingShift = 10 * pose.lying, lyingLift = 6 * pose.lying;
    art::paintCharacter(c, look, pose, s.xorigin - lyingShift, s.bboxBottom + 1 - lyingLift, kFacingLeft);
    art::finish(c, art::palette(art::Theme::Grass));
}

void paintGnomeWalk(Canvas& c, int frame, const SpriteInfo& s) {
    paintGnome(c, s, gnome(), art::walkPose(art::cycle(frame, s.frames)));
}

// The fall from the hit to lying on its back; the last frame is the corpse.
art::Pose dyingPose(double t) {
    art::Pose pose = art::blend(art::hurtPose(std::min(1.0, t * 2)), art::fallenPose(), t);
    pose.blink = t;
    pose.mouth = 1 - t;
    return pose;
}

void paintGnomeDie(Canvas& c, int frame, const SpriteInfo& s) {
    paintGnome(c, s, gnome(), dyingPose(frame / static_cast<double>(std::max(1, s.frames - 1))));
}

// The death backwards: frame 0 is the corpse, the last frame nearly on its feet.
void paintGnomeRevive(Canvas& c, int frame, const SpriteInfo& s) {
    const double t = frame / static_cast<double>(s.frames);
    art::Pose pose = art::blend(art::fallenPose(), art::idlePose(0), t);
    pose.blink = 1 - t;
    paintGnome(c, s, gnome(), pose);
}

// Charred and glowing, walking backwards out of the fire.
void paintGnomeBurn(Canvas& c, int frame, const SpriteInfo& s) {
    const double phase = art::cycle(frame, s.frames);
    art::Look look = gnome();
    const art::Color soot = art::Color::hex(0x2a2220);
    for (art::Color* part : {&look.body, &look.legs, &look.feet, &look.hatColor, &look.skin, &look.hair})
        *part = art::mix(*part, soot, 0.55);
    art::paintCharacter(c, look, art::walkPose(phase), s.xorigin, s.bboxBottom + 1, kFacingLeft);
    art::finish(c, art::palette(art::Theme::Grass));
    for (int k = 0; k < 4; ++k) {
        const double rise = std::fmod(phase + k * 0.25, 1.0);
        c.circle(s.xorigin - 12 + k * 8, s.bboxBottom - 8 - rise * 44, 2.2 - rise, art::Color::hex(0xffb02a, 220));
    }
}

// A heap of ashes with a thin curl of smoke.
void paintAshes(Canvas& c, int frame, const SpriteInfo& s) {
    const double phase = art::cycle(frame, s.frames);
    const double floor = s.bboxBottom + 1;
    c.ellipse(s.xorigin, floor - 7, 20, 8, art::Color::hex(0x4a4440));
    c.ellipse(s.xorigin - 4, floor - 11, 11, 6, art::Color::hex(0x6e6660));
    c.circle(s.xorigin + 6, floor - 9, 2, art::Color::hex(0xff8a2a, 200));
    art::finish(c, art::palette(art::Theme::Grass), 1);
    for (int k = 0; k < 3; ++k) {
        const double rise = std::fmod(phase + k / 3.0, 1.0);
        art::paintPuff(c, s.xorigin + std::sin((rise + k) * 5) * 4, floor - 18 - rise * 20, 3 + rise * 3,
                       art::Color::hex(0x9a9490, static_cast<std::uint8_t>(150 * (1 - rise))), k + 1);
    }
}

// Three tongues of fire, flickering in turn.
void paintFlame(Canvas& c, int frame, const SpriteInfo& s) {
    const double phase = art::cycle(frame, s.frames) * 2 * eng::kPi;
    const double base = s.height - 6;
    const art::Color outer = art::Color::hex(0xe8401a), middle = art::Color::hex(0xff9a1a),
                     inner = art::Color::hex(0xfff07a);
    const double sway[3] = {std::sin(phase), std::sin(phase + 2.1), std::sin(phase + 4.2)};
    const double cx = s.width / 2.0;
    auto tongue = [&](double x, double height, double width, double lean, art::Color col) {
        c.fill(art::Path()
                   .moveTo(x - width, base)
                   .quadTo(x - width, base - height * 0.5, x + lean, base - height)
                   .quadTo(x + width, base - height * 0.5, x + width, base)
                   .close(),
               art::Paint::solid(col));
    };
    tongue(cx - 9, 30 + sway[0] * 4, 8, sway[1] * 3, outer);
    tongue(cx + 9, 32 + sway[2] * 4, 8, sway[0] * 3, outer);
    tongue(cx, 50 + sway[1] * 5, 12, sway[2] * 4, outer);
    tongue(cx, 36 + sway[0] * 4, 8, sway[1] * 3, middle);
    tongue(cx, 20 + sway[2] * 3, 4.5, sway[0] * 2, inner);
    art::paintGlow(c, cx, base - 14, 20, art::Color::hex(0xffc040, 90));
}

// The reverser is invisible in play; its picture is the editor's hint: two arrows turning back.
void paintEnemyReverser(Canvas& c, int, const SpriteInfo& s) {
    const art::Color tint = art::Color::hex(0xd8302a, 170);
    c.roundRect(1, 1, s.width - 2, s.height - 2, 5, art::Color::hex(0xffffff, 90));
    art::paintArrow(c, s.width - 6, s.height * 0.33, 6, s.height * 0.33, 4, art::Paint::solid(tint));
    art::paintArrow(c, 6, s.height * 0.67, s.width - 6, s.height * 0.67, 4, art::Paint::solid(tint));
    art::finish(c, art::palette(art::Theme::Grass), 1);
}

// A squashed squeak falling away.
void synthEnemyDie(art::Sfx& s) {
    art::Tone t;
    t.freq = 720, t.freqEnd = 140, t.length = s.seconds() * 0.8, t.wave = art::Wave::Square, t.duty = 0.3;
    t.volume = 0.35, t.cutoff = 3200;
    s.tone(t);
    s.noise({.length = 0.06, .volume = 0.3, .cutoff = 2500});
    s.fadeTail(0.04);
}

// The same squeak run backwards: a rising, shimmering sweep.
void synthEnemyRevive(art::Sfx& s) {
    art::Tone t;
    t.freq = 160, t.freqEnd = 900, t.length = s.seconds() * 0.85, t.wave = art::Wave::Triangle;
    t.volume = 0.4, t.vibrato = 0.4, t.vibratoRate = 14, t.attack = 0.08;
    s.tone(t);
    art::Tone sparkle;
    sparkle.wave = art::Wave::Sine, sparkle.length = 0.08, sparkle.volume = 0.18;
    s.arpeggio(0.1, 0.09, {art::noteFrequency(79), art::noteFrequency(83), art::noteFrequency(86)}, sparkle);
    s.echo(0.07, 0.3, 0.25);
    s.fadeTail(0.05);
}

} // namespace

void registerEnemyArt() {
    art::registerPainter("sprJabbaBasicWalk", paintGnomeWalk);
    art::registerPainter("sprJabbaBasicDie1", paintGnomeDie);
    art::registerPainter("sprJabbaBasicDie2", paintGnomeRevive);
    art::registerPainter("sprJabbaBasicBurn", paintGnomeBurn);
    art::registerPainter("sprJabbaBasicAshes", paintAshes);
    art::registerPainter("sprBurnFlame", paintFlame);
    art::registerPainter("sprBlockReverseEnemy1", paintEnemyReverser);
    art::registerSound("sndEnemyDie1", synthEnemyDie);
    art::registerSound("sndEnemyRevive1", synthEnemyRevive);
}
