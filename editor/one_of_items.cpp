#include "editor/one_of_items.hpp"

#include "state/registration.hpp"

namespace {

constexpr int kFirstPoll = 5;
constexpr int kPollFrames = 10;

// The three power-ups: fireball, roll, hammer.
struct OneOfKind {
    int item;
    int code;
    int dummy;
    bool body;
    int powerup;
    const char* ownKindReason; // the reason while one of its own kind is in the level
};

constexpr const char* kOneBody = "grayed out because one body already exists in the level.";
constexpr const char* kOneHelmet = "grayed out because one powerup helmet already exists.";

const OneOfKind kKinds[] = {
    {objBtnLE_M_PlayerBody1, 383, objLE_DummyPlayerBody1, true, 0, kOneBody},
    {objBtnLE_M_PlayerBody2, 388, objLE_DummyPlayerBody2, true, 1, kOneBody},
    // The hammer body says it shorter.
    {objBtnLE_M_PlayerBody3, 393, objLE_DummyPlayerBody3, true, 2, "grayed out because one body already exists."},
    {objBtnLE_M_Powerup1, 544, objLE_DummyPowerup1, false, 0, kOneHelmet},
    {objBtnLE_M_PowerupCrouch, 545, objLE_DummyPowerupCrouch, false, 1, kOneHelmet},
    {objBtnLE_M_PowerupHammer, 546, objLE_DummyPowerupHammer, false, 2, kOneHelmet},
};

const OneOfKind* kindOfCode(int code) {
    for (const OneOfKind& k : kKinds)
        if (k.code == code) return &k;
    return nullptr;
}

const OneOfKind* kindOfItem(int item) {
    for (const OneOfKind& k : kKinds)
        if (k.item == item) return &k;
    return nullptr;
}

// A dummy counts shown or hidden (hidden while its real thing stands in for it in a playtest).
bool anyPlaced(const eng::World& w, bool body, int otherThanPowerup) {
    for (const OneOfKind& k : kKinds)
        if (k.body == body && k.powerup != otherThanPowerup && w.exists(k.dummy)) return true;
    return false;
}

} // namespace

namespace one_of {

std::string refusal(const eng::World& w, int brushCode) {
    const OneOfKind* k = kindOfCode(brushCode);
    if (!k) return "";
    if (anyPlaced(w, k->body, -1)) return k->ownKindReason;
    if (anyPlaced(w, !k->body, k->powerup))
        return k->body ? "grayed out because an incompatible powerup exists."
                       : "grayed out because an incompatible body exists.";
    return "";
}

} // namespace one_of

void ObjBtnLE_M_OneOf::create() {
    ObjBtnLE_E_BlockReverseEnemy1::create();
    // The first poll replaces this long before the tooltip could show it.
    myTipGray = "grayed out because one body already exists in the level";
    alarm[2] = kFirstPoll;
}

void ObjBtnLE_M_OneOf::takeGrey() {
    const OneOfKind* k = kindOfItem(object_index);
    myTipGray = k ? one_of::refusal(world(), k->code) : "";
    image_index = myTipGray.empty() ? 0 : 1;
}

void ObjBtnLE_M_OneOf::alarm2() {
    takeGrey();
    alarm[2] = kPollFrames;
}

// A body placed since the last poll greys the item before the press is weighed.
void ObjBtnLE_M_OneOf::leftPressed() {
    takeGrey();
    ObjBtnLE_E_BlockReverseEnemy1::leftPressed();
}

void registerOneOfItems(eng::Registry& registry) {
    for (const OneOfKind& k : kKinds)
        eng::bindObject<ObjBtnLE_M_OneOf>(registry, k.item, "ObjBtnLE_M_OneOf");
}
