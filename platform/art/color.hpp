#pragma once
// Colours of the game's own art, and the palette of each world. Every sprite takes its colours from a
// palette, so that a world's pieces match each other and the outlines and shading look the same everywhere.
#include <cstdint>

namespace art {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    // 0xRRGGBB, opaque.
    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }
    Color withAlpha(double alpha) const; // alpha 0..1 replaces this colour's alpha
    Color fade(double factor) const;     // alpha multiplied by factor
    bool operator==(const Color&) const = default;
};

inline constexpr Color kTransparent{0, 0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// Linear mix from a (t = 0) to b (t = 1), alpha included.
Color mix(Color a, Color b, double t);
// Lighter or darker by `amount` (0..1). Highlights drift toward warm yellow and shadows toward cool violet,
// which reads better than plain white and black mixing.
Color lighten(Color c, double amount);
Color darken(Color c, double amount);
// A colour from hue (degrees), saturation and value (0..1).
Color hsv(double hue, double saturation, double value, std::uint8_t alpha = 255);

// The look of the worlds: the menus, world 1 (grass and gnomes), world 2 (snow and penguins), world 3 (squids,
// acid and lasers) and world 5 (the western bonus world).
enum class Theme { Menu, Grass, Snow, Alien, Western };
// The theme of a world number (1, 2, 3, 5); anything else is the menu's.
Theme themeOfWorld(int world);

struct Palette {
    Color outline;                       // the dark line around every silhouette
    Color skyTop, skyBottom;             // backdrop gradient
    Color surface, surfaceLight, surfaceDark; // the top layer of ground: grass, snow, moss, sand
    Color soil, soilLight, soilDark;     // the body of ground and blocks
    Color stone, stoneDark;              // rocks, bricks, metal plates
    Color wood, woodDark;                // logs, signs, crates
    Color accent, accentDark;            // the world's signature colour (flowers, lights, trims)
    Color foliage, foliageDark;          // trees, bushes, cacti
    Color hazard;                        // spikes, acid, lasers
    Color glow;                          // light sources, coins' sheen
};

const Palette& palette(Theme theme);

// The interface's colours, shared by every world: buttons, panels, text.
struct UiColors {
    Color face, faceLight, faceDark; // button body
    Color panel, panelLight, panelDark;
    Color text, textShadow;
    Color gold, silver, bronze;      // medals
    Color locked;                    // RGB 125, 125, 125: the tint of locked things
    Color good, bad;                 // confirmations, warnings
};
const UiColors& ui();

} // namespace art
