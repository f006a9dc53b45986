#pragma once
// The help window: a blocking overlay that explains the level editor, with a menu of nine topics down its left
// side and the chosen topic's page to the right (its headline, its text and, on three pages, pictures of the
// controls the text explains). Its backdrop is a kind of the settings panel's and grows in by the same step; so
// the editor counts the settings panel as open while the help window is, and the two never stand open together.
#include <string>

#include "editor/settings_panel.hpp"

struct ObjLE_Help_Bg : ObjLE_S_Bg {
    static constexpr int object = objLE_Help_Bg;
    using ObjLE_S_Bg::ObjLE_S_Bg;

    double currentPage = 1005; // the page code asked for
    std::string myvalue;       // the text of the page shown
    int myHeadlineImg = sprLE_HelpHeadlineWelcome;
    eng::InstanceId currentPageID = 6; // the menu entry of the page shown; the window itself until the menu exists

    void create();
    void alarm1(); // the page switch, 2 frames after an entry's press
    void step();
    void draw();
    void destroy();
    void drawPagePictures();
    void drawSelector();
};

// The white veil behind the window, at the window's opacity.
struct ObjLE_Help_FadeWhiteBg : GameObject {
    static constexpr int object = objLE_Help_FadeWhiteBg;
    using GameObject::GameObject;
    void draw();
};

// CLOSE: its picture is drawn by the window; it draws only its tooltip. A press closes the window 8 frames later.
struct ObjBtnLE_Help_Close : EditorControl {
    static constexpr int object = objBtnLE_Help_Close;
    using EditorControl::EditorControl;
    void create();
    void step();
    void leftPressed();
    void alarm0();
    void draw();
};

// A topic of the menu; a press shows its page 2 frames later. The nine entries differ only in their row.
struct HelpMenuEntry : GameObject {
    using GameObject::GameObject;
    std::string myString;    // the label
    double myValue = 1005;   // the page code
    double myX = 0, myY = 0; // the box's top-left corner, where the selector is drawn
    double myYDiv = 12;
    void create();
    void step();
    void leftPressed();
    void draw();
};

namespace help_pages {

struct Page {
    int code;  // 1005 to 1080
    int entry; // the menu entry's object
    const char* label;
    double entryYDiv; // the entry's box stands at view top + view height / this
    int headline;     // the headline picture
    const char* text; // "#" breaks a line; the empty lines leave room for the headline and the pictures
};

int count();
const Page& at(int index);
// The page of a code, or the Welcome page for a code that names none.
const Page& byCode(double code);

} // namespace help_pages

void registerHelpWindow(eng::Registry& registry);
