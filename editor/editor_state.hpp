#pragma once
// What every editor control asks before it takes a press: the blocking panels, the GUI under the mouse, the snap
// to the grid, and the scripts that other families call in the editor rooms.
#include "platform/engine/world.hpp"

struct Global;

namespace editor {

// The exit question, the level settings panel (the help window is a kind of it) or the save dialog is open.
bool blockingOverlayOpen(const eng::World& w);
// Where the HUD's backdrop starts, in room pixels.
double hudTop(const eng::ViewInfo& v);
// The mouse lies on a tab, a toolbar button, a pager arrow, a palette item, the layer panel's up and down
// buttons or the HUD's backdrop: a press there is meant for the GUI and never reaches the level.
bool mouseOverGui(const eng::World& w);
bool mouseOverLayerArrows(const eng::World& w);
// The nearest multiple of the step; a step of 0 leaves the value as it is.
double snapTo(double v, double step);
// Where a view of this size stands after the pan, the left (top) edge kept within the room where it fits.
double clampView(double v, double viewSize, double roomSize);

} // namespace editor

// Removes the calling real object in an editor room while no playtest runs (the play objects that come without
// a dummy of their own call it as the last act of their step).
void scrLE_ForceRemoveInstance(eng::Instance& self);
// Deletes a placed dummy (or a real sign) under a right press, when editing allows it.
void scrLE_RemoveDummy(eng::Instance& self);
// Erases a platform piece under the held right button while the erase sweep is on.
void scrLE_RemoveDummyPlatform(eng::Instance& self);
// Ends a running playtest: the objects that only a playtest makes go, every sound stops, and the toolbar comes
// back (the dummies bring themselves back by their swap poll).
void scrPlayTestStop(eng::World& w);
