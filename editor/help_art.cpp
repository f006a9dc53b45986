// The help window's pictures: the page panel in the save dialog's violet and gold, a pale plate for each menu
// entry (tinted yellow when drawn), a red frame with a pointer that marks the page shown, the nine headlines on
// ribbons, and the page pictures: a garden gnome turning at a turn-around block, the save dialog in small, and
// the palette's turn-around block, colour and remove icons.
#include "editor/editor_art.hpp"

#include <string>

#include "platform/art/letters.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/shapes.hpp"

namespace {

using art::Canvas;
using art::Color;
using art::Paint;
using art::Path;

const Color kPanel = Color::hex(0x3b3158);
const Color kGold = Color::hex(0xe8b84a);
const Color kRed = Color::hex(0xf63f20); // the menu's border colour

void paintWindow(Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintPanel(c, 6, 6, s.width - 12, s.height - 12, kPanel.fade(0.97), kGold);
    c.roundRect(20, 20, s.width - 40, 90, 14,
                Paint::linear({0, 20}, Color::hex(0x6a5a9a).fade(0.5), {0, 110}, kPanel.fade(0)));
}

void paintMenuEntry(Canvas& c, int, const eng::SpriteInfo& s) {
    c.rect(0, 0, s.width, s.height, Paint::linear({0, 0}, art::kWhite, {0, 1.0 * s.height}, Color::hex(0xd8d2c0)));
}

void paintSelector(Canvas& c, int, const eng::SpriteInfo& s) {
    c.fill(Path().rect(0, 0, s.width, s.height), kRed);
    c.fill(Path().rect(3, 3, s.width - 6, s.height - 6), art::kWhite, art::Blend::Erase);
    const double cy = s.height / 2.0, x = s.width - 4.0;
    c.fill(Path().polygon({{x - 14, cy - 8}, {x - 2, cy}, {x - 14, cy + 8}}), kRed);
}

void headline(Canvas& c, const eng::SpriteInfo& s, const char* text) {
    c.roundRect(2, 4, s.width - 4, s.height - 8, (s.height - 8) / 2.0, Color::hex(0xd9503f));
    c.outline(Color::hex(0x8a2a20), 3);
    paintEditorCaption(c, text, s.width / 2.0, s.height / 2.0, 24, s.width - 40.0);
}
void paintWelcome(Canvas& c, int, const eng::SpriteInfo& s) {
    headline(c, s, "WELCOME");
}
void paintPlatforms(Canvas& c, int, const eng::SpriteInfo& s) {
    headline(c, s, "PLATFORMS");
}
void paintEnemies(Canvas& c, int, const eng::SpriteInfo& s) {
    headline(c, s, "ENEMIES");
}
void paintMisc(Canvas& c, int, const eng::SpriteInfo& s) {
    headline(c, s, "MISC");
}
void paintDecorations(Canvas& c, int, const eng::SpriteInfo& s) {
    headline(c, s, "DECORATIONS");
}
void paintBackgrounds(Canvas& c, int, const eng::SpriteInfo& s) {
    headline(c, s, "BACKGROUNDS");
}
void paintSettings(Canvas& c, int, const eng::SpriteInfo& s) {
    headline(c, s, "SETTINGS");
}
void paintControls(Canvas& c, int, const eng::SpriteInfo& s) {
    headline(c, s, "CONTROLS");
}
void paintPublishing(Canvas& c, int, const eng::SpriteInfo& s) {
    headline(c, s, "SAVE AND PUBLISH");
}

// The turn-around block: a translucent violet block with two arrows pointing away from each other.
void turnAroundBlock(Canvas& c, double x, double y, double size) {
    c.roundRect(x, y, size, size, size * 0.15, Color::hex(0x9a6ad9).fade(0.8));
    c.outline(Color::hex(0x1a1028), 2);
    const double cy = y + size / 2, w = size * 0.12;
    art::paintArrow(c, x + size * 0.45, cy - size * 0.15, x + size * 0.12, cy - size * 0.15, w, art::kWhite);
    art::paintArrow(c, x + size * 0.55, cy + size * 0.15, x + size * 0.88, cy + size * 0.15, w, art::kWhite);
}

void paintBlockIcon(Canvas& c, int, const eng::SpriteInfo& s) {
    turnAroundBlock(c, 4, 4, s.width - 8);
}

// A stretch of grass with a turn-around block at each end and a gnome between them, the path he walks shown
// as a dashed line that turns back at each block.
void paintEnemiesBlocks(Canvas& c, int, const eng::SpriteInfo& s) {
    const art::Palette& p = art::palette(art::Theme::Grass);
    const double ground = s.height - 36;
    c.roundRect(0, 0, s.width, s.height, 12, Paint::linear({0, 0}, p.skyTop, {0, ground}, p.skyBottom));
    art::paintGround(c, art::Theme::Grass, art::GroundPart::Top, 0, ground, s.width, 36);
    const double block = 56;
    turnAroundBlock(c, 12, ground - block, block);
    turnAroundBlock(c, s.width - 12 - block, ground - block, block);
    eng::SpriteInfo gnome;
    gnome.name = "sprJabbaBasicWalk";
    gnome.width = 64;
    gnome.height = 64;
    gnome.frames = 8;
    gnome.xorigin = 32;
    gnome.yorigin = 32;
    gnome.bboxLeft = 14;
    gnome.bboxTop = 8;
    gnome.bboxRight = 49;
    gnome.bboxBottom = 63;
    c.draw(art::paintFrame(gnome, 2), static_cast<int>(s.width / 2 - 32), static_cast<int>(ground - 64));
    for (double x = 12 + block + 6; x < s.width - 12 - block - 6; x += 16)
        c.line(x, ground - block - 10, x + 8, ground - block - 10, 3, art::kWhite.fade(0.8));
    art::paintArrow(c, s.width - 12 - block - 18, ground - block - 10, s.width - 12 - block - 2, ground - block - 10, 4,
                    art::kWhite);
    art::paintArrow(c, 12 + block + 18, ground - block - 10, 12 + block + 2, ground - block - 10, 4, art::kWhite);
}

// The save dialog in small: its panel, headline, name field and the two buttons.
void paintSaveScreen(Canvas& c, int, const eng::SpriteInfo& s) {
    art::paintPanel(c, 4, 4, s.width - 8, s.height - 8, kPanel, kGold);
    c.roundRect(s.width * 0.25, 16, s.width * 0.5, 34, 10, Color::hex(0xd9503f));
    paintEditorCaption(c, "SAVE LEVEL", s.width / 2.0, 33, 16, s.width * 0.45);
    c.roundRect(s.width * 0.15, 64, s.width * 0.7, 36, 8, Color::hex(0xf4f1fb));
    art::paintButton(c, s.width * 0.14, 116, s.width * 0.34, 40, art::ButtonState::Normal, Color::hex(0x3f8fd9));
    paintEditorCaption(c, "SAVE & PUBLISH", s.width * 0.31, 134, 12, s.width * 0.3);
    art::paintButton(c, s.width * 0.54, 116, s.width * 0.3, 40, art::ButtonState::Normal, Color::hex(0xe8a23a));
    paintEditorCaption(c, "SAVE", s.width * 0.69, 134, 14, s.width * 0.26);
}

// The colour icon: a palette of four colour drops; frame 1 is the chosen one, with a gold ring.
void paintBgColor(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 3;
    if (frame == 1) c.circle(cx, cy, r + 2, kGold);
    art::paintRoundButton(c, cx, cy, frame == 1 ? r - 2 : r, art::ButtonState::Normal, art::ui().face);
    const Color drops[] = {Color::hex(0x9ad8f6), Color::hex(0xf6c36b), Color::hex(0x6fbf4a), Color::hex(0xd9503f)};
    for (int k = 0; k < 4; ++k)
        c.circle(cx + (k % 2 == 0 ? -1 : 1) * r * 0.3, cy + (k < 2 ? -1 : 1) * r * 0.3, r * 0.22, drops[k]);
}

// The remove icon: a picture crossed out in red; frame 1 is grayed.
void paintRemoveBg(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 3;
    art::paintRoundButton(c, cx, cy, r, frame == 1 ? art::ButtonState::Disabled : art::ButtonState::Normal,
                          art::ui().face);
    c.rect(cx - r * 0.45, cy - r * 0.35, r * 0.9, r * 0.7, Color::hex(0x9ad8f6));
    c.rect(cx - r * 0.45, cy + r * 0.1, r * 0.9, r * 0.25, Color::hex(0x6fbf4a));
    c.line(cx - r * 0.55, cy + r * 0.55, cx + r * 0.55, cy - r * 0.55, r * 0.16, Color::hex(0xd9503f));
}

} // namespace

