#include "play/failure.hpp"

#include <algorithm>

#include "play/failure_dialog.hpp"

std::string paradoxMessage(const Global& global, std::string_view code, std::string_view reason) {
    return "TIME PARADOX ERROR OCCURED##Error message " + std::string(code) + ":##" + std::string(reason) + "##" +
           global.failMessageEnd;
}

bool raiseTimeParadox(GameObject& raiser, std::string_view code, std::string_view reason) {
    Global& global = raiser.global;
    if (global.fail != 0) return false;
    global.fail = 1;
    eng::World& w = raiser.world();
    const eng::ViewInfo& v = w.views[0];
    auto* dialog = w.create<ObjDiagFail>(v.xview + v.wview / 2, v.yview + v.hview / 2);
    if (dialog) dialog->mymessage = paradoxMessage(global, code, reason);
    raiser.game().report("failure " + std::string(code));
    return true;
}

#include "platform/engine/input.hpp"
#include "play/award_context.hpp"
#include "play/room_kinds.hpp"

void ObjDiagFail::create() {
    eng::World& w = world();
    flashAlpha = 1;
    alarm[0] = 8;
    alarm[2] = 50;
    // The player fades out from 5 frames on (its forms count as players).
    if (eng::Instance* player = w.first(objPlayer)) player->alarm[5] = 5;
    awardBSoD(awardContextOf(*this));
    global.currentDeaths += 1;
    global.paused = 1;
    if (global.soundsOn == 1) w.sound.play(sndMenuSelect1);
}

void ObjDiagFail::alarm0() {
    flashAlpha = 0;
    alarm[1] = 4;
}

void ObjDiagFail::alarm1() {
    flashAlpha = 1;
    alarm[0] = 8;
}

void ObjDiagFail::alarm2() { restart(false); }

void ObjDiagFail::globalLeftPressed() { restart(true); }

void ObjDiagFail::keyPressed(int key) {
    if (key == eng::key::letter('Z')) restart(true);
}

void ObjDiagFail::restart(bool afterPress) {
    if (!alive()) return; // the first trigger of a frame ends the dialog; the others find it gone
    eng::World& w = world();
    instanceDestroy();
    global.paused = 0;
    if (!rooms::isEditorRoom(w.room())) {
        // The global state stays: the failure count and the level clock carry over into the next attempt.
        w.roomRestart();
        return;
    }
    // In the editor the level is rebuilt from the temp save by the start marker instead.
    if (eng::Instance* marker = w.first(objectNamed(*this, "objLE_DummyPlayer"))) marker->alarm[1] = afterPress ? 2 : 3;
}

// The headline's own font and alignment are set here, not left from whatever was drawn before it; a headline
// that would pass an edge of the view (a dialog left behind by a moving view) is moved back inside it.
void ObjDiagFail::draw() {
    eng::World& w = world();
    eng::Draw& d = w.draw;
    constexpr const char* kHeadline = "TIME PARADOX!";
    constexpr double kScale = 2.5, kMargin = 8;
    d.setFont(fntDefault);
    d.setHalign(eng::HAlign::Left);
    d.setValign(eng::VAlign::Top);
    const eng::ViewInfo& v = w.views[0];
    const double width = d.textWidth(kHeadline) * kScale;
    const double left = std::max(v.xview + kMargin, std::min(x - 192, v.xview + v.wview - kMargin - width));
    d.setAlpha(flashAlpha);
    d.setColor(global.guiTextColor);
    d.textTransformed(left, y - 128, kHeadline, kScale, kScale, 0);
    d.setAlpha(1);
}
