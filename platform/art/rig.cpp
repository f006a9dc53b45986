/*
 * Draws jointed figures from a Look (species, colours, hat) and a Pose (joint angles and a few
 * amounts). paintCharacter sets a transform from the figure's own units to the canvas, has
 * skeletonOf turn the angles into joint positions, and passes both to the species' painter. Each
 * painter works from back to front and ends with the front arm, so the order of its fills is the
 * depth of the picture. The pose functions compute a Pose from a phase or a progress value, and
 * the look functions fill in a Look. Nothing is kept between calls, so threads can paint on
 * canvases of their own at once.
 */
#include "platform/art/rig.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;
double rad(double deg) { return deg * kPi / 180; }
// The phase is in whole turns, not radians: 0.25 gives 1, and 0 and 1 give the same value, which
// lets the cyclic poses loop.
double wave(double phase) { return std::sin(2 * kPi * phase); }

// A limb direction: 0 degrees hangs down (+y), positive swings forward (+x).
Point hang(Point from, double degrees, double length) {
    return {from.x + std::sin(rad(degrees)) * length, from.y + std::cos(rad(degrees)) * length};
}

// The joints of a figure in its own units: x forward, y down, soles at y = 0.
struct Skeleton {
    // Joints ending in F follow the pose's Front angles and those ending in B its Back angles.
    // Facing is not in here: placement mirrors the whole figure later.
    Point hip, neck, head, shoulder, elbowF, handF, elbowB, handB, kneeF, footF, kneeB, footB;
    double headR;
};

struct Proportions {
    double thigh, shin, torso, headR, upperArm, foreArm;
};

// Lengths are in figure units, before look.size. A hero standing straight has hips at 22, neck at
// 46, head centre at 56.8 and the top of the head at 68.8 above the ground. The hero's numbers are
// the ones after the switch.
Proportions proportionsOf(Species s) {
    switch (s) {
    case Species::Gnome: return {9, 9, 20, 12, 8, 8};
    case Species::Penguin: return {3, 3, 22, 11, 0, 15};
    case Species::Squid: return {0, 0, 18, 15, 10, 10};
    case Species::Rabbit: return {12, 13, 26, 17, 11, 12};
    case Species::Hero: break;
    }
    return {11, 11, 24, 12, 9, 9};
}

Skeleton skeletonOf(const Look& look, const Pose& pose) {
    Proportions pr = proportionsOf(look.species);
    Skeleton k;
    k.headR = pr.headR;
    // Spread legs reach less far down, so the hips sink. Half the smaller hip angle sets by how
    // much: with hips at 26 and -26 the factor is cos 13 degrees, and a 22 unit leg counts as
    // about 21.4.
    double legLen = (pr.thigh + pr.shin) * std::cos(rad(std::min(std::fabs(pose.hipFront), std::fabs(pose.hipBack)) * 0.5));
    // A squid's thigh and shin are zero, which would put its hips on the ground; this fixed height
    // makes room for the tentacles.
    if (look.species == Species::Squid) legLen = 20;
    k.hip = {0, -legLen + pose.bob};
    double torso = pr.torso * pose.squash;
    // Points from the hips to the neck. A positive lean tips it forward, and squash changes the
    // torso's length along it without moving the hips.
    Point up{std::sin(rad(pose.lean)), -std::cos(rad(pose.lean))};
    k.neck = {k.hip.x + up.x * torso, k.hip.y + up.y * torso};
    k.shoulder = {k.hip.x + up.x * torso * 0.82, k.hip.y + up.y * torso * 0.82};
    double ht = pose.lean + pose.headTilt;
    k.head = {k.neck.x + std::sin(rad(ht)) * pr.headR * 0.9, k.neck.y - std::cos(rad(ht)) * pr.headR * 0.9};
    k.elbowF = hang(k.shoulder, pose.shoulderFront, pr.upperArm);
    // Elbow and knee angles are relative to the limb above. The elbow's is added, so the forearm
    // bends forward; the knee's is subtracted, so the shin bends back.
    k.handF = hang(k.elbowF, pose.shoulderFront + pose.elbowFront, pr.foreArm);
    k.elbowB = hang(k.shoulder, pose.shoulderBack, pr.upperArm);
    k.handB = hang(k.elbowB, pose.shoulderBack + pose.elbowBack, pr.foreArm);
    k.kneeF = hang(k.hip, pose.hipFront, pr.thigh);
    k.footF = hang(k.kneeF, pose.hipFront - pose.kneeFront, pr.shin);
    k.kneeB = hang(k.hip, pose.hipBack, pr.thigh);
    k.footB = hang(k.kneeB, pose.hipBack - pose.kneeBack, pr.shin);
    return k;
}

// Maps figure units to the canvas: size and mirroring first, then the fall, then the move to (x,
// y), then the caller's transform. As the soles are at y = 0, a figure of any size stands on the
// same spot. A facing of 0 counts as right.
Affine placement(const Look& look, const Pose& pose, double x, double y, double facing, const Affine& outer) {
    double s = look.size * (facing < 0 ? -1 : 1);
    Affine t = Affine::scale(s, look.size);
    if (pose.lying > 0) {
        // Falls onto its back around the hip, and comes to rest on the ground.
        double pivot = -18 * look.size;
        // The scale is already applied, so the pivot is in scaled units. The turn's sign follows
        // the facing, so that both sides fall backwards. At size 1 and lying 1 the pivot, 18 above
        // the soles, comes to rest 8 above the ground.
        t = t.then(Affine::translate(0, -pivot))
                .then(Affine::rotate(-90 * pose.lying * (facing < 0 ? -1 : 1)))
                .then(Affine::translate(0, pivot + 10 * look.size * pose.lying));
    }
    return t.then(Affine::translate(x, y)).then(outer);
}

