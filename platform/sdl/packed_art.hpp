#pragma once
// The game's painted art packed for the screen: atlas pages and, for every frame of every sprite and every
// background, where it lies. Painting all of it takes a while, so the packed art is kept in the data folder
// (<data>/cache/art/<key>/: the pages' pixels and an index) and read back at the next start. The key covers
// the manifest (every sprite's and background's row) and the program itself (its size and time), so a new build
// or a changed row paints afresh; a damaged or partial cache is ignored and painted over.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/art/canvas.hpp"
#include "platform/art/painter.hpp"
#include "platform/engine/registry.hpp"

namespace desktop {

// A frame in the atlas holds only the box of its painted pixels (a walking gnome is a third of its frame): the
// transparent margin costs nothing to draw.
struct AtlasFrame {
    int page = -1;
    int ax = 0, ay = 0;         // where the painted box is on its page
    int x = 0, y = 0;           // where the painted box starts in the frame
    int w = 0, h = 0;           // the painted box
    int frameW = 0, frameH = 0; // the whole frame
    int inkLeft = 0, inkWidth = 1; // the painted columns, for proportional sprite fonts
};

// An atlas page as the game keeps it until something on it is first drawn: its size and its pixels as runs
// (the art is flat colours and wide transparent spaces, so a 16 MB page is one or two MB this way). Pages that a
// session never shows are never unpacked.
struct PackedPage {
    int width = 0, height = 0;
    std::string runs;
};
// The page's pixels; false (and `out` left blank) when the runs do not fill the page exactly.
bool unpackPage(const PackedPage& page, art::Canvas& out);

struct PackedArt {
    std::vector<PackedPage> pages;
    int whiteX = 0, whiteY = 0; // the white square's corner on every page
    std::vector<std::vector<AtlasFrame>> sprites; // by sprite number
    std::vector<AtlasFrame> backgrounds;          // by background number
};

PackedPage packPage(const art::Canvas& page);

// A painted sprite frame or background as it waits for its place in the atlas: the box of its painted pixels
// with their transparent neighbours' colour bled in, kept packed (a few hundred pictures held whole would cost
// far more than the pages they go onto).
struct PaintedPicture {
    PackedPage pixels;
    int x = 0, y = 0;           // where the box starts in the frame
    int frameW = 0, frameH = 0; // the whole frame
    art::GlyphMetrics ink;
};
// A sprite frame trimmed to its painted box (an empty frame keeps one transparent pixel).
PaintedPicture trimFrame(const art::Canvas& frame);
// A background, whole.
PaintedPicture wholePicture(const art::Canvas& background);
// The pictures laid out on atlas pages of pageSize and each page packed, `threads` pages at a time; `sprites`
// by sprite number and frame, `backgrounds` by number (a picture of width 0 is no background).
PackedArt packPictures(const std::vector<std::vector<PaintedPicture>>& sprites,
                       const std::vector<PaintedPicture>& backgrounds, int pageSize, unsigned threads = 2);
// Takes the painted art and lets each picture go as soon as it is trimmed.
PackedArt packArt(art::PaintedArt painted, int pageSize);

// The key of the art of a registry drawn by this program; "" when the program cannot be identified (then
// nothing is cached).
std::string artCacheKey(const eng::Registry& registry);
// Reads the cache under `folder` (<data>/cache/art) for `key`; nullopt when there is none or it does not fit
// the registry.
std::optional<PackedArt> loadArtCache(const std::filesystem::path& folder, const std::string& key,
                                      const eng::Registry& registry);
// Writes it, and removes the caches of other keys. False when it could not be written (nothing half-written is
// ever read back: the index is written last).
bool saveArtCache(const PackedArt& art, const std::filesystem::path& folder, const std::string& key);

} // namespace desktop
