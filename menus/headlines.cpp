#include "menus/headlines.hpp"

namespace {

constexpr double kTolerance = 1e-6;

// The small and odd displays of phones and tablets, where the title would crowd the buttons below it.
bool crowdedDisplay(const eng::SystemInfo& s) {
    const int w = s.displayWidth, h = s.displayHeight;
    return (w >= 1280 && h < 736) || (w > 1280 && h > 800 && s.kind != eng::SystemKind::IOS);
}

} // namespace

double scrAdjustHeadlines1(const eng::SystemInfo& s, double layoutY) {
    if (s.isDesktop()) return layoutY - 64;
    const int w = s.displayWidth, h = s.displayHeight;
    double y = layoutY;
    if (w > 1000) y = layoutY - 64;
    if (w < 1000) y = layoutY + 48;
    if (crowdedDisplay(s)) y = layoutY + 48;
    if (w == 1136 && h == 640) y = layoutY + 48;
    if (s.kind == eng::SystemKind::WindowsPhone && w >= 1280 && h >= 768) y = layoutY + 64;
    return y;
}

double headline1StartY(const eng::SystemInfo& s, double layoutY) {
    double y = -100;
    if (s.isDesktop()) return y; // the desktop title always drops in
    const int w = s.displayWidth, h = s.displayHeight;
    if (w < 1000 || crowdedDisplay(s)) y = layoutY + 128;
    if (s.kind == eng::SystemKind::WindowsPhone && w >= 1280 && h >= 768) y = layoutY + 128;
    if (s.kind == eng::SystemKind::Android && w >= 1920 && h >= 1100) y = layoutY + 64;
    if (w == 1136 && h == 640) y = layoutY + 144;
    return y;
}

void RockingHeadline::rock() {
    if (down == 0) {
        if (image_angle > -threshold + kTolerance)
            image_angle = image_angle - rotspeed;
        else if (alarm[0] <= 0)
            alarm[0] = static_cast<int>(waitdelay);
    }
    if (down == 1) {
        if (image_angle < threshold - kTolerance)
            image_angle = image_angle + rotspeed;
        else if (alarm[1] <= 0)
            alarm[1] = static_cast<int>(waitdelay);
    }
}

void ObjHeadline1::create() {
    layoutY = y;
    y = headline1StartY(world().system, layoutY);
}

// Drops 25 px a frame until it is no higher than 15 px below its place, then rocks from that same frame.
void ObjHeadline1::step() {
    if (wiggling == 0) {
        if (y < layoutY + 15 - kTolerance) {
            y = y + 25;
            return;
        }
        wiggling = 1;
    }
    rock();
}

void ObjHeadlineOptions::create() {
    y = scrAdjustHeadlines1(world().system, y);
    wiggling = 1;
}

void ObjHeadlineAchievements::create() { y = scrAdjustHeadlines1(world().system, y); }