void limb(Canvas& c, Point a, Point b, Point d, double w1, double w2, const Paint& paint) {
    c.fill(Path().taper({a, b, d}, w1, w2), paint);
}

void boot(Canvas& c, Point foot, double len, Color col) {
    // The foot point lies 0.35 of the length from the heel, so the toe reaches forward; the sole
    // ends slightly below the point.
    c.fill(Path().roundRect(foot.x - len * 0.35, foot.y - len * 0.5, len, len * 0.55, len * 0.25), col);
}

// Draws in the head's own coordinates: origin at its centre, turned by lean plus head tilt, sizes
// in multiples of its radius. Of the skeleton it reads only the head and its radius, so painters
// whose head is elsewhere pass a copy with those two changed. The transform is put back at the
// end.
void paintHat(Canvas& c, const Look& look, const Skeleton& k, const Pose& pose) {
    double r = k.headR, tilt = pose.lean + pose.headTilt;
    Affine saved = c.transform;
    c.transform = Affine::rotate(tilt).then(Affine::translate(k.head.x, k.head.y)).then(saved);
    Color hat = look.hatColor, band = look.hatBand;
    switch (look.hat) {
    case Hat::Sombrero: {
        double sway = pose.sway * 1.5;
        c.fill(Path().ellipse(0, -r * 0.55 + sway * 0.2, r * 1.95, r * 0.42, sway * 2),
               Paint::linear({0, -r}, lighten(hat, 0.2), {0, -r * 0.2}, darken(hat, 0.15)));
        c.fill(Path().ellipse(0, -r * 1.05, r * 0.8, r * 0.72), Paint::linear({-r, -r * 1.8}, lighten(hat, 0.25), {r, -r * 0.5}, hat));
        c.fill(Path().rect(-r * 0.82, -r * 0.85, r * 1.64, r * 0.26), band);
        for (int i = -2; i <= 2; ++i) c.fill(Path().circle(i * r * 0.34, -r * 0.72, r * 0.07), look.trim);
        break;
    }
    case Hat::Pointy: {
        double bend = pose.sway * r * 0.4;
        c.fill(Path().taper({{0, -r * 0.7}, {-r * 0.3 - bend * 0.5, -r * 1.6}, {-r * 0.9 - bend, -r * 2.3}}, r * 1.8, r * 0.15),
               Paint::linear({-r, -r * 2}, lighten(hat, 0.2), {r, -r * 0.6}, darken(hat, 0.1)));
        c.fill(Path().ellipse(0, -r * 0.62, r * 1.05, r * 0.28), darken(hat, 0.2));
        break;
    }
    case Hat::Helmet:
        c.fill(Path().pie(0, -r * 0.25, r * 1.08, r * 0.98, 180, 360), Paint::linear({0, -r * 1.2}, lighten(hat, 0.2), {0, 0}, hat));
        c.fill(Path().roundRect(-r * 1.2, -r * 0.4, r * 2.4, r * 0.3, r * 0.1), darken(hat, 0.25));
        break;
    case Hat::Cowboy: {
        std::vector<Point> brim{{-r * 1.6, -r * 0.9}, {-r * 1.1, -r * 0.55}, {r * 1.1, -r * 0.55}, {r * 1.6, -r * 0.9}};
        c.fill(Path().polyline(brim, r * 0.3), darken(hat, 0.1));
        c.fill(Path().polygon({{-r * 0.75, -r * 0.6}, {-r * 0.68, -r * 1.55}, {0, -r * 1.35}, {r * 0.68, -r * 1.55}, {r * 0.75, -r * 0.6}}),
               Paint::linear({0, -r * 1.6}, lighten(hat, 0.2), {0, -r * 0.6}, hat));
        c.fill(Path().rect(-r * 0.74, -r * 0.82, r * 1.48, r * 0.18), band);
        break;
    }
    case Hat::Crown:
        c.fill(Path().polygon({{-r * 0.8, -r * 0.7}, {-r * 0.85, -r * 1.5}, {-r * 0.4, -r * 1.1}, {0, -r * 1.65},
                               {r * 0.4, -r * 1.1}, {r * 0.85, -r * 1.5}, {r * 0.8, -r * 0.7}}),
               Paint::linear({0, -r * 1.6}, Color::hex(0xfff09a), {0, -r * 0.7}, Color::hex(0xe0a020)));
        c.fill(Path().circle(0, -r * 0.95, r * 0.12), look.hatBand);
        break;
    case Hat::None: break;
    }
    c.transform = saved;
}

