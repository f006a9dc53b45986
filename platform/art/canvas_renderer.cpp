/*
 * Paints drawing calls given in room coordinates straight onto the target canvas. setView stores
 * the view's corner and scale, and the drawing calls after it use them to turn room positions into
 * target pixels. Sprites and backgrounds are painted once into a cache and then go through
 * drawMapped, which samples them pixel by pixel; rectangles, lines and circles become paths filled
 * by the canvas. After beginGui nothing more is painted until the next beginFrame.
 */
#include "platform/art/canvas_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/painter.hpp"
#include "platform/engine/registry.hpp"

namespace art {

namespace {

// The game's colours are 0xBBGGRR.
Color colorOf(int c, double alpha) {
    // Red sits in the lowest byte, so 0x0000FF comes out as pure red. Adding 0.5 rounds the alpha:
    // 0.5 becomes 128, not 127.
    return {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
            static_cast<std::uint8_t>((c >> 16) & 0xFF),
            static_cast<std::uint8_t>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5)};
}

// Source-over for straight alpha. The weighted colours are divided by the resulting alpha because
// the canvas doesn't store premultiplied colour: a half-transparent red over an empty pixel keeps
// its full red and only its alpha is half.
void over(Canvas& c, int x, int y, Color s) {
    if (s.a == 0 || x < 0 || y < 0 || x >= c.width() || y >= c.height()) return;
    Color d = c.pixel(x, y);
    double sa = s.a / 255.0, da = d.a / 255.0, oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto ch = [&](std::uint8_t sc, std::uint8_t dc) {
        return static_cast<std::uint8_t>(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
    };
    c.setPixel(x, y, {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), static_cast<std::uint8_t>(std::lround(oa * 255))});
}

} // namespace

// Without `clear` the earlier picture stays and is painted over. The view isn't reset here, so the
// last setView still holds.
void CanvasRenderer::beginFrame(int color, bool clear) {
    inGui_ = false;
    if (clear) target_.clear(colorOf(color, 1));
}

void CanvasRenderer::setView(double xview, double yview, double wview, double hview, int, int, int wport, int hport) {
    xview_ = xview, yview_ = yview;
    // A 320 wide view shown in a 640 wide port gives a scale of 2. An empty view falls back to 1
    // instead of dividing by zero. The port's position is ignored: the view's corner lands at the
    // target's top left.
    kx_ = wview > 0 ? wport / wview : 1;
    ky_ = hview > 0 ? hport / hview : 1;
}

const Canvas* CanvasRenderer::frameOf(int sprite, int frame) {
    const eng::SpriteInfo* info = registry_ ? registry_->sprite(sprite) : nullptr;
    if (!info) return nullptr;
    int frames = std::max(1, info->frames);
    // Wraps in both directions, as % keeps the sign in C++: with 4 frames, -1 becomes 3 and 5
    // becomes 1. Wrapping before the key is made lets equal frames share one cache entry.
    frame = ((frame % frames) + frames) % frames;
    auto key = std::make_pair(sprite, frame);
    auto it = sprites_.find(key);
    // Map nodes don't move when others are inserted, so a pointer handed out earlier stays valid
    // as the cache grows.
    if (it == sprites_.end()) it = sprites_.emplace(key, paintFrame(*info, frame)).first;
    return &it->second;
}

const Canvas* CanvasRenderer::backgroundOf(int background) {
    const eng::BackgroundInfo* info = registry_ ? registry_->background(background) : nullptr;
    if (!info) return nullptr;
    auto it = backgrounds_.find(background);
    if (it == backgrounds_.end()) it = backgrounds_.emplace(background, paintBackground(*info)).first;
    return &it->second;
}

