// The comic screen in its two rooms as they ship: the panels one step every 60 frames from frame 15, the end
// button 8 frames after the last, the skip by a click, Z or a gamepad face button, and what is drawn over the
// screen (the panels in their order, fading in, and the button's picture).
#include "content/comic.hpp"
#include "tests/content/story_fixture.hpp"

namespace {

using storytest::StoryGame;

// Records what is drawn over the screen in one frame.
struct DrawnOver : eng::Renderer {
    struct Sprite {
        int sprite;
        double x, y, alpha;
    };
    std::vector<Sprite> sprites;
    bool gui = false;
    void beginFrame(int, bool) override {
        sprites.clear();
        gui = false;
    }
    void beginGui(double, double) override { gui = true; }
    void drawSprite(int sprite, int, double x, double y, double, double, double, int, double alpha) override {
        if (gui) sprites.push_back({sprite, x, y, alpha});
    }
    const Sprite* find(int sprite) const {
        for (const Sprite& s : sprites)
            if (s.sprite == sprite) return &s;
        return nullptr;
    }
};

struct Comic : StoryGame {
    DrawnOver drawn;
    explicit Comic(int room) : StoryGame(room) { world().setRenderer(&drawn); }
    ~Comic() { world().setRenderer(nullptr); }
    ObjComic* comic() { return world().first<ObjComic>(); }
    eng::Instance* button() { return world().first(objBtnEndComic); }
};

TEST(StoryComic, ThePanelsComeEvery60FramesFromFrame15AndThenTheEndButton) {
    for (int room : {rooComicRevealPlan, rooComicRescueZevorodu}) {
        SCOPED_TRACE(room);
        Comic c(room);
        struct Step {
            long frame;
            double state;
        };
        for (const Step& s : {Step{14, 5}, Step{15, 4}, Step{74, 4}, Step{75, 3}, Step{135, 2}, Step{195, 1},
                              Step{254, 1}, Step{255, 0}}) {
            c.runToRoomFrame(s.frame);
            EXPECT_EQ(c.comic()->state, s.state) << "frame " << s.frame;
        }
        c.runToRoomFrame(262);
        EXPECT_FALSE(c.button());
        c.runToRoomFrame(263);
        ASSERT_TRUE(c.button());
        // The rescue comic draws the button where it is made; the closing comic puts it under its picture.
        EXPECT_DOUBLE_EQ(c.button()->x, room == rooComicRescueZevorodu ? 96 : 128);
        EXPECT_DOUBLE_EQ(c.button()->y, room == rooComicRescueZevorodu ? 600 : 650);
        c.runToRoomFrame(314);
        EXPECT_EQ(c.comic()->ready, 0);
        c.runToRoomFrame(315);
        EXPECT_EQ(c.comic()->ready, 1);
        c.runToRoomFrame(400);
        EXPECT_EQ(c.world().count(objBtnEndComic), 1);
    }
}

TEST(StoryComic, ASkipBeforeTheEndShowsEverythingAndTheButtonAtOnce) {
    struct Skip {
        const char* how;
        void (*press)(Comic&);
    };
    const Skip skips[] = {
        {"a click", [](Comic& c) { c.click(500, 300); }},
        {"key Z", [](Comic& c) { c.tapKey('Z'); }},
        {"a face button",
         [](Comic& c) {
             c.world().instanceCreate(0, 0, objGamepad1);
             c.world().input.gamepadConnect(0, true);
             c.runFrames(1);
             c.world().input.gamepadDown(0, eng::gp::Face2);
             c.runFrames(1);
             c.world().input.gamepadUp(0, eng::gp::Face2);
         }},
    };
    for (const Skip& s : skips) {
        SCOPED_TRACE(s.how);
        Comic c(rooComicRescueZevorodu);
        c.runToRoomFrame(100);
        s.press(c);
        ObjComic* comic = c.comic();
        EXPECT_EQ(comic->state, 0);
        EXPECT_EQ(comic->ready, 1);
        for (double alpha : {comic->alpha1, comic->alpha2, comic->alpha3, comic->alpha4})
            EXPECT_GE(alpha, 1);
        ASSERT_TRUE(c.button());
        EXPECT_DOUBLE_EQ(c.button()->x, 128);
        EXPECT_DOUBLE_EQ(c.button()->y, 656);
        c.runFrames(2);
        EXPECT_DOUBLE_EQ(c.button()->image_alpha, 1) << "in full two frames after the skip";
        c.runFrames(20);
        EXPECT_EQ(c.world().count(objBtnEndComic), 1);
    }
}

TEST(StoryComic, ASkipOnceTheComicIsCompleteDoesNothing) {
    Comic c(rooComicRevealPlan);
    c.runToRoomFrame(320);
    ASSERT_EQ(c.comic()->ready, 1);
    const double alpha = c.comic()->alpha1;
    c.tapKey('Z');
    c.click(900, 100);
    EXPECT_EQ(c.world().count(objBtnEndComic), 1);
    EXPECT_DOUBLE_EQ(c.button()->y, 650);
    EXPECT_GT(c.comic()->alpha1, alpha) << "the panel fades on by itself, the skip sets nothing";
}

TEST(StoryComic, ThePanelsAreDrawnOverTheScreenInTheirOrderAndFadeIn) {
    Comic c(rooComicRevealPlan);
    c.runToRoomFrame(15);
    ASSERT_TRUE(c.drawn.find(sprComicRevealPlan4));
    EXPECT_NEAR(c.drawn.find(sprComicRevealPlan4)->alpha, 0.1, 1e-9) << "the first panel starts to fade in";
    EXPECT_FALSE(c.drawn.find(sprComicRevealPlan3));
    c.runToRoomFrame(24);
    EXPECT_NEAR(c.drawn.find(sprComicRevealPlan4)->alpha, 1, 1e-9) << "in full after 10 frames";

    c.runToRoomFrame(270);
    std::vector<int> order;
    for (const DrawnOver::Sprite& s : c.drawn.sprites)
        order.push_back(s.sprite);
    const std::vector<int> expected = {sprComicRevealPlan3, sprComicRevealPlan2, sprComicRevealPlan4,
                                       sprComicRevealPlan1, sprBtnEndComic};
    ASSERT_GE(order.size(), expected.size());
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), expected);
    struct Place {
        int sprite;
        double x, y;
    };
    for (const Place& p :
         {Place{sprComicRevealPlan1, 0, 0}, Place{sprComicRevealPlan2, 425, 0}, Place{sprComicRevealPlan3, 0, 315},
          Place{sprComicRevealPlan4, 470, 300}, Place{sprBtnEndComic, 128, 650}}) {
        EXPECT_DOUBLE_EQ(c.drawn.find(p.sprite)->x, p.x) << p.sprite;
        EXPECT_DOUBLE_EQ(c.drawn.find(p.sprite)->y, p.y) << p.sprite;
    }
    EXPECT_DOUBLE_EQ(c.drawn.find(sprBtnEndComic)->alpha, c.button()->image_alpha);
}

