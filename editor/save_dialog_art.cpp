// The save dialog's pictures: a violet panel with a gold rim, the headline on a ribbon, the name field as a pale
// slot, and rounded buttons in the toolbar's style (orange to save, blue to publish, grey to cancel).
#include "editor/editor_art.hpp"

#include <string>

#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using art::Color;
using art::Paint;

// Plain opaque white: the veil's translucency comes from the alpha set when the backdrop is drawn,
// and a flat colour can be stretched over the view without showing it.
void paintFlash(Canvas& c, int, const eng::SpriteInfo& s) {
    c.rect(0, 0, s.width, s.height, art::kWhite);
}

// The glow fades to nothing about where its box ends, so no lower edge shows: on a picture 700
// high the box ends at 314 and the fade at 315.
void paintPanel(Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintPanel(c, 6, 6, s.width - 12, s.height - 12, Color::hex(0x3b3158).fade(0.96), Color::hex(0xe8b84a));
    // A soft inner glow towards the top, where the headline sits.
    c.roundRect(
        20, 20, s.width - 40, s.height * 0.42, 14,
        Paint::linear({0, 20}, Color::hex(0x6a5a9a).fade(0.5), {0, s.height * 0.45}, Color::hex(0x3b3158).fade(0)));
}

void paintHeadline(Canvas& c, int, const eng::SpriteInfo& s) {
    c.roundRect(4, 8, s.width - 8, s.height - 16, 12, Color::hex(0xd9503f));
    c.outline(Color::hex(0x8a2a20), 3);
    paintEditorCaption(c, "SAVE LEVEL", s.width / 2.0, s.height / 2.0, 30, s.width - 40.0);
}

// Frame 1 is the typing state, chosen by the field's step through image_index; it gets the thicker
// gold rim.
void paintTextfield(Canvas& c, int frame, const eng::SpriteInfo& s) {
    c.roundRect(4, 4, s.width - 8, s.height - 8, 10, Color::hex(0xf4f1fb));
    c.outline(frame == 1 ? Color::hex(0xe8b84a) : Color::hex(0x8c84a8), frame == 1 ? 4 : 2);
}

// Shared by the five buttons, which differ only in text and colour. They ignore the frame and have
// no pressed look. The face ends 6 above the lower edge but starts 4 below the upper one, so the
// caption sits 3 above the middle.
void paintDialogButton(Canvas& c, const eng::SpriteInfo& s, const char* text, Color face) {
    art::paintButton(c, 4, 4, s.width - 8, s.height - 10, art::ButtonState::Normal, face);
    paintEditorCaption(c, text, s.width / 2.0, s.height / 2.0 - 3, 22, s.width - 28.0);
}

void paintSavePublish(Canvas& c, int, const eng::SpriteInfo& s) {
    paintDialogButton(c, s, "SAVE & PUBLISH", Color::hex(0x3f8fd9));
}
void paintSave(Canvas& c, int, const eng::SpriteInfo& s) {
    paintDialogButton(c, s, "SAVE", Color::hex(0xe8a23a));
}
void paintCancel(Canvas& c, int, const eng::SpriteInfo& s) {
    paintDialogButton(c, s, "CANCEL", Color::hex(0x8c84a8));
}
void paintOk(Canvas& c, int, const eng::SpriteInfo& s) {
    paintDialogButton(c, s, "OK", Color::hex(0x4cbb4a));
}
void paintOverwrite(Canvas& c, int, const eng::SpriteInfo& s) {
    paintDialogButton(c, s, "OVERWRITE", Color::hex(0xd9503f));
}

} // namespace

// The strings are sprite names and do not always follow the object names: the overwrite button's
// object has "BtnSaveOverwrite" where its sprite has "BtnOverwrite".
void registerSaveDialogArt() {
    art::registerPainter("sprFlash", paintFlash);
    art::registerPainter("sprLE_Save_Bg", paintPanel);
    art::registerPainter("sprLE_Save_Headline", paintHeadline);
    art::registerPainter("sprLE_Save_Textfield", paintTextfield);
    art::registerPainter("sprLE_Save_BtnSavePublish", paintSavePublish);
    art::registerPainter("sprLE_Save_BtnSave", paintSave);
    art::registerPainter("sprLE_Save_BtnCancel", paintCancel);
    art::registerPainter("sprLE_Save_BtnOk", paintOk);
    art::registerPainter("sprLE_Save_BtnOverwrite", paintOverwrite);
}
