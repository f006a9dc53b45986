#include "content/princess.hpp"

#include <cmath>

#include "platform/art/painter.hpp"
#include "play/player.hpp"

namespace {

constexpr double kSpeakReach = 380; // the hero this close (from her left) starts the dialogue
constexpr double kCarryHeight = 96; // carried, she is this far above the hero's origin
constexpr double kAnimationSpeed = 0.4;
constexpr double kQuarterTurnLeft = 90; // carried, she lies on her back, drawn turned counter-clockwise
constexpr int kReverseMessageDelay = 18;

const char* const kReverseMessage = "the game is now in reverse, and you are in the last level.#undo everything to "
                                    "avoid time paradoxes, and make it back to the first level.##good luck!";
const char* const kHerLine = "ZAZIRADU ZODEDU:##ho--how did you get past#mr. death bunny??##";
const char* const kHeroLine = "ZODAZ IDIVAV EVADOD:##hah, no challenge for a#strong chili like me!##now come on, "
                              "princess#tomato, you're coming with me!";

} // namespace

void ObjZevorodu::create() {
    dialogue = 3;
    sprite_index = sprZevoroduIdle;
    image_speed = kAnimationSpeed;
    if (world().room() == rooRescueZevorodu) alarm[0] = kReverseMessageDelay;
}

void ObjZevorodu::step() {
    eng::World& w = world();
    image_speed = w.exists(objDiagInfo) ? 0 : kAnimationSpeed;
    eng::Instance* hero = w.first(objPlayer);
    if (!hero) return; // without a hero there is no scene
    if (w.room() == rooRescueZevorodu) {
        carry(*hero, hero->x > kZevoroduCarryX);
    } else if (w.room() == rooRescueZevoroduPre) {
        // Once lifted she stays up: nothing sets her down in the forward scene.
        if (hero->x >= kZevoroduCarryX) carry(*hero, true);
        speak(*hero);
    }
}

void ObjZevorodu::carry(eng::Instance& hero, bool carried) {
    auto* player = dynamic_cast<ObjPlayer*>(&hero);
    if (carried) {
        x = hero.x;
        y = hero.y - kCarryHeight;
        image_angle = kQuarterTurnLeft;
        sprite_index = sprZevoroduLifted;
    } else {
        x = xstart;
        y = ystart;
        image_angle = 0;
        sprite_index = sprZevoroduIdle;
    }
    if (player) player->lifting = carried ? 1 : 0;
}

void ObjZevorodu::speak(const eng::Instance& hero) {
    if (hero.x <= x - kSpeakReach || world().exists(objDiagInfo)) return;
    if (dialogue == 3) {
        showDiagInfo(*this, sprDiagInfoBox, kHerLine, sprPortraitZevoroduRuridi);
        dialogue = 2;
    } else if (dialogue == 2) {
        showDiagInfo(*this, sprDiagInfoBox, kHeroLine, sprPortraitChiliKnight);
        dialogue = 1;
    }
}

void ObjZevorodu::alarm0() {
    // A dialog already open keeps the screen: the message is then not shown.
    if (world().exists(objDiagInfo)) return;
    dialogue = 0;
    showDiagInfo(*this, sprDiagInfoBox, kReverseMessage, sprNothing);
}

// ---- her pictures ---------------------------------------------------------------------------------------------

art::Look zevoroduLook() {
    art::Look look = art::heroLook();
    look.hat = art::Hat::Crown;
    look.moustache = false;
    look.body = art::Color::hex(0xe2453a); // the tomato-red gown
    look.trim = art::Color::hex(0x5cb545); // its leafy collar and hem
    look.legs = art::Color::hex(0xc8342c); // the gown's skirt reaches her shoes
    look.feet = art::Color::hex(0x7a2a5a);
    look.hatColor = art::Color::hex(0xffd23a);
    look.hatBand = art::Color::hex(0x3a9ae0); // the crown's jewels
    look.hair = art::Color::hex(0x8a4a1a);
    look.size = 0.9;
    return look;
}

namespace {

const art::Palette& storyPalette() {
    return art::palette(art::Theme::Grass);
}

// Standing, she sways from foot to foot and waves her front hand now and then.
void paintZevoroduIdle(art::Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double t = art::cycle(frame, s.frames);
    art::Pose pose = art::idlePose(t);
    pose.shoulderFront = 150 + 20 * std::sin(t * 4 * 3.14159265);
    pose.elbowFront = 30;
    pose.blink = frame == 5 ? 1 : 0;
    art::paintCharacter(c, zevoroduLook(), pose, s.xorigin, s.bboxBottom + 1, -1);
    art::finish(c, storyPalette());
}

// Carried, she kicks her legs and holds her crown; the picture stands upright and is drawn turned, so her
// back (the sprite's left) lies on the hero's hands below the origin.
void paintZevoroduLifted(art::Canvas& c, int frame, const eng::SpriteInfo& s) {
    const double t = art::cycle(frame, s.frames);
    art::Pose pose = art::walkPose(t);
    pose.shoulderFront = pose.shoulderBack = 160;
    pose.elbowFront = pose.elbowBack = 40;
    pose.mouth = 0.6;
    art::paintCharacter(c, zevoroduLook(), pose, 44, s.bboxBottom + 1, 1);
    art::finish(c, storyPalette());
}

} // namespace

void registerPrincessArt() {
    art::registerPainter("sprZevoroduIdle", paintZevoroduIdle);
    art::registerPainter("sprZevoroduLifted", paintZevoroduLifted);
}