// Shared by the bipeds and the squid; the penguin and the rabbit draw their own faces. Features
// are offset from the head's centre without being turned, so a lean moves the face but keeps it
// level. Goggles replace the eye and its brow, and blinking then has no effect.
void paintFace(Canvas& c, const Look& look, const Skeleton& k, const Pose& pose) {
    double r = k.headR;
    Point h = k.head;
    Color eyeWhite = kWhite;
    double eyeX = h.x + r * 0.42, eyeY = h.y - r * 0.12;
    if (look.goggles) {
        c.fill(Path().line(h.x - r, eyeY, h.x + r * 0.6, eyeY, r * 0.22), darken(look.legs, 0.3));
        c.fill(Path().circle(eyeX, eyeY, r * 0.36), Color::hex(0x3a3a48));
        c.fill(Path().circle(eyeX, eyeY, r * 0.26), Paint::linear({eyeX - r * 0.2, eyeY - r * 0.2}, Color::hex(0xb8f4ff), {eyeX + r * 0.2, eyeY + r * 0.2}, Color::hex(0x3a8cff)));
    } else {
        // A full blink still leaves a tenth of the eye's height as a slit. The pupil is dropped
        // once open falls to 0.3, at a blink of about 0.78.
        double open = 1 - std::clamp(pose.blink, 0.0, 1.0) * 0.9;
        c.fill(Path().ellipse(eyeX, eyeY, r * 0.22, r * 0.3 * open), eyeWhite);
        if (open > 0.3) c.fill(Path().ellipse(eyeX + r * 0.08, eyeY + r * 0.03, r * 0.11, r * 0.16 * open), look.eyes);
        // Added at the back end and taken off at the front: an angry brow starts 0.58 of the
        // radius above the eye and ends 0.26 above it, sloping down to the front. The calm value
        // slopes slightly the other way.
        double browTilt = look.angry ? 0.16 : -0.04;
        c.fill(Path().line(eyeX - r * 0.22, eyeY - r * (0.42 + browTilt), eyeX + r * 0.22, eyeY - r * (0.42 - browTilt), r * 0.1),
               look.hair);
    }
    if (look.species == Species::Hero || look.species == Species::Gnome) {
        double nose = look.species == Species::Gnome ? r * 0.3 : r * 0.17;
        Color noseCol = look.species == Species::Gnome ? mix(look.skin, Color::hex(0xe86a6a), 0.5) : darken(look.skin, 0.12);
        c.fill(Path().circle(h.x + r * 0.92, h.y + r * 0.12, nose), noseCol);
        if (pose.mouth > 0.05)
            c.fill(Path().ellipse(h.x + r * 0.55, h.y + r * 0.55, r * 0.18, r * 0.2 * pose.mouth + 0.5), Color::hex(0x5a1a1a));
        if (look.moustache) {
            Path m;
            m.ellipse(h.x + r * 0.62, h.y + r * 0.34, r * 0.34, r * 0.13, -12);
            m.ellipse(h.x + r * 1.02, h.y + r * 0.34, r * 0.3, r * 0.12, 18);
            c.fill(m, look.hair);
        }
        // The ear, on the side of the head away from the face.
        c.fill(Path().ellipse(h.x - r * 0.25, h.y + r * 0.05, r * 0.17, r * 0.24), darken(look.skin, 0.1));
    }
}

void paintBiped(Canvas& c, const Look& look, const Skeleton& k, const Pose& pose) {
    Proportions pr = proportionsOf(look.species);
    Color backLegs = darken(look.legs, 0.18), backFeet = darken(look.feet, 0.18);
    Color sleeve = look.species == Species::Hero ? look.skin : look.body;
    // Back arm and leg.
    limb(c, k.shoulder, k.elbowB, k.handB, 6.5, 5, darken(sleeve, 0.15));
    c.fill(Path().circle(k.handB.x, k.handB.y, 3.6), darken(look.skin, 0.15));
    limb(c, k.hip, k.kneeB, k.footB, 8, 6.5, backLegs);
    boot(c, k.footB, pr.shin * 0.95, backFeet);
    // Torso: the hero's poncho, the gnome's tunic.
    Point up{k.neck.x - k.hip.x, k.neck.y - k.hip.y};
    double len = std::hypot(up.x, up.y);
    // u runs up the torso and n is square to it, pointing forward: upright, they are (0, -1) and
    // (1, 0). Offsets built from them lean with the body. The division needs a torso of some
    // length, so squash must not be 0.
    Point u{up.x / len, up.y / len}, n{-u.y, u.x};
    double top = look.species == Species::Hero ? 8 : 7, bottom = look.species == Species::Hero ? 13.5 : 11;
    Point t0{k.neck.x - n.x * top, k.neck.y - n.y * top}, t1{k.neck.x + n.x * top, k.neck.y + n.y * top};
    Point b0{k.hip.x - n.x * bottom - u.x * 5, k.hip.y - n.y * bottom - u.y * 5};
    Point b1{k.hip.x + n.x * bottom - u.x * 5, k.hip.y + n.y * bottom - u.y * 5};
    Path torso;
    torso.polygon({t0, t1, b1, b0});
    torso.circle(k.neck.x, k.neck.y, top);
    c.fill(torso, Paint::linear(k.neck, lighten(look.body, 0.1), k.hip, darken(look.body, 0.12)));
    if (look.species == Species::Hero) {
        // The poncho's stripes.
        for (double f : {0.55, 0.78}) {
            // The stripe reaches 16 to each side while the poncho is at most 13.5, and Atop trims
            // it to what is already painted. The front leg, head and front arm come later, so no
            // stripe crosses them.
            Point m{k.neck.x + (k.hip.x - k.neck.x) * f, k.neck.y + (k.hip.y - k.neck.y) * f};
            c.fill(Path().line(m.x - n.x * 16, m.y - n.y * 16, m.x + n.x * 16, m.y + n.y * 16, 2.6),
                   f < 0.6 ? look.trim : Color::hex(0x3aa85a), Blend::Atop);
        }
    } else {
        Point belt{k.hip.x + u.x * 2, k.hip.y + u.y * 2};
        c.fill(Path().line(belt.x - n.x * 14, belt.y - n.y * 14, belt.x + n.x * 14, belt.y + n.y * 14, 3.2), darken(look.feet, 0.2),
               Blend::Atop);
    }
    // Front leg, head, hat, front arm.
    limb(c, k.hip, k.kneeF, k.footF, 8, 6.5, look.legs);
    boot(c, k.footF, pr.shin * 0.95, look.feet);
    c.fill(Path().circle(k.head.x, k.head.y, k.headR), Paint::linear({k.head.x - k.headR, k.head.y - k.headR}, lighten(look.skin, 0.12), {k.head.x + k.headR, k.head.y + k.headR}, look.skin));
    paintFace(c, look, k, pose);
    if (look.beard) {
        double r = k.headR, sw = pose.sway * 2;
        Path beard;
        beard.ellipse(k.head.x + r * 0.5, k.head.y + r * 0.75, r * 0.62, r * 0.58);
        beard.polygon({{k.head.x, k.head.y + r * 0.9}, {k.head.x + r * 1.05, k.head.y + r * 0.8},
                       {k.head.x + r * 0.45 + sw, k.head.y + r * 1.9}});
        c.fill(beard, Paint::linear({0, k.head.y}, look.hair, {0, k.head.y + r * 1.9}, darken(look.hair, 0.15)));
    }
    paintHat(c, look, k, pose);
    // Painted after the hat, so that a raised arm passes in front of it.
    limb(c, k.shoulder, k.elbowF, k.handF, 6.5, 5, sleeve);
    c.fill(Path().circle(k.handF.x, k.handF.y, 3.8), look.skin);
}

