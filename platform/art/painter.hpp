#pragma once
// The game's own pictures: every sprite and background is painted by code at start-up. The game ships no
// picture files.
//
// ============================================================ how to add a sprite (guide for every folder)
// 1. Add its row to your folder's tables/sprites.def (append one line; the row is the manifest that the
//    headless build reads, so sizes, origins, frame counts and masks never depend on the painting):
//        SPRITE(1150, sprSnailShell, 4, 64, 48, 32, 47, 8, 16, 55, 47)
// 2. Write a painter in your folder's art file (for example play/art.cpp), a plain function of the canvas
//    (the sprite's size, transparent), the frame number and the sprite's row:
//        #include "platform/art/painter.hpp"
//        #include "platform/art/rig.hpp"     // characters: hero, gnomes, penguins, squids
//        #include "platform/art/shapes.hpp"  // blocks, ground, buttons, panels, coins, spikes, glows
//        namespace {
//        void paintSnailShell(art::Canvas& c, int frame, const eng::SpriteInfo& s) {
//            const art::Palette& p = art::palette(art::Theme::Grass);
//            c.transform = art::Affine::translate(s.xorigin, s.yorigin); // draw around the origin
//            double wobble = art::cycle(frame, s.frames) * 2;           // 0..1 over the animation
//            c.fill(art::Path().ellipse(0, -20 + wobble, 24, 18), art::Paint::linear(...));
//            c.transform = {};
//            art::finish(c, p);                                         // the outline and edge shading
//        }
//        } // namespace
//        void registerPlayArt() {
//            art::registerPainter("sprSnailShell", paintSnailShell);
//        }
// 3. Call your registerXArt() from your folder's registerXObjects() (register.cpp), so that it runs
//    whenever the game's tables are built, headless or not.
// Rules: a painter is a pure function of its arguments (no static state: sprites are painted on several
// threads at once); it paints every frame so that the animation moves; it keeps to the palette of its world
// and finishes with art::finish (or its own outline) so that every silhouette reads the same way. A sprite
// with no painter is drawn as a magenta and black checker with its name's initials, and the test
// ArtPainters.ListsSpritesWithoutPainter names it. Backgrounds work the same way with
// registerBackgroundPainter. Sounds: see synth.hpp.
// ============================================================
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/canvas.hpp"
#include "platform/engine/registry.hpp"

namespace art {

using PaintFn = void (*)(Canvas& canvas, int frame, const eng::SpriteInfo& sprite);
using BackgroundPaintFn = void (*)(Canvas& canvas, const eng::BackgroundInfo& background);

// Registers the painter of a sprite by its name; a second registration for the same name replaces the first.
void registerPainter(std::string spriteName, PaintFn fn);
void registerBackgroundPainter(std::string backgroundName, BackgroundPaintFn fn);
// The painter of a sprite, or nullptr. The shared pieces painted by this folder (the digit font, the empty
// picture) are always known.
PaintFn painterFor(std::string_view spriteName);
BackgroundPaintFn backgroundPainterFor(std::string_view backgroundName);

// One frame of a sprite: its painter's picture, or the placeholder when it has none. Frames outside the
// sprite's count are taken modulo it.
Canvas paintFrame(const eng::SpriteInfo& sprite, int frame);
Canvas paintBackground(const eng::BackgroundInfo& background);
// The placeholder: a magenta and black checker with a frame counter bar and the initials of the name.
void paintPlaceholder(Canvas& canvas, int frame, const eng::SpriteInfo& sprite);

// Every frame of every sprite and every background of a registry, painted on `threads` threads (0: one per
// core). Sprites are indexed by number (frames empty for numbers without a sprite).
struct PaintedArt {
    std::vector<std::vector<Canvas>> sprites;
    std::vector<Canvas> backgrounds;
    std::vector<int> placeholders; // sprite numbers drawn as placeholders
};
PaintedArt paintAll(const eng::Registry& registry, unsigned threads = 0);

// The names of the sprites and backgrounds of a registry that have no painter, in number order.
std::vector<std::string> spritesWithoutPainter(const eng::Registry& registry);
std::vector<std::string> backgroundsWithoutPainter(const eng::Registry& registry);

// Helpers for painters.
// The animation's phase for a frame: 0 at frame 0, going up to just below 1 at the last frame.
inline double cycle(int frame, int frames) { return frames > 0 ? static_cast<double>(frame % frames) / frames : 0; }
// The house style's finish: an outline in the palette's outline colour and soft edge shading lit from the
// top left. `outlineWidth` 0 leaves the outline off (for glows and particles).
void finish(Canvas& canvas, const Palette& palette, double outlineWidth = 2);

// A character of a proportional sprite font: where its painted pixels start in the frame and how wide they
// are (a frame with nothing painted, a space, is a quarter of the sprite wide).
struct GlyphMetrics {
    int left = 0;
    int width = 1;
};
GlyphMetrics glyphMetrics(const Canvas& frame);
std::vector<GlyphMetrics> glyphMetrics(const eng::SpriteInfo& sprite);

} // namespace art
