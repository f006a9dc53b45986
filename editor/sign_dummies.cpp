#include "editor/sign_dummies.hpp"

#include <limits>

#include "state/registration.hpp"

namespace {
constexpr int kSignPollFrames = 2;

// The real sign of exactly this kind nearest to (x, y); with `onSpot` only one whose mask covers that point.
eng::Instance* realSign(eng::World& w, int kind, double x, double y, bool onSpot) {
    eng::Instance* best = nullptr;
    double bestDistance = std::numeric_limits<double>::max();
    for (eng::Instance* sign : w.instancesOf(kind)) {
        if (sign->object_index != kind || !sign->alive()) continue;
        // On the spot: standing where the dummy stands (a sign's origin is its foot, under its mask), or
        // covering that point.
        if (onSpot && !(sign->x == x && sign->y == y)) {
            const eng::BBox b = sign->bbox();
            if (x < b.left || x > b.right || y < b.top || y > b.bottom) continue;
        }
        const double d = (sign->x - x) * (sign->x - x) + (sign->y - y) * (sign->y - y);
        if (d < bestDistance) bestDistance = d, best = sign;
    }
    return best;
}
} // namespace

void ObjLE_DummyTurnAroundSign::alarm0() {
    ObjLE_DummyJabbaBasic::alarm0();
    alarm[0] = kSignPollFrames;
    eng::World& w = world();
    if (global.playTesting != 0 || myParent < 0) return;
    if (!realSign(w, myParent, x, y, true)) return;
    if (eng::Instance* sign = realSign(w, myParent, x, y, false)) sign->instanceDestroy();
    w.instanceCreate(x, y, object_index);
    instanceDestroy();
}

void registerSignDummies(eng::Registry& registry) {
    for (int kind : {objLE_DummyTurnAroundSign, objLE_DummyTurnAroundSignLeft})
        eng::bindObject<ObjLE_DummyTurnAroundSign>(registry, kind, "ObjLE_DummyTurnAroundSign");
}