void paintPenguin(Canvas& c, const Look& look, const Skeleton& k, const Pose& pose) {
    double rx = 14, ry = 22 * pose.squash;
    // Keeps the bottom of the body 3 below the hips whatever the squash, so squashing moves the
    // top. At rest the hips are at -6, the centre at -25, and the body spans -47 to -3.
    double cy = k.hip.y + 3 - ry;
    // A penguin walks by rocking from foot to foot.
    double rock = pose.lean * 0.5 + 9 * wave(pose.phase);
    Affine saved = c.transform;
    c.transform = Affine::rotate(rock).then(Affine::translate(0, cy)).then(saved);
    // Flipper behind, feet, body, belly, flipper in front.
    c.fill(Path().taper({{-2, -ry * 0.45}, hang({-2, -ry * 0.45}, pose.shoulderBack, 15)}, 7, 2.5), darken(look.body, 0.3));
    // The feet are painted without the rocking turn so that they stay flat on the ground. Only
    // their x comes from the skeleton. The body's transform is then set again.
    c.transform = saved;
    c.fill(Path().ellipse(k.footB.x + 2, -3, 6, 3), darken(look.feet, 0.15));
    c.fill(Path().ellipse(k.footF.x + 3, -3, 6.5, 3.2), look.feet);
    c.transform = Affine::rotate(rock).then(Affine::translate(0, cy)).then(saved);
    c.fill(Path().ellipse(0, 0, rx, ry), Paint::linear({-rx, -ry}, lighten(look.body, 0.15), {rx, ry}, darken(look.body, 0.1)));
    c.fill(Path().ellipse(4.5, ry * 0.18, rx * 0.62, ry * 0.72), look.trim);
    // Face at the top of the body.
    double eyeX = 6.5, eyeY = -ry * 0.62;
    if (look.goggles) {
        c.fill(Path().line(-rx, eyeY, rx * 0.8, eyeY, 3), Color::hex(0x3a3a48));
        c.fill(Path().circle(eyeX, eyeY, 4.6), Color::hex(0x3a3a48));
        c.fill(Path().circle(eyeX, eyeY, 3.3), Paint::linear({eyeX - 3, eyeY - 3}, Color::hex(0xfff0a0), {eyeX + 3, eyeY + 3}, Color::hex(0xe0601a)));
    } else {
        c.fill(Path().ellipse(eyeX, eyeY, 3.4, 4.2 * (1 - pose.blink * 0.9)), kWhite);
        c.fill(Path().circle(eyeX + 1, eyeY + 0.5, 1.8 * (1 - pose.blink * 0.9)), look.eyes);
        if (look.angry) c.fill(Path().line(eyeX - 3.5, eyeY - 6, eyeX + 3.5, eyeY - 3.8, 1.6), look.hair);
    }
    double open = pose.mouth * 3;
    c.fill(Path().polygon({{rx - 3, -ry * 0.5 - 2.5}, {rx + 7, -ry * 0.45 + open * 0.3}, {rx - 3, -ry * 0.38 + 0.5}}), look.feet);
    if (open > 0.5)
        c.fill(Path().polygon({{rx - 3, -ry * 0.38}, {rx + 5, -ry * 0.36 + open}, {rx - 3, -ry * 0.3 + open}}), darken(look.feet, 0.2));
    if (look.hat != Hat::None) {
        // The transform already carries the body's rocking, so lean and tilt are zeroed in a copy
        // of the pose, or the hat would be turned a second time. Sway is kept for hats that swing.
        Skeleton top = k;
        top.head = {0, -ry * 0.62};
        top.headR = 11;
        Affine inner = c.transform;
        c.transform = Affine::translate(0, -ry * 0.08).then(inner);
        Pose still = pose;
        still.lean = still.headTilt = 0;
        paintHat(c, look, top, still);
        c.transform = inner;
    }
    c.fill(Path().taper({{-3, -ry * 0.3}, hang({-3, -ry * 0.3}, pose.shoulderFront + 18, 16)}, 8, 3), darken(look.body, 0.35));
    c.transform = saved;
}

