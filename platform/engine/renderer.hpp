#pragma once
// What the world asks of a backend to draw a frame. The desktop backend draws with SDL; the null renderer
// draws nothing but answers text measurements the same way every time, so that headless runs (where every
// draw event still runs, because some hold logic) behave exactly like the game.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Registry;
struct BackgroundLayer;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    int font = -1;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    int color = 0xFFFFFF;
    double alpha = 1;
    double xscale = 1, yscale = 1, angle = 0;
    double separation = -1; // line distance in pixels; -1 for the font's own
    double wrapWidth = -1;  // -1 for no wrapping
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void setRegistry(const Registry* registry) { registry_ = registry; }
    // False for a renderer that throws every picture away (the headless one): the world then leaves out the
    // drawing that changes nothing else (instances that draw only their sprite, draw events that only draw).
    virtual bool keepsPictures() const { return true; }

    // A frame: cleared to a colour when `clear`; then room drawing through the view, then the layer over the
    // screen, of the given size, drawn from (0, 0) at the top left of the port.
    virtual void beginFrame(int /*color*/, bool /*clear*/) {}
    virtual void setView(double /*xview*/, double /*yview*/, double /*wview*/, double /*hview*/, int /*xport*/,
                         int /*yport*/, int /*wport*/, int /*hport*/) {}
    virtual void beginGui(double /*width*/, double /*height*/) {}
    virtual void endFrame() {}

    // Makes a sprite number (already in the registry, one frame) draw a picture read from a PNG file: a picture
    // the game did not paint, such as a published level's preview. False when it cannot be read, or when this
    // renderer draws nothing.
    virtual bool loadPicture(int /*sprite*/, const std::filesystem::path& /*file*/) { return false; }

    virtual void drawSprite(int /*sprite*/, int /*frame*/, double /*x*/, double /*y*/, double /*xscale*/,
                            double /*yscale*/, double /*angle*/, int /*blend*/, double /*alpha*/) {
        ++calls;
    }
    virtual void drawSpriteStretched(int /*sprite*/, int /*frame*/, double /*x*/, double /*y*/, double /*w*/,
                                     double /*h*/, int /*blend*/, double /*alpha*/) {
        ++calls;
    }
    virtual void drawBackground(const BackgroundLayer& /*layer*/, double /*roomWidth*/, double /*roomHeight*/) {
        ++calls;
    }
    virtual void drawRectangle(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, int /*color*/,
                               double /*alpha*/, bool /*outline*/) {
        ++calls;
    }
    virtual void drawLine(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, double /*width*/,
                          int /*color*/, double /*alpha*/) {
        ++calls;
    }
    virtual void drawCircle(double /*x*/, double /*y*/, double /*r*/, int /*color*/, double /*alpha*/,
                            bool /*outline*/) {
        ++calls;
    }
    // One block of text, already split into lines by layoutText; (x, y) is its anchor by the alignment.
    virtual void drawText(double /*x*/, double /*y*/, const std::vector<std::string>& /*lines*/,
                          const TextStyle& /*style*/) {
        ++calls;
        ++textCalls;
    }

    // The drawing calls that follow belong to this instance, until the next call (0: to none). The draw phase
    // calls it before each instance draws (its draw and its drawing over the screen); the desktop backend
    // matches an instance's drawing across two frames by it, to draw the moments between them.
    virtual void setCurrentInstance(std::int64_t /*instance*/) {}

    // ---- the window: the desktop backend acts on these; headless keeps what the game set, to read it back ----
    virtual void setWindowCaption(std::string_view /*caption*/) {}
    virtual void setFullScreen(bool on) { fullScreen_ = on; }
    virtual bool fullScreen() const { return fullScreen_; }
    // The system's own mouse pointer (the game draws its own on the desktop systems).
    virtual void setPointerVisible(bool visible) { pointerVisible_ = visible; }
    virtual bool pointerVisible() const { return pointerVisible_; }

    // Width of one line of text in a font, and the height of a line, in unscaled pixels.
    virtual double lineWidth(int font, std::string_view line) const;
    virtual double lineHeight(int font) const;

    long calls = 0;     // draw calls so far, for tests and benchmarks
    long textCalls = 0;

protected:
    const Registry* registry_ = nullptr;
    bool fullScreen_ = false;
    bool pointerVisible_ = true;
};

// The renderer of a world that is given none: it draws nothing and keeps no pictures.
class NullRenderer final : public Renderer {
  public:
    bool keepsPictures() const override { return false; }
};

// Splits a text into lines: "#" breaks a line ("\#" is a plain "#"), and lines wider than wrapWidth are
// wrapped at spaces (a word wider than the width stands on a line of its own).
std::vector<std::string> layoutText(const Renderer& r, int font, std::string_view text, double wrapWidth);

} // namespace eng
