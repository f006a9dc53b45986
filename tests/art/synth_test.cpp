// The synthesiser: every sound of the game is exactly as long as its row says (the headless "is playing"
// counts that length), the music loops without a seam, the score notation means what it says, and the
// render cache keeps tracks until their score changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/art/music.hpp"
#include "platform/art/songs.hpp"
#include "platform/art/sound_cache.hpp"
#include "platform/art/synth.hpp"
#include "platform/art/wav.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

double peakOf(const art::SoundBuffer& b) {
    float p = 0;
    for (float v : b.samples) p = std::max(p, std::fabs(v));
    return p;
}

TEST(ArtSounds, EverySoundIsAsLongAsItsRowWithinAFrame) {
    gametest::GameFixture game;
    const eng::Registry& reg = game.game->registry;
    // Made ready as the game does it (the tracks on several threads), then read back from what would play.
    art::PreparedSounds prepared = art::prepareSounds(reg, game.data.path);
    int checked = 0;
    for (const art::PreparedSound& p : prepared.sounds) {
        const eng::SoundInfo* s = reg.sound(p.number);
        ASSERT_NE(s, nullptr);
        std::string bytes = p.wav;
        if (bytes.empty()) {
            std::ifstream in(p.file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        art::SoundBuffer b;
        ASSERT_TRUE(art::decodeWav(bytes, b)) << s->name;
        EXPECT_NEAR(b.seconds() * art::kFramesPerSecond, s->lengthFrames, 1.0) << s->name;
        EXPECT_GT(peakOf(b), 0.01) << s->name << " is silent";
        ++checked;
    }
    EXPECT_GE(checked, 10); // the ten tracks at least
}

TEST(ArtSounds, ListsSoundsWithoutRecipe) {
    gametest::GameFixture game;
    std::vector<std::string> missing = art::soundsWithoutRecipe(game.game->registry);
    if (!missing.empty()) {
        std::cout << "Sounds played as the neutral blip (" << missing.size() << "):";
        for (const auto& n : missing) std::cout << " " << n;
        std::cout << "\n";
    }
    for (const char* name : {"sndBtnClick", "sndPlayerJump2", "sndCoinPickup", "sndPowerupGain", "sndPlayerDie1",
                             "sndExplosion1", "sndLaser1", "sndRewind"})
        EXPECT_NE(art::recipeFor(name), nullptr) << name;
}

TEST(ArtSounds, EffectsAreTheSameOnEveryRunAndDifferFromEachOther) {
    eng::SoundInfo jump{100, "sndPlayerJump2", 9}, coin{101, "sndCoinPickup", 20};
    EXPECT_EQ(art::renderSound(jump).samples, art::renderSound(jump).samples);
    EXPECT_NE(art::renderSound(jump).samples, art::renderSound(eng::SoundInfo{100, "sndBtnClick", 9}).samples);
    art::SoundBuffer c = art::renderSound(coin);
    // The end of an effect is silent: no click when it stops.
    EXPECT_LT(std::fabs(c.samples[c.samples.size() - 2]), 0.01);
}

TEST(ArtMusic, EveryTrackHasItsOwnScoreThatFitsItsBars) {
    std::vector<std::uint64_t> prints;
    for (int role = 0; role < art::kMusicRoles; ++role) {
        art::Song song = art::composeTrack(static_cast<art::MusicRole>(role));
        EXPECT_FALSE(song.parts.empty());
        for (const art::Part& p : song.parts) {
            EXPECT_FALSE(p.notes.empty()) << song.title << " " << p.name;
            for (const art::Note& n : p.notes) {
                EXPECT_GE(n.beat, 0) << song.title << " " << p.name;
                EXPECT_LT(n.beat, song.beats() - 1e-9) << song.title << " " << p.name << " plays past the end";
            }
        }
        prints.push_back(art::songFingerprint(song));
    }
    std::sort(prints.begin(), prints.end());
    EXPECT_EQ(std::unique(prints.begin(), prints.end()), prints.end()) << "ten different tracks";
}

TEST(ArtMusic, LoopsWithoutASeam) {
    // A note held across the loop's end rings on at its start, and the jump from the last sample to the first
    // is no larger than the jumps inside the track.
    art::Song s;
    s.beatsPerBar = 4, s.bars = 2;
    art::Instrument held = art::pad(0.5, 1500);
    held.reverb = 0.3;
    s.parts.push_back(art::score::part("held", held, {art::Note{6, 3, 57, 1}}));
    art::SoundBuffer b = art::renderSong(s, 4.0, 8000);
    ASSERT_EQ(b.frames(), 32000);
    EXPECT_GT(std::fabs(b.samples[2 * 200]) + std::fabs(b.samples[2 * 300]), 0.01) << "the tail wraps to the start";

    for (art::MusicRole role : {art::MusicRole::World1, art::MusicRole::Boss3}) {
        art::SoundBuffer t = art::renderSong(art::composeTrack(role), 60, 16000);
        std::vector<float> jumps;
        for (int i = 1; i < t.frames(); ++i) jumps.push_back(std::fabs(t.samples[2 * i] - t.samples[2 * i - 2]));
        std::nth_element(jumps.begin(), jumps.begin() + jumps.size() * 999 / 1000, jumps.end());
        float typical = jumps[jumps.size() * 999 / 1000];
        float seam = std::fabs(t.samples[0] - t.samples[t.samples.size() - 2]);
        EXPECT_LE(seam, typical) << "track " << static_cast<int>(role);
    }
}

TEST(ArtMusic, NotationReadsNotesRestsHoldsAndChords) {
    std::vector<art::Note> m = art::melody("C4/1 E4/.5 r/.5 G4 _/1 C4+E4/2");
    ASSERT_EQ(m.size(), 5u);
    EXPECT_DOUBLE_EQ(m[0].key, 60);
    EXPECT_DOUBLE_EQ(m[1].beat, 1);
    EXPECT_DOUBLE_EQ(m[1].beats, 0.5);
    EXPECT_DOUBLE_EQ(m[2].beat, 2);     // after the rest
    EXPECT_DOUBLE_EQ(m[2].beats, 1.5);  // the length carried on, then held one beat longer
    EXPECT_DOUBLE_EQ(m[3].beat, 3.5);
    EXPECT_DOUBLE_EQ(m[4].key, 64);     // a chord's notes start together
    EXPECT_DOUBLE_EQ(m[4].beat, 3.5);
    EXPECT_EQ(art::melody("F#5 Bb3").at(0).key, 78);
    EXPECT_EQ(art::melody("F#5 Bb3").at(1).key, 58);

    EXPECT_EQ(art::chord("Am", 4), (std::vector<int>{69, 72, 76}));
    EXPECT_EQ(art::chord("G7", 3), (std::vector<int>{55, 59, 62, 65}));
    auto prog = art::progression("C G:D", 4);
    ASSERT_EQ(prog.size(), 3u);
    EXPECT_DOUBLE_EQ(prog[2].beat, 6);
    EXPECT_DOUBLE_EQ(prog[2].beats, 2);
    EXPECT_EQ(art::rhythm("x.X.o", 36, 0.25).size(), 3u);
    // A third below in C major: E to C, C to A.
    auto third = art::score::diatonic(art::melody("E4 C4"), 0, true, -2);
    EXPECT_DOUBLE_EQ(third[0].key, 60);
    EXPECT_DOUBLE_EQ(third[1].key, 57);
}

TEST(ArtWav, RoundTripsAndRefusesDamage) {
    art::SoundBuffer b;
    b.rate = 22050;
    b.samples = {0.f, 0.5f, -0.5f, 1.f, -1.f, 0.25f};
    std::string bytes = art::encodeWav(b);
    EXPECT_EQ(bytes.size(), art::wavSize(3));
    art::SoundBuffer back;
    ASSERT_TRUE(art::decodeWav(bytes, back));
    EXPECT_EQ(back.rate, 22050);
    ASSERT_EQ(back.samples.size(), b.samples.size());
    for (std::size_t i = 0; i < b.samples.size(); ++i) EXPECT_NEAR(back.samples[i], b.samples[i], 1e-4);
    EXPECT_FALSE(art::decodeWav(bytes.substr(0, 30), back));
    EXPECT_FALSE(art::decodeWav("RIFF....WAVEjunk", back));
    std::string tampered = bytes;
    tampered[40] = static_cast<char>(0x7f); // a data size past the end of the file
    tampered[41] = static_cast<char>(0x7f);
    EXPECT_FALSE(art::decodeWav(tampered, back));
}

TEST(ArtSoundCache, RendersATrackOnceAndRemovesOldRenders) {
    gametest::TempFolder data;
    eng::Registry reg;
    reg.addSound({9, "sndTrackHappyEnding", 540});
    reg.addSound({30, "sndBtnClick", 4});
    std::filesystem::path folder = art::soundCacheFolder(data.path);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "sndTrackHappyEnding-0123456789abcdef.wav") << "an old render";

    art::PreparedSounds first = art::prepareSounds(reg, data.path, 2);
    EXPECT_EQ(first.tracksRendered, 1);
    ASSERT_EQ(first.sounds.size(), 2u);
    const art::PreparedSound& track = first.sounds[0];
    EXPECT_TRUE(track.music);
    ASSERT_FALSE(track.file.empty());
    EXPECT_EQ(std::filesystem::file_size(track.file), art::wavSize(track.frames));
    EXPECT_FALSE(std::filesystem::exists(folder / "sndTrackHappyEnding-0123456789abcdef.wav"));
    EXPECT_FALSE(first.sounds[1].music);
    EXPECT_FALSE(first.sounds[1].wav.empty()) << "effects are made at every start, in memory";

    art::PreparedSounds second = art::prepareSounds(reg, data.path, 2);
    EXPECT_EQ(second.tracksRendered, 0) << "the cached render is used";
    EXPECT_EQ(second.sounds[0].file, track.file);

    // A cut-short file (a crash while it was written by an older build) is rendered again.
    std::filesystem::resize_file(track.file, 1000);
    EXPECT_EQ(art::prepareSounds(reg, data.path, 2).tracksRendered, 1);
}

} // namespace