void paintSquid(Canvas& c, const Look& look, const Skeleton& k, const Pose& pose) {
    double base = k.hip.y;
    // Multiplied by pi below, the doubled phase makes one full swing as pose.phase goes from 0 to
    // 1, so the animation closes.
    double phase = pose.phase * 2 + pose.sway * 0.25;
    // Tentacles to the ground, the back ones darker.
    for (int i = 0; i < 4; ++i) {
        double bx = -8 + i * 5.5, swing = std::sin(phase * kPi + i * 1.3) * 4;
        std::vector<Point> pts;
        for (int s = 0; s <= 4; ++s) {
            double f = s / 4.0;
            // Every offset grows with f, so a tentacle's root stays fixed and its tip moves most.
            // The height runs from the hips to 0.03 of their height: from -20 the tip ends at
            // -0.6.
            pts.push_back({bx + swing * f + std::sin(f * 3 + i) * 2.5 * f, base + (0 - base) * f * 0.97});
        }
        Color col = i % 2 == 0 ? darken(look.body, 0.22) : look.body;
        c.fill(Path().taper(pts, 7, 2.5), col);
    }
    // Arms: two tentacles from the sides.
    c.fill(Path().taper({k.shoulder, k.elbowB, k.handB}, 6, 2.5), darken(look.body, 0.25));
    double mx = k.head.x, my = k.head.y + 2;
    Path mantle;
    mantle.ellipse(mx, my, 15, 18 * pose.squash);
    mantle.polygon({{mx - 12, my - 8}, {mx, my - 30 * pose.squash}, {mx + 12, my - 8}});
    c.fill(mantle, Paint::linear({mx - 15, my - 20}, lighten(look.body, 0.2), {mx + 15, my + 18}, darken(look.body, 0.1)));
    for (int i = 0; i < 3; ++i) c.fill(Path().circle(mx - 6 + i * 5, my + 10, 1.8), look.trim.fade(0.8), Blend::Atop);
    // The mantle is larger than the skeleton's head, so the face gets a copy with its own centre
    // and radius; the hat below gets another, higher and narrower.
    Skeleton face = k;
    face.head = {mx, my + 2};
    face.headR = 15;
    Look eyes = look;
    eyes.species = Species::Squid;
    paintFace(c, eyes, face, pose);
    if (look.hat != Hat::None) {
        Skeleton top = k;
        top.head = {mx, my - 6};
        top.headR = 12;
        paintHat(c, look, top, pose);
    }
    c.fill(Path().taper({k.shoulder, k.elbowF, k.handF}, 6.5, 2.5), look.body);
}


