/*
 * Renders a sound effect by running the recipe registered under its name, or a music track by
 * composing and rendering its song. A recipe draws tones and noises into a stereo buffer whose
 * length is fixed by the sound's row; the result is then faded at the end and lowered if it is too
 * loud. The recipe table is shared and guarded by a lock, so sounds can be rendered on several
 * threads while others are registered. Fingerprints computed here name the cached renders.
 */
#include "platform/art/synth.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/art/music.hpp"
#include "platform/art/voice.hpp"

namespace art {

std::vector<std::pair<const char*, SynthFn>> sharedSoundRecipes(); // sfx.cpp: the common effects

namespace {

// Bumped whenever the synthesiser itself changes how it sounds, so that cached renders are made again.
constexpr std::uint64_t kSynthVersion = 3;

struct RecipeTable {
    std::mutex lock;
    std::map<std::string, SynthFn, std::less<>> recipes;
};

// The common effects are in the table from the start, so a folder's own recipe of the same name replaces them.
RecipeTable& recipes() {
    static RecipeTable t;
    // A static is initialised once even when threads race, and this one is done before any caller
    // receives the table, so filling it needs no lock.
    static const bool filled = [] {
        for (auto& [name, fn] : sharedSoundRecipes()) t.recipes[name] = fn;
        return true;
    }();
    (void)filled;
    return t;
}

// Hashes the name and mixes in the start time, so an effect gets the same noise on each render
// while two noises at different times in it differ. A start of 0 leaves the name's hash as it is.
std::uint32_t seedOf(const Sfx& s, double at) {
    std::uint32_t h = 2166136261u;
    for (char c : s.info().name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h ^ static_cast<std::uint32_t>(at * 100003);
}

// A short, neutral blip for a sound that has no recipe yet.
void blip(Sfx& s) {
    Tone t;
    t.length = std::min(0.12, s.seconds());
    t.freq = 660, t.freqEnd = 880, t.wave = Wave::Triangle, t.volume = 0.35, t.release = t.length * 0.6;
    s.tone(t);
}

} // namespace

double noteFrequency(double midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

Sfx::Sfx(const eng::SoundInfo& info, int rate) : info_(info) {
    buffer_.rate = rate;
    // A row of 18 frames gives 0.4 seconds, or 17640 stereo frames at 44100 Hz. A length of zero
    // or less counts as one frame, so the buffer is never empty.
    long frames = std::lround(std::max(1, info.lengthFrames) / kFramesPerSecond * rate);
    buffer_.samples.assign(static_cast<std::size_t>(frames) * 2, 0.f);
}

void Sfx::tone(const Tone& t) {
    Tone clipped = t;
    // Cuts the tone at the end of the buffer: in a sound of 0.4 seconds, a tone at 0.3 with length
    // 0.2 keeps 0.1, and one that starts after the end gets 0. The release is shortened to fit as
    // well.
    clipped.length = std::min(t.length, std::max(0.0, seconds() - t.at));
    clipped.release = std::min(clipped.release, clipped.length);
    renderTone(buffer_.samples, buffer_.rate, clipped);
}

void Sfx::noise(const Noise& n) {
    Noise clipped = n;
    clipped.length = std::min(n.length, std::max(0.0, seconds() - n.at));
    clipped.release = std::min(clipped.release, clipped.length);
    renderNoise(buffer_.samples, buffer_.rate, clipped, seedOf(*this, n.at));
}

void Sfx::arpeggio(double at, double step, const std::vector<double>& freqs, Tone voice) {
    for (std::size_t i = 0; i < freqs.size(); ++i) {
        voice.at = at + step * static_cast<double>(i);
        voice.freq = freqs[i];
        tone(voice);
    }
}

void Sfx::echo(double delaySeconds, double feedback, double mix) {
    // The echo reads from this copy, because the buffer it came from is also the output.
    std::vector<float> dry = buffer_.samples;
    applyEcho(dry, buffer_.samples, buffer_.rate, delaySeconds, feedback, mix);
}

void Sfx::fadeTail(double secs) {
    int frames = buffer_.frames();
    int n = std::min(frames, static_cast<int>(secs * buffer_.rate));
    for (int i = 0; i < n; ++i) {
        // Counts back from the end: the last frame gets gain 0 and earlier ones rise towards 1.
        float g = static_cast<float>(i) / std::max(1, n);
        std::size_t k = static_cast<std::size_t>(frames - 1 - i) * 2;
        buffer_.samples[k] *= g;
        buffer_.samples[k + 1] *= g;
    }
}

void registerSound(std::string soundName, SynthFn fn) {
    RecipeTable& t = recipes();
    std::lock_guard g(t.lock);
    t.recipes[std::move(soundName)] = fn;
}

SynthFn recipeFor(std::string_view soundName) {
    RecipeTable& t = recipes();
    std::lock_guard g(t.lock);
    auto it = t.recipes.find(soundName);
    // The function pointer is copied out, so the recipe runs after the lock is released.
    return it == t.recipes.end() ? nullptr : it->second;
}

bool musicRoleOf(int soundNumber, MusicRole& role) {
    // On false the role is left unset, so callers must test the result before using it.
    if (soundNumber < 0 || soundNumber >= kMusicRoles) return false;
    role = static_cast<MusicRole>(soundNumber);
    return true;
}

bool isMusic(const eng::SoundInfo& info) {
    MusicRole role;
    return musicRoleOf(info.number, role);
}

SoundBuffer renderSound(const eng::SoundInfo& info) {
    MusicRole role;
    double seconds = std::max(1, info.lengthFrames) / kFramesPerSecond;
    if (musicRoleOf(info.number, role)) return renderSong(composeTrack(role), seconds, kMusicRate);
    Sfx sfx(info);
    if (SynthFn fn = recipeFor(info.name)) fn(sfx);
    else blip(sfx);
    // Sounds shorter than 0.04 seconds fade over their last quarter instead, which keeps most of a
    // very short click.
    sfx.fadeTail(std::min(0.01, sfx.seconds() / 4));
    // Recipes set their own loudness; only a sound that would clip is brought down.
    float peak = 0;
    for (float v : sfx.buffer().samples) peak = std::max(peak, std::fabs(v));
    if (peak > 0.9f) normalise(sfx.buffer().samples, 0.9);
    return std::move(sfx.buffer());
}

std::uint64_t soundFingerprint(const eng::SoundInfo& info) {
    MusicRole role;
    std::uint64_t h = 1469598103934665603ull ^ kSynthVersion;
    auto mixIn = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (char c : info.name) mixIn(static_cast<unsigned char>(c));
    mixIn(static_cast<std::uint64_t>(info.lengthFrames));
    // Composing the track here lets any change to its score that alters the song's fingerprint
    // lead to a new file name. Effects hash only name and length, which is enough as they are not
    // cached.
    if (musicRoleOf(info.number, role)) mixIn(songFingerprint(composeTrack(role)));
    return h;
}

std::vector<std::string> soundsWithoutRecipe(const eng::Registry& registry) {
    std::vector<std::string> names;
    for (int n = 0; n < registry.soundCapacity(); ++n)
        if (const eng::SoundInfo* s = registry.sound(n); s && !isMusic(*s) && !recipeFor(s->name))
            names.push_back(s->name);
    return names;
}

} // namespace art
