#pragma once
// The headless runner's command line:
//   tarnivo-headless [--frames N] [--data DIR] [--input FILE] [--system KIND] [--room NAME] [--seed N]
//                    [--forward] [--display WxH] [--trace N]
//   tarnivo-headless --room NAME --map FILE.png [--input FILE] [--frames N]
//       draws the whole room at its first frame into one picture; with --input, the hero's path over that run
//   tarnivo-headless --find ROOM [--out FILE.input] [--frames N] [--input FILE]
//       searches the jump frames that win the room (the level finder) and writes them as a replay; the taps
//       of Up in --input are tried first (a winning replay is only re-centred), its other events are kept in
//       every run besides the jumps (closing a tip, ...)
// --room starts in that room after the start-up's work, in reverse play as the level grid leaves it, except the
// story rooms that are only played forwards; --forward starts any room in forward play (the prologue's level as
// the story opens). It runs N frames (frame 0, the start, included) and prints
//   frame F room NAME (NUMBER)        each time a room starts (F: the frame its instances were created in)
//   frame F failure CODE              each time-paradox failure
//   frame F exit NAME                 each level exit
//   frame F message TEXT              each message box the game shows
//   frame F hero OBJECT x X y Y vspeed V   with --trace N, every N frames (or "hero none")
//   summary frames N room NAME (NUMBER) instances K fps X
// Without --data it runs on a fresh temporary data folder, removed afterwards.
#include <iosfwd>

int runHeadless(int argc, char** argv);
int runHeadless(int argc, char** argv, std::ostream& out, std::ostream& err);
