/*
 * Packs painted pictures into atlas pages and keeps the result on disk between starts. Pictures
 * are first trimmed and stored as runs, then laid out, and worker threads build the pages band by
 * band from those runs. One run format serves waiting pictures, finished pages and page files:
 * packPage writes it and walkRuns reads it, so the two must change together. artCacheKey names the
 * folder that saveArtCache fills and loadArtCache checks against the registry before accepting.
 * Worker threads share nothing but an atomic page counter and, when loading, a flag for damage,
 * and are joined before their results are used.
 */
#include "platform/sdl/packed_art.hpp"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/art/atlas.hpp"
#include "platform/data/files.hpp"

namespace desktop {

namespace {

// First line of the index. loadArtCache refuses an index that starts with anything else, so a
// change of the index or run format can be marked here.
constexpr const char* kIndexHeader = "tarnivo-art 1";

// FNV-1a over the bytes of `s`, continuing from `h`, so several strings are hashed by feeding each
// result into the next call. The cast keeps bytes above 127 from being sign-extended before the
// xor.
std::uint64_t fnv(std::uint64_t h, std::string_view s) {
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// Eleven numbers in the order readFrame takes them back; the index has no field names, so a change
// of order here must be made there too.
std::ostream& operator<<(std::ostream& o, const AtlasFrame& f) {
    return o << f.page << ' ' << f.ax << ' ' << f.ay << ' ' << f.x << ' ' << f.y << ' ' << f.w << ' ' << f.h << ' '
             << f.frameW << ' ' << f.frameH << ' ' << f.inkLeft << ' ' << f.inkWidth;
}

// Page -1 is a frame without a place on a page and is accepted; any other page must be below
// `pages`, since it is used later as an index into the pages. A missing or unreadable number fails
// the stream and so the frame.
bool readFrame(std::istream& in, AtlasFrame& f, int pages) {
    in >> f.page >> f.ax >> f.ay >> f.x >> f.y >> f.w >> f.h >> f.frameW >> f.frameH >> f.inkLeft >> f.inkWidth;
    return in && f.page >= -1 && f.page < pages && f.w >= 0 && f.h >= 0;
}

// Walks a page's runs; `px` null only checks that they fill `count` pixels exactly.
bool walkRuns(std::string_view in, std::size_t count, art::Color* px) {
    // Each run starts with a 32-bit head: the low 31 bits are the pixel count n, and the top bit
    // tells whether one colour follows for all n or n colours follow. A head of 0x80000005 and one
    // colour is 8 bytes for five pixels; a head of 2 and two colours is 12 bytes for two.
    std::size_t at = 0, filled = 0;
    while (at + 4 <= in.size() && filled < count) {
        std::uint32_t head;
        // Copied rather than read through a pointer, because a head may lie at any offset of the
        // string. The bytes are in the machine's own order, as packPage wrote them.
        std::memcpy(&head, in.data() + at, 4);
        at += 4;
        std::size_t n = head & 0x7FFFFFFFu;
        // packPage never writes a count of 0, and a count beyond the pixels still to fill would
        // write past the end of `px`.
        if (n == 0 || n > count - filled) return false;
        if (head & 0x80000000u) {
            if (at + 4 > in.size()) return false;
            art::Color c;
            std::memcpy(&c, in.data() + at, 4);
            at += 4;
            if (px) std::fill(px + filled, px + filled + n, c);
        } else {
            if (at + n * 4 > in.size()) return false;
            if (px) std::memcpy(px + filled, in.data() + at, n * 4);
            at += n * 4;
        }
        filled += n;
    }
    // Both ends must be reached together: too few pixels or bytes left over mean the runs belong
    // to another size or were cut.
    return filled == count && at == in.size();
}

// Widened before multiplying, so that the product is not limited to the range of int.
std::size_t pixelCount(const PackedPage& page) {
    return static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height);
}

} // namespace

// Runs of one colour and runs of different ones: small, and it unpacks at memory speed, unlike an image format.
PackedPage packPage(const art::Canvas& c) {
    const auto& px = c.pixels();
    PackedPage page{c.width(), c.height(), {}};
    std::string& out = page.runs;
    auto put32 = [&out](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    std::size_t i = 0, n = px.size();
    while (i < n) {
        std::size_t run = 1;
        while (i + run < n && run < 0x7FFFFFFF && px[i + run] == px[i]) ++run;
        // Three equal pixels cost 12 bytes as they are and 8 as a run. Two would cost 8 either
        // way, and breaking a row of different colours for them would add another head, so pairs
        // stay among the different ones.
        if (run >= 3) {
            put32(0x80000000u | static_cast<std::uint32_t>(run));
            out.append(reinterpret_cast<const char*>(&px[i]), 4);
            i += run;
            continue;
        }
        // Collects pixels up to the next three equal ones. With A A A A B C C D the first four
        // become a run of 8 bytes, then B, the pair C C and D go together behind a head of 4, 20
        // bytes. The outer loop has just found fewer than three equal pixels at i, so the first
        // step always takes at least one and i moves on.
        std::size_t lit = 0;
        while (i + lit < n && lit < 0x7FFFFFFF) {
            std::size_t r = 1;
            while (i + lit + r < n && r < 3 && px[i + lit + r] == px[i + lit]) ++r;
            if (r >= 3) break;
            lit += r;
        }
        put32(static_cast<std::uint32_t>(lit));
        out.append(reinterpret_cast<const char*>(&px[i]), lit * 4);
        i += lit;
    }
    out.shrink_to_fit();
    return page;
}

// Pixels written before the damage was found are dropped with the canvas, so a caller that ignores
// the result can tell failure by a width of 0, as packPictures does.
bool unpackPage(const PackedPage& page, art::Canvas& out) {
    out = art::Canvas(page.width, page.height);
    if (walkRuns(page.runs, pixelCount(page), out.pixels().data())) return true;
    out = art::Canvas();
    return false;
}

PaintedPicture trimFrame(const art::Canvas& frame) {
    // The box is inclusive on all sides: left 10 and right 19 give a width of 10. right < left is
    // how a frame with nothing painted shows.
    art::Canvas::Box box = frame.opaqueBox(0);
    if (box.right < box.left) box = {0, 0, 0, 0}; // an empty frame keeps one transparent pixel
    art::Canvas t(box.right - box.left + 1, box.bottom - box.top + 1);
    const art::Color* from = frame.pixels().data();
    for (int y = 0; y < t.height(); ++y) {
        const art::Color* row = from + static_cast<std::size_t>(box.top + y) * frame.width() + box.left;
        std::copy(row, row + t.width(), t.pixels().data() + static_cast<std::size_t>(y) * t.width());
    }
    // Bled after the cut and before packing, so that the packed pixels already carry the colours.
    // The ink is measured on the whole frame, because text drawing subtracts inkLeft from the pen
    // and then adds the frame's own x.
    art::bleedColors(t);
    return {packPage(t), box.left, box.top, frame.width(), frame.height(), art::glyphMetrics(frame)};
}

PaintedPicture wholePicture(const art::Canvas& background) {
    // bleedColors works in place, so it gets a copy and the caller's picture stays as it was. The
    // ink is left at its default, since packPictures does not read it for backgrounds.
    art::Canvas c = background;
    art::bleedColors(c);
    return {packPage(c), 0, 0, background.width(), background.height(), {}};
}

PackedArt packPictures(const std::vector<std::vector<PaintedPicture>>& sprites,
                       const std::vector<PaintedPicture>& backgrounds, int pageSize, unsigned threads) {
    PackedArt out;
    struct Slot {
        int sprite, frame; // sprite -1: a background, frame is its number
        const PaintedPicture* picture;
    };
    // `slots` and `sizes` run in parallel, and the layout's rects are read by the same index:
    // rects[i] is the place of slots[i]. The slots point into the caller's vectors, which must
    // stay unchanged until the threads are joined.
    std::vector<Slot> slots;
    std::vector<art::PictureSize> sizes;
    // Sized by number, so a number without a picture keeps its index: an empty list for a sprite,
    // a frameW of 0 for a background.
    out.sprites.assign(sprites.size(), {});
    out.backgrounds.assign(backgrounds.size(), {});
    for (std::size_t n = 0; n < sprites.size(); ++n) {
        out.sprites[n].resize(sprites[n].size());
        for (std::size_t f = 0; f < sprites[n].size(); ++f)
            slots.push_back({static_cast<int>(n), static_cast<int>(f), &sprites[n][f]});
    }
    for (std::size_t b = 0; b < backgrounds.size(); ++b)
        if (backgrounds[b].pixels.width > 0) slots.push_back({-1, static_cast<int>(b), &backgrounds[b]});
    for (const Slot& s : slots)
        sizes.push_back({s.picture->pixels.width, s.picture->pixels.height});
    art::AtlasLayout layout = art::layoutAtlas(sizes, pageSize);

    out.whiteX = layout.white.x, out.whiteY = layout.white.y;
    std::vector<std::vector<std::size_t>> onPage(layout.pages.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const art::AtlasRect& r = layout.rects[i];
        // A picture without a page keeps page -1 in its frame and is drawn onto none.
        if (r.page >= 0) onPage[r.page].push_back(i);
        const PaintedPicture& pic = *slots[i].picture;
        AtlasFrame f;
        f.page = r.page, f.ax = r.x, f.ay = r.y, f.w = r.w, f.h = r.h;
        f.x = pic.x, f.y = pic.y, f.frameW = pic.frameW, f.frameH = pic.frameH;
        if (slots[i].sprite < 0) {
            out.backgrounds[slots[i].frame] = f;
            continue;
        }
        f.inkLeft = pic.ink.left, f.inkWidth = pic.ink.width;
        out.sprites[slots[i].sprite][slots[i].frame] = f;
    }
    // A page at a time on each thread, and a band of its rows at a time, each packed as it is made: a whole page
    // is 16 MB, a band half a megabyte. A picture is unpacked once, for the bands it reaches into.
    constexpr int kBandRows = 64;
    // Ordered from top to bottom, so that `taken` below can stop at the first picture that starts
    // under the band and never has to look back.
    for (auto& pictures : onPage)
        std::stable_sort(pictures.begin(), pictures.end(),
                         [&](std::size_t a, std::size_t b) { return layout.rects[a].y < layout.rects[b].y; });
    // Sized before the threads start: each then writes only the elements whose numbers it drew
    // from `next`, and no lock is needed.
    out.pages.resize(layout.pages.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t p = next++; p < out.pages.size(); p = next++) {
            const int page = static_cast<int>(p), height = layout.pages[p].h;
            PackedPage packed{layout.pages[p].w, height, {}};
            std::vector<std::pair<std::size_t, art::Canvas>> reaching; // pictures unpacked for this band and on
            std::size_t taken = 0;
            for (int top = 0; top < height; top += kBandRows) {
                const int rows = std::min(kBandRows, height - top);
                art::Canvas band = art::blankRows(layout, page, top, rows);
                // A rect's border is a row above and below it.
                for (; taken < onPage[p].size() && layout.rects[onPage[p][taken]].y - 1 < top + rows; ++taken) {
                    // For the band of rows 64 to 127, a rect at y 128 is taken already, since its
                    // upper border is row 127.
                    reaching.emplace_back(onPage[p][taken], art::Canvas());
                    unpackPage(slots[onPage[p][taken]].picture->pixels, reaching.back().second);
                }
                for (const auto& [i, picture] : reaching)
                    if (picture.width() > 0) art::placePicture(band, picture, layout.rects[i], top);
                // Let go once its lower border is inside the finished rows: y 100 and h 27 put
                // that border in row 127, so after the band ending there the picture is not needed
                // again.
                std::erase_if(reaching, [&](const auto& r) {
                    return layout.rects[r.first].y + layout.rects[r.first].h + 1 <= top + rows;
                });
                // Runs carry no position, so the bands' runs joined from top to bottom are the
                // runs of the page. One colour reaching over a band's edge is merely split in two.
                packed.runs += packPage(band).runs;
            }
            packed.runs.shrink_to_fit();
            out.pages[p] = std::move(packed);
        }
    };
    // The inner max keeps the upper bound at 1 when there are no pages, as clamp needs a range
    // that is not reversed. The calling thread works too, so the pool gets one thread fewer.
    threads = std::clamp<unsigned>(threads, 1, static_cast<unsigned>(std::max<std::size_t>(1, out.pages.size())));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();
    return out;
}

// Taken by value so that pictures can be freed one by one; a caller that passes a copy instead of
// moving its art in still holds the whole of it.
PackedArt packArt(art::PaintedArt painted, int pageSize) {
    std::vector<std::vector<PaintedPicture>> sprites(painted.sprites.size());
    std::vector<PaintedPicture> backgrounds(painted.backgrounds.size());
    for (std::size_t n = 0; n < painted.sprites.size(); ++n)
        for (art::Canvas& frame : painted.sprites[n]) {
            sprites[n].push_back(trimFrame(frame));
            frame = art::Canvas(); // the whole frame is not needed again: the art is held once while it is packed
        }
    for (std::size_t b = 0; b < painted.backgrounds.size(); ++b)
        if (painted.backgrounds[b].width() > 0) {
            // A background of width 0 is passed over and leaves a default entry, which
            // packPictures skips by its width.
            backgrounds[b] = wholePicture(painted.backgrounds[b]);
            painted.backgrounds[b] = art::Canvas();
        }
    // hardware_concurrency may return 0 when the number is not known.
    return packPictures(sprites, backgrounds, pageSize, std::max(1u, std::thread::hardware_concurrency()));
}

std::string artCacheKey(const eng::Registry& registry) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A failure at any of these three steps gives the empty key, which both loadArtCache and
    // saveArtCache turn down.
    if (ec) return {};
    auto size = std::filesystem::file_size(exe, ec);
    if (ec) return {};
    auto time = std::filesystem::last_write_time(exe, ec);
    if (ec) return {};
    std::uint64_t h = 1469598103934665603ull;
    h = fnv(h, exe.string() + "|" + std::to_string(size) + "|" + std::to_string(time.time_since_epoch().count()));
    for (int n = 0; n < registry.spriteCapacity(); ++n)
        if (const eng::SpriteInfo* s = registry.sprite(n)) {
            std::ostringstream row;
            row << n << s->name << ' ' << s->frames << ' ' << s->width << ' ' << s->height;
            h = fnv(h, row.str());
        }
    for (int n = 0; n < registry.backgroundCapacity(); ++n)
        if (const eng::BackgroundInfo* b = registry.background(n))
            h = fnv(h, std::to_string(n) + b->name + std::to_string(b->width) + "x" + std::to_string(b->height));
    // Sixteen hex digits, with leading zeros, and the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, h);
    return hex;
}

