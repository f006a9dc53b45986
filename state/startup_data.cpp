/*
 * Fills a fresh Global step by step and gathers in StartUpData what the engine must apply. Later
 * steps read globals that earlier ones set, so the calls cannot be reordered freely.
 */
#include "state/startup_data.hpp"

#include "state/music.hpp"
#include "state/object_names.hpp"

StartUpData prepareGlobalState(Global& global, const eng::SystemInfo& system, const std::filesystem::path& dataFolder) {
    StartUpData data;
    global.ds_obj_name = buildObjectNameMap();
    global.customLevel = "null";
    removeRunFiles(dataFolder);
    global.versionNumber = "1.0.12";
    applySystemDefaults(global, system);
    data.levelFoldersMade = applyDataFolder(global, dataFolder);
    removeStaleTemporaryFiles(dataFolder);
    data.save = loadOrCreateSaveFile(global, dataFolder);
    scrMusicCreatePlaylist(global);
    data.viewSize = chooseViewSize(system);
    setViewGlobals(global, data.viewSize);
    data.views = viewsForRooms(data.viewSize);
    // Reads global.fullScreen, so it must come after the save file is loaded.
    data.display = displaySetupFor(system, global);
    data.masterVolume = masterVolumeFor(global);
    return data;
}
