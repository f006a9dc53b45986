#pragma once
// The custom-level browser: it finds the level files below the levels folder, lists them by their labels and
// plays one, opens one in the editor or deletes one after the yes/no question. One controller serves two screens
// and tells them apart by its room: the browser screen (the list shows at once, with Play) and the LOAD LEVEL
// panel of the editor's start menu (hidden until LOAD LEVEL asks for it, with Edit and a close button).
//
// The list it builds, global.customLevels, is also the playlist of the custom play rooms: after a win the next
// level is the next entry, the first after the last.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/registry.hpp"
#include "state/game_object.hpp"

namespace browser {

// Folders deeper than this below the levels folder are not searched, so that a deep tree cannot stall the game.
inline constexpr std::size_t kMaxFolderDepth = 8;

// scrFindCustomLevels: the full paths of the files below root (breadth first, the root's own files first) whose
// extension in lower case is `extension` (with its dot). Symbolic links are never followed nor listed.
std::vector<std::string> scrFindCustomLevels(const std::filesystem::path& root, const std::string& extension);

// The level files among the walk's paths: base names that start with the prefix exactly (letter case counts)
// and hold something after it.
std::vector<std::string> levelEntries(const std::vector<std::string>& raw, const std::string& prefix);

// A row's label: the base name without the prefix ("tarnivocustomlevelcastle.ini" gives "castle").
std::string levelLabel(const std::string& path, const std::string& prefix);

// False for a level file that cannot be opened, is too large to be a level or holds a list the reader refuses:
// its row says so, and Play and Edit do nothing with it.
bool levelReadable(const std::string& path);

// The folder and the file of each listed path as they are now, for the delete to check against.
std::map<std::string, ListedLevelFile> listedFiles(const std::vector<std::string>& paths);

// The screenshot of a published level, drawn beside the selected row: a sprite number, or -1 when the level has
// none (it was saved, not published, or its picture is gone).
int levelPreviewSprite(Game& game, const std::string& path);

// The start menu's size buttons act only while the controller is set up and the panel is hidden.
bool loadPanelHidden(const eng::World& w);

} // namespace browser

struct ObjCustomLevelsController : GameObject {
    static constexpr int object = objCustomLevelsController;
    using GameObject::GameObject;

    double amInit = 0;
    double displayMe = -1; // -1 before set-up, 0 panel hidden, 1 shown (always 1 on the browser screen)
    double leveleditormenuinit = 0;
    double specialInvisible = 0;
    double bgHeight = 480;
    double count = 0;
    std::vector<std::string> raw; // the walk's result

    void create();
    void alarm0(); // clear-and-restart: the list goes, the panel hides
    void alarm1(); // set-up
    void alarm2(); // listing
    void alarm3(); // the room starts again
    void step();
    void wheelUp();
    void wheelDown();
    void draw();
    void roomEnd();
};

// A row: one level file. Its y follows the scroll offset; it is drawn and takes clicks only inside the window.
struct ObjCustomLevelsLevelBtn : GameObject {
    static constexpr int object = objCustomLevelsLevelBtn;
    using GameObject::GameObject;

    std::string myString;
    double myNumber = 0;
    int myStartCol = 0xFFFFFF, myCol = 0xFFFFFF;
    double doDraw = 0;
    double homeY = 0;
    bool unreadable = false;

    void create();
    void alarm0(); // stripe, height, delete button; row 0 selects itself
    void step();
    void leftPressed();
    void draw();
};

struct ObjCustomLevelsLevelBtnDelete : GameObject {
    static constexpr int object = objCustomLevelsLevelBtnDelete;
    using GameObject::GameObject;

    eng::InstanceId myMaster = 0;
    bool following = false;

    void create();
    void alarm0(); // from now on it follows its row
    void alarm1(); // the press acts: the question
    void step();
    void leftPressed();
};

struct ObjBtnPlayCustomLevels : GameObject {
    static constexpr int object = objBtnPlayCustomLevels;
    using GameObject::GameObject;

    void create();
    void alarm0(); // shown and clickable only while a row exists, checked every 30 frames
    void leftPressed();
};

struct ObjBtnEditCustomLevels : GameObject {
    static constexpr int object = objBtnEditCustomLevels;
    using GameObject::GameObject;

    void create();
    void alarm0(); // waits for the set-up, then clickable only while a row exists
    void step();
    void leftPressed();
};

struct ObjCustomLevelsScrollUpBtn : GameObject {
    static constexpr int object = objCustomLevelsScrollUpBtn;
    using GameObject::GameObject;

    void leftHeld();
};

struct ObjCustomLevelsScrollDownBtn : GameObject {
    static constexpr int object = objCustomLevelsScrollDownBtn;
    using GameObject::GameObject;

    void leftHeld();
};

struct ObjCustomLevelsCloseBtn : GameObject {
    static constexpr int object = objCustomLevelsCloseBtn;
    using GameObject::GameObject;

    void step();
    void leftPressed();
};

// LOAD LEVEL in the editor's start menu: shows the panel, and lists it the first time.
struct ObjBtnLE_LoadLevelEditor : GameObject {
    static constexpr int object = objBtnLE_LoadLevelEditor;
    using GameObject::GameObject;

    void leftPressed();
};

void registerBrowser(eng::Registry& registry);
void registerBrowserArt();
