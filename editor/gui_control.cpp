/*
 * Keeps the editor's controls fixed on screen, times how long the mouse rests on them and draws
 * their tooltips. The hover services feed one counter, which tooltipShown compares with the
 * threshold. scrTooltipBounds leaves the push in tooltipBoundX and tooltipBoundY for drawTooltip
 * to subtract, so it has to run before the drawing, and after the control's scale is set.
 */
#include "editor/gui_control.hpp"

#include "editor/editor_state.hpp"

#include <algorithm>

namespace {

constexpr double kGlowStep = 0.035;
// Starting from 0, the ninth step reaches 0.315, still below the limit, and the tenth ends at
// 0.35.
constexpr double kGlowTop = 0.32; // the glow rises while below this, so it stops at 0.35

} // namespace

// With xview 200, wview 800 and xDiv 4, x becomes 400. The result holds for the current view only,
// so a pan or zoom calls for another placement.
void EditorControl::placeOnView(double xDiv, double yDiv, double baseW, double baseH) {
    const eng::ViewInfo& v = world().views[0];
    x = v.xview + v.wview / xDiv;
    y = v.yview + v.hview / yDiv;
    scaleOnView(baseW, baseH);
}

void EditorControl::scaleOnView(double baseW, double baseH) {
    const eng::ViewInfo& v = world().views[0];
    image_xscale = v.wview / baseW;
    image_yscale = v.hview / baseH;
}

void EditorControl::takeHudVisibility() {
    // Without a HUD the control keeps the visibility it had.
    if (const eng::Instance* hud = world().first(objLE_HUD)) visible = hud->visible;
}

bool EditorControl::tooltipShown() const { return hoverValue >= global.hoverThreshold; }

void EditorControl::countHover(bool hovered) {
    if (hovered) {
        // The counter parks one above the threshold: with 30 it runs 29, 30, 31, 31, so the
        // tooltip stays up without the count growing.
        hoverValue = hoverValue < global.hoverThreshold ? hoverValue + 1 : global.hoverThreshold + 1;
        if (hoverAlpha < kGlowTop) hoverAlpha += kGlowStep;
    } else {
        // The count drops at once, which hides the tooltip, while the glow fades step by step.
        hoverValue = 0;
        if (hoverAlpha > 0) hoverAlpha = std::max(0.0, hoverAlpha - kGlowStep);
    }
}

void EditorControl::scrHoverTooltip() {
    const eng::World& w = world();
    // An open panel counts as the mouse leaving, so the wait starts over once it closes.
    countHover(bbox().contains(w.mouseX(), w.mouseY()) && !editor::blockingOverlayOpen(w));
}

void EditorControl::scrHoverTooltipSettings() {
    const eng::World& w = world();
    const bool on = bbox().contains(w.mouseX(), w.mouseY());
    // Controls on the settings panel need that panel open, so blockingOverlayOpen can't be used
    // here; the other two panels still block.
    countHover(on && w.exists(objLE_S_Bg) && !w.exists(objScreenWarningEraseData) && !w.exists(objLE_Save_Bg));
}

void EditorControl::scrTooltipBounds() {
    eng::World& w = world();
    const std::string text = myTip + myTipGray;
    // The font comes first because the measured size depends on it.
    w.draw.setFont(fntDefault);
    const double tw = w.draw.textWidth(text), th = w.draw.textHeight(text);
    const eng::ViewInfo& v = w.views[0];
    // How far the tooltip would pass the view's right edge. At scale and divFactor 1, a border of
    // 10 and a text 200 wide need 210; with the mouse 150 from the edge the push is 60, and with
    // 300 it is negative and becomes 0.
    const double over = (global.hoverOffsetBorder * image_xscale + tw * image_xscale) / global.divFactor -
                        (v.xview + v.wview - w.mouseX());
    const double overY = (global.hoverOffsetBorder * image_yscale + th * image_yscale) / global.divFactor -
                         (v.yview + v.hview - w.mouseY());
    tooltipBoundX = over > 0 ? over : 0;
    tooltipBoundY = overY > 0 ? overY : 0;
}

void EditorControl::drawTooltip(const std::string& text) {
    eng::World& w = world();
    depth = -100002; // in front of the rest of the GUI while the tooltip shows
    const double kx = image_xscale / global.divFactor, ky = image_yscale / global.divFactor;
    w.draw.setFont(fntDefault);
    const double tw = w.draw.textWidth(text), th = w.draw.textHeight(text);
    const double mx = w.mouseX() - tooltipBoundX, my = w.mouseY() - tooltipBoundY;
    const double b = global.hoverOffsetBorder, f = global.hoverOffsetFill;
    // Both vertical margins use the horizontal scale, as the boxes always have.
    w.draw.rectangleColor(mx - b * kx, my - b * kx, mx + b * kx + tw * kx, my + b * kx + th * ky, global.hoverColBorder,
                          false);
    // Painted over the border box, so a rim of (b - f) * kx stays visible where f is the smaller
    // offset.
    w.draw.rectangleColor(mx - f * kx, my - f * kx, mx + f * kx + tw * kx, my + f * kx + th * ky, global.hoverColFill,
                          false);
    w.draw.setColor(global.hoverColBorder);
    w.draw.setAlpha(1);
    w.draw.textTransformed(mx, my, text, kx, ky, image_angle);
    // White again, so that later drawing isn't tinted with the border colour.
    w.draw.setColor(0xFFFFFF);
    if (eng::Instance* cursor = w.first(objCursor)) cursor->visible = false; // its next step shows it again
}

void EditorControl::scrDrawToolTip() {
    if (world().exists(objScreenWarningEraseData)) return;
    drawTooltip(myTip);
}

void EditorControl::scrDrawToolTipExt() {
    if (world().exists(objScreenWarningEraseData) || world().exists(objLE_Save_Bg)) return;
    drawTooltip(myTip + myTipGray);
}

// Both cell sizes must be above 0, or the loops would never reach their stop edge. From 0 to 96
// with cells of 32, lines fall at 0, 32 and 64.
void scrDrawGrid(eng::World& w, double cellW, double cellH, double x0, double y0, double x1, double y1, double alpha) {
    w.draw.setAlpha(alpha);
    w.draw.setColor(0);
    for (double y = y0; y < y1; y += cellH) w.draw.line(x0, y, x1, y);
    for (double x = x0; x < x1; x += cellW) w.draw.line(x, y0, x, y1);
    // Colour and alpha belong to the shared draw state, so they go back to white and opaque for
    // whatever draws next.
    w.draw.setColor(0xFFFFFF);
    w.draw.setAlpha(1);
}
