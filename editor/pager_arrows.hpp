#pragma once
// The palette's pager: the previous-page and next-page arrows under the palette. An arrow is lit while there is
// a page its way; a press turns the page when nothing is dragged, no panel is open and no playtest runs. Pages
// don't wrap around. The play button brings the arrows in; the GUI teardown takes them away.
#include "editor/gui_control.hpp"

struct ObjBtnLE_Arrow1Right : EditorControl {
    static constexpr int object = objBtnLE_Arrow1Right;
    using EditorControl::EditorControl;
    void create();
    void step();
    void leftPressed();
    void draw();

    bool isNext() const { return object_index == objBtnLE_Arrow1Right; }
    bool lit() const;
};

void registerPagerArrows(eng::Registry& registry);
