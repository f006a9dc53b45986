#pragma once
// The palette: the paged buttons along the bottom of the editor view that put a thing on the brush. Every item is
// a kind of objBtnLE_E_BlockReverseEnemy1 (itself the enemy reverser's item) and a row of palette_items.def, which
// gives its category, brush code, icon and tooltip; the base's events serve them all. A tab builds its category's
// palette by creating the listed items in table order, and that order numbers each item into a page and a slot
// once: 20 a page in two rows of ten, or 5 a page in one row for the background pictures and skies. An item is
// drawn at its slot while its page is the current one and far off screen otherwise; a press on it puts its code
// on the brush 8 frames later.
//
// A new item is one more row of palette_items.def. A kind with events of its own derives its struct from
// ObjBtnLE_E_BlockReverseEnemy1 and binds it to its rows' objects; its row still gives its code, icon and tooltip:
// so do the lost power-up's body and helmet items with their grey poll (one_of_items.*) and the background
// pictures and skies, which put a picture on a layer instead of taking the brush (background_panel.*).
#include <span>

#include "editor/gui_control.hpp"

struct PaletteItemRow {
    int object;
    int category;     // 1 platform pieces, 2 enemies, 3 misc, 4 decorations, 6 background pictures, 8 skies
    bool listed;      // its tab creates it
    int brushCode;    // what a pick puts on the brush
    const char* icon; // the slot's picture by name; "" for the picture of what the code places
    const char* tip;
};

namespace palette {

std::span<const PaletteItemRow> rows();
const PaletteItemRow* rowOf(int object);
// The background pictures and the skies: 5 a page, in the background row.
bool isBackgroundCategory(double category);
// The slots' room positions from view 0, into the globals (the play button does it every frame).
void placeSlots(const eng::World& w, Global& global);
// Every palette item goes, and with them the item count, the page count and the current page.
void clear(eng::World& w);
// Creates the category's listed items in list order, off screen until their first draw; page 1 shows.
void fill(eng::World& w, double category);

} // namespace palette

struct ObjBtnLE_E_BlockReverseEnemy1 : EditorControl {
    static constexpr int object = objBtnLE_E_BlockReverseEnemy1;
    using EditorControl::EditorControl;

    int myParentSprite = sprNothing; // the brush code
    double myCategory = 0;
    double myCoordSlot = 0; // 1 to 20, or 1 to 5 in the background row
    double myPage = 0;      // from 1

    void create();
    void destroy();
    void alarm0(); // the pick-up, 8 frames after a taken press
    void alarm1(); // the palette's depth, 5 frames after creation
    void step();
    void leftPressed();
    void draw();

    // scrLE_MenuCalculateItemCoords and its background form: the next number, its slot and page.
    void scrLE_MenuCalculateItemCoords();
    void scrLE_MenuCalculateItemCoordsBackground();
    // scrLE_MenuInitVariables: tooltip placement, no grayed reason, frame 0, still.
    void scrLE_MenuInitVariables();
    bool onCurrentPage() const;

  private:
    void takeNumber(double perPage);
    void drawIcon();
    void drawBackgroundIcon();
};

void registerPalette(eng::Registry& registry);
