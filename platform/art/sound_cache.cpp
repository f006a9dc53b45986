#include "platform/art/sound_cache.hpp"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <thread>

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
        if (f != keep && f.rfind(name + "-", 0) == 0 && f.size() == name.size() + 21 && f.ends_with(".wav"))
            eng::files::removeFile(it->path());
    }
}

bool cachedFileIsWhole(const std::filesystem::path& file, int frames) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    return !ec && size == wavSize(frames);
}

} // namespace

std::filesystem::path soundCacheFolder(const std::filesystem::path& dataFolder) {
    return dataFolder / "cache" / "audio";
}

PreparedSounds prepareSounds(const eng::Registry& registry, const std::filesystem::path& dataFolder, unsigned threads) {
    PreparedSounds out;
    std::filesystem::path folder = soundCacheFolder(dataFolder);
    bool canCache = !dataFolder.empty() && eng::files::makeDirectories(folder);
    std::vector<std::size_t> toRender;
    for (int n = 0; n < registry.soundCapacity(); ++n) {
        const eng::SoundInfo* info = registry.sound(n);
        if (!info) continue;
        PreparedSound p;
        p.number = n;
        p.name = info->name;
        p.music = isMusic(*info);
        p.rate = p.music ? kMusicRate : kEffectRate;
        p.frames = static_cast<int>(std::lround(std::max(1, info->lengthFrames) / kFramesPerSecond * p.rate));
        if (p.music && canCache) {
            std::filesystem::path file = folder / fileNameOf(*info);
            if (cachedFileIsWhole(file, p.frames)) p.file = file;
        }
        if (p.file.empty()) toRender.push_back(out.sounds.size());
        out.sounds.push_back(std::move(p));
    }

    // Long tracks first, so that the threads finish together.
    std::stable_sort(toRender.begin(), toRender.end(),
                     [&](std::size_t a, std::size_t b) { return out.sounds[a].frames * (out.sounds[a].music ? 4 : 1) >
                                                                out.sounds[b].frames * (out.sounds[b].music ? 4 : 1); });
    std::vector<std::string> problems(out.sounds.size());
    std::atomic<std::size_t> next{0};
    std::atomic<int> rendered{0};
    auto work = [&] {
        for (std::size_t i = next++; i < toRender.size(); i = next++) {
            PreparedSound& p = out.sounds[toRender[i]];
            const eng::SoundInfo& info = *registry.sound(p.number);
            SoundBuffer buffer = renderSound(info);
            p.frames = buffer.frames();
            p.rate = buffer.rate;
            p.wav = encodeWav(buffer);
            if (!p.music) continue;
            ++rendered;
            if (!canCache) continue;
            std::string error;
            std::filesystem::path file = folder / fileNameOf(info);
            if (eng::files::writeTextAtomic(file, p.wav, &error)) {
                p.file = file;
                p.wav.clear();
                p.wav.shrink_to_fit();
                removeStale(folder, info.name, file.filename().string());
            } else {
                problems[toRender[i]] = error;
            }
        }
    };
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<std::size_t>(1, toRender.size())));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    out.tracksRendered = rendered;
    for (auto& p : problems)
        if (!p.empty()) out.problems.push_back(p);
    return out;
}

} // namespace art
