#pragma once
// Shared pieces of the game's look, for every folder's painters: ground and blocks per world, buttons and
// panels, coins, spikes, glows, stars, arrows and icons. Each takes a box in canvas pixels (through the
// canvas's transform) and a palette, and paints in the house style: flat colour with a soft gradient, a
// lighter top lip, speckles for texture; the caller finishes with art::finish for the outline.
#include <cstdint>

#include "platform/art/canvas.hpp"
#include "platform/art/color.hpp"

namespace art {

// Ground: the walkable top (grass, snow, moss, sand), the body beneath, and the sides where a run ends.
enum class GroundPart {
    Top,        // top surface with its lip hanging over, body below
    Fill,       // body only, for the rows under the top
    TopLeft,    // top with a rounded left end
    TopRight,   // top with a rounded right end
    Platform,   // a floating slab: top lip and a short rounded underside
    PlatformLeft,
    PlatformRight,
};
void paintGround(Canvas& c, Theme theme, GroundPart part, double x, double y, double w, double h,
                 std::uint32_t seed = 1);

// Blocks: a single square piece.
enum class BlockStyle {
    Bricks,   // world bricks in the soil colour
    Stone,    // a carved stone with a bevel
    Ice,      // translucent ice with a shine
    Metal,    // a riveted plate
    Crate,    // a wooden crate
    Question, // a bright bonus block
};
void paintBlock(Canvas& c, const Palette& p, BlockStyle style, double x, double y, double w, double h,
                std::uint32_t seed = 1);

// Buttons: a rounded face with a lip; pressed buttons sit lower and darker; disabled ones are grey.
enum class ButtonState { Normal, Hover, Pressed, Disabled };
void paintButton(Canvas& c, double x, double y, double w, double h, ButtonState state, Color face);
// A round button (the corner buttons, the mute button).
void paintRoundButton(Canvas& c, double cx, double cy, double r, ButtonState state, Color face);
// A dialog or popup panel: a rounded slab with a border and a soft top light.
void paintPanel(Canvas& c, double x, double y, double w, double h, Color body, Color border);
// A check box: the box, and the tick when on.
void paintCheckBox(Canvas& c, double x, double y, double size, bool on);

// A coin seen at a turn of `spin` (0..1 is a full turn): its width narrows and widens, the sheen moves.
void paintCoin(Canvas& c, const Palette& p, double cx, double cy, double r, double spin, bool ghost = false);
// A row of `count` spikes in the box, pointing up (rotate the canvas transform for the other directions).
void paintSpikes(Canvas& c, const Palette& p, double x, double y, double w, double h, int count);
// A soft round light.
void paintGlow(Canvas& c, double cx, double cy, double r, Color color);
// A five-pointed star (medals, sparkles).
void paintStar(Canvas& c, double cx, double cy, double r, Color fill, double rotationDegrees = 0);
// A thick arrow from (x1, y1) to (x2, y2).
void paintArrow(Canvas& c, double x1, double y1, double x2, double y2, double width, const Paint& fill);
// A padlock, closed.
void paintPadlock(Canvas& c, double cx, double cy, double size, Color body);
// A cloud puff of a few overlapping circles (weather, smoke, the explosion's puffs).
void paintPuff(Canvas& c, double cx, double cy, double r, Color color, std::uint32_t seed = 1);

// The height at x of a rolling skyline (hills, dunes): four waves, each repeating a whole number of times across
// `width`, so that a picture tiled sideways meets itself at its edges.
double hillLine(double x, double width, double base, double amplitude, std::uint32_t seed);

} // namespace art
