#pragma once
// The save file TarnivoData.ini in the data folder: the start-up's load-or-create, the writers' helpers, and
// erasing. The keys and their order are in save_keys.hpp; the menus' re-read is in save_reread.hpp.
//
// The file is outside input (it can be damaged or hand-edited). Reading never fails: whatever can be read is
// taken, each value made valid for its key (save_keys.hpp), and everything else takes its first value. Reading
// never writes the file, so a damaged file stays as it was until the game really writes a key. A file that is
// there but cannot be read at all is never overwritten: writes to it are refused and reported.
#include "state/global.hpp"

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/data/ini_file.hpp"

inline constexpr std::string_view kSaveFileName = "TarnivoData.ini";
inline constexpr std::string_view kPreCoinsFileName = "TarnivoPreCoins.ini";
inline constexpr std::string_view kTempSaveFileName = "tempsave.ini";
// What the player is told, once a run, when progress cannot be written.
inline constexpr std::string_view kCannotSaveMessage = "progress cannot be saved";

std::filesystem::path saveFilePath(const std::filesystem::path& dataFolder);

// The outcome of a write: ok, or why not.
struct SaveReport {
    bool ok = true;
    std::string error;
};

// Writes many keys with one open and one close of the file: the result screen writes some thirty keys this way.
// The file is read when the batch is made and written once, by close() (or by the destructor when close() was
// not called, so that no write is lost).
class SaveBatch {
  public:
    explicit SaveBatch(const std::filesystem::path& dataFolder);
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
    ~SaveBatch();

    void writeReal(std::string_view section, std::string_view key, double value);
    // Writes the file if anything changed. Refused when the file is there but could not be read.
    SaveReport close();

  private:
    eng::IniFile file_;
    bool unreadable_ = false;
    bool closed_ = false;
};

// One key: open, write, close.
SaveReport saveWriteReal(const std::filesystem::path& dataFolder, std::string_view section, std::string_view key,
                         double value);

// The text to show for a failed write, the first time a run meets one ("progress cannot be saved"); empty for a
// successful write and for every later failure.
std::string takeSaveProblemNotice(Global& global, const SaveReport& report);

struct SaveFileLoad {
    bool created = false; // there was no file: a fresh one with every key was written (if it could be)
    bool readable = true; // false: a file is there that could not be read; first values were taken, file kept
    bool canSave = true;  // false: the data folder or the file does not take writes
    std::string message;  // "progress cannot be saved" when the player must be told; empty otherwise
};

// The start-up's load: gives every saved global its first value, then reads the file when there is one, or else
// writes a fresh one with all 344 keys in order. Also checks that the folder takes writes, so that the player is
// told at once when progress cannot be saved.
SaveFileLoad loadOrCreateSaveFile(Global& global, const std::filesystem::path& dataFolder);

// Deletes the prologue's pre-coins file and the temp save, where they exist; the start-up does this first. The
// save file itself is never deleted here.
void removeRunFiles(const std::filesystem::path& dataFolder);

// Removes the temporary files that writes killed half-way left in the data folder and the levels folders (a
// write that finished renamed its own away).
void removeStaleTemporaryFiles(const std::filesystem::path& dataFolder);

enum class EraseResult {
    Erased,   // the file was deleted and memory is back at the first values
    NotFound, // there was no file; nothing changed
    Failed,   // the file is still there; nothing changed
};

// Erasing the data from the settings: deletes the save file and, only when it is really gone, gives every saved
// global its first value again, so that no later write mixes old and new progress. The caller then applies the
// master volume for the restored mute setting.
EraseResult eraseSaveData(Global& global, const std::filesystem::path& dataFolder);
