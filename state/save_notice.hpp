#pragma once
// The one way a write of the save file reports its failure to the player: the first failed write of a run shows
// "progress cannot be saved" in a message box, every later one stays quiet. Every object that writes the file
// hands its result here, so that no failure is dropped and none is told twice.
#include "state/game.hpp"
#include "state/save_file.hpp"

void tellSaveProblem(Game& game, const SaveReport& report);
