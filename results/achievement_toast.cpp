#include "results/achievement_toast.hpp"

#include <cmath>

#include "platform/art/painter.hpp"

namespace {

constexpr double kSlideStep = 6;   // pixels a frame, down and up
constexpr double kTextWrap = 368;  // the texts' wrapping width
constexpr double kLineHeight = 16; // between the lines of a wrapped text

double viewLeft(const eng::World& w) {
    return w.views[0].xview;
}
double viewTop(const eng::World& w) {
    return w.views[0].yview;
}

// The banner: a dark rounded panel with a gold rim, a lighter band where the title stands and a socket for the
// achievement's picture.
void paintBanner(art::Canvas& c, int /*frame*/, const eng::SpriteInfo& s) {
    const art::UiColors& ui = art::ui();
    const double w = s.width, h = s.height;
    const art::Color rim = ui.gold;
    const art::Color body = art::darken(ui.panel, 0.55);
    c.roundRect(2, 2, w - 4, h - 4, 26, rim);
    c.fill(art::Path().roundRect(8, 8, w - 16, h - 16, 20),
           art::Paint::linear({0, 8}, art::lighten(body, 0.15), {0, h - 8}, art::darken(body, 0.35)));
    // A sheen over the upper half.
    c.fill(art::Path().roundRect(14, 12, w - 28, h * 0.32, 16),
           art::Paint::linear({0, 12}, art::kWhite.withAlpha(0.22), {0, 12 + h * 0.32}, art::kWhite.withAlpha(0)));
    // The band behind the title (its text top is 80 pixels below the panel's top).
    c.roundRect(24, 72, w - 48, 26, 12, art::darken(body, 0.3).withAlpha(0.85));
    // The picture's socket, under the centre: the picture stands centred 48 pixels below it.
    c.circle(w / 2, h / 2 + 48, 40, rim);
    c.circle(w / 2, h / 2 + 48, 36, art::darken(body, 0.45));
    // Stars in the two upper corners.
    for (double sx : {34.0, w - 34})
        c.fill(art::Path().star(sx, 40, 13, 5.5, 5, -90), art::lighten(rim, 0.2));
    c.outline(art::darken(ui.panelDark, 0.6), 2);
}

} // namespace

void ObjDiagAchievement::create() {
    depth = -1500;
    mymessage = global.newAchName;
    mypic = global.newAchPic;
    myy = 0;
    moving = 1;
    alarm[0] = 25;
    if (global.soundsOn == 1) world().sound.play(sndMenuSelect1);
}

void ObjDiagAchievement::step() {
    const eng::World& w = world();
    x = std::round(viewLeft(w) + global.viewWidth / 2);
    y = std::round(viewTop(w) + myy);
    if (moving == 1) myy += kSlideStep;
    if (moving == -1) myy -= kSlideStep;
}

void ObjDiagAchievement::alarm0() {
    moving = 0;
    alarm[1] = 90;
}

void ObjDiagAchievement::alarm1() {
    moving = -1;
    alarm[2] = 90;
}

void ObjDiagAchievement::alarm2() {
    instanceDestroy();
}

void ObjDiagAchievement::destroy() {
    global.newAchName = "null";
    global.newAchPic = sprNothing;
}

void ObjDiagAchievement::draw() {
    eng::Draw& d = world().draw;
    const eng::SpriteInfo* panel = game().registry.sprite(sprDiagAchievement);
    const double halfW = panel ? panel->width / 2.0 : 200;
    const double halfH = panel ? panel->height / 2.0 : 100;
    const double left = x - halfW;
    const double top = y - halfH;

    d.sprite(sprDiagAchievement, 0, x, y);
    d.setColor(global.guiTextColor);
    d.setAlpha(1);
    // The label in the game's button font, the title in its default font.
    d.setFont(fntBtnGUI1);
    d.textExt(left + 72, top + 28, "achievement:", kLineHeight, kTextWrap);
    d.setFont(fntDefault);
    d.setHalign(eng::HAlign::Center);
    d.textExt(x, top + 80, mymessage, kLineHeight, kTextWrap);
    d.setHalign(eng::HAlign::Left);
    d.spriteExt(mypic, 1, x, y + 48, 1, 1, 0, global.guiTextColor, 1);
}

void showAchievementToast(Game& game, const std::string& title, int sprite) {
    game.global.newAchName = title;
    game.global.newAchPic = sprite;
    eng::World& w = game.world;
    if (w.exists(objDiagAchievement)) return;
    w.instanceCreate(viewLeft(w) + game.global.viewWidth / 2, viewTop(w), objDiagAchievement);
}

void registerAchievementToast(eng::Registry& registry) {
    eng::bindObject<ObjDiagAchievement>(registry, objDiagAchievement, "objDiagAchievement");
    art::registerPainter("sprDiagAchievement", paintBanner);
}
