/*
 * Counts the gamepad skip buttons acting in this frame; the second intro's step tests the count
 * itself, while scrGamePadSkipIntro turns it into skip calls on the logo's head.
 */
#include "state/intro_skip.hpp"

#include "state/intro_logo.hpp"

namespace {

constexpr int kPressedSkipButtons[] = {eng::gp::Face1,    eng::gp::Face2,    eng::gp::Face3,     eng::gp::Face4,
                                       eng::gp::Start,    eng::gp::Select,   eng::gp::ShoulderL, eng::gp::ShoulderR,
                                       eng::gp::TriggerL, eng::gp::TriggerR, eng::gp::StickL,    eng::gp::StickR};
constexpr int kHeldSkipButtons[] = {eng::gp::PadUp, eng::gp::PadDown, eng::gp::PadLeft, eng::gp::PadRight};

} // namespace

int introSkipButtonsActing(const eng::Input& input, int slot) {
    if (!input.gamepadConnected(slot)) return 0;
    int acting = 0;
    for (int button : kPressedSkipButtons)
        acting += input.gamepadPressed(slot, button) ? 1 : 0;
    // A held direction counts in every frame, so one still down from the logo intro skips the
    // second too.
    for (int button : kHeldSkipButtons)
        acting += input.gamepadHeld(slot, button) ? 1 : 0;
    return acting;
}

void scrGamePadSkipIntro(GameObject& self) {
    eng::World& w = self.world();
    const int acting = introSkipButtonsActing(w.input, self.global.gamepadID);
    // Two buttons at once make two calls; the second just sets alarm 6 to 1 again.
    for (int k = 0; k < acting; ++k)
        w.forEach(objKV_Head, [](eng::Instance& head) { static_cast<ObjKV_Head&>(head).anyKeyPressed(); });
}
