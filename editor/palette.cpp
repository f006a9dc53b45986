#include "editor/palette.hpp"

#include <algorithm>
#include <cmath>

#include "editor/cursor.hpp"
#include "editor/editor_state.hpp"
#include "state/registration.hpp"

namespace {

const PaletteItemRow kRows[] = {
#define PALETTE_ITEM(number, name, category, listed, code, icon, tip) {name, category, listed != 0, code, icon, tip},
#define PALETTE_BASE PALETTE_ITEM
#include "editor/tables/palette_items.def"
#undef PALETTE_BASE
#undef PALETTE_ITEM
};

constexpr int kPickUpFrames = 8;
constexpr int kDepthFrames = 5;
constexpr double kDepth = -501;
constexpr double kOffPage = -100000;

// Where the slots stand: x = view left + view width / divisor, y = view top + view height / divisor.
constexpr double kColumnDiv[10] = {8.35, 5.59, 4.205, 3.368, 2.809, 2.4098, 2.1094, 1.875, 1.688, 1.5349};
constexpr double kUpperRowDiv = 1.162, kLowerRowDiv = 1.0775;
constexpr double kBackgroundColumnDiv[5] = {6.765, 3.7618, 2.601, 1.99, 1.61};
constexpr double kBackgroundRowDiv = 1.118;

// An item's base size (its scale is the view's size over it) and the hover flash over it, in item pixels.
struct ItemLook {
    double baseW, baseH, flashW, flashH;
};
constexpr ItemLook kItemLook{1000, 755, 57, 47};
constexpr ItemLook kBackgroundLook{1012, 773, 115, 97};

// The icon fits inside the slot's frame.
constexpr double kIconW = 50, kIconH = 40;
constexpr double kGrayedIconAlpha = 0.4;
constexpr double kBackgroundIconW = 104, kBackgroundIconH = 84;

// ceil(n / perPage) of whole counts.
double pagesFor(double n, double perPage) {
    return std::ceil(n / perPage - 1e-9);
}

} // namespace

namespace palette {

std::span<const PaletteItemRow> rows() {
    return kRows;
}

const PaletteItemRow* rowOf(int object) {
    for (const PaletteItemRow& r : kRows)
        if (r.object == object) return &r;
    return nullptr;
}

bool isBackgroundCategory(double category) {
    return category == 6 || category == 8;
}

void placeSlots(const eng::World& w, Global& global) {
    const eng::ViewInfo& v = w.views[0];
    for (int k = 0; k < 10; ++k) {
        global.itemX[k] = global.itemX[k + 10] = v.xview + v.wview / kColumnDiv[k];
        global.itemY[k] = v.yview + v.hview / kUpperRowDiv;
        global.itemY[k + 10] = v.yview + v.hview / kLowerRowDiv;
    }
    for (int j = 0; j < 5; ++j) {
        global.itemXBackground[j] = v.xview + v.wview / kBackgroundColumnDiv[j];
        global.itemYBackground[j] = v.yview + v.hview / kBackgroundRowDiv;
    }
}

void clear(eng::World& w) {
    w.destroyAll(objBtnLE_E_BlockReverseEnemy1);
}

void fill(eng::World& w, double category) {
    for (const PaletteItemRow& r : kRows)
        if (r.listed && r.category == category) w.instanceCreate(-10000, -10000, r.object);
}

} // namespace palette

// ---- creation and numbering ----

void ObjBtnLE_E_BlockReverseEnemy1::create() {
    const PaletteItemRow* row = palette::rowOf(object_index);
    if (row) {
        myParentSprite = row->brushCode;
        myCategory = row->category;
    }
    alarm[1] = kDepthFrames;
    if (row) myTip = row->tip;
    hoverValue = 0;
    hoverAlpha = 0;
    if (palette::isBackgroundCategory(myCategory))
        scrLE_MenuCalculateItemCoordsBackground();
    else
        scrLE_MenuCalculateItemCoords();
    scrLE_MenuInitVariables();
}

void ObjBtnLE_E_BlockReverseEnemy1::scrLE_MenuCalculateItemCoords() {
    takeNumber(global.leGuiItemsLimit);
}

void ObjBtnLE_E_BlockReverseEnemy1::scrLE_MenuCalculateItemCoordsBackground() {
    takeNumber(global.leGuiItemsLimitBackground);
}

// The next number n: its slot on a page of this many, its page (the page count so far), and page 1 shown.
void ObjBtnLE_E_BlockReverseEnemy1::takeNumber(double perPage) {
    const double n = ++global.leGuiItemsTotal;
    myCoordSlot = std::fmod(n - 1, perPage) + 1;
    global.leGuiItemsPageTotal = pagesFor(n, perPage);
    global.leGuiItemsPageCurrent = 1;
    myPage = global.leGuiItemsPageTotal;
}

void ObjBtnLE_E_BlockReverseEnemy1::scrLE_MenuInitVariables() {
    tooltipBoundX = 0;
    tooltipBoundY = 0;
    myTipGray.clear();
    image_index = 0;
    image_speed = 0;
}

// Items only ever go all together, so the next build numbers from 1 again.
void ObjBtnLE_E_BlockReverseEnemy1::destroy() {
    global.leGuiItemsTotal = 0;
    global.leGuiItemsPageTotal = 0;
    global.leGuiItemsPageCurrent = 0;
}

