// Shared level files that could trap a player: files the reader refuses, levels with no hero, a level that fails
// in its first frame. Each is listed by the browser and can always be left again; the browser's delete takes only
// the file it listed; the start-up clears what writes killed half-way left behind.
#include <gtest/gtest.h>

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "editor/browser.hpp"
#include "editor/level_file.hpp"
#include "editor/level_rooms.hpp"
#include "platform/engine/input.hpp"
#include "state/save_file.hpp"
#include "tests/menus/menu_fixture.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kGround = "\"objLEP_GrassMidX8\",0,600,\"objLEP_GrassMidX8\",256,600,\"objLEP_GrassMidX8\",512,600,"
                            "\"objLEP_GrassMidX8\",768,600";

struct HostileLevels : ::testing::Test, menutest::MenuGame {
    // The levels folder, as the start-up makes it.
    fs::path levels() {
        fs::create_directories(game.data.path / "levels");
        return fs::canonical(game.data.path / "levels");
    }
    fs::path levelFile(const std::string& label, const std::string& text) {
        const fs::path file = levels() / ("tarnivocustomlevel" + label + ".ini");
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    ObjCustomLevelsLevelBtn* row(const std::string& label) {
        ObjCustomLevelsLevelBtn* found = nullptr;
        world().forEach(objCustomLevelsLevelBtn, [&](eng::Instance& i) {
            auto& r = static_cast<ObjCustomLevelsLevelBtn&>(i);
            if (r.myString == label) found = &r;
        });
        return found;
    }
    void openBrowser() {
        startIn(rooMenuLevelWorldCustom);
        runToRoomFrame(32);
    }
    void playRow(const std::string& label) {
        ObjCustomLevelsLevelBtn* r = row(label);
        ASSERT_NE(r, nullptr) << label << " is not listed";
        r->leftPressed();
        world().first<ObjBtnPlayCustomLevels>()->leftPressed();
        runFrames(1);
    }
    void pressEscape() {
        world().input.keyDown(eng::key::Escape);
        runFrames(1);
        world().input.keyUp(eng::key::Escape);
        runFrames(1);
    }
    std::string lastMessage() {
        const auto& calls = game.fakes.messages.calls;
        return calls.empty() ? "" : calls.back();
    }
};

// Each file is listed; a refused one is shown as unreadable and never played, one that holds no hero is refused
// with a word why. Were it entered all the same (the file changed after its listing), its room holds no hero and
// Escape goes back to the browser.
TEST_F(HostileLevels, ALevelThatHoldsNoHeroIsNotPlayedAndItsRoomCanBeLeft) {
    const struct {
        const char* label;
        std::string text;
        bool unreadable;
    } cases[] = {
        {"empty", "", false},
        {"nan", "[level]\nsize=1\ndata=[\"objLE_DummyPlayer\",640,nan," + kGround + "]\n", true},
        {"endless", "[level]\nsize=1\ndata=[\"objLE_DummyPlayer\",640,1e999," + kGround + "]\n", true},
        {"cutoff", "[level]\nsize=1\ndata=[\"objLE_DummyPlayer\",640,552,\"objLEP_Gra", true},
        {"straybyte", "[level]\nsize=1\ndata=[\"objLE_DummyPlayer\",640,552\x01," + kGround + "]\n", true},
        {"desktopentry", "[Desktop Entry]\nName=Notes\nExec=notes %f\nType=Application\n", false},
        {"script", "#!/bin/sh\nfor f in *.ini; do echo \"$f\"; done\n", false},
    };
    for (const auto& c : cases)
        levelFile(c.label, c.text);
    openBrowser();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(row(c.label), nullptr);
        EXPECT_EQ(row(c.label)->unreadable, c.unreadable);
        game.fakes.messages.calls.clear();
        playRow(c.label);
        EXPECT_EQ(world().room(), rooMenuLevelWorldCustom);
        EXPECT_EQ(lastMessage(), c.unreadable ? "" : std::string("show ") + level_rooms::kNoPlayerStartMessage);
    }

    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        global().customLevel = (levels() / ("tarnivocustomlevel" + std::string(c.label) + ".ini")).string();
        world().roomGoto(rooLE_SmallPlay);
        runFrames(10);
        ASSERT_EQ(world().room(), rooLE_SmallPlay);
        EXPECT_FALSE(world().exists(objPlayer));
        pressEscape();
        EXPECT_EQ(world().room(), rooMenuLevelWorldCustom);
        runToRoomFrame(32);
    }
}

// A hero placed left of a lying gnome has passed it in the level's first frame: the level fails at once and
// again after every restart. Escape while the failure shows goes back to the browser.
TEST_F(HostileLevels, ALevelThatFailsInItsFirstFrameCanBeLeftWhileItsFailureShows) {
    levelFile("trap", "[level]\nsize=1\ndata=[\"objLE_DummyPlayer\",300,552,\"objLE_DummyJabbaBasicDead\",700,560," +
                          kGround + "]\n");
    openBrowser();
    playRow("trap");
    ASSERT_EQ(world().room(), rooLE_SmallPlay);
    for (long n = 0; n < 20 && !world().exists(objDiagFail); ++n)
        runFrames(1);
    ASSERT_TRUE(world().exists(objDiagFail)) << "the trap fails at once";
    pressEscape();
    EXPECT_EQ(world().room(), rooMenuLevelWorldCustom);
    EXPECT_TRUE(global().customLevels.empty() || world().roomFrame() < 32) << "the playlist is over";
}

