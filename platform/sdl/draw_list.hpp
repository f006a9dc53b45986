#pragma once
// The drawing of one logic frame, recorded rather than drawn at once, so that the window can show the
// moments between two logic frames: the game runs at 45 frames a second, the screen refreshes at 60 or more,
// and the hero runs by himself with the view scrolling after him, where showing each logic frame for one or
// two refreshes would judder. Each call is recorded with the instance that made it (and its place among that
// instance's calls), the view and the layers with the frame; at presentation a call's positions are taken
// between its place in the frame before and its place now. A call with no partner in the frame before, or one
// that moved further than any motion of the game (a jump, a room restart), is drawn where it is now. Nothing
// of this reaches the game's logic: it only changes where things are drawn.
//
// Plain C++ (no SDL), so the matching can be tested on its own.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/registry.hpp"
#include "platform/engine/renderer.hpp"

namespace desktop {

enum class CmdKind : std::uint8_t { Sprite, SpriteStretched, Rect, Line, Circle, Text, Background };

struct DrawCmd {
    CmdKind kind = CmdKind::Sprite;
    bool gui = false;     // drawn over the screen rather than through the view
    bool outline = false; // rectangles and circles
    std::int64_t instance = 0;
    std::int32_t ordinal = 0; // its place among its instance's calls in this layer
    int sprite = -1, frame = 0;
    float x = 0, y = 0;   // a sprite's or a text's anchor, a rectangle's or a line's first corner, a circle's centre
    float x2 = 0, y2 = 0; // the second corner; a stretched sprite's size; a circle's radius in x2
    float xscale = 1, yscale = 1, angle = 0, width = 1;
    int color = 0xFFFFFF; // red in the lowest byte
    float alpha = 1;
    int extra = -1;       // the text's or the background layer's index in the frame
};

struct TextRecord {
    std::vector<std::string> lines;
    eng::TextStyle style;
};

struct FrameView {
    double xview = 0, yview = 0, wview = 1024, hview = 768;
    int xport = 0, yport = 0, wport = 1024, hport = 768;
    double guiWidth = 1024, guiHeight = 768;
    int clearColor = 0;
    bool clear = true;
};

struct RecordedFrame {
    FrameView view;
    std::vector<DrawCmd> cmds;
    std::vector<TextRecord> texts;
    std::vector<eng::BackgroundLayer> layers;
    void reset();
};

class DrawList {
public:
    // Motion above this many pixels in one logic frame is a jump, drawn without moving through the path.
    static constexpr double kSnapDistance = 96;
    static constexpr double kViewSnapDistance = 160;

    // ---- recording, called by the renderer during the world's draw phase ----
    void begin(int clearColor, bool clear);
    void setView(double xview, double yview, double wview, double hview, int xport, int yport, int wport, int hport);
    void beginGui(double width, double height);
    void setInstance(std::int64_t id);
    DrawCmd& add(CmdKind kind);
    int addText(std::vector<std::string> lines, const eng::TextStyle& style);
    int addLayer(const eng::BackgroundLayer& layer);
    // Finishes the frame being recorded: it becomes the newest, and the one before it is kept to draw from.
    void end();
    // The next frame starts afresh (a new room): it is not drawn from the one before.
    void breakContinuity() { continuity_ = false; }

    // ---- presentation ----
    // The newest frame with its positions and view taken `alpha` of the way from the frame before (alpha 1:
    // the newest frame as it is). The result lives until the next call.
    const RecordedFrame& at(double alpha);
    const RecordedFrame& newest() const { return current_; }
    bool hasFrame() const { return frames_ > 0; }
    // How many of the last interpolation's calls found their partner in the frame before.
    int matched() const { return matched_; }

private:
    RecordedFrame building_, current_, previous_, shown_;
    bool gui_ = false;
    std::int64_t instance_ = 0;
    std::int32_t ordinal_ = 0;
    std::int32_t looseOrdinal_[2] = {0, 0}; // calls made outside any instance, per layer
    bool continuity_ = true;
    bool previousUsable_ = false;
    long frames_ = 0;
    int matched_ = 0;
};

} // namespace desktop
