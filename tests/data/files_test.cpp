/*
 * Runs the file helpers on real files, folders, links and pipes and checks both the returned value
 * and what is left on disk. Most tests work in a temporary folder that the fixture holds, so none
 * sees the files of another. Failures are provoked by the shape of the tree, such as a folder
 * where a file is expected. The last test needs no folder: it changes environment variables
 * through a scoped helper and looks at the path derived from them.
 */
#include "platform/data/files.hpp"
#include "tests/data/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <sys/stat.h>

namespace eng {
namespace {

namespace fs = std::filesystem;
using data_test::readRaw;
using data_test::TempFolder;
using data_test::writeRaw;

class FilesTest : public ::testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(FilesTest, WalkIsBreadthFirstSortedAndIgnoresSymbolicLinks) {
    const fs::path root = folder / "levels";
    // sub1/empty holds nothing and must simply add nothing to the result.
    for (const char* sub : {"sub2", "sub1/deep", "sub1/empty"})
        fs::create_directories(root / sub);
    for (const char* name : {"b.ini", "a.ini", "z.txt", "sub2/x.ini", "sub1/deep/y.ini", "sub1/c.ini"}) {
        writeRaw(root / name, "[level]\n");
    }
    fs::create_directory_symlink(root, root / "loop");         // would never end if followed
    // If this link were followed, c.ini would turn up a second time under aaa, ahead of the
    // entries from sub1.
    fs::create_directory_symlink(root / "sub1", root / "aaa"); // sorts first
    fs::create_symlink(root / "a.ini", root / "link.ini");

    std::vector<fs::path> found =
        files::walkBreadthFirst(root, [](const fs::path& p) { return p.extension() == ".ini"; });
    // Files of the root come first, then those one level down, then y.ini two levels down. A
    // depth-first walk would give y.ini before sub2/x.ini.
    std::vector<fs::path> expected{root / "a.ini", root / "b.ini", root / "sub1" / "c.ini", root / "sub2" / "x.ini",
                                   root / "sub1" / "deep" / "y.ini"};
    EXPECT_EQ(found, expected);

