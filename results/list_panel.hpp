#pragma once
// The scrolling list panels (the speedrun leaderboard, the custom-level browser): the height of a line of their
// text, a row's striped or selected fill, and the round scroll and close buttons they share in look.
#include <string>

#include "platform/art/canvas.hpp"
#include "platform/engine/registry.hpp"
#include "platform/engine/world.hpp"

// The height of a text in the lists' font, fntDefault; an empty text counts as one line.
double listTextHeight(eng::World& w, const std::string& text);

// A new row of a list: it keeps its start y (homeY), stands at that plus the list's scroll offset, and its hit
// area is `width` wide and one line high until its text sets its height.
void startListRow(eng::Instance& row, double& homeY, double scrollY, double width);

// Whether a row whose top is at y lies in the list's window, from `top` down `height` pixels, both edges included.
bool inListWindow(double y, double top, double height);

// A row's fill from (x, y), `h` high: the selected row in `colour` inside a one-pixel `border` line along its top
// and bottom edges, any other in `colour` alone.
void drawListRow(eng::Draw& d, double x, double y, double width, double h, bool selected, int colour, int border);

// A caption in the lists' letters: light, with a dark outline, centred on (cx, cy).
// Shrunk to `maxWidth` when wider (0: never).
void paintListCaption(art::Canvas& c, const std::string& text, double cx, double cy, double height,
                      double maxWidth = 0);

enum class ListButtonMark { Up, Down, Close };
// A round button of the lists, in the middle of its picture, with its white mark.
void paintListButton(art::Canvas& c, const eng::SpriteInfo& s, ListButtonMark mark);
