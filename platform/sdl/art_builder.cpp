/*
 * Paints the registry's sprite frames and backgrounds on worker threads, then packs them into an
 * atlas on a thread of its own. Each picture is one numbered item, and the workers take the
 * largest first. While that runs, a caller can ask for a single sprite or background, which
 * requests its items from the job queue. The packing thread waits for all items, packs them and
 * may save the result to a cache; the atlas is taken after waiting for that thread.
 */
#include "platform/sdl/art_builder.hpp"

#include <algorithm>

#include "platform/art/painter.hpp"
#include "platform/data/files.hpp"

namespace desktop {

// The picture lists get their full size here, before any thread starts, since the workers write
// into their slots. The rows are copied, so painting does not go back to the registry.
ArtBuilder::ArtBuilder(const eng::Registry& registry, int pageSize, std::filesystem::path cacheFolder, std::string key,
                       unsigned threads)
    : pageSize_(pageSize), folder_(std::move(cacheFolder)), key_(std::move(key)),
      started_(std::chrono::steady_clock::now()) {
    sprites_.resize(registry.spriteCapacity());
    firstItem_.assign(registry.spriteCapacity(), 0);
    for (int n = 0; n < registry.spriteCapacity(); ++n)
        if (const eng::SpriteInfo* s = registry.sprite(n)) {
            // A sprite's frames are consecutive items: if sprite 0 has 3 frames and sprite 1 has
            // 2, sprite 1 starts at item 3 and its frame 1 is item 4.
            firstItem_[n] = items_.size();
            // A sprite with a frame count of 0 still gets one picture.
            sprites_[n].resize(std::max(1, s->frames));
            spriteRows_.resize(n + 1);
            spriteRows_[n] = *s;
            for (int f = 0; f < std::max(1, s->frames); ++f)
                items_.push_back({n, f});
            if (!art::painterFor(s->name)) ++placeholders_;
        }
    backgrounds_.resize(registry.backgroundCapacity());
    // Item 0 is a valid item, so a number without a background needs the separate mark kNone.
    backgroundItem_.assign(registry.backgroundCapacity(), kNone);
    for (int n = 0; n < registry.backgroundCapacity(); ++n)
        if (const eng::BackgroundInfo* b = registry.background(n)) {
            backgroundItem_[n] = items_.size();
            backgroundRows_.resize(n + 1);
            backgroundRows_[n] = *b;
            items_.push_back({-1, n});
        }
    // The big pictures first: they take longest, and the first screens' backdrops are among them.
    auto area = [&](const Item& i) {
        return i.sprite < 0 ? static_cast<long>(backgroundRows_[i.index]->width) * backgroundRows_[i.index]->height
                            : static_cast<long>(spriteRows_[i.sprite]->width) * spriteRows_[i.sprite]->height;
    };
    // Only this list of indexes is sorted; items_ keeps its order because firstItem_ and
    // backgroundItem_ point into it.
    std::vector<std::size_t> order(items_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return area(items_[a]) > area(items_[b]); });
    // Gives 1 to 6 workers: 8 hardware threads clamp to 7 and give 6; an unknown count of 0 clamps
    // to 2 and gives 1.
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 2u, 7u) - 1;
    jobs_ = std::make_unique<art::BackgroundJobs>(
        items_.size(), [this](std::size_t i) { paint(i); }, order, threads);
    // Started last, as finishAtlas uses jobs_ at once.
    packer_ = std::thread([this] { finishAtlas(); });
}

// The flag is set before the jobs stop, so finishAtlas sees it at its next check and returns. The
// join must follow, since destroying a joinable std::thread ends the program.
ArtBuilder::~ArtBuilder() {
    stopping_ = true;
    jobs_->stop();
    if (packer_.joinable()) packer_.join();
}

void ArtBuilder::paint(std::size_t item) {
    const Item& it = items_[item];
    if (it.sprite < 0) {
        backgrounds_[it.index] = wholePicture(art::paintBackground(*backgroundRows_[it.index]));
        return;
    }
    sprites_[it.sprite][it.index] = trimFrame(art::paintFrame(*spriteRows_[it.sprite], it.index));
}

// Asks for every frame of the sprite before returning. A number out of range gets a shared empty
// list, and an unregistered one its own empty list.
const std::vector<PaintedPicture>& ArtBuilder::sprite(int number) {
    static const std::vector<PaintedPicture> none;
    if (number < 0 || number >= static_cast<int>(sprites_.size())) return none;
    for (std::size_t f = 0; f < sprites_[number].size(); ++f)
        jobs_->need(firstItem_[number] + f);
    return sprites_[number];
}

const PaintedPicture& ArtBuilder::background(int number) {
    static const PaintedPicture none;
    if (number < 0 || number >= static_cast<int>(backgrounds_.size()) || backgroundItem_[number] == kNone) return none;
    jobs_->need(backgroundItem_[number]);
    return backgrounds_[number];
}

void ArtBuilder::finishAtlas() {
    art::lowerThisThreadsPriority(); // and so the threads that pack the pages
    if (!jobs_->waitAll() || stopping_) return;
    atlas_ = packPictures(sprites_, backgrounds_, pageSize_); // two pages at a time: each whole page is 16 MB
    if (stopping_) return;
    // An empty key turns the cache off.
    if (!key_.empty() && eng::files::makeDirectories(folder_)) saveArtCache(atlas_, folder_, key_);
    ms_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
    // Reached only when no early return was taken, which is how waitUntilFinished tells a complete
    // atlas from a stopped one.
    finished_ = true;
}

bool ArtBuilder::waitUntilFinished() {
    // A second call finds nothing to join and just returns the result.
    if (packer_.joinable()) packer_.join();
    return finished_;
}

// Call after waitUntilFinished, because the packing thread writes atlas_. A second call returns an
// empty PackedArt.
PackedArt ArtBuilder::take() {
    PackedArt out = std::move(atlas_);
    atlas_ = PackedArt();
    return out;
}

} // namespace desktop