void registerHelpArt() {
    art::registerPainter("sprLE_Help_Bg", paintWindow);
    art::registerPainter("sprLE_Help_MenuEntry", paintMenuEntry);
    art::registerPainter("sprLE_HelpMenuSelector", paintSelector);
    art::registerPainter("sprLE_HelpHeadlineWelcome", paintWelcome);
    art::registerPainter("sprLE_HelpHeadlinePlatforms", paintPlatforms);
    art::registerPainter("sprLE_HelpHeadlineEnemies", paintEnemies);
    art::registerPainter("sprLE_HelpHeadlineMisc", paintMisc);
    art::registerPainter("sprLE_HelpHeadlineDecorations", paintDecorations);
    art::registerPainter("sprLE_HelpHeadlineBackgrounds", paintBackgrounds);
    art::registerPainter("sprLE_HelpHeadlineSettings", paintSettings);
    art::registerPainter("sprLE_HelpHeadlineControls", paintControls);
    art::registerPainter("sprLE_HelpHeadlinePublishing", paintPublishing);
    art::registerPainter("sprLE_HelpIllustrations_EnemiesBlocks1", paintEnemiesBlocks);
    art::registerPainter("sprLE_HelpIllustrations_SaveScreen", paintSaveScreen);
    art::registerPainter("sprLE_HelpIcon_BlockReverseEnemy", paintBlockIcon);
    art::registerPainter("sprLE_HelpIcon_BgColor", paintBgColor);
    art::registerPainter("sprLE_HelpIcon_RemoveBG", paintRemoveBg);
}
