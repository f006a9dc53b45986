#pragma once
// Every sound of the game made ready to play. The effects are rendered at every start (they are short: a few
// milliseconds for all of them). The ten music tracks are rendered once and kept in
// <data>/cache/audio/<name>-<fingerprint>.wav; the fingerprint covers the whole score and the synthesiser's
// version, so a changed track is rendered again and the old file is removed. When the data folder cannot be
// written, the tracks are rendered on every start and kept in memory. The desktop game makes them ready on
// background threads while it plays (SoundPreparer); prepareSounds makes them all ready at once.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/art/background_jobs.hpp"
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

// The sounds made ready on `threads` background threads, the effects first, then the tracks in number order (a
// track being rendered holds some fifty megabytes, so only a few are rendered at once).
class SoundPreparer {
  public:
    SoundPreparer(const eng::Registry& registry, std::filesystem::path dataFolder, unsigned threads = 2);
    // Stops: what is not begun is not made.
    ~SoundPreparer();
    SoundPreparer(const SoundPreparer&) = delete;
    SoundPreparer& operator=(const SoundPreparer&) = delete;

    // The registry's sounds, in number order; the index of a sound number (-1 for none).
    std::size_t count() const { return sounds_.size(); }
    int indexOf(int number) const;
    bool isMusic(std::size_t index) const { return sounds_[index].music; }
    // The sound, made ready here and now when no thread has begun it (else waited for).
    PreparedSound& need(std::size_t index);
    // Wanted soon: the next to begin.
    void prefer(std::size_t index);
    // The indexes of the sounds made ready since the last call; `all` is set once every sound is ready.
    std::vector<std::size_t> takeReady(bool& all);
    void waitAll() { jobs_->waitAll(); }
    // The whole set, once every sound is ready (it waits for them); the preparer is spent.
    PreparedSounds finish();
    PreparedSound& at(std::size_t index) { return sounds_[index]; }

  private:
    void prepare(std::size_t index);

    std::vector<eng::SoundInfo> rows_; // by index: the builder's own copy, as the game may end before its thread
    std::filesystem::path folder_;
    bool canCache_ = false;
    std::vector<PreparedSound> sounds_;
    std::vector<std::string> problems_; // by index
    std::vector<int> indexOf_;          // by number
    std::mutex lock_;
    std::vector<std::size_t> ready_;
    std::size_t readyCount_ = 0;
    int rendered_ = 0;
    std::unique_ptr<BackgroundJobs> jobs_;
};

} // namespace art
