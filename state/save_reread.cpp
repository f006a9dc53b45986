/*
 * Walks the key table once and fills the globals from the file, each key by its re-read rule, then
 * derives the world totals from the best times just read. Without a readable file all of that is
 * skipped, yet the master volume is still worked out from what memory holds.
 */
#include "state/save_reread.hpp"

#include "platform/data/files.hpp"
#include "platform/data/ini_file.hpp"
#include "state/music.hpp"
#include "state/save_file.hpp"
#include "state/save_keys.hpp"

#include <optional>
#include <string>

SaveFileReread scrMenuLoadData(Global& global, const std::filesystem::path& dataFolder, bool playerExists) {
    SaveFileReread result;
    const std::optional<std::string> text = eng::files::readText(saveFilePath(dataFolder), eng::IniFile::kMaxFileBytes);
    if (text) {
        const eng::IniFile file = eng::IniFile::fromText(*text);
        for (const SaveKey& key : saveKeys()) {
            double& value = key.value(global);
            switch (key.reread) {
            case RereadRule::FirstValue:
                value = validSaveValue(key, file.readReal(key.section, key.key, key.firstValue));
                break;
            case RereadRule::CurrentWithoutPlayer:
                // Leaves the switch, so the jumps counted in memory survive; without a player the
                // case runs on into Current.
                if (playerExists) break;
                [[fallthrough]];
            case RereadRule::Current:
                // A key the file lacks leaves the value in memory untouched, not even rounded or
                // cut to its range.
                if (file.keyExists(key.section, key.key))
                    value = validSaveValue(key, file.readReal(key.section, key.key, value));
                break;
            case RereadRule::NotRead: break;
            }
        }
        for (int world : kLevelWorlds)
            global.worldTotalTime(world) = global.sumOfBestTimes(world);
        result.fileRead = true;
    }
    result.masterVolume = masterVolumeFor(global);
    return result;
}
