/*
 * Holds the colour arithmetic and the fixed colour tables of the themes and the interface. The
 * arithmetic works in doubles and comes back to bytes through clamp8; lighten and darken are mixes
 * towards two fixed tones. A world number becomes a theme through themeOfWorld, and palette turns
 * the theme into a table. The tables are constant and shared, so callers get references that stay
 * valid while the program runs.
 */
#include "platform/art/color.hpp"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Rounds first, then limits, so 300 gives 255 and -3 gives 0 instead of wrapping round. The bounds
// are long because lround returns long and std::clamp needs matching types.
std::uint8_t clamp8(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Full lightening ends at this cream tone, not white, and full darkening at a deep violet, not
// black, so shades shift in hue as well as brightness.
constexpr Color kWarmLight{255, 246, 214};
constexpr Color kCoolShadow{28, 18, 52};

} // namespace

// Replaces the alpha whatever it was, while fade scales the present one: from alpha 128,
// withAlpha(0.5) gives 128 and fade(0.5) gives 64.
Color Color::withAlpha(double alpha) const { return {r, g, b, clamp8(alpha * 255)}; }

Color Color::fade(double factor) const { return {r, g, b, clamp8(a * factor)}; }

// Channel by channel, alpha included: 100 to 200 at t = 0.25 gives 125. Clamping t keeps the
// result between the two colours, and the bytes widen to int, so y - x may be negative.
Color mix(Color a, Color b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](std::uint8_t x, std::uint8_t y) { return clamp8(x + (y - x) * t); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Color lighten(Color c, double amount) {
    Color to = kWarmLight;
    // With equal alphas on both sides, the mix changes the colour but leaves the opacity alone.
    to.a = c.a;
    return mix(c, to, amount);
}

Color darken(Color c, double amount) {
    Color to = kCoolShadow;
    to.a = c.a;
    return mix(c, to, amount);
}

Color hsv(double hue, double s, double v, std::uint8_t alpha) {
    // The double fmod brings negative hues into range too: -30 becomes 330.
    hue = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0);
    // c is the spread between the strongest and weakest channel, x the middle channel's share and
    // m the grey added to all three. Hue 30 at full s and v gives c = 1, x = 0.5, m = 0, so 255,
    // 128, 0.
    double c = v * s, x = c * (1 - std::fabs(std::fmod(hue / 60.0, 2.0) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    // Each 60 degree sector has its own strongest and middle channel; the default takes the last,
    // from 300 up.
    switch (static_cast<int>(hue / 60.0)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return {clamp8((r + m) * 255), clamp8((g + m) * 255), clamp8((b + m) * 255), alpha};
}

// World 4, like any number without a case, gets the menu theme.
Theme themeOfWorld(int world) {
    switch (world) {
    case 1: return Theme::Grass;
    case 2: return Theme::Snow;
    case 3: return Theme::Alien;
    case 5: return Theme::Western;
    default: return Theme::Menu;
    }
}

// Colours are matched to the palette's fields by position, so the five tables must keep one order;
// an entry inserted in just one would shift those after it. The surface and soil groups run base,
// lighter, darker, and the pairs between soil and the last line run lighter, darker.
const Palette& palette(Theme theme) {
    static const Palette menu{
        Color::hex(0x2a1830),                                          // outline
        Color::hex(0x3b1f6e), Color::hex(0xe0567a),                    // sky: violet to rose
        Color::hex(0xf2a03a), Color::hex(0xffc86a), Color::hex(0xc8702a), // surface: marigold
        Color::hex(0x8a4a7a), Color::hex(0xa8649a), Color::hex(0x5e2e56), // soil: plum
        Color::hex(0xb0a4c0), Color::hex(0x6e6284),
        Color::hex(0xa8683a), Color::hex(0x6e3e22),
        Color::hex(0x2fc4b4), Color::hex(0x1a8a80),                    // accent: turquoise
        Color::hex(0x4fb04a), Color::hex(0x2e7a34),
        Color::hex(0xe84a5a), Color::hex(0xffe27a)};
    static const Palette grass{
        Color::hex(0x1f2a16),
        Color::hex(0x5fb8f0), Color::hex(0xd8f2ff),
        Color::hex(0x5cc23a), Color::hex(0x92e25e), Color::hex(0x37892a),
        Color::hex(0x8a5a33), Color::hex(0xaa7444), Color::hex(0x5a3822),
        Color::hex(0x9aa0a6), Color::hex(0x646c74),
        Color::hex(0xa0642d), Color::hex(0x6a3e1c),
        Color::hex(0xe8456b), Color::hex(0xa82a4a),                    // accent: flower red
        Color::hex(0x3f9e3a), Color::hex(0x24682a),
        Color::hex(0xd4d8e0), Color::hex(0xffd84a)};
    static const Palette snow{
        Color::hex(0x222c46),
        Color::hex(0x9ccff0), Color::hex(0xf0f8ff),
        Color::hex(0xeef6ff), Color::hex(0xffffff), Color::hex(0xbcd0ea),
        Color::hex(0x6f86a8), Color::hex(0x90a8c8), Color::hex(0x48587a),
        Color::hex(0xaebfd6), Color::hex(0x7488a6),
        Color::hex(0x8a5a3a), Color::hex(0x5a3a26),
        Color::hex(0x8a4fd0), Color::hex(0x5a2e96),                    // accent: the penguins' purple
        Color::hex(0x2f6e5a), Color::hex(0x1c4a3e),
        Color::hex(0xbfe6ff), Color::hex(0xfff1a8)};
    static const Palette alien{
        Color::hex(0x100a20),
        Color::hex(0x150f38), Color::hex(0x4a2f7e),
        Color::hex(0x48d8a4), Color::hex(0x8cf6c8), Color::hex(0x23906e),
        Color::hex(0x4a3a6a), Color::hex(0x6a568f), Color::hex(0x2a2044),
        Color::hex(0x7a86a0), Color::hex(0x4a5470),
        Color::hex(0x5c4a3a), Color::hex(0x3a2c22),
        Color::hex(0x3a8cff), Color::hex(0x1c50b8),                    // accent: the squids' blue
        Color::hex(0xc050e0), Color::hex(0x7a2a9a),
        Color::hex(0x9cff3a), Color::hex(0x7ffcff)};
    static const Palette western{
        Color::hex(0x3a1e12),
        Color::hex(0xf39a3e), Color::hex(0xffe6a0),
        Color::hex(0xe8c27a), Color::hex(0xf8dea6), Color::hex(0xc09450),
        Color::hex(0xb8643a), Color::hex(0xd4804e), Color::hex(0x7a3c22),
        Color::hex(0xc8a27a), Color::hex(0x8e6a4a),
        Color::hex(0x8a5a2f), Color::hex(0x5a361a),
        Color::hex(0x2fb5a8), Color::hex(0x1a7a72),                    // accent: turquoise
        Color::hex(0x5a9e3a), Color::hex(0x3a6e26),
        Color::hex(0xdcd2c0), Color::hex(0xfff0a0)};
    switch (theme) {
    case Theme::Grass: return grass;
    case Theme::Snow: return snow;
    case Theme::Alien: return alien;
    case Theme::Western: return western;
    // Menu leaves the switch for the return below, which also catches a value outside the enum.
    // With no default case, compilers can warn about a theme that was added without a table.
    case Theme::Menu: break;
    }
    return menu;
}

const UiColors& ui() {
    // Positional like the palettes: the first two rows each run base, lighter, darker.
    static const UiColors colors{
        Color::hex(0xffb43a), Color::hex(0xffdc82), Color::hex(0xd4701c),
        Color::hex(0x3a2e5c), Color::hex(0x5a4a8e), Color::hex(0x211838),
        Color::hex(0xffffff), Color::hex(0x1a1028),
        Color::hex(0xffd23a), Color::hex(0xc8d4e0), Color::hex(0xd08a4a),
        Color::hex(0x7d7d7d),
        Color::hex(0x5ad25a), Color::hex(0xe84a4a)};
    return colors;
}

} // namespace art
