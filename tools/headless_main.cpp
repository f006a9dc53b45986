// tarnivo-headless: runs the game with no window, no sound device and scripted input, and prints what
// happens: one line each time a room starts, the game events tools watch, and a closing summary.
#include "tools/headless_runner.hpp"

int main(int argc, char** argv) { return runHeadless(argc, argv); }
