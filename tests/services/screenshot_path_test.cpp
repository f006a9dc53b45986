/*
 * Checks how a folder and a stem become the path of a new screenshot: separators, colons and line
 * breaks are dropped, ".png" is added, and numbers from 2 upward are tried until a name is free.
 */
#include "platform/services/screenshot_service.hpp"
#include "tests/services/temp_folder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

class ServicesScreenshotPath : public ::testing::Test {
  protected:
    services_test::TempFolder temp;
    void touch(const std::string& name) { std::ofstream(temp.path() / name) << "old picture"; }
};

TEST_F(ServicesScreenshotPath, FreeNameFirstThenNumberedFromTwo) {
    const fs::path folder = temp.path();
    EXPECT_EQ(eng::freeScreenshotPath(folder, "Tarnivo_Screenshot_77"), folder / "Tarnivo_Screenshot_77.png");
    touch("Tarnivo_Screenshot_77.png");
    EXPECT_EQ(eng::freeScreenshotPath(folder, "Tarnivo_Screenshot_77"), folder / "Tarnivo_Screenshot_77_2.png");
    touch("Tarnivo_Screenshot_77_2.png");
    touch("Tarnivo_Screenshot_77_3.png");
    EXPECT_EQ(eng::freeScreenshotPath(folder, "Tarnivo_Screenshot_77"), folder / "Tarnivo_Screenshot_77_4.png");
}

TEST_F(ServicesScreenshotPath, AFolderOrADanglingLinkCountsAsTaken) {
    const fs::path folder = temp.path();
    fs::create_directory(folder / "shot.png");
    // The link's target does not exist, so a check that follows links would call the name free.
    // The link itself has to count.
    fs::create_symlink(folder / "nowhere" / "target.png", folder / "shot_2.png");
    EXPECT_EQ(eng::freeScreenshotPath(folder, "shot"), folder / "shot_3.png");
}

TEST_F(ServicesScreenshotPath, TheNameAlwaysStaysInTheFolder) {
    const fs::path folder = temp.path();
    struct Case {
        const char* stem;
        const char* file;
    };
    // Without its slashes, the first stem is just an odd file name. The two cases that expect
    // screenshot.png both get it because choosing a path creates no file.
    for (const Case& c : {Case{"../../etc/passwd", "....etcpasswd.png"}, Case{"", "screenshot.png"},
                          Case{"..", "screenshot.png"}, Case{"a\\b:c\nd", "abcd.png"}}) {
        const fs::path path = eng::freeScreenshotPath(folder, c.stem);
        EXPECT_EQ(path, folder / c.file) << "stem: " << c.stem;
        EXPECT_EQ(path.parent_path(), folder);
    }
}

} // namespace
