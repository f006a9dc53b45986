#pragma once
// The game's own sounds: a small synthesiser renders every sound effect and the ten pieces of music from
// code. The game ships no sound files.
//
// ============================================================ how to add a sound (guide for every folder)
// 1. Add its row to your folder's tables/sounds.def: SOUND(1150, sndSnailHide, 18). The length in frames (at
//    45 frames a second) is game logic: the sound counts as playing for that long, and the synthesiser renders
//    exactly that long, so make the row as long as the sound should be heard.
// 2. Write a recipe in your folder's art file; the Sfx is already as long as the row says:
//        void synthSnailHide(art::Sfx& s) {
//            art::Tone t;
//            t.freq = 300, t.freqEnd = 120, t.length = s.seconds(), t.wave = art::Wave::Triangle;
//            s.tone(t);
//            s.noise({.length = 0.08, .volume = 0.3, .cutoff = 3000});
//        }
//        art::registerSound("sndSnailHide", synthSnailHide);   // in registerXArt(), with the painters
// 3. A sound row without a recipe plays a short neutral blip, and the test ArtSounds.ListsSoundsWithoutRecipe
//    names it. The common effects (clicks, jumps, coins, power-ups, the paradox, explosions, lasers, the rewind)
//    have recipes here already, under the names the game uses (sndBtnClick, sndPlayerJump2, ...).
// Music: the ten tracks of the music table are composed in songs_*.cpp, one per role (musicRoleOf).
// ============================================================
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/registry.hpp"

namespace art {

// Interleaved stereo samples in -1..1.
struct SoundBuffer {
    int rate = 44100;
    std::vector<float> samples; // left, right, left, right ...
    int frames() const { return static_cast<int>(samples.size() / 2); }
    double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0; }
};

inline constexpr int kEffectRate = 44100;
inline constexpr int kMusicRate = 32000;
inline constexpr double kFramesPerSecond = 45; // the rows' lengths are counted in frames of 45 a second

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// One voice: a waveform under an envelope, gliding from freq to freqEnd, through an optional low-pass filter.
struct Tone {
    double at = 0;        // start, seconds
    double length = 0.2;  // seconds, release included
    double freq = 440;
    double freqEnd = -1;  // -1: no glide; the glide is exponential over the whole tone
    Wave wave = Wave::Square;
    double duty = 0.5;    // pulse width of the square wave
    double volume = 0.5;
    double pan = 0;       // -1 left .. 1 right
    double attack = 0.004, decay = 0.0, sustain = 1.0, release = 0.03; // seconds, except sustain (level)
    double vibrato = 0, vibratoRate = 6; // depth in semitones, rate in Hz
    double cutoff = 0, cutoffEnd = -1;   // Hz, 0: no filter; the cutoff glides to cutoffEnd
    double resonance = 0.2;              // 0..0.95
    double fmRatio = 0, fmDepth = 0;     // a sine modulator at freq * ratio: bells, metallic hits
};

// A sound effect being made: a buffer as long as its row, and the means to fill it.
class Sfx {
public:
    Sfx(const eng::SoundInfo& info, int rate = kEffectRate);
    const eng::SoundInfo& info() const { return info_; }
    double seconds() const { return buffer_.seconds(); }

    void tone(const Tone& t);
    struct Noise {
        double at = 0, length = 0.2, volume = 0.4, pan = 0;
        double attack = 0.002, release = 0.1;
        double cutoff = 8000, cutoffEnd = -1; // low-pass, Hz
        double highpass = 0;                  // Hz, 0: none
    };
    void noise(const Noise& n);
    // Notes one after another, `step` seconds apart, in the tone's voice (its freq is ignored).
    void arpeggio(double at, double step, const std::vector<double>& freqs, Tone voice);
    // A feedback echo over the whole sound.
    void echo(double delaySeconds, double feedback, double mix);
    // Makes the last `seconds` fade to silence, so that no sound ends with a click.
    void fadeTail(double seconds);
    SoundBuffer& buffer() { return buffer_; }

private:
    eng::SoundInfo info_;
    SoundBuffer buffer_;
};

using SynthFn = void (*)(Sfx& sfx);
void registerSound(std::string soundName, SynthFn fn);
SynthFn recipeFor(std::string_view soundName); // nullptr when none

// The roles of the music table, in the order of its sound numbers 0 to 9.
enum class MusicRole { MainTheme, Credits, World1, Boss1, World2, Boss2, World3, Boss3, World5, HappyEnding };
inline constexpr int kMusicRoles = 10;
// The role of a sound number of the music table; false for any other sound.
bool musicRoleOf(int soundNumber, MusicRole& role);

// A sound ready to play: the effect's recipe (or the blip), or a whole piece of music for a track.
SoundBuffer renderSound(const eng::SoundInfo& info);
// A hash of everything a sound's rendering depends on (for music: the whole score), for the render cache.
std::uint64_t soundFingerprint(const eng::SoundInfo& info);
bool isMusic(const eng::SoundInfo& info);

// The names of the sounds of a registry that have no recipe (music tracks have theirs), in number order.
std::vector<std::string> soundsWithoutRecipe(const eng::Registry& registry);

// Turns a note number (69 is A4 at 440 Hz) into a frequency.
double noteFrequency(double midiNote);

} // namespace art
