/*
 * Turns the registry's sounds into WAV data, either held in memory or, for music, kept as files
 * that later starts can reuse. The constructor lays out one slot per sound and hands the slot
 * indexes to background jobs; each job fills its own slot and then announces it under the lock.
 * Callers collect the announced indexes, ask for one sound at once, or take the whole set at the
 * end. Slots are written without the lock, so one should be read only after it was announced or
 * waited for.
 */
#include "platform/art/sound_cache.hpp"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/art/synth.hpp"
#include "platform/art/wav.hpp"
#include "platform/data/files.hpp"

namespace art {

namespace {

std::string fileNameOf(const eng::SoundInfo& info) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, soundFingerprint(info));
    return info.name + "-" + hex + ".wav";
}

// Renders left by earlier scores of the same track.
void removeStale(const std::filesystem::path& folder, const std::string& name, const std::string& keep) {
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::string f = it->path().filename().string();
        // A dash, 16 hex digits and ".wav" make 21 characters, so for the name "abc" only files of
        // 24 characters match. The length test spares another sound whose name merely begins with
        // "abc-".
        if (f != keep && f.rfind(name + "-", 0) == 0 && f.size() == name.size() + 21 && f.ends_with(".wav"))
            eng::files::removeFile(it->path());
    }
}

// Compares the size alone, as the fingerprint in the name already ties the file to its score. A
// missing file sets the error code and counts as not whole, which leads to a new render.
bool cachedFileIsWhole(const std::filesystem::path& file, int frames) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    return !ec && size == wavSize(frames);
}

} // namespace

std::filesystem::path soundCacheFolder(const std::filesystem::path& dataFolder) {
    return dataFolder / "cache" / "audio";
}

SoundPreparer::SoundPreparer(const eng::Registry& registry, std::filesystem::path dataFolder, unsigned threads)
    : folder_(soundCacheFolder(dataFolder)) {
    canCache_ = !dataFolder.empty() && eng::files::makeDirectories(folder_);
    indexOf_.assign(registry.soundCapacity(), -1);
    std::vector<std::size_t> effectsFirst, tracks;
    for (int n = 0; n < registry.soundCapacity(); ++n) {
        const eng::SoundInfo* info = registry.sound(n);
        if (!info) continue;
        PreparedSound p;
        p.number = n;
        p.name = info->name;
        p.music = art::isMusic(*info);
        p.rate = p.music ? kMusicRate : kEffectRate;
        // For music this must equal the length of the render, because the cached file's size is
        // checked against it: 45 frames at 32000 Hz give 32000 samples per channel.
        p.frames = static_cast<int>(std::lround(std::max(1, info->lengthFrames) / kFramesPerSecond * p.rate));
        indexOf_[n] = static_cast<int>(sounds_.size());
        rows_.push_back(*info);
        (p.music ? tracks : effectsFirst).push_back(sounds_.size());
        sounds_.push_back(std::move(p));
    }
    problems_.resize(sounds_.size());
    effectsFirst.insert(effectsFirst.end(), tracks.begin(), tracks.end());
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    // At the game's own priority: a track asked for is waited for by ear.
    jobs_ = std::make_unique<BackgroundJobs>(
        sounds_.size(), [this](std::size_t i) { prepare(i); }, effectsFirst, threads, false);
}

SoundPreparer::~SoundPreparer() {
    jobs_->stop();
}

int SoundPreparer::indexOf(int number) const {
    return number >= 0 && number < static_cast<int>(indexOf_.size()) ? indexOf_[number] : -1;
}

void SoundPreparer::prepare(std::size_t index) {
    PreparedSound& p = sounds_[index];
    const eng::SoundInfo& info = rows_[index];
    std::filesystem::path file = folder_ / fileNameOf(info);
    bool rendered = false;
    if (!p.music || !canCache_ || !cachedFileIsWhole(file, p.frames)) {
        SoundBuffer buffer = renderSound(info);
        p.frames = buffer.frames();
        p.rate = buffer.rate;
        p.wav = encodeWav(buffer);
        rendered = p.music;
        std::string error;
        if (rendered && canCache_) {
            // Old renders are removed only once the new file is in place. If writing fails, the
            // bytes stay in memory and the track still plays.
            if (eng::files::writeTextAtomic(file, p.wav, &error)) {
                p.wav.clear();
                p.wav.shrink_to_fit();
                removeStale(folder_, info.name, file.filename().string());
            } else {
                problems_[index] = error;
            }
        }
    }
    // Empty bytes mean the file was found whole or has just been written; after a failed write
    // they are not empty, and the path stays unset.
    if (p.music && canCache_ && p.wav.empty()) p.file = file;
    std::lock_guard g(lock_);
    ready_.push_back(index);
    ++readyCount_;
    if (rendered) ++rendered_;
}

PreparedSound& SoundPreparer::need(std::size_t index) {
    jobs_->need(index);
    return sounds_[index];
}

void SoundPreparer::prefer(std::size_t index) {
    jobs_->prefer(index);
}

std::vector<std::size_t> SoundPreparer::takeReady(bool& all) {
    std::lock_guard g(lock_);
    // The count is never reset, so this stays true on later calls, and with no sounds at all it is
    // true at once.
    all = readyCount_ == sounds_.size();
    return std::exchange(ready_, {});
}

PreparedSounds SoundPreparer::finish() {
    // Waiting comes first, as a running job still writes to the slots that are moved out below.
    jobs_->waitAll();
    PreparedSounds out;
    out.sounds = std::move(sounds_);
    sounds_.clear();
    out.tracksRendered = rendered_;
    for (auto& p : problems_)
        if (!p.empty()) out.problems.push_back(p);
    return out;
}

PreparedSounds prepareSounds(const eng::Registry& registry, const std::filesystem::path& dataFolder, unsigned threads) {
    return SoundPreparer(registry, dataFolder, threads).finish();
}

} // namespace art
