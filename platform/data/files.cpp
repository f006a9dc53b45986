/*
 * Wraps file-system calls so that failures come back as results. Writing goes through a uniquely
 * named temporary file beside the target, and the clean-up functions recognise such names again
 * when the process that made them has gone. The folder walk serves that clean-up, and the path
 * comparison and identity checks let a caller confirm where a path leads before acting on it. The
 * only state shared between calls is the counter used for temporary names.
 */
#include "platform/data/files.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng::files {

namespace fs = std::filesystem;

namespace {

std::string describeErrno(int code) {
    return std::error_code(code, std::generic_category()).message();
}

// Closes a descriptor when it goes out of scope, unless released.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    // Copying is forbidden because two owners would close the same descriptor twice, and the
    // second close could hit a file opened since under the same number.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports the close's own error (it can be the first sign of a full disk).
    int closeNow() {
        int result = ::close(fd_);
        // Cleared even when the close failed: the number may already be free for reuse, so the
        // destructor must not close it again.
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

bool writeAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // write may take only part of the data, so the loop goes on from where it stopped. On
        // failure errno is left for the caller to report.
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// A name in the same folder that no other writer (thread or process) picks at the same time.
Path temporarySibling(const Path& target, std::string_view purpose) {
    static std::atomic<unsigned> counter{0};
    // The target's name is shortened so that a long level name cannot push the temporary one past the system's
    // limit for a file name.
    std::string name = "." + target.filename().string().substr(0, 64) + "." + std::string(purpose) + "-" +
                       std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    return target.parent_path() / name;
}

Path folderOf(const Path& path) {
    Path parent = path.parent_path();
    // A bare file name has an empty parent, which open would refuse; "." names the same folder.
    return parent.empty() ? Path(".") : parent;
}

// Makes the rename itself durable. A failure here does not undo the write, so it is not reported.
void syncFolder(const Path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Absolute, normalised, with symbolic links resolved in the part that exists, and without a trailing separator.
std::optional<Path> resolvedForComparison(const Path& path) {
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    Path absolute = fs::absolute(path, ec);
    if (ec) return std::nullopt;
    Path resolved = fs::weakly_canonical(absolute.lexically_normal(), ec);
    if (ec) return std::nullopt;
    resolved = resolved.lexically_normal();
    // "/a/b/" ends in an empty component that would match nothing in isInside, so it becomes
    // "/a/b". The root has no relative part and stays "/".
    if (!resolved.has_filename() && resolved.has_relative_path()) resolved = resolved.parent_path();
    return resolved;
}

bool isAbsoluteSetting(const char* value) {
    return value != nullptr && value[0] == '/';
}

Path homeFolder() {
    const char* home = std::getenv("HOME");
    // An unset, empty or relative HOME is passed over; then come the user database, the current
    // folder and finally ".".
    if (isAbsoluteSetting(home)) return Path(home);
    long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(bufferSize > 0 ? static_cast<std::size_t>(bufferSize) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // The call also returns 0 when the user has no entry, so found must be checked too. pw_dir
    // points into buffer, which is why the path is built before returning.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        isAbsoluteSetting(found->pw_dir)) {
        return Path(found->pw_dir);
    }
    std::error_code ec;
    Path current = fs::current_path(ec);
    return ec ? Path(".") : current;
}

} // namespace

bool exists(const Path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool isDirectory(const Path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool removeFile(const Path& path) {
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling link still counts as something to
    // remove.
    fs::file_status status = fs::symlink_status(path, ec);
    // Tested before ec, because a missing path may set ec as well and yet counts as success.
    if (status.type() == fs::file_type::not_found) return true;
    if (ec || status.type() == fs::file_type::directory) return false;
    fs::remove(path, ec);
    // Looking again, instead of trusting the result of remove, also gives true when someone else
    // deleted the file first.
    status = fs::symlink_status(path, ec);
    return status.type() == fs::file_type::not_found;
}

bool renameFile(const Path& from, const Path& to) {
    std::error_code ec;
    // Folders are refused, but a link to a folder may be renamed, since the link is not followed.
    if (fs::is_directory(fs::symlink_status(from, ec))) return false;
    fs::rename(from, to, ec);
    return !ec;
}

bool makeDirectories(const Path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories also returns false when the folder was already there, so the answer comes
    // from a fresh look.
    return fs::is_directory(path, ec);
}

std::optional<std::string> readText(const Path& path, std::size_t maxBytes) {
    // Non-blocking so that a named pipe at the path cannot hang the game; it is refused below.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // Refuses an oversized file before any memory is set aside for it.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return std::nullopt;

    // One byte more than allowed is read to notice a file that grew past the limit.
    const std::size_t readLimit = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
    std::string content;
    content.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    // Reads until the end even if the file grew since fstat, but never past maxBytes.
    while (true) {
        // There must be room before each read, since a read of zero bytes would look like the end
        // of the file. With maxBytes = 10 and a file of 10 bytes, the buffer grows to 11: reading
        // nothing more accepts the file, one more byte fills it and the next round refuses it.
        if (filled == content.size()) {
            if (content.size() > maxBytes) return std::nullopt;
            content.resize(std::min<std::size_t>(readLimit, std::max<std::size_t>(content.size() * 2, 4096)));
        }
        ssize_t got = ::read(file.get(), content.data() + filled, content.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) return std::nullopt;
    content.resize(filled);
    return content;
}

bool writeTextAtomic(const Path& path, std::string_view content, std::string* error) {
    auto fail = [&](const std::string& what, int code) {
        if (error != nullptr) *error = what + " (" + path.string() + "): " + describeErrno(code);
        return false;
    };
    // A path such as "saves/" names a folder and has no file name to write to.
    if (path.empty() || !path.has_filename()) return fail("cannot write a file without a name", EINVAL);

    // Keep the permissions of the file being replaced, so that a rewrite never widens or narrows access.
    mode_t mode = 0644;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) mode = old.st_mode & 07777;

    Path temporary = temporarySibling(path, "tmp");
    // O_EXCL makes the open fail if the name is already taken, so an existing file or link is
    // never written through.
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (file.get() < 0) return fail("cannot create a temporary file", errno);

    auto abandon = [&](const std::string& what) {
        // Saved first, because unlink may overwrite errno and the message would then give the
        // wrong reason.
        int code = errno;
        ::unlink(temporary.c_str());
        return fail(what, code);
    };
    if (!writeAll(file.get(), content)) return abandon("cannot write the file");
    // The content must reach the disk before the rename; otherwise a crash could leave the new
    // name pointing at incomplete data.
    if (::fsync(file.get()) != 0) return abandon("cannot flush the file to disk");
    // Closed by hand, since the destructor would swallow an error that must still stop the rename.
    if (file.closeNow() != 0) return abandon("cannot finish writing the file");
    if (::rename(temporary.c_str(), path.c_str()) != 0) return abandon("cannot replace the file");
    syncFolder(folderOf(path));
    return true;
}

std::vector<Path> walkBreadthFirst(const Path& root, const std::function<bool(const Path&)>& wanted,
                                   std::size_t maxDepth) {
    struct Folder {
        Path path;
        std::size_t depth;
    };
    std::vector<Path> found;
    // Folders are taken from the front and subfolders added at the back, which gives the
    // breadth-first order.
    std::deque<Folder> folders{{root, 0}};
    std::size_t entriesSeen = 0;

    while (!folders.empty() && entriesSeen < kMaxWalkEntries) {
        Path folder = std::move(folders.front().path);
        const std::size_t depth = folders.front().depth;
        folders.pop_front();

        std::error_code ec;
        fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
        if (ec) continue;
        std::vector<Path> entries;
        // The count runs across all folders, not per folder, and reaching the limit ends the walk
        // with what was found so far.
        for (fs::directory_iterator end; it != end && entriesSeen < kMaxWalkEntries; it.increment(ec)) {
            if (ec) break;
            entries.push_back(it->path());
            ++entriesSeen;
        }
        // The system lists entries in no fixed order; sorting by the raw name makes the result
        // repeatable.
        std::sort(entries.begin(), entries.end(),
                  [](const Path& a, const Path& b) { return a.filename().native() < b.filename().native(); });

        for (Path& entry : entries) {
            // Links are not followed, so a link is neither a folder nor a regular file here and
            // drops out. That also keeps links from leading the walk in circles.
            fs::file_status status = fs::symlink_status(entry, ec);
            if (ec) continue;
            if (status.type() == fs::file_type::directory) {
                // With maxDepth = 0 only the files directly in root are looked at.
                if (depth < maxDepth) folders.push_back({std::move(entry), depth + 1});
            } else if (status.type() == fs::file_type::regular && wanted && wanted(entry)) {
                found.push_back(std::move(entry));
            }
        }
    }
    return found;
}

bool canRead(const Path& path, std::size_t maxBytes) {
    // Opening the file tests the real permissions; non-blocking mode keeps a named pipe from
    // hanging the call.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return false;
    struct stat info {};
    return ::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode) &&
           static_cast<std::uintmax_t>(info.st_size) <= maxBytes;
}

Path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (isAbsoluteSetting(dataHome)) return Path(dataHome) / "tarnivo";
    return homeFolder() / ".local" / "share" / "tarnivo";
}

bool isInside(const Path& folder, const Path& candidate) {
    std::optional<Path> base = resolvedForComparison(folder);
    std::optional<Path> inner = resolvedForComparison(candidate);
    if (!base || !inner) return false;
    auto baseIt = base->begin();
    auto innerIt = inner->begin();
    // Compared component by component: "/data/saves/x" is not inside "/data/save", though the text
    // begins the same way.
    for (; baseIt != base->end(); ++baseIt, ++innerIt) {
        if (innerIt == inner->end() || *innerIt != *baseIt) return false;
    }
    // Something must be left over, so a folder does not count as inside itself.
    return innerIt != inner->end();
}

bool probeWritable(const Path& folder) {
    if (!makeDirectories(folder)) return false;
    // Only the parent of the given path is used, so the probe lands in the folder itself, as
    // ".probe.check-PID-N".
    Path probe = temporarySibling(folder / "probe", "check");
    FileDescriptor file(::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (file.get() < 0) return false;
    bool written = writeAll(file.get(), "ok") && file.closeNow() == 0;
    // The probe is removed even when writing to it failed, so that a full disk leaves no file
    // behind.
    bool removed = ::unlink(probe.c_str()) == 0;
    return written && removed;
}

namespace {

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a process of this number runs (a process of another user counts: it may still be writing).
bool processRuns(std::string_view digits) {
    // Nine digits fit a 32-bit process number, so the cast below cannot change the value.
    if (digits.size() > 9) return false;
    const long pid = std::strtol(std::string(digits).c_str(), nullptr, 10);
    // For kill, 0 means the caller's own process group, which would look like a running process.
    if (pid <= 0) return false;
    // Signal 0 delivers nothing and only checks that the process exists. If the number has since
    // gone to another program, the file counts as in use and stays.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

FileIdentity identityFrom(const struct stat& info) {
    // Inode numbers are unique only within one device, so both are needed.
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

} // namespace

bool isStaleTemporary(const Path& path) {
    // Read from the end, as temporarySibling builds it: "." NAME "." PURPOSE "-" PID "-" COUNTER.
    const std::string name = path.filename().string();
    if (name.size() < 2 || name[0] != '.') return false;
    const std::size_t counterDash = name.rfind('-');
    if (counterDash == std::string::npos || !allDigits(std::string_view(name).substr(counterDash + 1))) return false;
    // The name starts with '.', so counterDash is at least 1 and the subtraction cannot wrap. For
    // ".a.tmp-12-3" the dashes are at 9 and 6, the process is "12" and the head ".a.tmp"; dashes
    // within the target's own name do no harm.
    const std::size_t pidDash = name.rfind('-', counterDash - 1);
    if (pidDash == std::string::npos || pidDash == 0) return false;
    const std::string_view pid = std::string_view(name).substr(pidDash + 1, counterDash - pidDash - 1);
    if (!allDigits(pid)) return false;
    const std::string_view head = std::string_view(name).substr(0, pidDash);
    if (!head.ends_with(".tmp") && !head.ends_with(".check")) return false;
    return !processRuns(pid);
}

std::size_t removeStaleTemporaries(const Path& root, std::size_t maxDepth) {
    std::size_t removed = 0;
    // The walk is complete before the first removal, so deleting does not disturb the listing. It
    // returns regular files only, so a folder or link with a matching name stays.
    for (const Path& stale : walkBreadthFirst(root, isStaleTemporary, maxDepth))
        removed += ::unlink(stale.c_str()) == 0 ? 1 : 0;
    return removed;
}

std::optional<FileIdentity> fileIdentity(const Path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
    return identityFrom(info);
}

std::optional<FileIdentity> folderIdentity(const Path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return identityFrom(info);
}

bool removeIfUnchanged(const Path& path, const FileIdentity& folder, const FileIdentity& file) {
    if (!path.has_filename()) return false;
    // The folder is opened once and everything below goes through that handle, so that a link put in its place
    // between the check and the removal cannot redirect the removal.
    FileDescriptor dir(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return false;
    struct stat info {};
    // Checks the folder that was actually opened, not whatever the path leads to by now.
    if (::fstat(dir.get(), &info) != 0 || !(identityFrom(info) == folder)) return false;
    const std::string name = path.filename().string();
    // The name is looked up within the opened folder, and a link is seen as a link, which the next
    // check refuses.
    if (::fstatat(dir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!S_ISREG(info.st_mode) || !(identityFrom(info) == file)) return false;
    return ::unlinkat(dir.get(), name.c_str(), 0) == 0;
}

} // namespace eng::files
