#pragma once
// The size of view 0, chosen once at start-up from the system and the display (see views.hpp).

struct ViewState {
    double VIEW_WIDTH = 1024;
    double VIEW_HEIGHT = 768;
    double viewWidth = 1024; // copies, with which dialogs and pop-ups are placed in the view
    double viewHeight = 768;
};