// ---- the pick ----

// Whatever the brush holds is not asked: a pick replaces it.
void ObjBtnLE_E_BlockReverseEnemy1::leftPressed() {
    if (global.itemHolding != 6 || image_index != 0 || global.playTesting != 0 || editor::blockingOverlayOpen(world()))
        return;
    alarm[0] = kPickUpFrames;
}

// Nothing is asked again: a panel opened meanwhile still gets the code onto the brush (the brush itself places
// nothing while a panel is open).
void ObjBtnLE_E_BlockReverseEnemy1::alarm0() {
    if (auto* cursor = world().first<ObjCursor>()) {
        cursor->myItemSprite = myParentSprite;
        cursor->hasGhost = 1;
    }
}

void ObjBtnLE_E_BlockReverseEnemy1::alarm1() {
    depth = kDepth;
}

void ObjBtnLE_E_BlockReverseEnemy1::step() {
    scrTooltipBounds();
}

// ---- drawing ----

bool ObjBtnLE_E_BlockReverseEnemy1::onCurrentPage() const {
    return myPage == global.leGuiItemsPageCurrent;
}

void ObjBtnLE_E_BlockReverseEnemy1::draw() {
    eng::World& w = world();
    const bool background = palette::isBackgroundCategory(myCategory);
    const ItemLook& look = background ? kBackgroundLook : kItemLook;
    if (onCurrentPage()) {
        const int slot = static_cast<int>(myCoordSlot) - 1;
        x = background ? global.itemXBackground[slot] : global.itemX[slot];
        y = background ? global.itemYBackground[slot] : global.itemY[slot];
        scaleOnView(look.baseW, look.baseH);
        scrHoverTooltip();
    } else {
        x = kOffPage;
        y = kOffPage;
    }
    w.draw.self(*this);
    drawIcon();
    if (const eng::SpriteInfo* s = w.registry().sprite(sprite_index)) {
        const double dw = s->width * image_xscale, dh = s->height * image_yscale;
        w.draw.spriteStretchedExt(sprFlash, 0, x - dw / 2.12, y - dh / 2.15, look.flashW * image_xscale,
                                  look.flashH * image_yscale, 0xFFFFFF, hoverAlpha);
    }
    // Drawing the tooltip brings the item in front of everything. An item off its page keeps its hover count but
    // shows no tooltip, so that the item now in its slot is the only one to show one.
    if (tooltipShown() && onCurrentPage())
        scrDrawToolTipExt();
    else
        depth = kDepth;
}

// The picture of what the item places, fitted into the slot and centred on it; faint while the item is grayed.
// A background picture shows over the room's sky, a sky on its own.
void ObjBtnLE_E_BlockReverseEnemy1::drawIcon() {
    eng::World& w = world();
    if (palette::isBackgroundCategory(myCategory)) {
        drawBackgroundIcon();
        return;
    }
    const PaletteItemRow* row = palette::rowOf(object_index);
    const int picture = row && *row->icon ? w.registry().spriteNumber(row->icon) : brushPicture(w, myParentSprite);
    const eng::SpriteInfo* s = picture >= 0 ? w.registry().sprite(picture) : nullptr;
    if (!s || s->width <= 0 || s->height <= 0) return;
    const double k = std::min({kIconW / s->width, kIconH / s->height, 1.0});
    const double kx = k * image_xscale, ky = k * image_yscale;
    const bool mirrored = isMirroredCode(myParentSprite);
    const double dx = (s->width / 2.0 - s->xorigin) * kx, dy = (s->height / 2.0 - s->yorigin) * ky;
    const double alpha = brushPictureAlpha(myParentSprite) * (image_index == 0 ? 1 : kGrayedIconAlpha);
    w.draw.spriteExt(picture, 0, mirrored ? x + dx : x - dx, y - dy, mirrored ? -kx : kx, ky, 0, 0xFFFFFF, alpha);
}

void ObjBtnLE_E_BlockReverseEnemy1::drawBackgroundIcon() {
    eng::World& w = world();
    const double alpha = image_index == 0 ? 1 : kGrayedIconAlpha;
    const double boxW = kBackgroundIconW * image_xscale, boxH = kBackgroundIconH * image_yscale;
    const double top = y - boxH / 2;
    const auto fit = [&](int number) {
        const eng::BackgroundInfo* b = w.registry().background(number);
        if (!b || b->width <= 0 || b->height <= 0) return;
        // A sky fills the box; a picture keeps its shape, standing on the box's bottom edge.
        const bool sky = b->width == 1 && b->height == 1;
        const double k = sky ? 0 : std::min(boxW / b->width, boxH / b->height);
        const double kx = sky ? boxW : k, ky = sky ? boxH : k;
        w.draw.backgroundExt(number, x - b->width * kx / 2, top + boxH - b->height * ky, kx, ky, alpha);
    };
    if (myCategory == 6) fit(w.backgrounds[0].background >= 0 ? w.backgrounds[0].background : 0);
    fit(myParentSprite);
}

void registerPalette(eng::Registry& registry) {
    // Every item is a kind of the base and takes all of this from it.
    eng::bindObject<ObjBtnLE_E_BlockReverseEnemy1>(registry, objBtnLE_E_BlockReverseEnemy1,
                                                   "objBtnLE_E_BlockReverseEnemy1");
}
