/*
 * Fills a shared list of text lines when the credits object is created, then moves and draws that
 * list as one rolling column on each draw. The lines come from a table built once; the list, its
 * count and its fonts sit in Global, while the object holds the roll's position. Alarms drive the
 * rest: create arms them according to the room, and their handlers start the music, turn the roll
 * back, grant the award and change rooms. The list must be emptied before lines are added, since
 * adding goes on from the stored count.
 */
#include "content/credits.hpp"

#include "play/award_context.hpp"

namespace {

constexpr int kHeader = fntCredits;
constexpr int kName = fntCreditsNames;
constexpr double kMenuRollStart = -2455; // the menu roll's top, far above the view: its end shows first
constexpr double kMenuRollStep = 1.06;   // down, a frame
constexpr double kRollStep = 1.6;        // up, a frame
constexpr double kRewindStep = 4;        // down, a frame, while rewinding: 2.4 net
// Also the wait before the first position test, since create arms alarm 0 with it too.
constexpr int kMusicDelay = 30;
constexpr int kPositionTestEvery = 10;
// The roll rises for 195 + 6 = 201 frames, 321.6 pixels, then sinks for 80 frames at 2.4, 192
// pixels, so the room changes after 281 frames with the roll still 129.6 above its start.
constexpr int kRewindAt = 195, kTurnAfter = 6, kRewindFor = 80;
constexpr int kMenuRollEnd = 3180;
constexpr int kMenuAfterNewAward = 180, kMenuAfterOwnedAward = 90;
constexpr double kPositionTestBelowView = 250;
constexpr int kWhite = 0xFFFFFF, kBlack = 0x000000;

// A header, its name lines and the spacer that closes the group.
void addGroup(std::vector<CreditLine>& lines, const char* header, std::initializer_list<const char*> names) {
    lines.push_back({header, kHeader});
    for (const char* n : names)
        lines.push_back({n, kName});
    lines.push_back({" ", kHeader});
}

std::vector<CreditLine> buildLines() {
    std::vector<CreditLine> l;
    // The first entry is the topmost line: it leads the rising roll and comes last in the menu
    // roll.
    l.push_back({"THE END", kHeader});
    l.push_back({"", kName});
    l.push_back({" ", kHeader});
    l.push_back({"TARNIVO", kHeader});
    l.push_back({"A GAME BY", kName});
    l.push_back({" ", kHeader});
    addGroup(l, "PROGRAMMING", {"THE TARNIVO TEAM, IN C++20"});
    addGroup(l, "GRAPHICS", {"EVERY PICTURE PAINTED BY THE GAME'S OWN CODE"});
    addGroup(l, "MUSIC", {"TEN SONGS SYNTHESISED BY THE GAME, NOTE BY NOTE"});
    addGroup(l, "SOUND", {"EVERY SOUND SYNTHESISED BY THE GAME ITSELF"});
    addGroup(l, "STORY", {"THE TARNIVO TEAM"});
    addGroup(l, "ADDITIONAL STORY INPUT", {"THE TARNIVO LEVEL DESIGNERS"});
    addGroup(l, "IDEA", {"THE TARNIVO TEAM"});
    addGroup(l, "WEBDESIGN", {"THE TARNIVO TEAM", "ONE README IN PLAIN TEXT"});
    // What played and checked the game: the free tools, then the game's own tools and what they play through,
    // the worlds, their bosses, their songs and their pictures by name.
    addGroup(l, "OFFICIAL TESTERS",
             {"GOOGLETEST (BSD 3-CLAUSE LICENCE)", "GOOGLE BENCHMARK (APACHE LICENCE 2.0)",
              "CTEST, PART OF CMAKE (BSD 3-CLAUSE LICENCE)", "XVFB, THE X VIRTUAL FRAMEBUFFER (MIT LICENCE)",
              "CLANG AND ITS SANITIZERS (APACHE 2.0 WITH LLVM EXCEPTION)", "LIBFUZZER (APACHE 2.0 WITH LLVM EXCEPTION)",
              "THE HEADLESS RUNNER, FRAME BY FRAME", "THE LEVEL FINDER AND THE LEVEL CHAIN",
              "A SOLUTION REPLAY FOR EVERY LEVEL, THROUGH:", "WORLD 1: MEADOWS, GNOMES AND RAIN",
              "WORLD 2: SNOW AND PENGUINS", "WORLD 3: SQUIDS, ACID AND LASERS", "WORLD 5: THE WESTERN BONUS WORLD",
              "THE BOSSES: MR. DEATHBUNNY, BIG BAD SQUID", "AND LUCKY JACK THE INVADER",
              "TO THE SONGS: MAIN THEME, CREDITS, HAPPY ENDING,", "A THEME FOR EACH WORLD AND EACH BOSS",
              "AND THE PICTURES: HERO, PRINCESS, FOES, COMICS,", "BACKDROPS, TILES, MENUS AND THE GAME'S LETTERS"});
    addGroup(l, "PUBLISHED BY", {"THE TARNIVO TEAM"});
    addGroup(l, "THANKS TO",
             {"SDL2 (ZLIB LICENCE)", "SDL2_MIXER (ZLIB LICENCE)", "SDL2_IMAGE (ZLIB LICENCE)",
              "ALL OUR DEDICATED TESTERS", "LIBPNG AND ZLIB, INSIDE SDL2_IMAGE (PNG AND ZLIB LICENCES)"});
    addGroup(l, "SPECIAL THANKS TO",
             {"THE GAME'S OWN STROKE LETTERS, ITS ONLY FONT", "GCC (GPL 3 WITH THE GCC RUNTIME EXCEPTION)",
              "CMAKE (BSD 3-CLAUSE LICENCE)", "NINJA (APACHE LICENCE 2.0)", "PKG-CONFIG (GPL 2)",
              "THE C++ STANDARD LIBRARY", "DEBIAN", "THE FREE SOFTWARE COMMUNITY", "OUR FRIENDS AND FAMILIES",
              "EVERYONE WHO PLAYS IT BACKWARDS"});
    // The roll's tail: empty lines (each one line of its font high) between blank spacers, then the rights.
    for (int i = 0; i < 2; ++i) {
        l.push_back({"", kHeader});
        l.push_back({"", kName});
        l.push_back({" ", kHeader});
    }
    l.push_back({"", kHeader});
    l.push_back({"(C) THE TARNIVO TEAM - EACH LIBRARY UNDER ITS OWN LICENCE", kName});
    l.push_back({" ", kHeader});
    l.push_back({" ", kHeader});
    return l;
}

} // namespace