TEST(StoryComic, TheRescueComicDrawsNothingOverTheScreen) {
    Comic c(rooComicRescueZevorodu);
    for (long frame : {20L, 200L, 300L}) {
        c.runToRoomFrame(frame);
        for (const DrawnOver::Sprite& s : c.drawn.sprites)
            EXPECT_NE(s.sprite, sprBtnEndComic) << frame;
        for (int panel : {sprComicRevealPlan1, sprComicRevealPlan2, sprComicRevealPlan3, sprComicRevealPlan4})
            EXPECT_FALSE(c.drawn.find(panel)) << frame;
    }
}

// The end button, pressed where it stands in the room, fades on: to the reverse rescue from the rescue comic,
// to world 3's level menu from the end of the story, or to the bonus menu in a speedrun; with sounds off too.
TEST(StoryComic, TheEndButtonLeadsOn) {
    struct Case {
        int room;
        double speedRunner, soundsOn;
        int next;
    };
    for (const Case& k : {Case{rooComicRescueZevorodu, 0, 1, rooRescueZevorodu},
                          Case{rooComicRevealPlan, 0, 1, rooMenuLevelsWorld3},
                          Case{rooComicRevealPlan, 1, 1, rooMenuLevelWorldBonus},
                          Case{rooComicRevealPlan, 0, 0, rooMenuLevelsWorld3}}) {
        SCOPED_TRACE(testing::Message() << "room " << k.room << " speedrun " << k.speedRunner << " sounds "
                                        << k.soundsOn);
        Comic c(k.room);
        c.global().speedRunnerMode = k.speedRunner;
        c.global().soundsOn = k.soundsOn;
        c.runToRoomFrame(300);
        ASSERT_TRUE(c.button());
        c.tapKey('Z');
        EXPECT_EQ(c.global().fadeToBlack, 0) << "Z does not press the button";
        c.click(c.button()->x, c.button()->y);
        EXPECT_EQ(c.timesPlayed(sndBtnClick), k.soundsOn == 1 ? 1 : 0);
        EXPECT_EQ(c.global().fadeToBlack, 1);
        for (int i = 0; i < 300 && c.world().room() == k.room; ++i)
            c.runFrames(1);
        EXPECT_EQ(c.world().room(), k.next);
    }
}

