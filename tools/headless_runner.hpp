#pragma once
// The headless runner's command line:
//   tarnivo-headless [--frames N] [--data DIR] [--input FILE] [--system KIND] [--room NAME] [--seed N]
//                    [--forward] [--display WxH]
//   tarnivo-headless --room NAME --map FILE.png [--input FILE] [--frames N]
//       draws the whole room at its first frame into one picture; with --input, the hero's path over that run
//   tarnivo-headless --find ROOM [--out FILE.input] [--frames N]
//       searches the jump frames that win the room (the level finder) and writes them as a replay
// --room starts in that room after the start-up's work, in reverse play as the level grid leaves it, except the
// story rooms that are only played forwards; --forward starts any room in forward play (the prologue's level as
// the story opens). It runs N frames (frame 0, the start, included) and prints
//   frame F room NAME (NUMBER)        each time a room starts (F: the frame its instances were created in)
//   frame F failure CODE              each time-paradox failure
//   frame F exit NAME                 each level exit
//   frame F message TEXT              each message box the game shows
//   summary frames N room NAME (NUMBER) instances K fps X
// Without --data it runs on a fresh temporary data folder, removed afterwards.
#include <iosfwd>

int runHeadless(int argc, char** argv);
int runHeadless(int argc, char** argv, std::ostream& out, std::ostream& err);
