#pragma once
// The level editor, custom levels and their browser.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/data/files.hpp"

// A level file as the browser listed it: the folder it lay in and the file itself. A delete takes only this
// file from this folder, whatever has been put at the same path since.
struct ListedLevelFile {
    eng::files::FileIdentity folder, file;
};

struct EditorState {
    // The editor's keys.
    int leShortcutKeyPlay = 32;          // space: start a playtest
    int leShortcutKeyViewPan = 17;       // ctrl, held: pan the view
    int leShortcutKeyGrid = 16;          // shift: grid on or off
    int leShortcutKeyFocusOnPlayer = 70; // F: centre the view on the player start
    int leShortcutKeyHelp = 112;         // F1
    int leShortcutKeySettings = 83;      // S

    double customRoomSize = 1; // 1 small, 2 medium, 3 large
    double customGridOn = 1;
    double customGridSize = 32;             // pixels
    std::string customLevelEditor = "null"; // level file to load into the editor, "null" for none
    double customWeather = 0;               // 0 none, 1 rain, 2 snow, 3 acid rain
    int customMusic = 2;                    // a sound number of the music table (2, 4, 6, 8), -100 for none
    int customMorphInto = 6;                // object an editor corpse revives the player into; 6 for none
    double customPlayerPowerup = -100;      // starting power-up: 1, 2 or 3; -100 for none
    double customBgLayerCurrent = 1;        // background layer selected in the panel, 0 to 5

    // The levels folder and the folder below which level files are saved and searched, both in the data folder
    // (applyDataFolder sets and creates them).
    double customLevelsTotal = 0;
    std::string customLevelsPrefix = "tarnivocustomlevel"; // every level file name starts with it
    std::filesystem::path customLevelsPath;                // <data>/published/
    std::filesystem::path steamUserdataPath;               // <data>/levels/
    std::string customLevelsNowPlaying;                    // full path of the selected or playing level file
    double customLevelsNowPlayingN = 0;                    // its place in customLevels
    std::vector<std::string> customLevels;                 // the browser's level files, full paths, in its order
    std::vector<std::string> customLevelsList;             // the browser's shown list
    std::string customLevelToDelete;
    std::map<std::string, ListedLevelFile> customLevelsListed; // the last listing's files by their full paths
    std::string levelSaveName; // the save dialog's name: lower case, at most 23 characters, file-name safe
    double customLevelsScrollY = 0;
    double customLevelsScrollMax = 0;
    std::map<std::string, int> customLevelPreviews; // a published level's preview picture -> the sprite showing it
    double customLevelPreviewsMade = 0;

    std::string customLevelWinMsgDefault = "Congratulations - you beat my custom level!";
    std::string customLevelWinMsg = "Congratulations - you beat my custom level!";
    double customLevelWinIconDefault = 0;
    double customLevelWinIcon = 0;

    double zoomMin = 1;
    double zoomMax = 1;
    double leGuiItemsTotal = 0;           // palette items made since the last clear
    double leGuiItemsLimit = 20;          // palette items per page
    double leGuiItemsLimitBackground = 5; // background pictures per page
    double leGuiItemsPageTotal = 0;
    double leGuiItemsPageCurrent = 0;
    double leGuiItemsPageCurrent_Temp = 0;
    // Where the palette's slots stand in the room, set every frame from the view: slots 1 to 10 (the upper row)
    // and 11 to 20 (the lower row, slot k + 10 under slot k), and the five slots of the background row.
    std::array<double, 20> itemX{}, itemY{};
    std::array<double, 5> itemXBackground{}, itemYBackground{};
    double leCurrentGUI = 1;
    double leCurrentGUI_Temp = 1;
    double leLoadedBackToEditor = 0;
    double playTesting = 0;  // the edited level is being playtested
    double hasTempSaved = 0; // the running playtest's temp save has been written
    int itemHolding = 6;     // the instance the brush drags; 6 for none
    double forceLevelEditorMenuRestart = 0;
    double newBonusItems = 0; // the bonus menu has news

    // The background layer table: for layers 0 to 5 a background number, an x and a y; -1 for none.
    double bg0t = -1, bg1t = -1, bg2t = -1, bg3t = -1, bg4t = -1, bg5t = -1;
    double bg0x = -1, bg1x = -1, bg2x = -1, bg3x = -1, bg4x = -1, bg5x = -1;
    double bg0y = -1, bg1y = -1, bg2y = -1, bg3y = -1, bg4y = -1, bg5y = -1;

    // The layer table by layer number, 0 to 5 (anything else throws std::out_of_range).
    double& bgLayerT(int layer);
    double& bgLayerX(int layer);
    double& bgLayerY(int layer);

    double hoverThreshold = 35;   // frames the pointer rests on a control before its tooltip shows
    double hoverOffsetBorder = 6; // tooltip margins, pixels before scaling
    double hoverOffsetFill = 4;
    double divFactor = 1.05; // tooltips are drawn at the control's scale divided by this
};
