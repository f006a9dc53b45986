#include "play/failure.hpp"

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