// A hulking rabbit on two legs: long feet, a barrel chest with a pale belly, a heavy head with a muzzle, buck
// teeth and red eyes, two long ears (the front one torn at the tip), claws and a spiked collar.
void paintRabbit(Canvas& c, const Look& look, const Skeleton& k, const Pose& pose) {
    // Uses fixed sizes for the body and multiples of the radius for the head. look.hat is not
    // read: a rabbit wears no hat, and hatBand colours its collar.
    const Color fur = look.body, furBack = darken(look.body, 0.2), pink = Color::hex(0xe88a9a);
    auto foot = [&](Point f, Color col) {
        c.fill(Path().roundRect(f.x - 7, f.y - 7, 26, 9, 4.5), col);
    };
    auto paw = [&](Point h, Color col) {
        c.fill(Path().circle(h.x, h.y, 5.2), col);
        for (int i = -1; i <= 1; ++i)
            c.fill(Path().line(h.x + 3, h.y + i * 2.6, h.x + 7.5, h.y + i * 3.2 + 1.5, 1.4), Color::hex(0xf4ead8));
    };
    // Back arm and leg, the tail.
    limb(c, k.shoulder, k.elbowB, k.handB, 12, 9, furBack);
    paw(k.handB, furBack);
    limb(c, k.hip, k.kneeB, k.footB, 16, 10, furBack);
    foot(k.footB, darken(furBack, 0.08));
    c.fill(Path().circle(k.hip.x - 19, k.hip.y - 4, 8), lighten(look.trim, 0.1));
    // The body: a barrel from the hips to the neck, the belly patch on it.
    Point up{k.neck.x - k.hip.x, k.neck.y - k.hip.y};
    const double len = std::hypot(up.x, up.y);
    Point u{up.x / len, up.y / len}, n{-u.y, u.x};
    Point mid{k.hip.x + up.x * 0.45, k.hip.y + up.y * 0.45};
    // The torso's angle from upright, in degrees, for the ellipses: u = (0, -1) gives 0, and
    // leaning forward gives a positive angle.
    const double tilt = std::atan2(u.x, -u.y) * 180 / kPi;
    c.fill(Path().ellipse(mid.x, mid.y, 21, len * 0.66, tilt),
           Paint::linear(k.neck, lighten(fur, 0.1), k.hip, darken(fur, 0.12)));
    // Moved 7 forward with a half-width of 13, the patch reaches 20 of the barrel's 21, leaving a
    // rim of fur at the front.
    c.fill(Path().ellipse(mid.x + n.x * 7, mid.y + n.y * 7, 13, len * 0.5, tilt), look.trim, Blend::Atop);
    for (int i = 0; i < 3; ++i) {
        Point s{mid.x + n.x * (9 - i * 2) - u.x * (4 - i * 6), mid.y + n.y * (9 - i * 2) - u.y * (4 - i * 6)};
        c.fill(Path().line(s.x - 3, s.y, s.x + 3, s.y - 1, 1.2), darken(look.trim, 0.25), Blend::Atop);
    }
    // Front leg.
    limb(c, k.hip, k.kneeF, k.footF, 16, 10, fur);
    foot(k.footF, darken(fur, 0.06));
    // The ears behind the head, swinging with the sway.
    const double r = k.headR, ht = pose.lean + pose.headTilt, sw = pose.sway * 6;
    Point h = k.head;
    Affine saved = c.transform;
    // From here until the transform is restored the origin is the head's centre, turned with it,
    // so ears, muzzle, teeth and eyes all tilt together. The ears come before the head, which
    // covers their roots.
    c.transform = Affine::rotate(ht).then(Affine::translate(h.x, h.y)).then(saved);
    c.fill(Path().ellipse(-r * 0.45, -r * 1.75, r * 0.34, r * 1.15, -18 + sw), furBack);
    c.fill(Path().ellipse(-r * 0.45, -r * 1.7, r * 0.16, r * 0.85, -18 + sw), darken(pink, 0.2));
    Path ear;
    ear.ellipse(r * 0.05, -r * 1.85, r * 0.36, r * 1.2, 8 + sw * 0.7);
    c.fill(ear, Paint::linear({0, -r * 3}, lighten(fur, 0.12), {0, -r * 0.6}, fur));
    c.fill(Path().ellipse(r * 0.08, -r * 1.8, r * 0.17, r * 0.88, 8 + sw * 0.7), pink);
    // The torn tip of the front ear.
    c.fill(Path().polygon({{r * 0.12, -r * 3.1}, {r * 0.5, -r * 2.9}, {r * 0.3, -r * 2.6}}), kTransparent, Blend::Erase);
    // The head and muzzle.
    c.fill(Path().circle(0, 0, r), Paint::linear({-r, -r}, lighten(fur, 0.12), {r, r}, fur));
    c.fill(Path().ellipse(r * 0.7, r * 0.35, r * 0.55, r * 0.45), lighten(look.trim, 0.05));
    c.fill(Path().ellipse(r * 1.15, r * 0.12, r * 0.2, r * 0.15), pink);
    // Buck teeth, and a grin that opens with the mouth.
    const double open = std::clamp(pose.mouth, 0.0, 1.0);
    if (open > 0.05)
        c.fill(Path().ellipse(r * 0.75, r * 0.68, r * 0.32, r * 0.12 + r * 0.22 * open), Color::hex(0x4a1020));
    c.fill(Path().roundRect(r * 0.68, r * 0.5, r * 0.3, r * 0.38, 1.5), Color::hex(0xfaf6e8));
    c.fill(Path().line(r * 0.83, r * 0.52, r * 0.83, r * 0.86, 0.8), Color::hex(0xb8b0a0));
    // Red eyes under a heavy brow, and a scar across the brow.
    const double eyeOpen = 1 - std::clamp(pose.blink, 0.0, 1.0) * 0.92;
    const double ex = r * 0.42, ey = -r * 0.18;
    c.fill(Path().ellipse(ex, ey, r * 0.24, r * 0.2 * eyeOpen + 0.4), Color::hex(0xfff4c0));
    if (eyeOpen > 0.3) c.fill(Path().circle(ex + r * 0.06, ey, r * 0.12 * eyeOpen), look.eyes);
    c.fill(Path().line(ex - r * 0.35, ey - r * 0.42, ex + r * 0.3, ey - r * 0.2, r * 0.14), look.hair);
    c.fill(Path().line(-r * 0.1, -r * 0.75, r * 0.2, -r * 0.05, 1.4), darken(fur, 0.35));
    // The collar and the front arm use joints in figure units, so the head's transform must be
    // gone before they are drawn.
    c.transform = saved;
    // The spiked collar.
    Point col{k.neck.x - u.x * 1, k.neck.y - u.y * 1};
    c.fill(Path().line(col.x - n.x * 12, col.y - n.y * 12, col.x + n.x * 12, col.y + n.y * 12, 6), look.hatBand);
    for (int i = -1; i <= 1; ++i) {
        Point s{col.x + n.x * i * 8, col.y + n.y * i * 8};
        c.fill(Path().polygon({{s.x - n.x * 2.5, s.y - n.y * 2.5}, {s.x + u.x * 7, s.y + u.y * 7},
                               {s.x + n.x * 2.5, s.y + n.y * 2.5}}),
               Color::hex(0xd8dce4));
    }
    // Front arm and its claws.
    limb(c, k.shoulder, k.elbowF, k.handF, 12.5, 9.5, fur);
    paw(k.handF, fur);
}

} // namespace

