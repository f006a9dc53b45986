#pragma once
// The scrolling list panels (the speedrun leaderboard, the custom-level browser): the height of a line of their
// text, a row's striped or selected fill, and the round scroll and close buttons they share in look.
#include <string>

#include "platform/art/canvas.hpp"
#include "platform/engine/registry.hpp"
#include "platform/engine/world.hpp"

// The height of a text in the lists' font, fntDefault; an empty text counts as one line.
double listTextHeight(eng::World& w, const std::string& text);

// A row's fill from (x, y), `h` high: the selected row in `colour` inside a one-pixel `border` line along its top
// and bottom edges, any other in `colour` alone.
void drawListRow(eng::Draw& d, double x, double y, double width, double h, bool selected, int colour, int border);

enum class ListButtonMark { Up, Down, Close };
// A round button of the lists, centred on the sprite's origin, with its white mark.
void paintListButton(art::Canvas& c, const eng::SpriteInfo& s, ListButtonMark mark);
