/*
 * Passes each drawing on to the current renderer at once, filling in the colour, alpha, font and
 * alignment that the call does not name. State set between two calls therefore affects only the
 * later one. Sprites get their frame from one shared helper, and every text goes through another
 * that lays it out into lines. A renderer that keeps no pictures is still told of each drawing,
 * but with frame 0 and no lines; measuring text lays it out or counts its lines either way.
 */
#include "platform/engine/draw.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/instance.hpp"
#include "platform/engine/real.hpp"
#include "platform/engine/registry.hpp"

namespace eng {

int Draw::frameIndex(int sprite, double frame) const {
    if (!keepsPictures_) return 0;
    const SpriteInfo* s = registry_.sprite(sprite);
    // An unknown sprite, or one with no frames, counts as having one, so the remainder below never
    // divides by zero.
    int n = s ? std::max(1, s->frames) : 1;
    int f = frameOf(frame) % n;
    // The remainder keeps the sign of the frame: with 4 frames, -1 stays -1 and becomes 3 here.
    return f < 0 ? f + n : f;
}

// Blend and alpha come from the instance, so the drawing colour and alpha have no effect here.
void Draw::self(const Instance& inst) {
    if (inst.sprite_index < 0) return;
    r_->drawSprite(inst.sprite_index, frameIndex(inst.sprite_index, inst.image_index), inst.x, inst.y,
                   inst.image_xscale, inst.image_yscale, inst.image_angle, inst.image_blend, inst.image_alpha);
}

// Drawn with the current alpha but with white as its blend: the drawing colour does not tint
// sprites.
void Draw::sprite(int spr, double frame, double x, double y) {
    if (spr < 0) return;
    r_->drawSprite(spr, frameIndex(spr, frame), x, y, 1, 1, 0, 0xFFFFFF, alpha_);
}

void Draw::spriteExt(int spr, double frame, double x, double y, double xs, double ys, double angle, int blend,
                     double alpha) {
    if (spr < 0) return;
    r_->drawSprite(spr, frameIndex(spr, frame), x, y, xs, ys, angle, blend, alpha);
}

void Draw::spriteStretched(int spr, double frame, double x, double y, double w, double h) {
    spriteStretchedExt(spr, frame, x, y, w, h, 0xFFFFFF, alpha_);
}

void Draw::spriteStretchedExt(int spr, double frame, double x, double y, double w, double h, int blend, double alpha) {
    if (spr < 0) return;
    r_->drawSpriteStretched(spr, frameIndex(spr, frame), x, y, w, h, blend, alpha);
}

void Draw::backgroundExt(int background, double x, double y, double xscale, double yscale, double alpha) {
    if (background < 0) return;
    BackgroundLayer layer;
    layer.visible = true;
    layer.background = background;
    layer.x = x, layer.y = y;
    layer.htiled = layer.vtiled = false;
    layer.xscale = xscale, layer.yscale = yscale;
    layer.alpha = alpha;
    // The two zeros stand where the frame passes the room's width and height for its own layers;
    // this layer is tiled in neither direction.
    r_->drawBackground(layer, 0, 0);
}

void Draw::rectangle(double x1, double y1, double x2, double y2, bool outline) {
    r_->drawRectangle(x1, y1, x2, y2, color_, alpha_, outline);
}

void Draw::rectangleColor(double x1, double y1, double x2, double y2, int color, bool outline) {
    r_->drawRectangle(x1, y1, x2, y2, color, alpha_, outline);
}

void Draw::line(double x1, double y1, double x2, double y2, double width) {
    r_->drawLine(x1, y1, x2, y2, width, color_, alpha_);
}

void Draw::circle(double x, double y, double radius, bool outline) {
    r_->drawCircle(x, y, radius, color_, alpha_, outline);
}

// `style` is a copy whose font and alignment are overwritten here, so callers set only colour,
// alpha, spacing, wrapping, scale and angle.
void Draw::emitText(double x, double y, std::string_view s, TextStyle style) {
    style.font = font_;
    style.halign = halign_;
    style.valign = valign_;
    // A renderer that throws the lines away is told of the text, but nothing is laid out for it.
    static const std::vector<std::string> kNotLaidOut;
    r_->drawText(x, y, keepsPictures_ ? layoutText(*r_, font_, s, style.wrapWidth) : kNotLaidOut, style);
}

void Draw::text(double x, double y, std::string_view s) {
    TextStyle st;
    st.color = color_;
    st.alpha = alpha_;
    emitText(x, y, s, st);
}

void Draw::textColor(double x, double y, std::string_view s, int color, double alpha) {
    TextStyle st;
    st.color = color;
    st.alpha = alpha;
    emitText(x, y, s, st);
}

void Draw::textExt(double x, double y, std::string_view s, double sep, double w) {
    textExtTransformed(x, y, s, sep, w, 1, 1, 0);
}

void Draw::textTransformed(double x, double y, std::string_view s, double xs, double ys, double angle) {
    // -1 for separation and wrap width asks for neither, as in the plain measuring calls.
    textExtTransformed(x, y, s, -1, -1, xs, ys, angle);
}

void Draw::textExtTransformed(double x, double y, std::string_view s, double sep, double w, double xs, double ys,
                              double angle) {
    TextStyle st;
    st.color = color_;
    st.alpha = alpha_;
    st.separation = sep;
    st.wrapWidth = w;
    st.xscale = xs;
    st.yscale = ys;
    st.angle = angle;
    emitText(x, y, s, st);
}

// Line spacing cannot change a width, so the separation is ignored. The result is unscaled, and 0
// if there are no lines.
double Draw::textWidthExt(std::string_view s, double /*sep*/, double w) const {
    double widest = 0;
    for (const std::string& line : layoutText(*r_, font_, s, w))
        widest = std::max(widest, r_->lineWidth(font_, line));
    return widest;
}

// The height is the line count times the separation, or times the font's line height when the
// separation is 0 or less: "a#b" with a separation of 20 gives 40. An empty text that is not
// wrapped still counts as one line.
double Draw::textHeightExt(std::string_view s, double sep, double w) const {
    // Unwrapped, the lines are counted without being made: one more than the breaks (a "\#" breaks none).
    std::size_t lines = 1;
    if (w > 0) {
        lines = layoutText(*r_, font_, s, w).size();
    } else {
        // This count has to break lines where layoutText does, or measured and drawn heights would
        // differ. Stepping over the "#" of a "\#" keeps it from being counted on the next turn.
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '#')
                ++i;
            else if (s[i] == '#' || s[i] == '\n')
                ++lines;
    }
    double lh = sep > 0 ? sep : r_->lineHeight(font_);
    return lh * static_cast<double>(lines);
}

} // namespace eng