// A level opened in the editor from a file without a player start says why nothing can be playtested or saved.
TEST_F(HostileLevels, TheEditorSaysWhyALevelWithoutAPlayerStartIsNotPlaytested) {
    const fs::path file = levelFile("nohero", "[level]\nsize=1\ndata=[" + kGround + "]\n");
    global().customLevelEditor = file.string();
    global().leLoadedBackToEditor = 1;
    startIn(rooLE_Small);
    runFrames(30);
    EXPECT_FALSE(world().exists(objLE_DummyPlayer));
    EXPECT_EQ(lastMessage(), std::string("show ") + level_rooms::kNoPlayerStartMessage) << "said on opening";
    game.fakes.messages.calls.clear();
    world().input.keyDown(global().leShortcutKeyPlay);
    runFrames(1);
    world().input.keyUp(global().leShortcutKeyPlay);
    runFrames(5);
    EXPECT_EQ(global().playTesting, 0);
    EXPECT_EQ(lastMessage(), std::string("show ") + level_rooms::kNoPlayerStartMessage) << "said on the play key";
}

// ---- deleting ----------------------------------------------------------------------------------------------------

struct HostileDelete : HostileLevels {
    fs::path good(const std::string& label) {
        level_file::Level l;
        l.placed.push_back({"objLE_DummyPlayer", objLE_DummyPlayer, 640, 552});
        const fs::path file = levels() / ("tarnivocustomlevel" + label);
        EXPECT_TRUE(level_file::write(file, l));
        return file;
    }
    // Asks to delete the row and answers Yes.
    void deleteRow(const std::string& label) {
        ObjCustomLevelsLevelBtn* r = row(label);
        ASSERT_NE(r, nullptr) << label << " is not listed";
        r->leftPressed();
        runFrames(1);
        world().forEach(objCustomLevelsLevelBtnDelete, [&](eng::Instance& i) {
            if (static_cast<ObjCustomLevelsLevelBtnDelete&>(i).myMaster == r->id)
                static_cast<ObjCustomLevelsLevelBtnDelete&>(i).leftPressed();
        });
        runFrames(6);
        for (long n = 0; n < 40 && !world().exists(objBtnYes); ++n)
            runFrames(1);
        ASSERT_TRUE(world().exists(objBtnYes));
        clickOn(objBtnYes);
        runFrames(4);
    }
};

TEST_F(HostileDelete, ALevelWithAnUpperCaseExtensionIsDeleted) {
    const fs::path upper = good("shout.INI"), mixed = good("mixed.Ini");
    openBrowser();
    deleteRow("shout");
    EXPECT_FALSE(fs::exists(upper));
    runFrames(30);
    runToRoomFrame(32);
    deleteRow("mixed");
    EXPECT_FALSE(fs::exists(mixed));
}

// The levels folder swapped for a link after the listing: the delete refuses the file of the same name that the
// link leads to, and the player is told.
TEST_F(HostileDelete, ALinkSwappedInAfterTheListingIsNotFollowedByTheDelete) {
    const fs::path listed = good("hill.ini");
    openBrowser();
    const fs::path elsewhere = game.data.path / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path target = elsewhere / listed.filename();
    {
        level_file::Level l;
        ASSERT_TRUE(level_file::write(target, l));
    }
    const fs::path moved = game.data.path / "levels-before";
    fs::rename(levels(), moved);
    fs::create_directory_symlink(elsewhere, listed.parent_path());
    deleteRow("hill");
    EXPECT_TRUE(fs::exists(target)) << "the link's file stays";
    EXPECT_TRUE(fs::exists(moved / listed.filename())) << "the listed file was moved away, not deleted";
    EXPECT_EQ(lastMessage(), "show the level could not be deleted");
}

// ---- what killed writes leave behind ---------------------------------------------------------------------------

// The number of a process that has ended.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(StaleTemporaries, TheStartUpClearsThoseOfEndedProcessesOnly) {
    testsupport::TempFolder data;
    const std::string dead = std::to_string(endedProcess()), alive = std::to_string(::getpid());
    fs::create_directories(data.path() / "levels" / "mine" / "old");
    fs::create_directories(data.path() / "steam");
    const fs::path stale[] = {
        data.path() / (".TarnivoData.ini.tmp-" + dead + "-0"),
        data.path() / "steam" / (".stats.ini.tmp-" + dead + "-12"),
        data.path() / "levels" / "mine" / "old" / (".tarnivocustomlevelbig.ini.tmp-" + dead + "-3"),
        data.path() / (".probe.check-" + dead + "-1"),
    };
    const fs::path kept[] = {
        data.path() / (".TarnivoData.ini.tmp-" + alive + "-0"), // a write still under way
        data.path() / "levels" / ".hidden.ini",
        data.path() / "levels" / "tarnivocustomlevela.ini.tmp-1-2", // not hidden: not one of the game's
        data.path() / "levels" / (".notes.txt.bak-" + dead + "-1"),
    };
    for (const fs::path& p : stale)
        std::ofstream(p) << "half";
    for (const fs::path& p : kept)
        std::ofstream(p) << "keep";
    removeStaleTemporaryFiles(data.path());
    for (const fs::path& p : stale)
        EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : kept)
        EXPECT_TRUE(fs::exists(p)) << p;
}

} // namespace
