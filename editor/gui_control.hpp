#pragma once
// What every control of the editor's GUI shares: it keeps its place and size on screen while the camera pans
// and zooms (its position is the view's corner plus the view's size divided by constants of its own, its scale
// the view's size divided by a base size), it takes the HUD's visibility, and it has a tooltip that shows once
// the mouse has rested on it for `hoverThreshold` steps.
#include <string>

#include "state/game_object.hpp"

struct EditorControl : GameObject {
    using GameObject::GameObject;

    double hoverValue = 0;  // consecutive steps with the mouse on the control
    double hoverAlpha = 0;  // the hover glow, 0 to 0.35
    std::string myTip;      // title, blank line, body; "#" breaks a line
    std::string myTipGray;  // the greyed-out reason, shown straight after the tip
    double tooltipBoundX = 0, tooltipBoundY = 0; // how far the tooltip is pushed left and up to stay in view

    // Stands at view corner + view size / (xDiv, yDiv) and scales to view size / (baseW, baseH).
    void placeOnView(double xDiv, double yDiv, double baseW, double baseH);
    void scaleOnView(double baseW, double baseH);
    // Copies the HUD's visible flag while a HUD exists.
    void takeHudVisibility();
    bool tooltipShown() const;

    // The tooltip services: the hover counter and glow (outside the panels, or the settings panel's form), the
    // tooltip's placement, and its drawing (plain: myTip; extended: myTip followed by myTipGray).
    void scrHoverTooltip();
    void scrHoverTooltipSettings();
    void scrTooltipBounds();
    void scrDrawToolTip();
    void scrDrawToolTipExt();

  private:
    void countHover(bool hovered);
    void drawTooltip(const std::string& text);
};

// scrDrawGrid: lines of the given cell size from the start edges up to (not on) the stop edges, in black.
void scrDrawGrid(eng::World& w, double cellW, double cellH, double x0, double y0, double x1, double y1, double alpha);
