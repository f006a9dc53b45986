// The pictures of the sombrero hero: the hero's rig in the western dress, a wide black sombrero with gold studs
// and a dusty poncho, walking, rising and falling.
#include "platform/art/painter.hpp"
#include "platform/art/rig.hpp"
#include "play/sombrero_player.hpp"

namespace {

using art::Canvas;
using art::Color;

constexpr double kFacing = -1; // he walks left unless turned: his pictures face left

art::Look sombreroLook() {
    art::Look look = art::westernLook(art::heroLook());
    look.hat = art::Hat::Sombrero;
    look.hatColor = Color::hex(0x3a2a30);
    look.hatBand = Color::hex(0xc8302a);
    look.trim = Color::hex(0xf2c75a);
    look.body = Color::hex(0xb8743a);
    look.legs = Color::hex(0x4a3a5a);
    return look;
}

void paintSombrero(Canvas& c, const eng::SpriteInfo& s, const art::Pose& pose) {
    art::paintCharacter(c, sombreroLook(), pose, s.xorigin, s.bboxBottom + 1, kFacing);
    art::finish(c, art::palette(art::Theme::Menu));
}

void paintWalk(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintSombrero(c, s, art::walkPose(art::cycle(frame, s.frames)));
}
void paintJump(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintSombrero(c, s, art::jumpPose(1 - art::cycle(frame, s.frames)));
}
void paintFall(Canvas& c, int frame, const eng::SpriteInfo& s) {
    paintSombrero(c, s, art::fallPose(art::cycle(frame, s.frames)));
}

} // namespace

void registerSombreroArt() {
    art::registerPainter("sprPlayerWalkWestern", paintWalk);
    art::registerPainter("sprPlayerJumpWestern", paintJump);
    art::registerPainter("sprPlayerFallWestern", paintFall);
}
