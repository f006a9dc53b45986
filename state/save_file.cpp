#include "state/save_file.hpp"

#include "platform/data/files.hpp"
#include "state/save_keys.hpp"

#include <optional>

namespace files = eng::files;

std::filesystem::path saveFilePath(const std::filesystem::path& dataFolder) { return dataFolder / kSaveFileName; }

namespace {

// A file that is there but cannot be read (unreadable, a folder, larger than any save file can be) must not be
// replaced by a file that holds only the keys of one write.
bool presentButUnreadable(const std::filesystem::path& path) {
    return files::exists(path) && !files::readText(path, eng::IniFile::kMaxFileBytes);
}

} // namespace

SaveBatch::SaveBatch(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = saveFilePath(dataFolder);
    unreadable_ = presentButUnreadable(path);
    if (!unreadable_) file_ = eng::IniFile::open(path);
}

SaveBatch::~SaveBatch() {
    if (!closed_) close();
}

void SaveBatch::writeReal(std::string_view section, std::string_view key, double value) {
    if (!unreadable_) file_.writeReal(section, key, value);
}

SaveReport SaveBatch::close() {
    closed_ = true;
    if (unreadable_) return {false, "the save file cannot be read, so it is left as it is"};
    SaveReport report;
    report.ok = file_.close(&report.error);
    return report;
}

SaveReport saveWriteReal(const std::filesystem::path& dataFolder, std::string_view section, std::string_view key,
                         double value) {
    SaveBatch batch(dataFolder);
    batch.writeReal(section, key, value);
    return batch.close();
}

std::string takeSaveProblemNotice(Global& global, const SaveReport& report) {
    if (report.ok || global.saveProblemReported) return {};
    global.saveProblemReported = true;
    return std::string(kCannotSaveMessage);
}

SaveFileLoad loadOrCreateSaveFile(Global& global, const std::filesystem::path& dataFolder) {
    applySavedDefaults(global);
    SaveFileLoad result;
    const std::filesystem::path path = saveFilePath(dataFolder);
    SaveReport report;

    if (files::exists(path)) {
        // Read only: a damaged file keeps every byte until the game writes a key.
        const std::optional<std::string> text = files::readText(path, eng::IniFile::kMaxFileBytes);
        if (text) {
            const eng::IniFile file = eng::IniFile::fromText(*text);
            for (const SaveKey& key : saveKeys())
                key.value(global) = validSaveValue(key, file.readReal(key.section, key.key, key.firstValue));
            if (!files::probeWritable(dataFolder)) report = {false, "the data folder does not take writes"};
        } else {
            result.readable = false;
            report = {false, "the save file cannot be read"};
        }
    } else {
        result.created = true;
        eng::IniFile file = eng::IniFile::open(path);
        for (const SaveKey& key : saveKeys())
            file.writeReal(key.section, key.key, key.value(global));
        report.ok = file.close(&report.error);
    }

    result.canSave = report.ok;
    result.message = takeSaveProblemNotice(global, report);
    return result;
}

void removeRunFiles(const std::filesystem::path& dataFolder) {
    files::removeFile(dataFolder / kPreCoinsFileName);
    files::removeFile(dataFolder / kTempSaveFileName);
}

void removeStaleTemporaryFiles(const std::filesystem::path& dataFolder) {
    // Deep enough for the levels folder's own depth limit below the data folder.
    constexpr std::size_t kDepth = 10;
    files::removeStaleTemporaries(dataFolder, kDepth);
    // The walk follows no link: a levels folder that is a link to another place gets a walk of its own.
    for (const char* folder : {"levels", "published"}) {
        std::error_code ec;
        const std::filesystem::path levels = dataFolder / folder;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(levels, ec)))
            files::removeStaleTemporaries(levels, kDepth);
    }
}

EraseResult eraseSaveData(Global& global, const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = saveFilePath(dataFolder);
    if (!files::exists(path)) return EraseResult::NotFound;
    if (!files::removeFile(path)) return EraseResult::Failed;
    applySavedDefaults(global);
    return EraseResult::Erased;
}