// One stride for phase 0 to 1. The hips swing 26 degrees in opposition, and each arm swings
// against the leg on its side. The two knees bend in opposite halves of the cycle, so at least one
// is straight. The phase is stored too, as the penguin's rocking and the squid's tentacles are
// driven by it.
Pose walkPose(double phase) {
    Pose p;
    double s = wave(phase), s2 = wave(phase + 0.25);
    p.hipFront = 26 * s;
    p.hipBack = -26 * s;
    p.kneeFront = 34 * std::max(0.0, -s2);
    p.kneeBack = 34 * std::max(0.0, s2);
    p.shoulderFront = -24 * s;
    p.shoulderBack = 24 * s;
    p.elbowFront = p.elbowBack = 25;
    // y points down, so a negative bob raises the body: it runs from -1.2 at phase 0 to 1 at phase
    // 0.125.
    p.bob = -2.2 * std::fabs(wave(phase * 2 + 0.25)) + 1;
    p.lean = 6;
    p.sway = -0.5 * s;
    p.phase = phase;
    return p;
}

// A walk with larger swings: the hips reach 37.7 degrees instead of 26 and the knees 51 instead of
// 34. Elbows and lean are replaced, not scaled; sway and phase carry over.
Pose runPose(double phase) {
    Pose p = walkPose(phase);
    p.hipFront *= 1.45, p.hipBack *= 1.45;
    p.kneeFront *= 1.5, p.kneeBack *= 1.5;
    p.shoulderFront *= 1.6, p.shoulderBack *= 1.6;
    p.elbowFront = p.elbowBack = 70;
    p.bob *= 1.6;
    p.lean = 14;
    return p;
}

Pose jumpPose(double rise) {
    Pose p;
    rise = std::clamp(rise, 0.0, 1.0);
    p.hipFront = 40, p.kneeFront = 60;
    p.hipBack = -12, p.kneeBack = 35;
    // An arm at 0 hangs down and at 180 points straight up, so the front arm goes from 110 to 150
    // as rise goes from 0 to 1.
    p.shoulderFront = 150 - 40 * (1 - rise), p.elbowFront = 20;
    p.shoulderBack = -50, p.elbowBack = 30;
    p.squash = 1 + 0.08 * rise;
    p.lean = 4;
    p.mouth = 0.4 * rise;
    p.sway = 0.8 * rise;
    return p;
}

Pose fallPose(double t) {
    Pose p;
    t = std::clamp(t, 0.0, 1.0);
    // The legs spread further as t grows: 18 and -18 degrees at 0, 28 and -24 at 1.
    p.hipFront = 18 + 10 * t, p.kneeFront = 20;
    p.hipBack = -18 - 6 * t, p.kneeBack = 28;
    p.shoulderFront = 110 + 20 * t, p.elbowFront = 15;
    p.shoulderBack = 120 + 25 * t, p.elbowBack = 10;
    p.sway = -0.8;
    p.lean = -2;
    return p;
}

// Bob and squash work together: the body shortens by up to 2% as it sinks by up to 0.8.
Pose idlePose(double phase) {
    Pose p;
    p.bob = 0.8 * wave(phase);
    p.squash = 1 - 0.02 * wave(phase);
    p.shoulderFront = 6 + 3 * wave(phase), p.shoulderBack = -6 - 3 * wave(phase);
    p.elbowFront = p.elbowBack = 12;
    // Expects a phase below 1, since any larger value keeps the eyes shut. With ten frames at
    // steps of 0.1 only the last, at 0.9, blinks.
    p.blink = phase > 0.85 ? 1 : 0;
    p.sway = 0.2 * wave(phase);
    p.phase = phase;
    return p;
}

Pose hurtPose(double t) {
    Pose p;
    // The lean goes from 0 back to -18 degrees at t = 0.5 and returns to 0, while the limbs hold
    // the same angles throughout.
    p.lean = -18 * std::sin(std::clamp(t, 0.0, 1.0) * kPi);
    p.shoulderFront = 120, p.shoulderBack = 140, p.elbowFront = p.elbowBack = 30;
    p.hipFront = 20, p.kneeFront = 30, p.hipBack = -10, p.kneeBack = 20;
    p.mouth = 1;
    p.blink = 1;
    return p;
}

Pose fallenPose(double phase) {
    Pose p;
    // placement does the lying down; the angles below only arrange the limbs, and the front arm
    // alone moves, by 8 degrees each way.
    p.lying = 1;
    p.blink = 1;
    p.shoulderFront = 160 + 8 * wave(phase), p.shoulderBack = 150;
    p.hipFront = 30, p.kneeFront = 20, p.hipBack = 10, p.kneeBack = 10;
    p.mouth = 0.6;
    return p;
}