const std::vector<CreditLine>& creditLines() {
    // Built on the first call and kept, so the returned reference stays valid and later rolls
    // reuse the same table.
    static const std::vector<CreditLine> lines = buildLines();
    return lines;
}

void scrCredits_InitialVert(ObjCredits& self) {
    Global& global = self.global;
    eng::World& w = self.world();
    // Adding writes at index Lines_Num, so without this reset a new roll would be appended after
    // the lines already there.
    global.Lines_Num = 0;
    global.Data.clear();
    global.Fonts.clear();
    self.y_start = w.room() == rooCreditsToMenu ? kMenuRollStart : w.room_height + 32;
}

void scrCredits_CreditAddLine(ObjCredits& self, const std::string& text, int font) {
    Global& global = self.global;
    const auto at = static_cast<std::size_t>(global.Lines_Num);
    // Both lists grow only when the index lies past their end; a count below their size overwrites
    // old entries instead. Text and font of a line must share one index.
    if (global.Data.size() <= at) global.Data.resize(at + 1);
    if (global.Fonts.size() <= at) global.Fonts.resize(at + 1);
    global.Data[at] = text;
    global.Fonts[at] = font;
    global.Lines_Num += 1;
}

// The step is taken here, while drawing, so a second call in the same frame would double the
// roll's speed.
void scrCredits_CreditVertMove(ObjCredits& self) {
    Global& global = self.global;
    eng::World& w = self.world();
    if (w.room() == rooCreditsToMenu) {
        self.y_start += kMenuRollStep;
    } else {
        self.y_start -= kRollStep;
        if (self.rewindingCredits == 1) self.y_start += kRewindStep;
    }
    eng::Draw& d = w.draw;
    d.setColor(kWhite);
    d.setHalign(eng::HAlign::Center);
    double top = self.y_start;
    const auto lines = static_cast<std::size_t>(global.Lines_Num);
    // Bounded by the count and by both lists, so a count larger than either cannot read past its
    // end.
    for (std::size_t i = 0; i < lines && i < global.Data.size() && i < global.Fonts.size(); ++i) {
        // The font has to be set before the height is measured, because header and name lines may
        // differ in height and the next line starts where this one ends.
        d.setFont(global.Fonts[i]);
        d.text(w.room_width / 2, top, global.Data[i]);
        top += d.textHeight(global.Data[i]);
    }
    // Colour and alignment belong to the shared Draw, so they are set back to black and left for
    // whatever draws next.
    d.setColor(kBlack);
    d.setHalign(eng::HAlign::Left);
}