// Walks the target's pixels and looks up the picture's pixel under each one, not the other way
// round, so an enlarged or turned picture has no holes.
void CanvasRenderer::drawMapped(const Canvas& pic, double ox, double oy, double exx, double exy, double eyx,
                                double eyy, int blend, double alpha) {
    if (inGui_ || pic.width() == 0 || pic.height() == 0) return;
    // To the target's pixels.
    auto px = [&](double rx) { return (rx - xview_) * kx_; };
    auto py = [&](double ry) { return (ry - yview_) * ky_; };
    double ax = px(ox), ay = py(oy);
    double uxx = exx * kx_, uxy = exy * ky_, vyx = eyx * kx_, vyy = eyy * ky_;
    // The signed area one picture pixel covers on the target. Mirroring makes it negative, which
    // the inverse below handles; near zero the picture is flat and has no inverse.
    double det = uxx * vyy - vyx * uxy;
    if (std::fabs(det) < 1e-9) return;
    const double W = pic.width(), H = pic.height();
    // The four mapped corners give a bounding box that holds the picture at any turn. Clipped to
    // the target, it leaves the loops empty for a picture wholly outside.
    double cx[4] = {ax, ax + uxx * W, ax + vyx * H, ax + uxx * W + vyx * H};
    double cy[4] = {ay, ay + uxy * W, ay + vyy * H, ay + uxy * W + vyy * H};
    int x0 = std::max(0, static_cast<int>(std::floor(*std::min_element(cx, cx + 4))));
    int x1 = std::min(target_.width() - 1, static_cast<int>(std::ceil(*std::max_element(cx, cx + 4))));
    int y0 = std::max(0, static_cast<int>(std::floor(*std::min_element(cy, cy + 4))));
    int y1 = std::min(target_.height() - 1, static_cast<int>(std::ceil(*std::max_element(cy, cy + 4))));
    Color tint = colorOf(blend, alpha);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // The picture's pixel under this pixel's centre (nearest).
            double dx = x + 0.5 - ax, dy = y + 0.5 - ay;
            // The inverse of the 2x2 matrix. At scale 2 the determinant is 4, so dx = 3.5 gives u
            // = 3.5 * 2 / 4 = 1.75, which is column 1.
            double u = (dx * vyy - dy * vyx) / det, v = (uxx * dy - uxy * dx) / det;
            // Tested before the casts, since truncation would turn -0.4 into 0 and smear the first
            // row or column outwards.
            if (u < 0 || v < 0 || u >= W || v >= H) continue;
            Color s = pic.pixel(static_cast<int>(u), static_cast<int>(v));
            if (s.a == 0) continue;
            s.r = static_cast<std::uint8_t>(s.r * tint.r / 255);
            s.g = static_cast<std::uint8_t>(s.g * tint.g / 255);
            s.b = static_cast<std::uint8_t>(s.b * tint.b / 255);
            s.a = static_cast<std::uint8_t>(s.a * tint.a / 255);
            over(target_, x, y, s);
        }
}

void CanvasRenderer::drawSprite(int sprite, int frame, double x, double y, double xscale, double yscale, double angle,
                                int blend, double alpha) {
    // Counted before the checks, so a call that ends up painting nothing counts too.
    ++calls;
    const Canvas* pic = frameOf(sprite, frame);
    const eng::SpriteInfo* info = registry_ ? registry_->sprite(sprite) : nullptr;
    if (!pic || !info) return;
    // A turn is counter-clockwise on the screen, as the game measures angles.
    double cs = std::cos(angle * std::numbers::pi / 180), sn = std::sin(angle * std::numbers::pi / 180);
    // The sine is negated for the x axis because y points down: at 90 degrees the picture's right
    // edge points up the screen and its bottom points right.
    double exx = xscale * cs, exy = -xscale * sn, eyx = yscale * sn, eyy = yscale * cs;
    double lx = -info->xorigin, ly = -info->yorigin;
    // Steps back from the origin along the turned and scaled axes, so the sprite's origin stays at
    // (x, y). With origin (8, 8), scale 2 and no turn, the top left is at (x - 16, y - 16).
    drawMapped(*pic, x + lx * exx + ly * eyx, y + lx * exy + ly * eyy, exx, exy, eyx, eyy, blend, alpha);
}

void CanvasRenderer::drawSpriteStretched(int sprite, int frame, double x, double y, double w, double h, int blend,
                                         double alpha) {
    ++calls;
    const Canvas* pic = frameOf(sprite, frame);
    const eng::SpriteInfo* info = registry_ ? registry_->sprite(sprite) : nullptr;
    if (!pic || !info || pic->width() == 0 || pic->height() == 0) return;
    // w and h are final sizes in room units, so the origin's offset has to be scaled with them.
    double sx = w / pic->width(), sy = h / pic->height();
    drawMapped(*pic, x - info->xorigin * sx, y - info->yorigin * sy, sx, 0, 0, sy, blend, alpha);
}