    // A root that is missing, or is itself a file, gives an empty list. The filter accepts
    // everything here, so it can't be what empties it.
    EXPECT_TRUE(files::walkBreadthFirst(folder / "missing", [](const fs::path&) { return true; }).empty());
    EXPECT_TRUE(files::walkBreadthFirst(root / "a.ini", [](const fs::path&) { return true; }).empty());
}

TEST_F(FilesTest, IsInsideResolvesDotsAndSymbolicLinks) {
    const fs::path levels = folder / "levels";
    fs::create_directories(levels / "sub");
    fs::create_directories(folder / "outside");
    // One link leads out of the folder from within, the other leads into it from outside. The
    // resolved place decides, not the spelling of the path.
    fs::create_directory_symlink(folder / "outside", levels / "linkout");
    fs::create_directory_symlink(levels / "sub", folder / "linkin");

    struct Case {
        fs::path candidate;
        bool inside;
    };
    // The candidates need not exist. levelsX shares its first letters with levels, so a plain text
    // prefix check would wrongly accept it. In nothing/../../a.ini the first pair of dots cancels
    // the missing folder and the second leaves levels. The folder itself, however it is spelled,
    // does not count as inside itself.
    const Case cases[] = {
        {levels / "a.ini", true},
        {levels / "sub" / ".." / "a.ini", true},
        {levels / ".." / "levels" / "a.ini", true},
        {levels / "sub" / "deeper" / "new.ini", true},
        {levels / ".." / "a.ini", false},
        {levels / ".." / "levelsX" / "a.ini", false},
        {levels / "nothing" / ".." / ".." / "a.ini", false},
        {levels / "sub" / ".." / ".." / "outside" / "a.ini", false},
        {levels / "linkout" / "a.ini", false},
        {folder / "linkin" / "a.ini", true},
        {"/etc/passwd", false},
        {"/", false},
        {levels, false},
        {levels / "", false},
        {levels / "sub" / "..", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.candidate);
        EXPECT_EQ(files::isInside(levels, c.candidate), c.inside);
    }
    // The root is resolved like the candidate: a trailing slash changes nothing, and a root that
    // is a link stands for its target, here the folder outside.
    EXPECT_TRUE(files::isInside(levels / "", levels / "a.ini"));
    EXPECT_FALSE(files::isInside(levels / "linkout", levels / "a.ini"));
    EXPECT_TRUE(files::isInside(levels / "linkout", folder / "outside" / "a.ini"));
}

TEST_F(FilesTest, ReadTextRefusesWhatIsNotASmallRegularFile) {
    const fs::path file = folder / "level.ini";
    writeRaw(file, "12345");
    // The limit is inclusive: five bytes pass with a limit of 5 and are refused with 4, not cut
    // short.
    EXPECT_EQ(files::readText(file, 5), "12345");
    EXPECT_EQ(files::readText(file, 4), std::nullopt);
    EXPECT_EQ(files::readText(folder / "missing.ini", 100), std::nullopt);
    EXPECT_EQ(files::readText(folder.path(), 100), std::nullopt);
    writeRaw(folder / "empty.ini", "");
    // An empty file gives an empty text, even with a limit of 0, and so differs from the nullopt
    // of a missing file.
    EXPECT_EQ(files::readText(folder / "empty.ini", 0), "");

    const fs::path pipe = folder / "pipe.ini";
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
    // does here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(files::readText(pipe, 100), std::nullopt); // and does not hang
}

TEST_F(FilesTest, AtomicWriteReplacesContentAndKeepsPermissions) {
    const fs::path file = folder / "TarnivoData.ini";
    std::string error;
    ASSERT_TRUE(files::writeTextAtomic(file, "first", &error)) << error;
    ::chmod(file.c_str(), 0600);
    // The mode was narrowed to 0600 after the first write. Replacing the file by a new one must
    // carry that mode over, or the file would fall back to default permissions.
    ASSERT_TRUE(files::writeTextAtomic(file, "second", &error)) << error;
    EXPECT_EQ(readRaw(file), "second");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // Counts the entries of the folder: the one file, with no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    // The missing parent folder is not created; the write fails and the error names the path.
    EXPECT_FALSE(files::writeTextAtomic(folder / "no" / "folder.ini", "x", &error));
    EXPECT_NE(error.find("folder.ini"), std::string::npos) << error;
    // A folder with something in it can't be replaced by a file, so this fails for every user,
    // root included.
    fs::create_directories(folder / "dir.ini" / "inside");
    EXPECT_FALSE(files::writeTextAtomic(folder / "dir.ini", "x", &error));
    EXPECT_TRUE(fs::is_directory(folder / "dir.ini" / "inside"));
    // The path ends in a slash and so has no file name. The null shows that a failure can be
    // reported without an error text.
    EXPECT_FALSE(files::writeTextAtomic(folder.path() / "", "x", nullptr));
}

TEST_F(FilesTest, RemoveRenameAndMakeDirectories) {
    const fs::path file = folder / "tempsave.ini";
    writeRaw(file, "old");
    EXPECT_TRUE(files::exists(file));
    EXPECT_TRUE(files::removeFile(file));
    EXPECT_FALSE(files::exists(file));
    EXPECT_TRUE(files::removeFile(file)); // already gone

    fs::create_directories(folder / "keep");
    // std::filesystem::remove would delete an empty folder like this one, so removeFile has to
    // refuse folders itself.
    EXPECT_FALSE(files::removeFile(folder / "keep"));
    EXPECT_TRUE(files::isDirectory(folder / "keep"));

    writeRaw(folder / "from.ini", "new");
    writeRaw(folder / "to.ini", "old");
    // An existing target is overwritten, not an obstacle.
    EXPECT_TRUE(files::renameFile(folder / "from.ini", folder / "to.ini"));
    EXPECT_EQ(readRaw(folder / "to.ini"), "new");
    EXPECT_FALSE(files::exists(folder / "from.ini"));
    EXPECT_FALSE(files::renameFile(folder / "from.ini", folder / "other.ini"));

    EXPECT_TRUE(files::makeDirectories(folder / "a" / "b" / "c"));
    // The second call finds the folders in place and still reports success.
    EXPECT_TRUE(files::makeDirectories(folder / "a" / "b" / "c"));
    // to.ini is a regular file, so nothing can be created beneath it.
    EXPECT_FALSE(files::makeDirectories(folder / "to.ini" / "sub"));
}

TEST_F(FilesTest, ProbeWritable) {
    const fs::path data = folder / "new" / "data";
    // Missing folders are created on the way, and the probe leaves nothing behind in them.
    EXPECT_TRUE(files::probeWritable(data));
    EXPECT_TRUE(fs::is_empty(data));
    writeRaw(folder / "plain", "a file, not a folder");
    EXPECT_FALSE(files::probeWritable(folder / "plain" / "data"));
}

// Sets an environment variable for one scope and puts back what was there.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    // Empty optional: the variable was not set and is unset again at the end, which differs from
    // being set to an empty text.
    std::optional<std::string> previous_;
};

TEST(FilesDataFolder, FollowsXdgDataHomeOnlyWhenAbsolute) {
    ScopedEnv home("HOME", "/home/lena");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(files::defaultDataFolder(), fs::path("/data/xdg/tarnivo"));
    }
    // Neither value is an absolute path, so the folder under HOME is used, as if the variable were
    // not set.
    for (const char* unusable : {"relative/xdg", ""}) {
        ScopedEnv xdg("XDG_DATA_HOME", unusable);
        EXPECT_EQ(files::defaultDataFolder(), fs::path("/home/lena/.local/share/tarnivo"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(files::defaultDataFolder(), fs::path("/home/lena/.local/share/tarnivo"));
    // Destroyed before the outer home object, since locals go in reverse order: this one puts back
    // the test's HOME, then the outer one puts back the real value.
    ScopedEnv noHome("HOME", nullptr);
    EXPECT_TRUE(files::defaultDataFolder().is_absolute());
}

} // namespace
} // namespace eng
