#pragma once
// objBtnLE_Playtest: the PLAYTEST button of the toolbar, and the object that runs the editor room. Its creation
// sets the room up (the HUD, the platform palette); 15 frames later it loads the level that the browser sent for
// editing, if any; when the room ends it takes the editor's GUI down.
#include "editor/gui_control.hpp"

struct ObjBtnLE_Playtest : EditorControl {
    static constexpr int object = objBtnLE_Playtest;
    using EditorControl::EditorControl;

    void create();
    void alarm0(); // loading a level into the editor
    void alarm1(); // the pager arrows, from 16 frames on and then every 15
    void alarm2(); // the palette's page, put back after a playtest
    void step();
    void leftPressed();        // starts or stops a playtest
    void keyPressed(int key);  // the play key does the same
    void draw();
    void roomEnd();
};

// Loads the level file named by customLevelEditor into the editor room: the room is emptied and built again from
// the file, and the toolbar and the HUD come back. A file that has vanished or cannot be read leaves the room as
// it is and says so.
void loadLevelIntoEditor(ObjBtnLE_Playtest& button);

void registerPlaytestButton(eng::Registry& registry);