void CanvasRenderer::drawBackground(const eng::BackgroundLayer& layer, double roomWidth, double roomHeight) {
    ++calls;
    const Canvas* bg = backgroundOf(layer.background);
    if (!bg || inGui_ || bg->width() == 0 || bg->height() == 0) return;
    if (layer.stretch) {
        // A stretched layer fills the room from (0, 0); its own position and scale play no part.
        drawMapped(*bg, 0, 0, roomWidth / bg->width(), 0, 0, roomHeight / bg->height(), layer.blend, layer.alpha);
        return;
    }
    double tw = bg->width() * layer.xscale, th = bg->height() * layer.yscale;
    // Keeps zero out of the divisions below and skips tiles too small to show.
    if (std::fabs(tw) < 1 || std::fabs(th) < 1) return;
    double left = xview_, top = yview_, right = left + target_.width() / kx_, bottom = top + target_.height() / ky_;
    // An axis that isn't tiled keeps index 0, a single copy at the layer's position.
    long i0 = 0, i1 = 0, j0 = 0, j1 = 0;
    // Only copies touching the visible span are drawn: with 64 wide tiles from x = 0, a span of
    // 100 to 420 needs tiles 1 to 6. Floor matters left of the layer's start, where -10 / 64 must
    // give tile -1, not 0.
    if (layer.htiled) i0 = static_cast<long>(std::floor((left - layer.x) / tw)), i1 = static_cast<long>(std::floor((right - layer.x) / tw));
    if (layer.vtiled) j0 = static_cast<long>(std::floor((top - layer.y) / th)), j1 = static_cast<long>(std::floor((bottom - layer.y) / th));
    // Too many copies drop the whole layer, not just the excess.
    if ((i1 - i0 + 1) * (j1 - j0 + 1) > 20000) return;
    for (long j = j0; j <= j1; ++j)
        for (long i = i0; i <= i1; ++i)
            drawMapped(*bg, layer.x + i * tw, layer.y + j * th, layer.xscale, 0, 0, layer.yscale, layer.blend,
                       layer.alpha);
}

void CanvasRenderer::drawRectangle(double x1, double y1, double x2, double y2, int color, double alpha, bool outline) {
    ++calls;
    if (inGui_) return;
    double l = (std::min(x1, x2) - xview_) * kx_, t = (std::min(y1, y2) - yview_) * ky_;
    // The far corner is inclusive, hence the + 1: x1 = x2 = 10 is still one room unit wide.
    double r = (std::max(x1, x2) + 1 - xview_) * kx_, b = (std::max(y1, y2) + 1 - yview_) * ky_;
    Color c = colorOf(color, alpha);
    if (!outline) {
        target_.rect(l, t, r - l, b - t, c);
        return;
    }
    // The edges are one target pixel thick at any zoom.
    target_.rect(l, t, r - l, 1, c), target_.rect(l, b - 1, r - l, 1, c);
    target_.rect(l, t, 1, b - t, c), target_.rect(r - 1, t, 1, b - t, c);
}

void CanvasRenderer::drawLine(double x1, double y1, double x2, double y2, double width, int color, double alpha) {
    ++calls;
    if (inGui_) return;
    // At least one pixel wide, so thin lines survive a zoomed-out view.
    target_.line((x1 - xview_) * kx_, (y1 - yview_) * ky_, (x2 - xview_) * kx_, (y2 - yview_) * ky_,
                 std::max(1.0, width * kx_), colorOf(color, alpha));
}

void CanvasRenderer::drawCircle(double x, double y, double r, int color, double alpha, bool outline) {
    ++calls;
    if (inGui_) return;
    // The radius follows the horizontal scale alone, so the circle stays round even when the two
    // scales differ.
    double cx = (x - xview_) * kx_, cy = (y - yview_) * ky_, rr = r * kx_;
    if (!outline) {
        target_.circle(cx, cy, rr, colorOf(color, alpha));
        return;
    }
    std::vector<Point> ring;
    // Steps of 7.5 degrees; k = 48 repeats the first point to close the ring. One path holds the
    // whole ring, so overlapping joints don't show when it is translucent.
    for (int k = 0; k <= 48; ++k)
        ring.push_back({cx + rr * std::cos(k * std::numbers::pi / 24), cy + rr * std::sin(k * std::numbers::pi / 24)});
    target_.fill(Path().polyline(ring, 1), colorOf(color, alpha));
}

} // namespace art
