// The maker's logo (a laughing head and the two halves of its lettering), its two sounds, and the second intro's
// picture.
#include <cmath>
#include <string_view>

#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"
#include "platform/art/synth.hpp"
#include "state/state_art.hpp"

namespace {

using art::Color;
using art::Paint;
using art::Path;

const Color kInk = Color::hex(0x1a1028);

// The mascot's head, laughing with its mouth wide open, a tuft of hair on top.
void paintHead(art::Canvas& c, int /*frame*/, const eng::SpriteInfo& s) {
    const double cx = s.xorigin, cy = s.yorigin + 8;
    const Color skin = Color::hex(0xf2a65a);
    const Color hair = Color::hex(0x5a2e1a);
    // The tuft: three flames of hair leaning right.
    c.fill(Path().taper({{cx - 40, cy - 96}, {cx - 58, cy - 128}, {cx - 50, cy - 140}}, 30, 6), hair);
    c.fill(Path().taper({{cx - 4, cy - 104}, {cx - 2, cy - 138}, {cx + 16, cy - 142}}, 34, 6), hair);
    c.fill(Path().taper({{cx + 34, cy - 98}, {cx + 56, cy - 124}, {cx + 76, cy - 122}}, 28, 5), hair);
    // Ears, then the face over them.
    c.circle(cx - 116, cy + 6, 22, art::darken(skin, 0.08));
    c.circle(cx + 116, cy + 6, 22, art::darken(skin, 0.08));
    c.fill(Path().circle(cx, cy, 118),
           Paint::radial({cx - 40, cy - 50}, 190, art::lighten(skin, 0.25), art::darken(skin, 0.18)));
    // Cheeks.
    c.ellipse(cx - 72, cy + 26, 22, 14, Color::hex(0xff6a6a, 110));
    c.ellipse(cx + 72, cy + 26, 22, 14, Color::hex(0xff6a6a, 110));
    // Eyes squeezed by the laugh: white lids with the pupils looking up.
    for (double side : {-1.0, 1.0}) {
        const double ex = cx + side * 44, ey = cy - 30;
        c.ellipse(ex, ey, 24, 28, art::kWhite);
        c.circle(ex + side * 4, ey - 6, 12, kInk);
        c.circle(ex + side * 4 - 4, ey - 11, 4, art::kWhite);
        // Brows raised high.
        c.fill(Path().taper({{ex - side * 24, ey - 34}, {ex, ey - 46}, {ex + side * 24, ey - 38}}, 9, 6), hair);
    }
    // The laughing mouth: a wide half-moon with teeth on top and the tongue below.
    const Path mouth = Path().pie(cx, cy + 34, 68, 58, 0, 180);
    c.fill(mouth, Color::hex(0x7a1420));
    c.rect(cx - 60, cy + 34, 120, 14, art::kWhite);
    c.ellipse(cx + 6, cy + 72, 32, 16, Color::hex(0xff6a7a));
    c.fill(Path().line(cx - 68, cy + 34, cx + 68, cy + 34, 5), kInk);
    art::finish(c, art::palette(art::Theme::Menu), 4);
}

// One half of the lettering: thick capitals with a dark drop shadow and the house outline.
void paintLettering(art::Canvas& c, const eng::SpriteInfo& s, std::string_view text, Color top, Color bottom) {
    art::LetterStyle shadow;
    shadow.height = 92;
    shadow.stroke = 24;
    shadow.spacing = 12;
    shadow.outlineWidth = 0;
    shadow.fill = kInk.withAlpha(0.35);
    art::paintLettersCentred(c, text, s.xorigin + 6, s.yorigin + 7, shadow);

    art::LetterStyle st = shadow;
    st.fill = Paint::linear({0, s.yorigin - 46.0}, top, {0, s.yorigin + 46.0}, bottom);
    st.outline = kInk;
    st.outlineWidth = 4;
    art::paintLettersCentred(c, text, s.xorigin, s.yorigin, st);
}

void paintKel(art::Canvas& c, int /*frame*/, const eng::SpriteInfo& s) {
    paintLettering(c, s, "KEL", Color::hex(0xffc23a), Color::hex(0xe8542a));
}

void paintVarn(art::Canvas& c, int /*frame*/, const eng::SpriteInfo& s) {
    paintLettering(c, s, "VARN", Color::hex(0x5ae0d0), Color::hex(0x2a6ad8));
}

// The second intro: a night-blue field with a burst of rays behind a round badge that bears the monogram.
void paintSecondIntro(art::Canvas& c, const eng::BackgroundInfo& b) {
    const double w = b.width, h = b.height, cx = w / 2, cy = h / 2;
    c.fill(Path().rect(0, 0, w, h),
           Paint::radial({cx, cy}, std::hypot(cx, cy), Color::hex(0x2a3a7a), Color::hex(0x0c0e26)));
    // Rays: every other slice of a full turn, faint.
    for (int k = 0; k < 24; k += 2)
        c.fill(Path().pie(cx, cy, w, w, k * 15.0, k * 15.0 + 15.0), Color::hex(0xffffff, 14));
    // Small stars scattered the same way every run.
    for (int k = 0; k < 90; ++k) {
        const double sx = art::noise(k, 1, 77) * w, sy = art::noise(k, 2, 77) * h;
        if (std::hypot(sx - cx, sy - cy) < 260) continue;
        art::paintStar(c, sx, sy, 2 + art::noise(k, 3, 77) * 4, Color::hex(0xfff4c0, 200), art::noise(k, 4, 77) * 72);
    }
    // The badge: a gold ring around a deep red disc, the monogram in cream.
    art::paintGlow(c, cx, cy, 300, Color::hex(0xffd070, 90));
    c.circle(cx, cy, 214, kInk);
    c.fill(Path().circle(cx, cy, 206),
           Paint::linear({cx, cy - 206}, Color::hex(0xffe48a), {cx, cy + 206}, Color::hex(0xc0801c)));
    c.fill(Path().circle(cx, cy, 180),
           Paint::radial({cx - 50, cy - 60}, 240, Color::hex(0xd8424a), Color::hex(0x6a1020)));
    for (int k = 0; k < 16; ++k) {
        const double a = k * 22.5 * 3.14159265358979 / 180;
        c.circle(cx + std::cos(a) * 193, cy + std::sin(a) * 193, 4, Color::hex(0x8a5a10));
    }
    art::LetterStyle st;
    st.height = 150;
    st.stroke = 34;
    st.spacing = 26;
    st.fill = Paint::linear({0, cy - 75}, Color::hex(0xfff6dc), {0, cy + 75}, Color::hex(0xf0c890));
    st.outline = kInk;
    st.outlineWidth = 5;
    art::paintLettersCentred(c, "QJ", cx, cy, st);
}

// The lettering's swing: a short whoosh that rises and falls, with a soft airy tone under it.
void synthLogoSwing(art::Sfx& s) {
    const double len = s.seconds();
    s.noise({.at = 0,
             .length = len * 0.55,
             .volume = 0.45,
             .attack = len * 0.25,
             .release = len * 0.3,
             .cutoff = 700,
             .cutoffEnd = 5200,
             .highpass = 250});
    s.noise({.at = len * 0.45,
             .length = len * 0.55,
             .volume = 0.35,
             .attack = 0.01,
             .release = len * 0.4,
             .cutoff = 5200,
             .cutoffEnd = 900,
             .highpass = 250});
    art::Tone air;
    air.length = len, air.freq = 260, air.freqEnd = 520, air.wave = art::Wave::Sine, air.volume = 0.12;
    air.attack = len * 0.3, air.release = len * 0.5;
    s.tone(air);
    s.fadeTail(0.04);
}

// The head's laugh: five "ha"s, each a short buzzy vowel, falling in pitch and growing softer.
void synthLaugh(art::Sfx& s) {
    for (int k = 0; k < 5; ++k) {
        art::Tone ha;
        ha.at = 0.04 + k * 0.17;
        ha.length = 0.13;
        ha.freq = 330 - k * 22, ha.freqEnd = 270 - k * 22;
        ha.wave = art::Wave::Saw;
        ha.volume = 0.42 - k * 0.05;
        ha.attack = 0.012, ha.decay = 0.05, ha.sustain = 0.6, ha.release = 0.05;
        ha.cutoff = 1900, ha.cutoffEnd = 900, ha.resonance = 0.55;
        ha.vibrato = 0.3, ha.vibratoRate = 11;
        s.tone(ha);
        s.noise({.at = ha.at, .length = 0.05, .volume = 0.12, .release = 0.04, .cutoff = 6000, .highpass = 1500});
    }
    s.fadeTail(0.08);
}

} // namespace

void registerIntroArt() {
    art::registerSound("sndLogoSwing", synthLogoSwing);
    art::registerSound("sndLaugh1", synthLaugh);
    art::registerPainter("sprKV_Head", paintHead);
    art::registerPainter("sprKV_Kel", paintKel);
    art::registerPainter("sprKV_Varn", paintVarn);
    art::registerBackgroundPainter("bgQJ_Intro", paintSecondIntro);
}
