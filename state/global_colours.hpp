#pragma once
// Colours, each one number with red in its lowest byte, green in the next and blue in the third.

constexpr int makeColour(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

struct ColourState {
    int guiTextColor = makeColour(255, 255, 255); // dialog texts and the achievement toast
    int btnColorLocked = makeColour(125, 125, 125);
    int btnColorNone = makeColour(225, 225, 225); // a level without a medal
    int btnColorBronze = makeColour(164, 132, 60);
    int btnColorSilver = makeColour(205, 240, 235);
    int btnColorGold = makeColour(255, 230, 60);
    int keyColorOutline = makeColour(248, 60, 32); // shortcut letters on the result buttons (game start)
    int hoverColBorder = makeColour(246, 63, 32);  // tooltip border and text
    int hoverColFill = makeColour(255, 245, 104);  // tooltip fill
    // The list panels' rows (set again by the leaderboard and the custom-level browser).
    int rowCol1 = makeColour(225, 92, 85);   // odd rows
    int rowCol2 = makeColour(238, 238, 238); // even rows
    int selectedCol = makeColour(255, 245, 104);
    int selectedBorderCol = makeColour(136, 0, 0);
};
