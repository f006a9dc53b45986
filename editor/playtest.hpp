#pragma once
// The playtest: the edited level played in the editor room itself. The GUI goes, the level's music plays, the
// hero comes in at the player-start marker in its start form, the dummies turn into what they stand for and the
// weather falls; the level as it stood is kept in the temp save, from which a failure rebuilds the room. The
// play button (or the space bar) starts and stops it; the marker's alarms write the temp save (2), bring the
// hero in and out (0), make the weather (4) and rebuild the room after a failure (1).
#include "platform/engine/world.hpp"

struct Global;

namespace playtest {

// The play key and the play button act: nothing held, an empty brush, and no failure popup, info dialog, exit
// question, settings panel or save dialog.
bool mayToggle(const eng::World& w, const Global& global);
// Starts a test when none runs, stops the running one otherwise.
void toggle(eng::World& w);
void start(eng::World& w);

} // namespace playtest
