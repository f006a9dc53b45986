#pragma once
// The card the window shows while the game gets ready at start-up (on a first start the art is painted and the
// music rendered, which takes a few seconds): the game's name and a line saying that it is getting ready.
namespace desktop {

class GameWindow;

void presentGettingReady(GameWindow& window);

} // namespace desktop
