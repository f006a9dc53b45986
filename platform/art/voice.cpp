/*
 * Adds synthesised sound to interleaved stereo float buffers (left, right, left, right) whose
 * length the caller has already set. The tone and noise renderers compute one mono sample at a
 * time, shape it with an envelope, split it by the pan gains and mix it into the output and up to
 * two send buffers. The reverb and the echo read one such buffer and add their own signal to
 * another. Oscillator, filter and delay state lives inside a single call, so nothing carries over
 * to the next one.
 */
#include "platform/art/voice.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Smooths the corners of saw and square waves, which would otherwise alias into a harsh buzz.
double polyBlep(double t, double dt) {
    // The phase t runs from 0 to 1 and dt is its step per sample. Just after the wrap the
    // correction rises from -1 to 0, just before it from 0 to 1, which bends a jump of height 2
    // through its middle: at t = 0 the saw gives -1 - (-1) = 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

struct Lcg {
    std::uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        // Read as signed, the state covers both signs; dividing by 2^31 brings it to -1..1. A
        // state of 0x40000000 gives 0.5.
        return static_cast<float>(static_cast<std::int32_t>(state)) / 2147483648.0f;
    }
};

// A state-variable low-pass filter (Chamberlin), stable for cut-offs up to a sixth of the rate.
struct LowPass {
    double low = 0, band = 0;
    double run(double x, double cutoff, double resonance, int rate) {
        // The upper limit keeps the filter stable: at 48000 samples a second it is 7680 Hz. The
        // rate must be at least 125, or the clamp's bounds would cross.
        double fc = std::clamp(cutoff, 20.0, rate * 0.16);
        double f = 2 * std::sin(std::numbers::pi * fc / rate);
        double q = 1 - std::clamp(resonance, 0.0, 0.95);
        // The order matters: low takes the band value of the previous sample, high needs the new
        // low, and band is updated last. Both persist between calls, so each signal needs its own
        // filter.
        low += f * band;
        double high = x - low - q * band;
        band += f * high;
        return low;
    }
};

void panGains(double pan, float& l, float& r) {
    // Constant-power panning: the squares of the two gains add up to 2. The centre gives 1 and 1,
    // full left gives about 1.41 and 0.
    double a = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    l = static_cast<float>(std::cos(a) * std::numbers::sqrt2);
    r = static_cast<float>(std::sin(a) * std::numbers::sqrt2);
}

void mixInto(std::vector<float>& out, const Bus& a, const Bus& b, std::size_t k, float l, float r) {
    out[k] += l;
    out[k + 1] += r;
    // k is the index of a left sample, and the send buffers are indexed like the output, so they
    // must be at least as long.
    if (a.buffer) (*a.buffer)[k] += l * a.gain, (*a.buffer)[k + 1] += r * a.gain;
    if (b.buffer) (*b.buffer)[k] += l * b.gain, (*b.buffer)[k + 1] += r * b.gain;
}

} // namespace

