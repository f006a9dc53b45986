#pragma once
// A renderer that paints the world's drawing calls onto one canvas with the game's own painted art, for
// pictures made without a window (the whole-room map of the level tools). Sprites are painted when first
// drawn and kept; text is left out (a map shows places, not words), and so is the layer over the screen.
#include <map>
#include <utility>

#include "platform/art/canvas.hpp"
#include "platform/engine/renderer.hpp"

namespace art {

class CanvasRenderer : public eng::Renderer {
public:
    explicit CanvasRenderer(Canvas& target) : target_(target) {}

    void beginFrame(int color, bool clear) override;
    void setView(double xview, double yview, double wview, double hview, int xport, int yport, int wport,
                 int hport) override;
    void beginGui(double, double) override { inGui_ = true; }
    void drawSprite(int sprite, int frame, double x, double y, double xscale, double yscale, double angle, int blend,
                    double alpha) override;
    void drawSpriteStretched(int sprite, int frame, double x, double y, double w, double h, int blend,
                             double alpha) override;
    void drawBackground(const eng::BackgroundLayer& layer, double roomWidth, double roomHeight) override;
    void drawRectangle(double x1, double y1, double x2, double y2, int color, double alpha, bool outline) override;
    void drawLine(double x1, double y1, double x2, double y2, double width, int color, double alpha) override;
    void drawCircle(double x, double y, double r, int color, double alpha, bool outline) override;
    void drawText(double, double, const std::vector<std::string>&, const eng::TextStyle&) override {}

private:
    const Canvas* frameOf(int sprite, int frame);
    const Canvas* backgroundOf(int background);
    // Draws a picture whose pixel (u, v) lands at origin + u * ex + v * ey (room coordinates), tinted.
    void drawMapped(const Canvas& picture, double ox, double oy, double exx, double exy, double eyx, double eyy,
                    int blend, double alpha);

    Canvas& target_;
    double xview_ = 0, yview_ = 0, kx_ = 1, ky_ = 1;
    bool inGui_ = false;
    std::map<std::pair<int, int>, Canvas> sprites_;
    std::map<int, Canvas> backgrounds_;
};

} // namespace art