void ObjCredits::create() {
    eng::World& w = world();
    w.sound.stop(global.musictrackHappyEnding);
    scrCredits_InitialVert(*this);
    for (const CreditLine& line : creditLines())
        scrCredits_CreditAddLine(*this, line.text, line.font);
    rewindingCredits = 0;
    done = 0;
    // Armed in all rooms, but outside rooCreditsToMenu the handler returns without arming itself
    // again, so the test ends there after one call.
    alarm[0] = kMusicDelay;
    alarm[2] = kMusicDelay;
    if (w.sound.isPlaying(global.musictrackMainTheme)) w.sound.stop(global.musictrackMainTheme);
    // The rewind is timed whether or not sounds are on, so that the story always goes on.
    if (w.room() == rooCreditsPre) alarm[3] = kRewindAt;
    // A room that is neither of these two gets no closing alarm, so its roll has no timed end.
    if (w.room() == rooCreditsToMenu) alarm[6] = kMenuRollEnd;
}

void ObjCredits::draw() {
    scrCredits_CreditVertMove(*this);
}

void ObjCredits::awardThanks() {
    // Read before the award call, so that the wait depends on whether it was owned beforehand.
    const bool owned = global.achHasThanksTo == 1;
    awardThanksTo(awardContextOf(*this));
    alarm[1] = owned ? kMenuAfterOwnedAward : kMenuAfterNewAward;
}

void ObjCredits::alarm0() {
    if (world().room() != rooCreditsToMenu || done != 0) return;
    // Nothing moves the credits object: where the room places it decides whether this ever fires.
    if (y > global.viewHeight + kPositionTestBelowView) {
        awardThanks();
        done = 1;
        return;
    }
    // Tests follow at frames 30, 40, 50 and so on, until one succeeds.
    alarm[0] = kPositionTestEvery;
}

void ObjCredits::alarm1() {
    // The pictures are painted once at start-up and kept, so there is no texture memory to give back here.
    world().roomGoto(rooMenuMain);
}

void ObjCredits::alarm2() {
    eng::World& w = world();
    if (global.musicOn == 1 && !w.sound.isPlaying(global.musictrackCredits)) w.sound.play(global.musictrackCredits);
}

void ObjCredits::alarm3() {
    eng::World& w = world();
    if (global.soundsOn == 1) {
        // Silencing comes first, or it would cut off the rewind sound as well. With sounds off
        // this is skipped, and music already playing goes on until alarm5.
        w.sound.stopAll();
        w.sound.play(sndRewind);
    }
    alarm[4] = kTurnAfter;
}

void ObjCredits::alarm4() {
    rewindingCredits = 1;
    alarm[5] = kRewindFor;
}

void ObjCredits::alarm5() {
    eng::World& w = world();
    w.roomGoto(rooRescueZevorodu);
    w.sound.stopAll();
}

void ObjCredits::alarm6() {
    if (world().room() == rooCreditsToMenu) awardThanks();
}