void renderTone(std::vector<float>& out, int rate, const Tone& t, long offset, Bus a, Bus b) {
    long start = std::lround(t.at * rate) - offset;
    long n = std::lround(t.length * rate);
    long frames = static_cast<long>(out.size() / 2);
    // The loop counts from the tone's own start, even when that lies before the window. With start
    // = -3900 and 1000 frames, last is at most 4900, and samples 3900 to 4899 land in the buffer.
    long last = std::min(n, frames - start);
    if (n <= 0 || last <= 0 || start + n <= 0) return;
    float pl, pr;
    panGains(t.pan, pl, pr);
    // Glides, the decay and the cut-off move by a constant factor each sample; the vibrato and the filter's
    // coefficient are updated every few samples. Both are far cheaper than exponentials at every sample.
    constexpr int kControl = 16;
    double samples = std::max(1.0, t.length * rate);
    // Multiplying by this factor at each sample reaches freqEnd at the tone's end and moves evenly
    // in pitch: from 440 to 880 Hz it passes about 622 Hz halfway. Without two positive
    // frequencies the pitch stays put.
    double glide = t.freqEnd > 0 && t.freq > 0 ? std::exp(std::log(t.freqEnd / t.freq) / samples) : 1;
    double cutGlide = t.cutoff > 0 && t.cutoffEnd > 0 ? std::exp(std::log(t.cutoffEnd / t.cutoff) / samples) : 1;
    // After t.decay seconds the level has fallen to e^-4, about 2 percent of the way left above
    // the sustain.
    double decayStep = t.decay > 0 ? std::exp(-4.0 / (t.decay * rate)) : 1;
    long attackEnd = std::lround(t.attack * rate), releaseStart = std::lround((t.length - t.release) * rate);
    double releaseLen = std::max(1.0, t.release * rate);
    double f = t.freq, fc = t.cutoff, decayLevel = 1, vib = 1, coef = 0;
    double q = 1 - std::clamp(t.resonance, 0.0, 0.95), duty = std::clamp(t.duty, 0.05, 0.95);
    double phase = 0, fmPhase = 0, low = 0, band = 0;
    // The seed leaves out the offset, so every window of the same tone draws the same noise.
    Lcg rng{static_cast<std::uint32_t>(t.freq * 1000 + t.at * 7919) | 1u};
    for (long i = 0; i < last; ++i) {
        // This also runs at i = 0, which sets the filter coefficient before its first use.
        if (i % kControl == 0) {
            if (t.vibrato != 0)
                vib = std::exp2(t.vibrato * std::sin(kTwoPi * t.vibratoRate * static_cast<double>(i) / rate) / 12);
            if (t.cutoff > 0) coef = 2 * std::sin(std::numbers::pi * std::clamp(fc, 20.0, rate * 0.16) / rate);
        }
        double freq = f * vib;
        // A step of at most half a cycle lets a single subtraction wrap the phase below and keeps
        // the two corner zones of polyBlep from overlapping.
        double dt = std::min(0.5, freq / rate);
        double p = phase;
        if (t.fmDepth != 0) {
            p += t.fmDepth * std::sin(kTwoPi * fmPhase);
            p -= std::floor(p);
            fmPhase += freq * t.fmRatio / rate;
            fmPhase -= std::floor(fmPhase);
        }
        double s = 0;
        switch (t.wave) {
        case Wave::Sine: s = std::sin(kTwoPi * p); break;
        case Wave::Triangle: s = 4 * std::fabs(p - 0.5) - 1; break;
        case Wave::Saw: s = 2 * p - 1 - polyBlep(p, dt); break;
        case Wave::Square: {
            // The phase measured from the falling edge, so that this corner is smoothed too. With
            // a duty of 0.25, p = 0.25 gives 1, which wraps to 0.
            double shifted = p + 1 - duty;
            if (shifted >= 1) shifted -= 1;
            s = (p < duty ? 1 : -1) + polyBlep(p, dt) - polyBlep(shifted, dt);
            break;
        }
        case Wave::Noise: s = rng.next(); break;
        }
        phase += dt;
        if (phase >= 1) phase -= 1;
        f *= glide;
        if (t.cutoff > 0) {
            low += coef * band;
            double high = s - low - q * band;
            band += coef * high;
            s = low;
            fc *= cutGlide;
        }
        double e;
        if (i < attackEnd) {
            e = static_cast<double>(i) / std::max(1L, attackEnd);
        } else {
            // The decay begins only once the attack is over, from full level. Without a decay time
            // the level drops to the sustain after one sample.
            e = t.sustain + (1 - t.sustain) * decayLevel;
            if (t.decay > 0) decayLevel *= decayStep;
            else decayLevel = 0;
        }
        if (i > releaseStart && t.release > 0) e *= std::max(0.0, (static_cast<double>(n - i)) / releaseLen);
        // Samples before the window are computed but not mixed, because phase, filters and
        // envelope must arrive at the window in the state a full render would have.
        if (start + i < 0) continue;
        float y = static_cast<float>(s * e * t.volume);
        mixInto(out, a, b, static_cast<std::size_t>(start + i) * 2, y * pl, y * pr);
    }
}

void renderNoise(std::vector<float>& out, int rate, const Sfx::Noise& n, std::uint32_t seed, long offset, Bus a,
                 Bus b) {
    long start = std::lround(n.at * rate) - offset;
    long count = std::lround(n.length * rate);
    long frames = static_cast<long>(out.size() / 2);
    long last = std::min(count, frames - start);
    if (count <= 0 || last <= 0 || start + count <= 0) return;
    float pl, pr;
    panGains(n.pan, pl, pr);
    Lcg rng{seed | 1u};
    LowPass lp;
    double hpState = 0, prev = 0;
    double hpA = n.highpass > 0 ? std::exp(-kTwoPi * n.highpass / rate) : 0;
    // The cut-off moves exponentially: from 8000 to 2000 Hz it passes 4000 halfway. A zero here
    // means it stays constant.
    double lnCut = n.cutoffEnd > 0 ? std::log(n.cutoffEnd / n.cutoff) : 0;
    double len = std::max(n.length, 1e-6);
    for (long i = 0; i < last; ++i) {
        double tt = static_cast<double>(i) / rate;
        double x = rng.next();
        if (n.highpass > 0) {
            // A one-pole high-pass: it passes changes of the input and lets a constant level die
            // away. prev must still hold the last raw input here.
            hpState = hpA * (hpState + x - prev);
            prev = x;
            x = hpState;
        }
        double fc = lnCut != 0 ? n.cutoff * std::exp(lnCut * tt / len) : n.cutoff;
        double y = n.cutoff > 0 ? lp.run(x, fc, 0.1, rate) : x;
        double e = tt < n.attack ? tt / std::max(n.attack, 1e-6) : 1.0;
        double relStart = n.length - n.release;
        if (tt > relStart && n.release > 0) e *= std::max(0.0, (n.length - tt) / n.release);
        if (start + i < 0) continue;
        float v = static_cast<float>(y * e * n.volume);
        mixInto(out, a, b, static_cast<std::size_t>(start + i) * 2, v * pl, v * pr);
    }
}

