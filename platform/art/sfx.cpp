// The recipes of the game's common sound effects. Each fills the length of its sound's row, so the effect is
// heard exactly as long as the game counts it as playing.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/art/synth.hpp"

namespace art {

namespace {

// Caps a wanted length at the sound's own: in a sound of 0.1 seconds, len(s, 0.3) gives 0.1. It
// counts from the start of the sound and knows nothing of a later start, which is why coinPickup
// takes t.at off the result itself.
double len(const Sfx& s, double wanted) { return std::min(wanted, s.seconds()); }

void btnClick(Sfx& s) {
    Tone t;
    // The release is a share of the length, not a fixed time, so the fade keeps its proportion
    // when a short sound cuts the tone down.
    t.length = len(s, 0.045), t.freq = 1500, t.freqEnd = 900, t.wave = Wave::Square, t.duty = 0.3;
    t.volume = 0.3, t.release = t.length * 0.8;
    s.tone(t);
    s.noise({.length = len(s, 0.012), .volume = 0.25, .release = 0.01, .cutoff = 5000});
}

void btnLocked(Sfx& s) {
    Tone t;
    t.wave = Wave::Square, t.duty = 0.4, t.volume = 0.3, t.cutoff = 1400;
    t.length = len(s, 0.09), t.freq = 220, t.release = 0.06;
    s.tone(t);
    // The second note reuses the Tone, so wave, duty, volume, cutoff and release carry over from
    // the first. It starts at 0.09 seconds or halfway through, whichever comes first: at 0.06 in a
    // sound of 0.12.
    t.at = std::min(0.09, s.seconds() / 2), t.freq = 165, t.length = len(s, 0.14);
    s.tone(t);
}

void menuSelect(Sfx& s) {
    Tone t;
    t.wave = Wave::Sine, t.fmRatio = 3, t.fmDepth = 0.2, t.volume = 0.35;
    t.decay = 0.3, t.sustain = 0, t.release = 0.1;
    // The lambda is called on the spot: it sets the length on t and hands the finished tone to
    // arpeggio. A step of at most a third of the sound keeps the second note's start well inside
    // it.
    s.arpeggio(0, std::min(0.08, s.seconds() / 3), {noteFrequency(84), noteFrequency(91)}, [&] {
        t.length = len(s, 0.45);
        return t;
    }());
}

void jump(Sfx& s, double from, double to, Wave wave) {
    Tone t;
    t.length = len(s, 0.2), t.freq = from, t.freqEnd = to, t.wave = wave, t.duty = 0.25;
    t.volume = 0.32, t.release = t.length * 0.5, t.cutoff = 3500;
    s.tone(t);
}
void playerJump(Sfx& s) { jump(s, 260, 720, Wave::Square); }
void forwardJump(Sfx& s) { jump(s, 330, 820, Wave::Triangle); }

void coinPickup(Sfx& s) {
    Tone t;
    t.wave = Wave::Square, t.duty = 0.5, t.volume = 0.22, t.cutoff = 4500;
    t.freq = noteFrequency(83), t.length = len(s, 0.07), t.release = 0.01;
    s.tone(t);
    // The length is what remains after the start, so the note ends at 0.5 seconds or with the
    // sound. In a sound of 0.15 seconds it starts at 0.05 and lasts 0.1; since the start is at
    // most a third of the sound, the rest stays positive.
    t.at = std::min(0.07, s.seconds() / 3), t.freq = noteFrequency(88), t.length = len(s, 0.5) - t.at;
    t.decay = 0.35, t.sustain = 0.1, t.release = 0.15;
    s.tone(t);
}

// Putting a coin back: the pickup's notes the other way round, each swelling in instead of struck.
void coinPlace(Sfx& s) {
    Tone t;
    t.wave = Wave::Square, t.duty = 0.5, t.volume = 0.2, t.cutoff = 4500;
    t.freq = noteFrequency(88), t.length = len(s, 0.16), t.attack = t.length * 0.8, t.release = 0.02;
    s.tone(t);
    // t.at has to take the first note's length before t.length is overwritten. A sound of 0.16
    // seconds or less leaves nothing for the second note, and the floor of 0.01 keeps its length
    // above zero.
    t.at = t.length, t.freq = noteFrequency(83), t.length = std::max(0.01, len(s, 0.36) - t.at);
    t.attack = t.length * 0.6, t.release = 0.03;
    s.tone(t);
}

void enemyDie(Sfx& s) {
    Tone t;
    t.length = len(s, 0.3), t.freq = 420, t.freqEnd = 70, t.wave = Wave::Square, t.volume = 0.3, t.release = 0.1;
    t.cutoff = 2000, t.cutoffEnd = 300;
    s.tone(t);
    s.noise({.length = len(s, 0.12), .volume = 0.35, .release = 0.1, .cutoff = 2500, .cutoffEnd = 300});
}

// A defeat played backwards: the squish swells and rises, and ends on a sparkle.
void enemyRevive(Sfx& s) {
    double d = s.seconds();
    Tone t;
    t.length = len(s, 0.32), t.freq = 80, t.freqEnd = 520, t.wave = Wave::Square, t.volume = 0.28;
    // Attack and release together must fit in the tone: at the full 0.32 seconds the swell takes
    // 0.272 and the release 0.03, which leaves 0.018 at the peak.
    t.attack = t.length * 0.85, t.release = 0.03, t.cutoff = 400, t.cutoffEnd = 2600;
    s.tone(t);
    Tone sparkle;
    sparkle.wave = Wave::Sine, sparkle.fmRatio = 4, sparkle.fmDepth = 0.15, sparkle.volume = 0.16;
    sparkle.decay = 0.15, sparkle.sustain = 0, sparkle.length = std::max(0.01, d - t.length), sparkle.release = 0.05;
    // The sparkle enters at nine tenths of the swell, 0.288 seconds in at full length, so the two
    // overlap instead of leaving a gap.
    s.arpeggio(t.length * 0.9, 0.04, {noteFrequency(88), noteFrequency(91), noteFrequency(96)}, sparkle);
}

// The time paradox: a chord that warps and collapses, stuttering as it falls, over a crunch of noise.
void paradox(Sfx& s) {
    double d = s.seconds();
    for (int k = 0; k < 3; ++k) {
        Tone t;
        // Each of the three voices falls by 40 keys, from 81, 85 and 89 to 41, 45 and 49. The
        // upper two start 1 and 2 percent sharp, and the vibrato rates of 11, 15 and 19 keep the
        // voices from wobbling together.
        t.length = d, t.freq = noteFrequency(81 + k * 4) * (1 + 0.01 * k), t.freqEnd = noteFrequency(41 + k * 4);
        t.wave = k == 1 ? Wave::Square : Wave::Saw, t.volume = 0.14, t.vibrato = 0.6, t.vibratoRate = 11 + 4 * k;
        t.attack = 0.005, t.release = d * 0.4, t.cutoff = 3000, t.cutoffEnd = 400, t.pan = (k - 1) * 0.5;
        s.tone(t);
    }
    // The crunches stop after 60 percent of the sound, and each has a cutoff 210 lower than the
    // one before. In a sound of one second there are nine, the last at 0.56 with a cutoff of 2320.
    for (double at = 0; at < d * 0.6; at += 0.07)
        s.noise({.at = at, .length = 0.03, .volume = 0.18, .release = 0.02, .cutoff = 4000 - at * 3000, .highpass = 600});
    s.echo(0.09, 0.35, 0.4);
}

void explosion(Sfx& s) {
    double d = s.seconds();
    s.noise({.length = d, .volume = 0.7, .attack = 0.002, .release = d * 0.85, .cutoff = 3200, .cutoffEnd = 180});
    Tone thump;
    thump.length = len(s, 0.5), thump.freq = 110, thump.freqEnd = 32, thump.wave = Wave::Sine, thump.volume = 0.7;
    thump.decay = 0.4, thump.sustain = 0, thump.release = 0.1;
    s.tone(thump);
    // Starts 0.05 seconds after the blast and the thump, and its highpass of 2000 leaves the low
    // range to those two.
    s.noise({.at = 0.05, .length = len(s, 0.25), .volume = 0.3, .release = 0.2, .cutoff = 5000, .highpass = 2000});
}

void laser(Sfx& s) {
    Tone t;
    t.length = len(s, 0.28), t.freq = 1900, t.freqEnd = 260, t.wave = Wave::Square, t.duty = 0.2, t.volume = 0.22;
    t.fmRatio = 0.5, t.fmDepth = 0.3, t.release = 0.08;
    s.tone(t);
}

void enemyShoot(Sfx& s) {
    Tone t;
    t.length = len(s, 0.22), t.freq = 900, t.freqEnd = 180, t.wave = Wave::Saw, t.volume = 0.22, t.release = 0.08;
    t.cutoff = 2600, t.cutoffEnd = 500;
    s.tone(t);
}

void playerShoot(Sfx& s) {
    // Both layers take the same length, so they end together even when the sound is short. The
    // noise swells for 30 percent of it and fades for 60.
    double d = len(s, 0.3);
    s.noise({.length = d, .volume = 0.35, .attack = d * 0.3, .release = d * 0.6, .cutoff = 1200, .cutoffEnd = 4500,
             .highpass = 300});
    Tone t;
    t.length = d, t.freq = 200, t.freqEnd = 600, t.wave = Wave::Triangle, t.volume = 0.2, t.release = d * 0.5;
    s.tone(t);
}

void arpeggiate(Sfx& s, const std::vector<int>& keys, Wave wave, double volume) {
    // The two extra steps leave room for the last note to ring. With seven keys in 0.36 seconds
    // the step is 0.04, so the last note starts at 0.24 and has 0.12 left.
    double step = std::min(0.06, s.seconds() / static_cast<double>(keys.size() + 2));
    Tone t;
    t.wave = wave, t.duty = 0.35, t.volume = volume, t.decay = 0.12, t.sustain = 0.3, t.release = 0.05, t.cutoff = 4000;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        t.at = step * static_cast<double>(i);
        t.freq = noteFrequency(keys[i]);
        // Notes before the last run half a step into the next one, which joins them smoothly; the
        // last one takes all the time that remains.
        t.length = i + 1 == keys.size() ? std::max(0.02, s.seconds() - t.at) : step * 1.5;
        s.tone(t);
    }
}
void powerupGain(Sfx& s) { arpeggiate(s, {60, 64, 67, 72, 76, 79, 84}, Wave::Square, 0.22); }
void powerupLose(Sfx& s) { arpeggiate(s, {79, 75, 72, 67, 63, 60, 55}, Wave::Square, 0.22); }

void secretFound(Sfx& s) {
    Tone t;
    t.wave = Wave::Sine, t.fmRatio = 3.5, t.fmDepth = 0.2, t.volume = 0.25, t.decay = 0.4, t.sustain = 0, t.release = 0.2;
    double step = std::min(0.07, s.seconds() / 6);
    int keys[] = {72, 76, 79, 83, 84};
    for (int i = 0; i < 5; ++i) {
        // Notes last to the end of the sound and so pile up into a chord, while the decay to a
        // sustain of zero lets each die away by itself. The step of at most a sixth leaves the
        // fifth note two steps or more.
        t.at = step * i, t.freq = noteFrequency(keys[i]), t.length = std::max(0.02, s.seconds() - t.at);
        s.tone(t);
    }
    s.echo(0.12, 0.3, 0.3);
}

// A tape wound back: chirps that rise faster and faster over a whoosh.
void rewind(Sfx& s) {
    double d = s.seconds();
    s.noise({.length = d, .volume = 0.16, .attack = 0.05, .release = d * 0.3, .cutoff = 1500, .cutoffEnd = 4800,
             .highpass = 400});
    double at = 0, gap = 0.09;
    for (int k = 0; at < d - 0.02; ++k) {
        Tone t;
        t.at = at, t.length = std::min(gap * 0.9, d - at), t.freq = 300 + 40 * k, t.freqEnd = 1400 + 90 * k;
        t.wave = Wave::Saw, t.volume = 0.14, t.release = t.length * 0.4, t.cutoff = 3200;
        s.tone(t);
        at += gap;
        // The floor on the gap is what ends the loop. Shrinking by a tenth without limit, the gaps
        // would add up to no more than 0.9 seconds, and in a longer sound the start time would
        // never reach the end.
        gap = std::max(0.035, gap * 0.9);
    }
}

void logoSwing(Sfx& s) {
    double d = s.seconds();
    s.noise({.length = d, .volume = 0.45, .attack = d * 0.45, .release = d * 0.5, .cutoff = 900, .cutoffEnd = 4200,
             .highpass = 250});
    Tone t;
    t.length = d, t.freq = 160, t.freqEnd = 90, t.wave = Wave::Sine, t.volume = 0.2, t.attack = d * 0.4, t.release = d * 0.5;
    s.tone(t);
}

// "Ha ha ha ha": bursts of a buzzy voice whose pitch falls, each a little lower than the last.
void laugh(Sfx& s) {
    // Dividing by 5.5 leaves a short rest after the last burst. In a sound of 1.1 seconds the step
    // is 0.2, the bursts start at 0, 0.2, 0.4, 0.6 and 0.8, and the last ends at 0.94.
    double d = s.seconds(), step = d / 5.5;
    for (int k = 0; k < 5; ++k) {
        Tone t;
        t.at = step * k, t.length = step * 0.7, t.freq = 330 - 22 * k, t.freqEnd = 260 - 22 * k, t.wave = Wave::Saw;
        t.volume = 0.3, t.attack = 0.015, t.release = step * 0.3, t.cutoff = 1400, t.cutoffEnd = 800, t.resonance = 0.6;
        t.vibrato = 0.3, t.vibratoRate = 14;
        s.tone(t);
        // A brief puff of noise at the start of each burst gives the breathy "h" before the voice.
        s.noise({.at = t.at, .length = 0.03, .volume = 0.12, .release = 0.03, .cutoff = 3000, .highpass = 1000});
    }
}

} // namespace

// Pairs each sound's name with the function that fills it. The names are string literals, so the
// pointers stay valid for the whole run, but they have to be compared by their text and not by
// address.
std::vector<std::pair<const char*, SynthFn>> sharedSoundRecipes() {
    return {
        {"sndBtnClick", btnClick},         {"sndBtnLocked", btnLocked},       {"sndMenuSelect1", menuSelect},
        {"sndPlayerJump2", playerJump},    {"sndPlayerJump100", forwardJump}, {"sndCoinPickup", coinPickup},
        {"sndCoinPlace", coinPlace},       {"sndEnemyDie1", enemyDie},        {"sndEnemyRevive1", enemyRevive},
        {"sndPlayerDie1", paradox},        {"sndExplosion1", explosion},      {"sndLaser1", laser},
        {"sndEnemyShoot1", enemyShoot},    {"sndPlayerShoot1", playerShoot},  {"sndPowerupGain", powerupGain},
        {"sndPowerupLose", powerupLose},   {"sndSecretFound", secretFound},   {"sndRewind", rewind},
        {"sndLogoSwing", logoSwing},       {"sndLaugh1", laugh},
    };
}

} // namespace art
