/*
 * Runs the editor's help overlay as a window, a veil, a CLOSE button and the menu entries. The
 * window grows first; the step that finds it at full size creates the button and the menu, and
 * from then on the button's existence tells the window's step and draw that it is open. A press on
 * an entry writes a page code into the window and sets its alarm, which fetches the text and
 * headline from help_pages. CLOSE works through a delayed alarm of its own. Positions are
 * fractions of view 0, so they follow the camera.
 */
#include "editor/help_window.hpp"

#include "state/registration.hpp"

namespace {

constexpr double kOffScreen = -10000;
constexpr int kPageSwitchDelay = 2;
constexpr double kTextXDiv = 4.75, kTextYDiv = 9, kHeadlineYDiv = 9;
constexpr double kLineSpacing = 24, kTextWrap = 615;
constexpr double kMenuXDiv = 19.5, kLabelXDiv = 18.5;
constexpr double kEntryWidthDiv = 7, kEntryHeightDiv = 25;
constexpr double kEntryPictureW = 125, kEntryPictureH = 25; // sprLE_Help_MenuEntry
constexpr int kPageTextColor = 0xFFFFFF;

// The picture of a page at a place given as the view's size divided by (xDiv, yDiv).
void pagePicture(eng::World& w, int sprite, double frame, double xDiv, double yDiv, double xscale, double yscale) {
    // A larger divisor lies nearer the left or top edge: in a view of 1280 by 720, divisors 2 and
    // 4.25 give 640 and about 169. Adding xview and yview keeps the picture at the same spot on
    // the screen while the camera moves.
    const eng::ViewInfo& v = w.views[0];
    w.draw.spriteExt(sprite, frame, v.xview + v.wview / xDiv, v.yview + v.hview / yDiv, xscale, yscale, 0, 0xFFFFFF, 1);
}

} // namespace

// ---- the window -------------------------------------------------------------------------------------------------

void ObjLE_Help_Bg::create() {
    eng::World& w = world();
    if (!w.exists(objLE_Help_FadeWhiteBg)) w.instanceCreate(kOffScreen, kOffScreen, objLE_Help_FadeWhiteBg);
    const help_pages::Page& welcome = help_pages::byCode(1005);
    currentPage = welcome.code;
    myvalue = welcome.text;
    myHeadlineImg = welcome.headline;
    image_xscale = 0;
    image_yscale = 0;
    grown = 0;
    fadeBgAlpha = 0;
    alarm[0] = 5; // the growth step of the settings backdrop
    // The window's own id stands in until there is a menu. drawSelector casts the instance to
    // HelpMenuEntry, which fails for the window, so nothing is marked.
    currentPageID = id;
}

void ObjLE_Help_Bg::step() {
    if (!fadeAndGrow()) return;
    eng::World& w = world();
    // An existing button means the menu has been built too. Without the return below, a new button
    // and a new set of entries would be created in each further step.
    if (eng::Instance* close = w.first(objBtnLE_Help_Close)) {
        const eng::ViewInfo& v = w.views[0];
        close->x = v.xview + v.wview / settings_panel::kCloseXDiv;
        close->y = v.yview + v.hview / settings_panel::kCloseYDiv;
        return;
    }
    // The first step at full size: the CLOSE button, off-screen until the next step, and the menu.
    w.instanceCreate(kOffScreen, kOffScreen, objBtnLE_Help_Close);
    for (int k = 0; k < help_pages::count(); ++k)
        w.instanceCreate(kOffScreen, kOffScreen, help_pages::at(k).entry);
    if (const eng::Instance* welcome = w.first(help_pages::byCode(1005).entry)) currentPageID = welcome->id;
}

void ObjLE_Help_Bg::alarm1() {
    const help_pages::Page& page = help_pages::byCode(currentPage);
    myvalue = page.text;
    myHeadlineImg = page.headline;
    if (const eng::Instance* entry = world().first(page.entry)) currentPageID = entry->id;
}

