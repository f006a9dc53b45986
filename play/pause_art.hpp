#pragma once
// Registers the painters of the pause menu's pictures and of the forward hero's walk.
void registerPauseArt();
