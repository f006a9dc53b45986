#pragma once
// Drawing calls for game code, with the drawing state the game sets before them (colour, alpha, font,
// alignment). They go to the world's renderer; headless, to a renderer that draws nothing.
#include <string_view>

#include "platform/engine/renderer.hpp"

namespace eng {

class Instance;
class Registry;

class Draw {
  public:
    Draw(Renderer& renderer, const Registry& registry)
        : r_(&renderer), registry_(registry), keepsPictures_(renderer.keepsPictures()) {}
    void setRenderer(Renderer& renderer) {
        r_ = &renderer;
        keepsPictures_ = renderer.keepsPictures();
    }
    Renderer& renderer() { return *r_; }

    // state
    void setColor(int color) { color_ = color; }
    int color() const { return color_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    double alpha() const { return alpha_; }
    void setFont(int font) { font_ = font; }
    int font() const { return font_; }
    void setHalign(HAlign a) { halign_ = a; }
    void setValign(VAlign a) { valign_ = a; }

    // sprites; frame is taken modulo the sprite's frame count
    void self(const Instance& inst); // the instance's own sprite, as it stands
    void sprite(int sprite, double frame, double x, double y);
    void spriteExt(int sprite, double frame, double x, double y, double xscale, double yscale, double angle, int blend,
                   double alpha);
    void spriteStretched(int sprite, double frame, double x, double y, double w, double h);
    void spriteStretchedExt(int sprite, double frame, double x, double y, double w, double h, int blend, double alpha);
    // One untiled copy of a background picture with its corner at (x, y), scaled.
    void backgroundExt(int background, double x, double y, double xscale, double yscale, double alpha);

    // shapes, in the drawing colour and alpha
    void rectangle(double x1, double y1, double x2, double y2, bool outline);
    void rectangleColor(double x1, double y1, double x2, double y2, int color, bool outline);
    void line(double x1, double y1, double x2, double y2, double width = 1);
    void circle(double x, double y, double r, bool outline);

    // text: "#" breaks a line
    void text(double x, double y, std::string_view s);
    void textExt(double x, double y, std::string_view s, double sep, double wrapWidth);
    void textTransformed(double x, double y, std::string_view s, double xscale, double yscale, double angle);
    void textExtTransformed(double x, double y, std::string_view s, double sep, double wrapWidth, double xscale,
                            double yscale, double angle);
    void textColor(double x, double y, std::string_view s, int color, double alpha);
    double textWidth(std::string_view s) const { return textWidthExt(s, -1, -1); }
    double textHeight(std::string_view s) const { return textHeightExt(s, -1, -1); }
    double textWidthExt(std::string_view s, double sep, double wrapWidth) const;
    double textHeightExt(std::string_view s, double sep, double wrapWidth) const;

  private:
    int frameIndex(int sprite, double frame) const;
    void emitText(double x, double y, std::string_view s, TextStyle style);

    Renderer* r_;
    const Registry& registry_;
    bool keepsPictures_; // else the renderer is told of each drawing, with no frame worked out for it
    int color_ = 0xFFFFFF;
    double alpha_ = 1;
    int font_ = -1;
    HAlign halign_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
};

} // namespace eng
