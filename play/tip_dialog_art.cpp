// The pictures of the tip and story dialog: the box growing open, the dialogue box, the speakers' portraits,
// the tip pictures with their control lines, the key hints, and the touch jump area.
#include <cmath>

#include "platform/art/letters.hpp"
#include "content/princess.hpp"
#include "platform/art/painter.hpp"
#include "platform/art/rig.hpp"
#include "platform/art/shapes.hpp"
#include "play/tip_dialog.hpp"

namespace {

using art::Canvas;
using art::Color;

// The palette that art::finish gets for both the portraits and the tip scenes, so the two kinds of
// picture are finished alike.
const art::Palette& menuPalette() { return art::palette(art::Theme::Menu); }

// The body is slightly see-through (225 of 255), so the level stays faintly visible behind the
// box.
const Color kBoxBody = Color::hex(0x1c1830, 225);
const Color kBoxBorder = Color::hex(0xf2c75a);

// Each box here is painted through this one function: the growing box, the open box and the tip
// scenes share body and rim, so changing from one to the next shows no break.
void paintBox(Canvas& c, double x, double y, double w, double h) { art::paintPanel(c, x, y, w, h, kBoxBody, kBoxBorder); }

// The box from a fifth of its size to the whole of it, centred.
void paintTipGrow(Canvas& c, int frame, const eng::SpriteInfo& s) {
    // The frame counts from 1 here, so the last one reaches the full scale. With four frames k
    // runs 0.4, 0.6, 0.8, 1.0; at 1.0 the rectangle is 4 pixels in from each edge, exactly what
    // paintDiagInfoBox draws for a sprite of the same size. The max keeps a sprite with no frames
    // from dividing by zero.
    const double k = 0.2 + 0.8 * (frame + 1) / std::max(1, s.frames);
    const double w = (s.width - 8) * k, h = (s.height - 8) * k;
    paintBox(c, (s.width - w) / 2, (s.height - h) / 2, w, h);
}

void paintDiagInfoBox(Canvas& c, int, const eng::SpriteInfo& s) { paintBox(c, 4, 4, s.width - 8, s.height - 8); }

// ---- portraits: the speaker from the chest up, in a round-cornered frame ----

// `below`: how far under the frame the speaker's soles are, so that his head and shoulders fill it.
void paintPortrait(Canvas& c, const eng::SpriteInfo& s, art::Look look, Color backdrop, double size = 1.4,
                   double below = 12) {
    c.roundRect(2, 2, s.width - 4, s.height - 4, 10, art::Paint::solid(backdrop));
    // The look is this function's own copy, so setting the size does not reach the caller's. It
    // replaces any size the look came with; a different scale has to come in through `size`.
    look.size = size;
    // The soles lie `below` pixels under the sprite's lower edge, so the legs fall outside the
    // picture. A larger value pushes the figure further down and leaves more room above the head.
    art::paintCharacter(c, look, art::idlePose(0.25), s.width / 2.0, s.height + below, 1);
    art::finish(c, menuPalette());
    // The two gold bars come after the figure and the finish: the body runs over the lower edge,
    // and the bar has to cover it there.
    c.roundRect(0, 0, s.width, 4, 2, art::Paint::solid(kBoxBorder));
    c.roundRect(0, s.height - 4, s.width, 4, 2, art::Paint::solid(kBoxBorder));
}

// The world-1 boss, the rabbit of his fight, smaller so that his ears fit.
void paintPortraitDeathBunny(Canvas& c, int, const eng::SpriteInfo& s) {
    paintPortrait(c, s, art::rabbitLook(), Color::hex(0x6a2a3a), 1.15, 40);
}
void paintPortraitBigBadSquid(Canvas& c, int, const eng::SpriteInfo& s) {
    art::Look look = art::squidLook();
    look.hat = art::Hat::Crown;
    look.angry = true;
    look.goggles = true;
    paintPortrait(c, s, look, Color::hex(0x243a6a));
}
void paintPortraitLuckyJack(Canvas& c, int, const eng::SpriteInfo& s) {
    art::Look look = art::westernLook(art::penguinLook());
    look.angry = true;
    paintPortrait(c, s, look, Color::hex(0x7a4a24));
}
void paintPortraitChiliKnight(Canvas& c, int, const eng::SpriteInfo& s) {
    paintPortrait(c, s, art::heroLook(), Color::hex(0x2a5a3a));
}
void paintPortraitZevoroduRuridi(Canvas& c, int, const eng::SpriteInfo& s) {
    art::Look look = zevoroduLook(); // the princess as she stands in the rescue scenes
    look.size = 1;
    paintPortrait(c, s, look, Color::hex(0x5a3a6a));
}

// ---- tip pictures: a scene inside the box; frame 1 shows the moment of the action ----

struct Scene {
    // The actor is the one who jumps, on the right; `other` stands on the left and gets the glow.
    art::Look actor;
    art::Look other;
    // This and the glow have defaults, so a scene that names just its two looks gets a second
    // figure and a yellow glow. To pass a glow colour, hasOther must be written out before it.
    bool hasOther = true;
    Color glow = Color::hex(0xffd23a);
};

// Frame 1 is the action and any other frame the resting picture. For a sprite 300 high the ground
// is at 216; on frame 1 the actor's feet are at 176, and the arrow runs from 126 up to 76 on both
// frames.
void paintTipScene(Canvas& c, int frame, const eng::SpriteInfo& s, const Scene& scene) {
    paintBox(c, 4, 4, s.width - 8, s.height - 8);
    const double ground = s.height * 0.72;
    c.roundRect(40, ground, s.width - 80, 10, 5, art::Paint::solid(Color::hex(0x5aa048)));
    const double rise = frame == 1 ? 40 : 0;
    art::paintCharacter(c, scene.actor, frame == 1 ? art::jumpPose(0.6) : art::walkPose(0.3), s.width * 0.62,
                        ground - rise, -1);
    // Without a second figure the glow goes too, which leaves the left of the scene free for what
    // the caller adds.
    if (scene.hasOther) {
        art::paintCharacter(c, scene.other, art::walkPose(0.6), s.width * 0.3, ground, 1);
        // Drawn after the figure, so the light lies over him.
        if (frame == 1) art::paintGlow(c, s.width * 0.3, ground - 50, 40, scene.glow);
    }
    art::paintArrow(c, s.width * 0.8, ground - 90, s.width * 0.8, ground - 140, 6, art::Paint::solid(kBoxBorder));
    // This ends the shared part. What a caller paints after paintTipScene returns lies on top of
    // the finished picture and does not pass through this call.
    art::finish(c, menuPalette());
}

void paintTipGnome(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintTipScene(c, frame, s, Scene{art::heroLook(), art::gnomeLook()});
}
void paintTipGnomeRevive(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintTipScene(c, frame, s, Scene{art::heroLook(), art::gnomeLook(), true, Color::hex(0x8af0ff)});
}
void paintTipRevive(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintTipScene(c, frame, s, Scene{art::heroLook(), art::heroLook(), true, Color::hex(0x8af0ff)});
}
void paintTipFireball(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintTipScene(c, frame, s, Scene{art::heroLook(), art::gnomeLook(), true, Color::hex(0xff7a2a)});
    // The fireball hangs halfway between the two figures, at 0.46 of the width between 0.3 and
    // 0.62, and swells from 18 to 26 on the action frame. If either figure is moved in
    // paintTipScene, this has to follow.
    art::paintGlow(c, s.width * 0.46, s.height * 0.5, frame == 1 ? 26 : 18, Color::hex(0xff7a2a));
}
void paintTipRoll(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintTipScene(c, frame, s, Scene{art::heroLook(), art::penguinLook()});
}
void paintTipHammer(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintTipScene(c, frame, s, Scene{art::heroLook(), art::squidLook(), true, Color::hex(0xd8d8e8)});
}
void paintTipMushroom(Canvas& c, int frame, const eng::SpriteInfo& s) {
    // The empty look is only a placeholder for the second figure; with hasOther false it is not
    // drawn.
    paintTipScene(c, frame, s, Scene{art::heroLook(), {}, false});
    // The mushroom takes the second figure's place at 0.3 of the width. The 0.72 repeats the
    // ground line of paintTipScene and must change with it: at height 300 the ground is 216, top
    // is 182, and the stem runs from 196 to 216, so it stands on the grass.
    const double cx = s.width * 0.3, top = s.height * 0.72 - 34;
    c.rect(cx - 8, top + 14, 16, 20, art::Paint::solid(Color::hex(0xfff2d8)));
    // The half ellipse has its flat side at top + 16, two pixels below the top of the stem, so no
    // gap opens between cap and stem.
    c.fill(art::Path().pie(cx, top + 16, 30, 24, 180, 360), art::Paint::solid(Color::hex(0xd8403a)));
}

// ---- control lines and key hints ----

void paintCaption(Canvas& c, const eng::SpriteInfo& s, const char* text) {
    // A corner radius of half the height makes the plate a capsule, whatever the sprite's width.
    c.roundRect(2, 2, s.width - 4, s.height - 4, (s.height - 4) / 2.0, art::Paint::solid(Color::hex(0x1c1830, 200)));
    art::LetterStyle style;
    // The letter height follows the sprite's height alone; nothing here shrinks or wraps a long
    // text, so a longer caption needs a wider sprite.
    style.height = s.height * 0.45;
    style.stroke = 3;
    style.fill = art::Paint::solid(Color::hex(0xffffff));
    art::paintLettersCentred(c, text, s.width / 2.0, s.height / 2.0, style);
}

// Each use makes a painter with the signature registerPainter takes; the frame goes unused, so
// captions do not animate. The macro is undefined after the list.
#define CAPTION(fnName, text)                                                                                          \
    void fnName(Canvas& c, int, const eng::SpriteInfo& s) { paintCaption(c, s, text); }
// Apart from this line, each caption comes in three wordings: keyboard, gamepad and touch. The
// jump line's keyboard painter ends in Z like the others but names the up key.
CAPTION(paintTextRevive, "JUMP TO BRING HIM BACK")
CAPTION(paintTextFireballZ, "PRESS Z TO CATCH")
CAPTION(paintTextFireballPad, "PRESS RT TO CATCH")
CAPTION(paintTextFireballTouch, "TAP TO CATCH")
CAPTION(paintTextHammerZ, "PRESS Z TO CATCH")
CAPTION(paintTextHammerPad, "PRESS RT TO CATCH")
CAPTION(paintTextHammerTouch, "TAP TO CATCH")
CAPTION(paintTextRollZ, "HOLD Z TO ROLL")
CAPTION(paintTextRollPad, "HOLD RT TO ROLL")
CAPTION(paintTextRollTouch, "HOLD TO ROLL")
CAPTION(paintTextJumpZ, "PRESS UP TO JUMP")
CAPTION(paintTextJumpPad, "PRESS A TO JUMP")
CAPTION(paintTextJumpTouch, "TAP TO JUMP")
#undef CAPTION

// A key cap; frame 1 is pressed down.
void paintKeyHint(Canvas& c, int frame, const eng::SpriteInfo& s, const char* label) {
    // Pressing moves the face and its letter down by 4 while the base stays. At height 40 the base
    // spans 8 to 38 and the face 4 to 30, or 8 to 34 when pressed: the lip above the base closes,
    // and a 4 pixel rim remains below.
    const double sink = frame == 1 ? 4 : 0;
    c.roundRect(4, 8, s.width - 8, s.height - 10, 8, art::Paint::solid(Color::hex(0x6a6478)));
    c.roundRect(4, 4 + sink, s.width - 8, s.height - 14, 8, art::Paint::solid(Color::hex(0xf2f0f8)));
    art::LetterStyle style;
    style.height = s.height * 0.4;
    style.stroke = 3;
    style.fill = art::Paint::solid(Color::hex(0x1c1830));
    // The dark letters stand on a pale cap and are drawn without an outline.
    style.outlineWidth = 0;
    art::paintLettersCentred(c, label, s.width / 2.0, s.height / 2.0 - 3 + sink, style);
}
void paintSmallZ(Canvas& c, int frame, const eng::SpriteInfo& s) { paintKeyHint(c, frame, s, "Z"); }
void paintSmallTrigger(Canvas& c, int frame, const eng::SpriteInfo& s) { paintKeyHint(c, frame, s, "RT"); }

// The touch jump area: a round button with an up arrow.
void paintVKMaskJump(Canvas& c, int, const eng::SpriteInfo& s) {
    // The arrow is centred on the disc: in a 100 by 100 sprite the disc has radius 42 and the
    // arrow runs from y 72 to y 28. Both are translucent, the disc more so, because the level has
    // to show through the button.
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    c.circle(cx, cy, s.width * 0.42, art::Paint::solid(Color::hex(0xffffff, 70)));
    art::paintArrow(c, cx, cy + s.height * 0.22, cx, cy - s.height * 0.22, 10, art::Paint::solid(Color::hex(0xffffff, 170)));
}

} // namespace

