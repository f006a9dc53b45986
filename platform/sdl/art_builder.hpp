#pragma once
// The game's art made on a first start (or after a new build) without holding up the game: every sprite frame and
// background is painted on background threads, the biggest first, then laid out on the atlas pages, packed and
// kept in the cache. Whatever is drawn before that is painted at once when no thread has begun it (or waited for
// when one has), so nothing ever shows blank; the renderer draws it from pages of its own until the atlas is made.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/art/background_jobs.hpp"
#include "platform/engine/registry.hpp"
#include "platform/sdl/packed_art.hpp"

namespace desktop {

class ArtBuilder {
  public:
    // Begins at once, on `threads` threads (0: one fewer than the cores, at most six: a few more finish little
    // sooner and hold much more memory), from its own copy of the registry's rows (the game may end before the
    // threads do). The cache is written under `cacheFolder` (<data>/cache/art) for `key`, unless the key is empty.
    ArtBuilder(const eng::Registry& registry, int pageSize, std::filesystem::path cacheFolder, std::string key,
               unsigned threads = 0);
    // Stops: what is not painted yet is not painted, and no cache is written.
    ~ArtBuilder();
    ArtBuilder(const ArtBuilder&) = delete;
    ArtBuilder& operator=(const ArtBuilder&) = delete;

    // A sprite's frames (empty for a number without a sprite) and a background, painted by the time they return.
    // They stay valid as long as the builder.
    const std::vector<PaintedPicture>& sprite(int number);
    const PaintedPicture& background(int number);
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    int backgroundCount() const { return static_cast<int>(backgrounds_.size()); }

    // The atlas is made (and the cache written when it could be).
    bool finished() const { return finished_; }
    // Waits until it is; false when the builder was stopped first.
    bool waitUntilFinished();
    // The atlas, once finished (once).
    PackedArt take();
    double millisecondsTaken() const { return ms_; }
    int placeholders() const { return placeholders_; }

  private:
    struct Item {
        int sprite, index; // sprite -1: a background, index its number; else the frame
    };
    void paint(std::size_t item);
    void finishAtlas();

    int pageSize_;
    std::filesystem::path folder_;
    std::string key_;
    std::chrono::steady_clock::time_point started_;
    std::vector<std::optional<eng::SpriteInfo>> spriteRows_; // by number
    std::vector<std::optional<eng::BackgroundInfo>> backgroundRows_;
    std::vector<Item> items_;
    std::vector<std::size_t> firstItem_; // by sprite number: its frame 0's item
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> backgroundItem_; // kNone for a number without a background
    std::vector<std::vector<PaintedPicture>> sprites_;
    std::vector<PaintedPicture> backgrounds_;
    int placeholders_ = 0;
    PackedArt atlas_;
    std::atomic<bool> finished_{false}, stopping_{false};
    double ms_ = 0;
    std::unique_ptr<art::BackgroundJobs> jobs_;
    std::thread packer_;
};

} // namespace desktop