// t = 0 gives a and t = 1 gives b; values outside extrapolate, as t is not clamped. The phase is
// mixed like any number, so 0.9 to 0.1 goes back through 0.5 and does not wrap. A field added to
// Pose must be added here too, or the result keeps its default.
Pose blend(const Pose& a, const Pose& b, double t) {
    auto m = [t](double x, double y) { return x + (y - x) * t; };
    Pose p;
    p.bob = m(a.bob, b.bob), p.lean = m(a.lean, b.lean), p.headTilt = m(a.headTilt, b.headTilt);
    p.hipFront = m(a.hipFront, b.hipFront), p.kneeFront = m(a.kneeFront, b.kneeFront);
    p.hipBack = m(a.hipBack, b.hipBack), p.kneeBack = m(a.kneeBack, b.kneeBack);
    p.shoulderFront = m(a.shoulderFront, b.shoulderFront), p.elbowFront = m(a.elbowFront, b.elbowFront);
    p.shoulderBack = m(a.shoulderBack, b.shoulderBack), p.elbowBack = m(a.elbowBack, b.elbowBack);
    p.squash = m(a.squash, b.squash), p.blink = m(a.blink, b.blink), p.mouth = m(a.mouth, b.mouth);
    p.sway = m(a.sway, b.sway), p.lying = m(a.lying, b.lying), p.phase = m(a.phase, b.phase);
    return p;
}

Look heroLook() { return Look{}; }

// Fields not set here keep Look's defaults, which are the hero's. The hair colour also serves the
// beard and brows.
Look gnomeLook() {
    Look l;
    l.species = Species::Gnome;
    l.hat = Hat::Pointy;
    l.hatColor = Color::hex(0xd8302a);
    l.body = Color::hex(0x3a6ec8);
    l.legs = Color::hex(0x5a3a22);
    l.feet = Color::hex(0x3a2416);
    l.skin = Color::hex(0xf0c09a);
    l.hair = Color::hex(0xf4f4f0);
    l.moustache = false;
    l.beard = true;
    l.angry = true;
    l.size = 0.85;
    return l;
}

// Trim colours the belly and feet also colours the beak; hair is used for the angry brow.
Look penguinLook() {
    Look l;
    l.species = Species::Penguin;
    l.hat = Hat::Helmet;
    l.hatColor = Color::hex(0x5a6a3a);
    l.body = Color::hex(0x5a2e96);
    l.trim = Color::hex(0xf4f0ff);
    l.feet = Color::hex(0xf0902a);
    l.hair = Color::hex(0x1a1028);
    l.moustache = false;
    l.angry = true;
    l.size = 1;
    return l;
}

Look squidLook() {
    Look l;
    l.species = Species::Squid;
    l.hat = Hat::None;
    l.body = Color::hex(0x3a8cff);
    l.trim = Color::hex(0xbfe0ff);
    l.hair = Color::hex(0x1c3a8a);
    l.moustache = false;
    l.angry = true;
    l.size = 1;
    return l;
}

Look rabbitLook() {
    Look l;
    l.species = Species::Rabbit;
    l.hat = Hat::None;
    l.body = Color::hex(0x8a8494);
    // Trim serves the belly, the muzzle and the tail.
    l.trim = Color::hex(0xe4dcd0);
    l.eyes = Color::hex(0xe0202a);
    l.hair = Color::hex(0x2a2230);
    l.hatBand = Color::hex(0x2a2230);
    l.moustache = false;
    l.angry = true;
    l.size = 1.9;
    return l;
}

// Works on its own copy, so the caller's look is unchanged. On a rabbit the new band colour shows
// as the collar.
Look westernLook(Look l) {
    l.hat = l.species == Species::Squid ? Hat::None : Hat::Cowboy;
    l.hatColor = Color::hex(0x9a6a3a);
    l.hatBand = Color::hex(0x3a2416);
    l.body = mix(l.body, Color::hex(0xc88a4a), 0.45);
    if (l.species == Species::Squid) l.hat = Hat::Cowboy;
    return l;
}

// (x, y) is the point on the ground between the feet, in the coordinates of the canvas's current
// transform. That transform is kept as the outer one and restored at the end, so calls can follow
// each other.
void paintCharacter(Canvas& c, const Look& look, const Pose& pose, double x, double y, double facing) {
    Affine outer = c.transform;
    c.transform = placement(look, pose, x, y, facing, outer);
    Skeleton k = skeletonOf(look, pose);
    switch (look.species) {
    case Species::Penguin: paintPenguin(c, look, k, pose); break;
    case Species::Squid: paintSquid(c, look, k, pose); break;
    case Species::Rabbit: paintRabbit(c, look, k, pose); break;
    case Species::Hero:
    case Species::Gnome: paintBiped(c, look, k, pose); break;
    }
    c.transform = outer;
}

// Repeats the steps of paintCharacter up to the joints, so the same arguments give the point where
// the bipeds, squid and rabbit end their front arm. The outer transform is left out: the result is
// in the same coordinates as x and y, not in canvas pixels when the canvas has a transform of its
// own.
Point frontHand(const Look& look, const Pose& pose, double x, double y, double facing) {
    Skeleton k = skeletonOf(look, pose);
    return placement(look, pose, x, y, facing, {}).apply(k.handF);
}

} // namespace art