void applyReverb(const std::vector<float>& in, std::vector<float>& out, int rate, double size, double damping,
                 double mix) {
    static constexpr std::array<int, 4> kCombs{1116, 1188, 1277, 1356};
    static constexpr std::array<int, 2> kAllPasses{556, 441};
    // Delay lengths grow with rate and size. At 44100 and size 0.5 the scale is 0.9, so the first
    // comb has 1004 samples on the left and 1025 on the right; the difference makes the sides
    // sound apart.
    double scale = rate / 44100.0 * (0.6 + 0.6 * size);
    // Stays between 0.7 and 0.96, below 1, so the tail dies away.
    double feedback = 0.7 + 0.26 * std::clamp(size, 0.0, 1.0);
    std::size_t frames = in.size() / 2;
    for (int side = 0; side < 2; ++side) {
        std::vector<std::vector<float>> combs, passes;
        std::vector<std::size_t> ci(4, 0), pi(2, 0);
        std::vector<float> store(4, 0);
        for (int c : kCombs) combs.emplace_back(std::max<std::size_t>(1, static_cast<std::size_t>((c + side * 23) * scale)), 0.f);
        for (int p : kAllPasses) passes.emplace_back(std::max<std::size_t>(1, static_cast<std::size_t>((p + side * 23) * scale)), 0.f);
        for (std::size_t i = 0; i < frames; ++i) {
            float x = in[i * 2 + side] * 0.2f, acc = 0;
            for (std::size_t c = 0; c < combs.size(); ++c) {
                float y = combs[c][ci[c]];
                // A low-pass inside the feedback loop: the higher the damping, the faster the high
                // notes fade from the tail.
                store[c] = static_cast<float>(y * (1 - damping) + store[c] * damping);
                combs[c][ci[c]] = x + store[c] * static_cast<float>(feedback);
                if (++ci[c] == combs[c].size()) ci[c] = 0;
                acc += y;
            }
            for (std::size_t p = 0; p < passes.size(); ++p) {
                float b = passes[p][pi[p]];
                // The line must store the incoming acc before the next statement overwrites it.
                passes[p][pi[p]] = acc + b * 0.5f;
                acc = b - acc;
                if (++pi[p] == passes[p].size()) pi[p] = 0;
            }
            out[i * 2 + side] += acc * static_cast<float>(mix);
        }
    }
}

void applyEcho(const std::vector<float>& in, std::vector<float>& out, int rate, double delaySeconds, double feedback,
               double mix, std::vector<float>* alsoInto, float alsoGain) {
    std::size_t d = std::max<std::size_t>(1, static_cast<std::size_t>(delaySeconds * rate));
    std::vector<float> left(d, 0.f), right(d, 0.f);
    std::size_t frames = in.size() / 2, k = 0;
    auto fb = static_cast<float>(feedback), m = static_cast<float>(mix);
    for (std::size_t i = 0; i < frames; ++i) {
        // Both delayed samples are read before either slot is overwritten, since each side feeds
        // the other. A sound on the left is first repeated on the left, then on the right.
        float l = left[k], r = right[k];
        // Each repeat changes sides.
        left[k] = in[i * 2] + r * fb;
        right[k] = in[i * 2 + 1] + l * fb;
        out[i * 2] += l * m;
        out[i * 2 + 1] += r * m;
        if (alsoInto) {
            (*alsoInto)[i * 2] += l * m * alsoGain;
            (*alsoInto)[i * 2 + 1] += r * m * alsoGain;
        }
        if (++k == d) k = 0;
    }
}

void normalise(std::vector<float>& samples, double peak) {
    float top = 0;
    for (float s : samples) top = std::max(top, std::fabs(s));
    // Near silence is left as it is, which also avoids dividing by zero. Otherwise a loudest
    // sample of 0.45 and a peak of 0.9 double everything.
    if (top <= 1e-6f) return;
    auto g = static_cast<float>(peak / top);
    for (float& s : samples) s *= g;
}

} // namespace art
