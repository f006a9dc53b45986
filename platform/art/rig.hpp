#pragma once
// The character rig: one posable figure for the hero and the enemies, so that every character of the game is
// drawn with the same proportions, line weight and motion. A Look says what the figure is (the hero in his
// sombrero and poncho, a gnome, a purple penguin, a blue squid) and its colours; a Pose says where its limbs
// are. Pose generators give the walk cycle, jumps, falls, idling and the fallen pose from an animation phase,
// so a sprite of N frames paints frame k with walkPose(k / N) and the animation loops without a hitch.
//
//     art::Look look = art::heroLook();
//     art::paintCharacter(c, look, art::walkPose(art::cycle(frame, s.frames)), s.xorigin, s.bboxBottom + 1);
//     art::finish(c, art::palette(art::Theme::Menu));
#include "platform/art/canvas.hpp"
#include "platform/art/color.hpp"

namespace art {

// Angles in degrees; a limb at 0 hangs straight down, positive swings it forward (the way the figure faces).
struct Pose {
    double bob = 0;   // the whole body up (negative) or down, in pixels at size 1
    double lean = 0;  // the torso tilts forward
    double headTilt = 0;
    double hipFront = 0, kneeFront = 0, hipBack = 0, kneeBack = 0; // knees bend the shin backward
    double shoulderFront = 0, elbowFront = 0, shoulderBack = 0, elbowBack = 0; // elbows bend the forearm forward
    double squash = 1;  // height of the body: below 1 squashed (landing), above 1 stretched (take-off)
    double blink = 0;   // 0 eyes open .. 1 closed
    double mouth = 0;   // 0 closed .. 1 wide open
    double sway = 0;    // -1..1: tentacles, beards, capes and hat brims swing with it
    double lying = 0;   // 0 upright .. 1 lying on the back (the fallen pose)
    double phase = 0;   // where in its cycle the pose is, 0..1 (tentacles and waddles follow it)
};

// One cycle of two steps over phase 0..1.
Pose walkPose(double phase);
Pose runPose(double phase);
// rise: 1 at take-off down to 0 at the top of the jump.
Pose jumpPose(double rise);
// t: 0 at the top of the jump up to 1 just before landing.
Pose fallPose(double t);
Pose idlePose(double phase);
// Knocked back: t 0..1 over the hit.
Pose hurtPose(double t);
// Lying on the back, limbs loose.
Pose fallenPose(double phase = 0);
// A blend of two poses (t = 0 is a).
Pose blend(const Pose& a, const Pose& b, double t);

enum class Species { Hero, Gnome, Penguin, Squid, Rabbit };
enum class Hat { None, Sombrero, Pointy, Helmet, Cowboy, Crown };

struct Look {
    Species species = Species::Hero;
    Hat hat = Hat::Sombrero;
    Color skin = Color::hex(0xe8b07a);
    Color body = Color::hex(0xd8403a);  // shirt, poncho, tunic, feathers, mantle
    Color trim = Color::hex(0xffd23a);  // stripes, belly, suckers
    Color legs = Color::hex(0x2e3a6e);
    Color feet = Color::hex(0x6a3e22);
    Color hatColor = Color::hex(0xf2c75a);
    Color hatBand = Color::hex(0xd8403a);
    Color eyes = Color::hex(0x1a1028);  // pupils
    Color hair = Color::hex(0x2a1a14);  // moustache, beard, eyebrows
    bool moustache = true;
    bool beard = false;
    bool angry = false;   // eyebrows down: enemies
    bool goggles = false; // the commandos' and squid lords' goggles
    double size = 1;      // 1: the hero, about 84 pixels from the soles to the top of the hat
};

Look heroLook();
Look gnomeLook();           // the red-capped gnome of world 1
Look penguinLook();         // the purple penguin soldier of world 2
Look squidLook();           // the blue squid trooper of world 3
Look rabbitLook();          // the world-1 boss: a hulking grey rabbit with red eyes and a spiked collar
Look westernLook(Look look); // the same figure dressed for the western world (cowboy hat, dusty colours)

// Paints the figure with its soles at (x, y), facing right (facing = 1) or left (-1). Draws in the order
// back limbs, body, front legs, head, hat, front arm; finish the canvas afterwards for the outline.
void paintCharacter(Canvas& c, const Look& look, const Pose& pose, double x, double y, double facing = 1);

// Where the figure's hand in front is for that pose, for things it holds (a fireball, a hammer).
Point frontHand(const Look& look, const Pose& pose, double x, double y, double facing = 1);

} // namespace art
