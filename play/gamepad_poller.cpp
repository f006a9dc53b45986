#include "play/gamepad_poller.hpp"

#include "state/intro_skip.hpp"
#include "state/save_file.hpp"

void ObjGamepad1::create() {
    eng::World& w = world();
    if (w.system.kind == eng::SystemKind::IOS || w.system.kind == eng::SystemKind::Android) {
        global.gamepadAuto = 0;
        const std::string notice =
            takeSaveProblemNotice(global, saveWriteReal(w.dataFolder, "SETTINGS", "GAMEPADAUTO", 0));
        if (!notice.empty() && game().services.messages) game().services.messages->show(notice);
        instanceDestroy();
        return;
    }
    cursorSpeed = 15;
}

void ObjGamepad1::step() {
    eng::World& w = world();
    if (w.count(objGamepad1) > 1) {
        instanceDestroy();
        return;
    }
    if (w.room() == rooKV_Intro || w.room() == rooQJ_Intro) scrGamePadSkipIntro(*this);
}
