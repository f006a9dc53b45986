// Binds this folder's objects to their rows: one line an object that has behaviour of its own.
#include "editor/background_panel.hpp"
#include "editor/browser.hpp"
#include "editor/cursor.hpp"
#include "editor/dummies.hpp"
#include "editor/editor_art.hpp"
#include "editor/help_window.hpp"
#include "editor/one_of_items.hpp"
#include "editor/pager_arrows.hpp"
#include "editor/palette.hpp"
#include "editor/player_start.hpp"
#include "editor/playtest_button.hpp"
#include "editor/save_dialog.hpp"
#include "editor/settings_panel.hpp"
#include "editor/sign_dummies.hpp"
#include "editor/start_menu.hpp"
#include "editor/toolbar.hpp"
#include "state/registration.hpp"

// Painters come first, then the objects. The art functions take no registry: the save dialog's and
// the settings panel's hand their painters over by sprite name. An object has its events handled
// by its type only if its binding is reached from here.
void registerEditorObjects(eng::Registry& registry) {
    registerCursorArt();
    registerEditorArt();
    registerSaveDialogArt();
    registerSettingsArt();
    registerHelpArt();
    // The id and the string must name the same object. The string is plain text that the compiler
    // does not compare with the id, so a rename has to change both.
    eng::bindObject<ObjCursor>(registry, objCursor, "objCursor");
    eng::bindObject<ObjLE_DummyPlayer>(registry, objLE_DummyPlayer, "objLE_DummyPlayer");
    registerDummies(registry);
    registerPlaytestButton(registry);
    registerToolbarObjects(registry);
    registerSaveDialog(registry);
    registerSettingsPanel(registry);
    registerHelpWindow(registry);
    registerStartMenu(registry);
    registerBrowser(registry);
    registerPagerArrows(registry);
    registerPalette(registry);
    registerOneOfItems(registry);
    registerSignDummies(registry);
    registerBackgroundPanel(registry);
}
