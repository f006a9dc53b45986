#pragma once
// The synthesiser's building blocks, shared by the sound effects and the music: one voice rendered into a
// stereo buffer, filtered noise, and the reverb and echo that the music's parts send to.
#include <cstdint>
#include <vector>

#include "platform/art/synth.hpp"

namespace art {

// A buffer that a voice also sends a share of itself to (the reverb's, the echo's).
struct Bus {
    std::vector<float>* buffer = nullptr;
    float gain = 0;
};

// Adds one tone into interleaved stereo `out` (rate samples a second), starting at t.at. Samples past the
// buffer's end are dropped; `offset` shifts the tone's start (in samples) for renders of a window.
void renderTone(std::vector<float>& out, int rate, const Tone& t, long offset = 0, Bus a = {}, Bus b = {});

// Adds filtered white noise (deterministic: the same seed gives the same sound).
void renderNoise(std::vector<float>& out, int rate, const Sfx::Noise& n, std::uint32_t seed, long offset = 0,
                 Bus a = {}, Bus b = {});

// A small stereo room: four combs and two all-passes a side. `size` 0..1, `damping` 0..1.
void applyReverb(const std::vector<float>& in, std::vector<float>& out, int rate, double size, double damping,
                 double mix);
// A stereo echo that bounces between the sides, added to `out` (and, times `alsoGain`, to `alsoInto`).
void applyEcho(const std::vector<float>& in, std::vector<float>& out, int rate, double delaySeconds,
               double feedback, double mix, std::vector<float>* alsoInto = nullptr, float alsoGain = 0);

// Brings the loudest peak to `peak` and rounds off what would still clip.
void normalise(std::vector<float>& samples, double peak);

} // namespace art
