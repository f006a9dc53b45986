#pragma once
// objCredits, the credits roll. It runs in three rooms:
// - rooCreditsPre, after the prologue: the roll rises for 195 frames, a rewind sound plays, and 6 frames later
//   the roll runs back down for 80 frames, after which the story drops into the reverse rescue scene;
// - rooCreditsToMenu, from the main menu: the whole roll runs downward from its end back to "THE END", then
//   "Thanks to..." is awarded and the main menu follows (after 180 frames when new, 90 when owned already);
// - rooCreditsToGame: a rising roll that never ends by itself (only the back keys leave it).
// With sounds or music off the timeline is the same: only the sounds are left out.
#include <string>
#include <vector>

#include "state/game_object.hpp"

struct ObjCredits : GameObject {
    static constexpr int object = objCredits;
    using GameObject::GameObject;

    double y_start = 0;          // the top of the first line, in room pixels
    double rewindingCredits = 0; // 1 while the roll runs back
    double done = 0;             // 1 once the position test has awarded

    void create();
    void draw();   // moves and draws the roll
    void alarm0(); // the position test of the menu roll, every 10 frames
    void alarm1(); // on to the main menu
    void alarm2(); // the credits music
    void alarm3(); // the rewind sound
    void alarm4(); // the roll turns back
    void alarm5(); // on to the reverse rescue scene
    void alarm6(); // the end of the menu roll

  private:
    void awardThanks(); // "Thanks to...", then the wait before the main menu
};

// The roll's scripts, run by the credits object.
// Empties the list of lines and puts the roll's top at its start: above the view in rooCreditsToMenu (the roll
// comes down), just below the room everywhere else (it comes up).
void scrCredits_InitialVert(ObjCredits& self);
// Appends a line in its font (3 the header font, 4 the name font).
void scrCredits_CreditAddLine(ObjCredits& self, const std::string& text, int font);
// Moves the roll by this frame's step and draws every line, centred, one under the other.
void scrCredits_CreditVertMove(ObjCredits& self);

// The lines of the roll in order, each with its font.
struct CreditLine {
    const char* text;
    int font;
};
const std::vector<CreditLine>& creditLines();
