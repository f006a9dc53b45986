#pragma once
// The small editor room with its palette built: the items shown, presses on them and on the tabs, the brush.
#include <vector>

#include "editor/palette.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace editortest {

using Item = ObjBtnLE_E_BlockReverseEnemy1;

struct PaletteTest : ::testing::Test, editortest::EditorRoom {
    void SetUp() override { enterAndSettle(); }

    std::vector<Item*> items() {
        std::vector<Item*> out;
        for (eng::Instance* i : world().instancesOf(objBtnLE_E_BlockReverseEnemy1))
            out.push_back(static_cast<Item*>(i));
        return out;
    }
    Item* item(int object) { return world().first<Item>(object); }
    // A left press on the middle of an instance in the next frame; returns that frame (room frames).
    long pressOn(const eng::Instance* i) {
        const eng::BBox b = i->bbox();
        hover((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        down();
        runFrames(1);
        const long pressed = frame();
        up();
        runFrames(1);
        return pressed;
    }
    long pressOn(int object) { return pressOn(world().first(object)); }
    int brushCode() { return pointer()->myItemSprite; }
};

} // namespace editortest
