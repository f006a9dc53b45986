#pragma once
// Skipping the intros with a gamepad. The skip buttons act when pressed in this frame (face buttons 1 to 4, Start,
// Select, both shoulder buttons, both triggers, both stick clicks), a d-pad direction while it is held.
#include "platform/engine/input.hpp"
#include "state/game_object.hpp"

// How many skip buttons act in this frame on the pad in `slot`; 0 when that pad is not connected.
int introSkipButtonsActing(const eng::Input& input, int slot);

// scrGamePadSkipIntro: run each frame by the gamepad poller in the two intro rooms. Each skip button that acts on
// the pad global.gamepadID skips the logo intro as a key press would (once for each such button); without a logo
// head in the room it does nothing. The second intro polls the pad itself.
void scrGamePadSkipIntro(GameObject& self);