// The closing comic draws the button's picture over its panels; a click anywhere on that picture presses it,
// whether the comic ran to its end or was skipped, and a click just outside it (where the button is made
// before it is put under its picture) does not.
TEST(StoryComic, TheClosingComicsButtonIsPressedWhereItIsDrawn) {
    struct Case {
        const char* how;
        bool skipped;
    };
    for (const Case& k : {Case{"seen to its end", false}, Case{"skipped", true}}) {
        SCOPED_TRACE(k.how);
        eng::SpriteInfo picture; // a copy: each comic has its own registry
        auto freshComic = [&](Comic& c) {
            picture = *c.world().registry().sprite(sprBtnEndComic);
            if (k.skipped) {
                c.runToRoomFrame(100);
                c.click(900, 100);
            }
            c.runToRoomFrame(320);
            ASSERT_TRUE(c.button());
            ASSERT_TRUE(c.drawn.find(sprBtnEndComic));
        };
        {
            Comic c(rooComicRevealPlan);
            freshComic(c);
            EXPECT_DOUBLE_EQ(c.drawn.find(sprBtnEndComic)->x, 128);
            EXPECT_DOUBLE_EQ(c.drawn.find(sprBtnEndComic)->y, 650);
            const double top = 650 - picture.yorigin;
            c.click(128, top - 8);
            c.click(96, 600);
            EXPECT_EQ(c.global().fadeToBlack, 0) << "above the picture";
        }
        // The picture's four corners, inset a little for its rounded face, and its middle.
        const double left = 128 - picture.xorigin + 10, top = 650 - picture.yorigin + 10;
        const double right = left + picture.width - 20, bottom = top + picture.height - 20;
        for (auto [x, y] : {std::pair{left, top}, std::pair{right, top}, std::pair{left, bottom},
                            std::pair{right, bottom}, std::pair{128.0, 650.0}}) {
            SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
            Comic c(rooComicRevealPlan);
            freshComic(c);
            c.click(x, y);
            EXPECT_EQ(c.global().fadeToBlack, 1);
        }
    }
}

TEST(StoryComic, TheLayoutsOfTheTouchDisplays) {
    eng::SystemInfo wide;
    wide.kind = eng::SystemKind::Android;
    wide.displayWidth = 1280;
    eng::SystemInfo narrow = wide;
    narrow.displayWidth = 960;
    EXPECT_DOUBLE_EQ(comicLayout(wide).panel[2][0], -35);
    EXPECT_DOUBLE_EQ(comicLayout(wide).panel[3][0], 440);
    EXPECT_DOUBLE_EQ(comicLayout(narrow).panel[2][0], -32);
    EXPECT_DOUBLE_EQ(comicLayout(narrow).panel[3][0], 430);
    EXPECT_DOUBLE_EQ(comicLayout(narrow).button[1], 550);
}

} // namespace
