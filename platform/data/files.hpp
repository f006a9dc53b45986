// File-system helpers for the game's data folder: existence, deletion, renaming, folder walks, whole-file reads
// and crash-safe whole-file writes. Every call reports failure through its result and never throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::files {

using Path = std::filesystem::path;

// True when something is at the path (a file or a folder; a symbolic link counts when its target exists).
bool exists(const Path& path);
bool isDirectory(const Path& path);

// Removes a file (never a folder). True if nothing is at the path afterwards.
bool removeFile(const Path& path);

// Moves a file to a new name; a file already at the target is replaced. False if the move failed.
bool renameFile(const Path& from, const Path& to);

// Creates the folder and any missing parents. True if the folder exists afterwards.
bool makeDirectories(const Path& path);

// The whole content of a regular file; nullopt if it is missing, unreadable, not a regular file or larger than
// maxBytes.
std::optional<std::string> readText(const Path& path, std::size_t maxBytes);

// Replaces the file's content without ever leaving a half-written file: the content goes to a new temporary file
// in the same folder, which is flushed to disk and then renamed over the target. On failure the old file is
// untouched, the temporary file is removed and *error (if given) says what went wrong.
bool writeTextAtomic(const Path& path, std::string_view content, std::string* error);

// Most entries that one walk looks at, so that a huge or looping tree cannot stall the game.
inline constexpr std::size_t kMaxWalkEntries = 100'000;

// The regular files below root for which wanted() is true, breadth first: all entries of a folder, sorted by name,
// come before the entries of any of its subfolders. Symbolic links below root are neither followed nor returned;
// unreadable folders are skipped. Folders more than maxDepth levels below root are not entered (the files of root
// itself are at depth 0).
std::vector<Path> walkBreadthFirst(const Path& root, const std::function<bool(const Path&)>& wanted,
                                   std::size_t maxDepth = SIZE_MAX);

// True if the path is a regular file of at most maxBytes that can be opened for reading.
bool canRead(const Path& path, std::size_t maxBytes);

// $XDG_DATA_HOME/tarnivo when that variable holds an absolute path, else $HOME/.local/share/tarnivo (the home
// folder from the user database when HOME is unusable).
Path defaultDataFolder();

// True if candidate lies strictly inside folder once both are made absolute, lexically normalised and, as far as
// they exist, resolved through symbolic links. Used to check that a path built from a typed name stays in its
// folder.
bool isInside(const Path& folder, const Path& candidate);

// Creates the folder if needed and checks that a file can be written and removed there.
bool probeWritable(const Path& folder);

// True for the name of a temporary file that a write of this game left behind in a process that no longer runs
// (killed in the middle of a write): ".NAME.tmp-PID-N" or ".NAME.check-PID-N".
bool isStaleTemporary(const Path& path);
// Removes the stale temporary files below root (breadth first, links not followed, at most maxDepth folders
// deep); gives how many went.
std::size_t removeStaleTemporaries(const Path& root, std::size_t maxDepth);

// Which file or folder stood at a path when it was looked at, so that a later look can tell whether the same one
// is still there (a folder replaced by a link, a file replaced by another of the same name).
struct FileIdentity {
    std::uint64_t device = 0, inode = 0;
    bool operator==(const FileIdentity&) const = default;
};
// What is at the path: a file as itself (a link is not followed), a folder as what it leads to. nullopt when
// nothing is there.
std::optional<FileIdentity> fileIdentity(const Path& path);
std::optional<FileIdentity> folderIdentity(const Path& path);
// Removes the regular file at path only while its folder and the file are the ones seen earlier; false (and
// nothing removed) otherwise or when the removal failed.
bool removeIfUnchanged(const Path& path, const FileIdentity& folder, const FileIdentity& file);

} // namespace eng::files
