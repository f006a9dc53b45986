#pragma once
// The pictures of the ground: the cells that rooms draw their ground with (tops, slabs, tall slabs, the body's
// texture, undersides and sides, per world) and the editor's pieces, which are painted from the same cells.
//
// Every cell is painted so that it meets its neighbours without a seam: along a run of ground the left column
// of a cell matches the right column of the cell before it, and the body's texture repeats every 256 px across
// and 128 px down.
#include <cstdint>
#include <string_view>

#include "platform/art/canvas.hpp"
#include "platform/art/color.hpp"

namespace ground {

// The cells of a 256-px strip (frames 0-7 of a top), then the same cells closed at their left end (8-15), at
// their right end (16-23) and at both (24-31): a run closes on the cell its grid place gives, so that the
// body's texture runs on into the end.
inline constexpr int kStripCells = 8;
inline constexpr int kLeftEnd = 8, kRightEnd = 16, kBothEnds = 24;
// The body texture: 8 cells of 32 px across (one strip's width, so that a top's cells carry its columns) and 4
// down.
inline constexpr int kTextureColumns = 8, kTextureRows = 4;
inline constexpr int kCell = 32;

// The look of a world's ground: 0 the meadow, 1 the snow, 2 the squids' planet, 3 the desert.
enum class Look : std::uint8_t { Grass, Snow, Alien, Sand };
art::Theme themeOf(Look look);
// The look that a world number's ground has (1, 2, 3, 5; anything else the meadow's).
Look lookOfWorld(int world);

inline int wrap(int v, int n) {
    return ((v % n) + n) % n;
}
// The seed of a look's scattered details.
inline std::uint32_t seedOf(Look look) {
    return 7919u * (static_cast<std::uint32_t>(look) + 3);
}

// The look named in a sprite's or an object's name ("Snow", "Sand", "3" or "Alien"; the meadow's otherwise).
Look lookOfName(std::string_view name);

// Paints the body texture into the whole canvas, with the canvas's pixel (0, 0) at texture pixel (tx, ty).
void paintBody(art::Canvas& c, Look look, int tx, int ty);

} // namespace ground

// Registers the painters of the ground's cells and the editor's pieces.
void registerGroundArt();
