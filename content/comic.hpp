#pragma once
// objComic, the comic screen. In rooComicRevealPlan, the end of the story, it shows four panels one after
// another, one a minute's 60 frames apart from frame 15, in the order 4, 3, 2, 1, each fading in over 10
// frames; 8 frames after the last its end button comes. A click or Z before then skips to the end at once, with
// the button at once in full. In rooComicRescueZevorodu it shows no panels, only the end button at the same
// time. The end button (objBtnEndComic) leads on, pressed where its picture is drawn.
#include "state/game_object.hpp"

struct ObjComic : GameObject {
    static constexpr int object = objComic;
    using GameObject::GameObject;

    double state = 5; // panels still to come; panel k shows while state is below k + 1
    double ready = 0; // 1 once the comic is complete or skipped
    int state1 = sprNothing, state2 = sprNothing, state3 = sprNothing, state4 = sprNothing; // the panels
    double alpha1 = 0, alpha2 = 0, alpha3 = 0, alpha4 = 0;

    void create();
    void alarm0();            // the next panel
    void step();              // the end button's timer
    void alarm1();            // the end button
    void globalLeftPressed(); // skip
    void keyPressed(int key); // Z skips
    void drawGui();

  private:
    void skip();
    void placeUnderPicture(eng::Instance* button);
};

// Where the panels and the end button's picture go over the screen, by display.
struct ComicLayout {
    double panel[4][2]; // top left of panels 1 to 4
    double button[2];
};
const ComicLayout& comicLayout(const eng::SystemInfo& system);

void registerComicArt();