// The painters are local to this source, so this list is the only way to reach them from outside.
// Each is tied to a sprite by name, and the names do not always match: sprTipGnomePre is painted
// by paintTipGnome, and the Gamepad1 captions by the Pad painters.
void registerTipDialogArt() {
    art::registerPainter("sprTipGrow", paintTipGrow);
    art::registerPainter("sprDiagInfoBox", paintDiagInfoBox);
    art::registerPainter("sprPortraitDeathBunny", paintPortraitDeathBunny);
    art::registerPainter("sprPortraitBigBadSquid", paintPortraitBigBadSquid);
    art::registerPainter("sprPortraitLuckyJack", paintPortraitLuckyJack);
    art::registerPainter("sprPortraitChiliKnight", paintPortraitChiliKnight);
    art::registerPainter("sprPortraitZevoroduRuridi", paintPortraitZevoroduRuridi);
    art::registerPainter("sprTipGnomePre", paintTipGnome);
    art::registerPainter("sprTipGnomeRevive", paintTipGnomeRevive);
    art::registerPainter("sprTipRevive", paintTipRevive);
    art::registerPainter("sprTipFireball", paintTipFireball);
    art::registerPainter("sprTipRoll", paintTipRoll);
    art::registerPainter("sprTipHammer", paintTipHammer);
    art::registerPainter("sprTipMushroom", paintTipMushroom);
    art::registerPainter("sprTipTextRevive", paintTextRevive);
    art::registerPainter("sprTipTextFireballZ", paintTextFireballZ);
    art::registerPainter("sprTipTextFireballGamepad1", paintTextFireballPad);
    art::registerPainter("sprTipTextFireballTouch", paintTextFireballTouch);
    art::registerPainter("sprTipTextHammerZ", paintTextHammerZ);
    art::registerPainter("sprTipTextHammerGamepad1", paintTextHammerPad);
    art::registerPainter("sprTipTextHammerTouch", paintTextHammerTouch);
    art::registerPainter("sprTipTextRollZ", paintTextRollZ);
    art::registerPainter("sprTipTextRollGamepad1", paintTextRollPad);
    art::registerPainter("sprTipTextRollTouch", paintTextRollTouch);
    art::registerPainter("sprTipTextJumpZ", paintTextJumpZ);
    art::registerPainter("sprTipTextJumpGamepad1", paintTextJumpPad);
    art::registerPainter("sprTipTextJumpTouch", paintTextJumpTouch);
    art::registerPainter("sprSmallZ", paintSmallZ);
    art::registerPainter("sprSmallTrigger1", paintSmallTrigger);
    art::registerPainter("sprVKMaskJump", paintVKMaskJump);
}