void ObjLE_Help_Bg::drawPagePictures() {
    eng::World& w = world();
    const double sx = image_xscale, sy = image_yscale;
    if (currentPage == 1020) {
        pagePicture(w, sprLE_HelpIcon_BlockReverseEnemy, 0, 2, 1.93, sx, sy);
        pagePicture(w, sprLE_HelpIllustrations_EnemiesBlocks1, 0, 2, 1.365, sx, sy);
    } else if (currentPage == 1050) {
        pagePicture(w, sprLE_HelpIcon_BgColor, 1, 4.12, 5.2, sx, sy);
        pagePicture(w, sprBtnLE_SettingsRadio, 1, 4.1, 3.1, sx, sy);
        pagePicture(w, sprLE_HelpIcon_RemoveBG, 0, 4.15, 1.81, sx, sy);
    } else if (currentPage == 1080) {
        pagePicture(w, sprLE_HelpIllustrations_SaveScreen, 0, 2, 4.25, sx / 1.35, sy / 1.35);
        pagePicture(w, sprLE_Save_BtnSave, 0, 3.5, 2.14, sx / 1.35, sy / 1.35);
        pagePicture(w, sprLE_Save_BtnSavePublish, 0, 3.5, 1.674, sx / 1.35, sy / 1.35);
    }
}

// scrLE_HelpMenuSelector: marks the entry of the page shown, once its page switch has run.
void ObjLE_Help_Bg::drawSelector() {
    eng::World& w = world();
    const auto* entry = dynamic_cast<const HelpMenuEntry*>(w.findById(currentPageID));
    if (!entry || entry->myValue != currentPage) return;
    const eng::ViewInfo& v = w.views[0];
    w.draw.spriteExt(sprLE_HelpMenuSelector, 0, entry->myX, entry->myY, v.wview / settings_panel::kButtonBaseW,
                     v.hview / settings_panel::kButtonBaseH, 0, 0xFFFFFF, 1);
}

void ObjLE_Help_Bg::draw() {
    eng::World& w = world();
    w.draw.self(*this);
    const eng::Instance* close = w.first(objBtnLE_Help_Close);
    if (!close) return;
    const eng::ViewInfo& v = w.views[0];
    w.draw.spriteExt(close->sprite_index, close->image_index, v.xview + v.wview / settings_panel::kCloseXDiv,
                     v.yview + v.hview / settings_panel::kCloseYDiv, close->image_xscale, close->image_yscale, 0,
                     0xFFFFFF, 1);
    w.draw.spriteExt(myHeadlineImg, 0, v.xview + v.wview / 2, v.yview + v.hview / kHeadlineYDiv, image_xscale,
                     image_yscale, 0, 0xFFFFFF, 1);
    drawPagePictures();
    w.draw.setFont(fntDefault);
    w.draw.setColor(kPageTextColor);
    w.draw.textExtTransformed(v.xview + v.wview / kTextXDiv, v.yview + v.hview / kTextYDiv, myvalue, kLineSpacing,
                              kTextWrap, image_xscale, image_yscale, 0);
    w.draw.setColor(0xFFFFFF);
    drawSelector();
}

void ObjLE_Help_Bg::destroy() {
    eng::World& w = world();
    for (int k = 0; k < help_pages::count(); ++k)
        w.destroyAll(help_pages::at(k).entry);
    w.destroyAll(objLE_Help_FadeWhiteBg);
    // A close button left behind would show its tooltip over the editor; it goes with the window.
    w.destroyAll(objBtnLE_Help_Close);
}

void ObjLE_Help_FadeWhiteBg::draw() {
    eng::World& w = world();
    if (const auto* window = w.first<ObjLE_Help_Bg>()) settings_panel::drawVeil(w, window->fadeBgAlpha);
}

// ---- CLOSE ------------------------------------------------------------------------------------------------------

void ObjBtnLE_Help_Close::create() {
    image_speed = 0;
    image_index = 0;
    myTip = "CLOSE";
    scaleOnView(settings_panel::kButtonBaseW, settings_panel::kButtonBaseH);
}

void ObjBtnLE_Help_Close::step() {
    scaleOnView(settings_panel::kButtonBaseW, settings_panel::kButtonBaseH);
    scrHoverTooltipSettings();
    scrTooltipBounds();
}