std::optional<PackedArt> loadArtCache(const std::filesystem::path& folder, const std::string& key,
                                      const eng::Registry& registry) {
    // With an empty key `dir` would be the cache folder itself.
    if (key.empty()) return std::nullopt;
    std::filesystem::path dir = folder / key;
    auto index = eng::files::readText(dir / "index.txt", 64u << 20);
    if (!index) return std::nullopt;
    std::istringstream in(*index);
    std::string header;
    std::getline(in, header);
    if (header != kIndexHeader) return std::nullopt;
    PackedArt art;
    std::string word;
    int pages = 0;
    // The counts and sizes are bounded before anything is sized by them, as they come from a file
    // that may be damaged.
    if (!(in >> word >> pages) || word != "pages" || pages < 0 || pages > 64) return std::nullopt;
    art.pages.resize(pages);
    for (PackedPage& p : art.pages)
        if (!(in >> word >> p.width >> p.height) || word != "page" || p.width <= 0 || p.height <= 0 ||
            p.width > 16384 || p.height > 16384)
            return std::nullopt;
    if (!(in >> word >> art.whiteX >> art.whiteY) || word != "white") return std::nullopt;
    art.sprites.assign(registry.spriteCapacity(), {});
    art.backgrounds.assign(registry.backgroundCapacity(), {});
    while (in >> word) {
        int number = -1, frames = 0;
        if (word == "sprite" && in >> number >> frames) {
            const eng::SpriteInfo* s = registry.sprite(number);
            // A row with 0 frames is expected with one. Every frame must also have the size the
            // registry gives now.
            if (!s || frames != std::max(1, s->frames)) return std::nullopt;
            art.sprites[number].resize(frames);
            for (AtlasFrame& f : art.sprites[number])
                if (!readFrame(in, f, pages) || f.frameW != s->width || f.frameH != s->height) return std::nullopt;
        } else if (word == "background" && in >> number) {
            const eng::BackgroundInfo* b = registry.background(number);
            if (!b || !readFrame(in, art.backgrounds[number], pages)) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // Every sprite and background of the registry must be there.
    for (int n = 0; n < registry.spriteCapacity(); ++n)
        if (registry.sprite(n) && art.sprites[n].empty()) return std::nullopt;
    // readFrame would have set frameW, so 0 or less means the index had no usable line for this
    // background.
    for (int n = 0; n < registry.backgroundCapacity(); ++n)
        if (registry.background(n) && art.backgrounds[n].frameW <= 0) return std::nullopt;
    // The pages stay packed until first drawn; a page whose runs do not fill it is damage, found here. They are
    // read on a few threads at once: this is most of a start's wait for its first frame.
    std::atomic<int> next{0};
    // The first damaged or missing page clears it, and the other threads then take no further
    // pages.
    std::atomic<bool> whole{true};
    auto read = [&] {
        for (int p = next++; p < pages && whole; p = next++) {
            auto bytes = eng::files::readText(dir / ("page" + std::to_string(p) + ".pixels"), 1u << 30);
            if (!bytes || !walkRuns(*bytes, pixelCount(art.pages[p]), nullptr)) whole = false;
            else art.pages[p].runs = std::move(*bytes);
        }
    };
    std::vector<std::thread> readers;
    // At most four threads with the calling one: three pages start two readers, and one page or
    // none starts no reader.
    for (int t = 1; t < std::min(4, pages); ++t)
        readers.emplace_back(read);
    read();
    for (std::thread& t : readers)
        t.join();
    // Looked at only after the joins, when no thread can still clear it or be filling a page.
    if (!whole) return std::nullopt;
    return art;
}

bool saveArtCache(const PackedArt& art, const std::filesystem::path& folder, const std::string& key) {
    // Must come before the clean-up: no folder's name equals an empty key, so every cache would be
    // removed.
    if (key.empty()) return false;
    // A cache folder that does not exist yet sets the error and ends the loop at once; the save
    // goes on and makes the folder below.
    std::error_code ec;
    // Only the newest build's art is kept.
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        if (it->path().filename() != key && it->is_directory(ec)) std::filesystem::remove_all(it->path(), ec);
    std::filesystem::path dir = folder / key;
    if (!eng::files::makeDirectories(dir)) return false;
    std::ostringstream index;
    index << kIndexHeader << "\npages " << art.pages.size() << "\n";
    for (const PackedPage& p : art.pages) index << "page " << p.width << ' ' << p.height << "\n";
    index << "white " << art.whiteX << ' ' << art.whiteY << "\n";
    for (std::size_t n = 0; n < art.sprites.size(); ++n) {
        // Numbers without frames get no line; loadArtCache misses them only if the registry has a
        // sprite there.
        if (art.sprites[n].empty()) continue;
        index << "sprite " << n << ' ' << art.sprites[n].size();
        for (const AtlasFrame& f : art.sprites[n]) index << "  " << f;
        index << "\n";
    }
    for (std::size_t n = 0; n < art.backgrounds.size(); ++n)
        if (art.backgrounds[n].frameW > 0) index << "background " << n << ' ' << art.backgrounds[n] << "\n";
    // loadArtCache opens the index first, so in a new folder a save that stops at one of these
    // pages leaves nothing it would accept.
    for (std::size_t p = 0; p < art.pages.size(); ++p)
        if (!eng::files::writeTextAtomic(dir / ("page" + std::to_string(p) + ".pixels"), art.pages[p].runs, nullptr))
            return false;
    return eng::files::writeTextAtomic(dir / "index.txt", index.str(), nullptr);
}

} // namespace desktop
