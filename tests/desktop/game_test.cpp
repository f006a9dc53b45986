// The real game on the desktop: started as the `tarnivo` program starts it, run for a few seconds of wall time
// on a fresh data folder (no audio device but SDL's dummy one), and its screenshot checked.
#include <sstream>

#include "platform/sdl/desktop_platform.hpp"
#include "platform/sdl/packed_art.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "state/game.hpp"
#include "tests/desktop/desktop_support.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

TEST(DesktopGame, RunsTheRealGameAndItsScreenshotIsAPicture) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
    SDL_Quit();
    gametest::TempFolder data;
    std::ostringstream log;
    desktop::DesktopOptions options;
    options.runSeconds = 3; // into the maker's logo, which is on the screen from then until its fade
    options.allowFullScreen = false;
    desktop::DesktopPlatform desk(options, log);
    ASSERT_TRUE(desk.ok()) << desk.error();
    eng::ServiceSet services(data.path);
    desk.installServices(services);
    GameSetup setup;
    setup.dataFolder = data.path;
    setup.system = desk.systemInfo();
    setup.renderer = desk.renderer();
    setup.services = services.services();
    Game game(setup);
    desk.attach(game.world);
    game.start();
    desk.run(game.world, [&] { game.step(); });
    desk.finishStartUp(); // the music may still be rendering: the game never waits for it

    const desktop::DesktopReport& r = desk.report;
    // Three seconds at the intros' speeds (30 frames a second for the logo, 45 elsewhere).
    EXPECT_GE(r.logicFrames, 70) << "the logic kept up";
    EXPECT_LE(r.logicFrames, 3 * 45 + 5) << "and never ran ahead of the wall clock";
    EXPECT_GE(r.presents, r.logicFrames / 2);
    EXPECT_EQ(r.tracksRendered, 10) << "a fresh data folder renders the music once";
    EXPECT_FALSE(r.artFromCache);
    EXPECT_GT(r.paintMs, 0) << "and paints the art, which is kept";
    EXPECT_TRUE(desktop::loadArtCache(data.path / "cache" / "art", desktop::artCacheKey(game.registry), game.registry));

    std::filesystem::path shot = data.path / "check.png";
    ASSERT_TRUE(services.services().screenshots->save(shot));
    desktoptest::Pixels p = desktoptest::loadPng(shot);
    ASSERT_EQ(p.w, 1024);
    ASSERT_EQ(p.h, 768);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < p.h; y += 7)
        for (int x = 0; x < p.w; x += 7) {
            SDL_Color c = p.at(x, y);
            colours.insert(c.r | (c.g << 8) | (c.b << 16));
        }
    EXPECT_GT(colours.size(), 16u) << "not blank: the logo is on the screen";
    EXPECT_EQ(log.str().find("No sound"), std::string::npos) << log.str();
}

TEST(DesktopAudio, PlaysStopsAndStreamsTheMusicOnTheDummyDevice) {
    gametest::TempFolder data;
    eng::Registry reg;
    reg.addSound({9, "sndTrackHappyEnding", 540});
    reg.addSound({40, "sndExplosion1", 60});
    std::vector<std::string> told;
    desktop::SdlAudio audio([&](const std::string& m) { told.push_back(m); });
    if (!audio.audible()) GTEST_SKIP() << "no audio driver here: " << (told.empty() ? "" : told[0]);
    audio.load(art::prepareSounds(reg, data.path, 2));
    audio.play(40, false);
    EXPECT_EQ(audio.effectsPlaying(), 1);
    audio.play(40, false);
    EXPECT_EQ(audio.effectsPlaying(), 2) << "an effect can sound twice at once";
    audio.stop(40);
    EXPECT_EQ(audio.effectsPlaying(), 0);
    audio.play(9, true);
    EXPECT_EQ(audio.currentMusic(), 9);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.setMasterVolume(0);
    EXPECT_EQ(Mix_Volume(-1, -1), 0);
    audio.stopAll();
    EXPECT_EQ(audio.currentMusic(), -1);
    EXPECT_FALSE(Mix_PlayingMusic());
    audio.play(12345, false); // no such sound: nothing happens
    EXPECT_TRUE(told.empty());
}

// The sounds are made while the game runs: an effect played before it is ready is made at once, a track asked for
// before it is rendered is heard once it is, and one stopped before then is never heard.
TEST(DesktopAudio, SoundsAskedForBeforeTheyAreMadeArePlayedWhenReady) {
    gametest::TempFolder data;
    eng::Registry reg;
    reg.addSound({1, "sndTrackMainTheme", 2700});
    reg.addSound({9, "sndTrackHappyEnding", 540});
    reg.addSound({40, "sndExplosion1", 60});
    std::vector<std::string> told;
    desktop::SdlAudio audio([&](const std::string& m) { told.push_back(m); });
    if (!audio.audible()) GTEST_SKIP() << "no audio driver here: " << (told.empty() ? "" : told[0]);
    audio.load(std::make_unique<art::SoundPreparer>(reg, data.path, 1));
    audio.play(40, false);
    EXPECT_EQ(audio.effectsPlaying(), 1);
    audio.play(1, true);
    audio.stop(1); // the first track is stopped before it can be ready
    audio.play(9, true);
    for (int i = 0; i < 2000 && audio.currentMusic() != 9; ++i) {
        audio.update();
        SDL_Delay(10);
    }
    EXPECT_EQ(audio.currentMusic(), 9) << "the track is heard once rendered";
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.finishLoading();
    EXPECT_FALSE(audio.preparing());
    EXPECT_EQ(audio.currentMusic(), 9) << "the stopped track did not take over when it was ready";
    EXPECT_EQ(audio.tracksRendered(), 2);
    audio.play(1, false);
    EXPECT_EQ(audio.currentMusic(), 1) << "a ready track starts at once";
    EXPECT_TRUE(told.empty());
}

TEST(DesktopAudio, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> told;
    {
        desktop::SdlAudio audio([&](const std::string& m) { told.push_back(m); });
        EXPECT_FALSE(audio.audible());
        eng::Registry reg;
        reg.addSound({40, "sndBtnClick", 5});
        audio.load(art::prepareSounds(reg, {}, 1));
        audio.play(40, true);
        audio.stop(40);
        audio.stopAll();
        audio.setMasterVolume(0.5);
        EXPECT_EQ(audio.effectsPlaying(), 0);
    }
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("No sound"), std::string::npos) << told[0];
}

} // namespace