void ObjBtnLE_Help_Close::leftPressed() {
    // The four conditions are tested at the press and not again in alarm0, so a press once
    // accepted closes the window even if one of them changes during the delay.
    if (global.itemHolding != 6 || image_index != 0 || world().exists(objLE_Save_Bg) || global.playTesting != 0) return;
    alarm[0] = settings_panel::kActDelay;
}

void ObjBtnLE_Help_Close::alarm0() {
    eng::World& w = world();
    w.destroyAll(objBtnLE_Help_Close);
    w.destroyAll(objLE_Help_Bg);
}

void ObjBtnLE_Help_Close::draw() {
    if (tooltipShown()) scrDrawToolTip();
}

// ---- the menu ---------------------------------------------------------------------------------------------------

void HelpMenuEntry::create() {
    // One class serves all the entry objects, so an entry finds its row by its own object number.
    // The loop does not stop at a match: if two rows named the same object, the later one would
    // win.
    for (int k = 0; k < help_pages::count(); ++k) {
        const help_pages::Page& p = help_pages::at(k);
        if (p.entry != object_index) continue;
        myString = p.label;
        myValue = p.code;
        myYDiv = p.entryYDiv;
    }
    image_speed = 0;
    // The window creates the entries at kOffScreen; running step here gives the box its place and
    // scale before it is first drawn.
    step();
}

void HelpMenuEntry::step() {
    const eng::ViewInfo& v = world().views[0];
    x = v.xview + v.wview / kMenuXDiv;
    y = v.yview + v.hview / myYDiv;
    myX = x;
    myY = y;
    // Stretches the picture to the box: in a view 1750 wide the box is 250 wide, and 250 / 125
    // gives a scale of 2. draw works out the same box size by itself, so the two have to change
    // together.
    image_xscale = v.wview / kEntryWidthDiv / kEntryPictureW;
    image_yscale = v.hview / kEntryHeightDiv / kEntryPictureH;
}

void HelpMenuEntry::leftPressed() {
    if (auto* window = world().first<ObjLE_Help_Bg>()) {
        // The code changes at once; text, headline and currentPageID follow in alarm1. After a
        // press on Enemies the page's pictures are drawn right away, but currentPageID still names
        // the old entry, whose code is not 1020, so the selector stays hidden until the alarm has
        // run. A second press in between sets the alarm anew, and the later page wins.
        window->currentPage = myValue;
        window->alarm[1] = kPageSwitchDelay;
    }
}

void HelpMenuEntry::draw() {
    eng::World& w = world();
    const eng::ViewInfo& v = w.views[0];
    const double boxW = v.wview / kEntryWidthDiv, boxH = v.hview / kEntryHeightDiv;
    // The first entry alone draws the panel behind the whole menu, from its own corner. The factor
    // 9 is written out and does not follow count().
    if (object_index == objLE_Help_Page_Start)
        w.draw.rectangleColor(x, y, x + boxW * 1.2, y + boxH * 9, global.hoverColFill, false);
    w.draw.spriteStretchedExt(sprite_index, 0, x, y, boxW, boxH, global.hoverColFill, 1);
    w.draw.rectangleColor(x, y, x + boxW, y + boxH, 0xFFFFFF, true);
    w.draw.setFont(fntDefault);
    w.draw.setColor(global.hoverColBorder);
    w.draw.textTransformed(v.xview + v.wview / kLabelXDiv, y, myString, boxW / kEntryPictureW, boxH / kEntryPictureH,
                           0);
    w.draw.setColor(0xFFFFFF);
}

void registerHelpWindow(eng::Registry& registry) {
    eng::bindObject<ObjLE_Help_Bg>(registry, objLE_Help_Bg, "objLE_Help_Bg");
    eng::bindObject<ObjLE_Help_FadeWhiteBg>(registry, objLE_Help_FadeWhiteBg, "objLE_Help_FadeWhiteBg");
    eng::bindObject<ObjBtnLE_Help_Close>(registry, objBtnLE_Help_Close, "objBtnLE_Help_Close");
    for (int k = 0; k < help_pages::count(); ++k) {
        // The name comes from the registry and is used without a null test, so the entry objects
        // have to be known there before this runs.
        const int entry = help_pages::at(k).entry;
        eng::bindObject<HelpMenuEntry>(registry, entry, registry.object(entry)->name.c_str());
    }
}
