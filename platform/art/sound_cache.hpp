#pragma once
// Every sound of the game made ready to play before the first frame, so that play never waits. The effects
// are rendered at start-up (they are short: a few milliseconds for all of them). The ten music tracks are
// rendered once, on several threads, and kept in <data>/cache/audio/<name>-<fingerprint>.wav; the fingerprint
// covers the whole score and the synthesiser's version, so a changed track is rendered again and the old file
// is removed. When the data folder cannot be written, the tracks are rendered on every start and kept in memory.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/registry.hpp"

namespace art {

struct PreparedSound {
    int number = -1;
    std::string name;
    bool music = false;
    std::filesystem::path file; // the cached WAV of a music track (empty when it could not be written)
    std::string wav;            // the WAV bytes when there is no file
    int frames = 0;             // length in samples
    int rate = 0;
};

struct PreparedSounds {
    std::vector<PreparedSound> sounds; // in number order
    int tracksRendered = 0;            // music tracks rendered by this call (the others came from the cache)
    std::vector<std::string> problems; // files that could not be written
};

std::filesystem::path soundCacheFolder(const std::filesystem::path& dataFolder);
// threads 0: one per core.
PreparedSounds prepareSounds(const eng::Registry& registry, const std::filesystem::path& dataFolder,
                             unsigned threads = 0);

} // namespace art
