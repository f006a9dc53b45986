// The princess in the two rescue scenes, in the rooms as they ship: the dialogue as the hero closes in, the
// carry from x 1544 in the forward scene, and in the reverse scene the message at frame 18 and the set-down at
// x 1544 (and the lift again when the hero is pushed back right of it).
#include "content/princess.hpp"
#include "play/player_pre.hpp"
#include "tests/content/story_fixture.hpp"

namespace {

using storytest::StoryGame;

struct Rescue : StoryGame {
    explicit Rescue(int room) : StoryGame(room) {}
    ObjZevorodu* her() { return world().first<ObjZevorodu>(); }
    ObjPlayer* hero() { return world().first<ObjPlayer>(); }
    // Runs frame by frame until a dialog opens; the hero's x in the frame before it.
    double xBeforeNextDialog(int limit = 600) {
        double before = hero()->x;
        for (int i = 0; i < limit && !dialog(); ++i) {
            before = hero()->x;
            runFrames(1);
        }
        return before;
    }
    void expectCarried() {
        EXPECT_EQ(hero()->lifting, 1);
        EXPECT_EQ(her()->sprite_index, sprZevoroduLifted);
        EXPECT_DOUBLE_EQ(her()->image_angle, 90);
        EXPECT_DOUBLE_EQ(her()->x, hero()->x);
        EXPECT_DOUBLE_EQ(her()->y, hero()->y - 96);
    }
    void expectStanding() {
        EXPECT_EQ(hero()->lifting, 0);
        EXPECT_EQ(her()->sprite_index, sprZevoroduIdle);
        EXPECT_DOUBLE_EQ(her()->image_angle, 0);
        EXPECT_DOUBLE_EQ(her()->x, her()->xstart);
        EXPECT_DOUBLE_EQ(her()->y, her()->ystart);
    }
};

// The hero walks in from x 160 at 7 px a frame: at frame 149 (x 1203) he is first within 380 px of her (x 1580).
TEST(StoryPrincess, ForwardTheyTalkAsTheHeroClosesInAndHeCarriesHerFrom1544) {
    Rescue r(rooRescueZevoroduPre);
    ASSERT_TRUE(r.hero() && r.her());
    EXPECT_EQ(r.her()->dialogue, 3);
    EXPECT_DOUBLE_EQ(r.her()->image_speed, 0.4);

    r.runToRoomFrame(148);
    EXPECT_DOUBLE_EQ(r.hero()->x, 1196);
    EXPECT_FALSE(r.dialog()) << "not before the hero is within 380 px";
    r.runToRoomFrame(149);
    EXPECT_DOUBLE_EQ(r.hero()->x, 1203);
    ASSERT_TRUE(r.dialog());
    EXPECT_EQ(r.dialog()->myBossPortrait, sprPortraitZevoroduRuridi);
    EXPECT_EQ(r.dialog()->mySpr, sprDiagInfoBox);
    EXPECT_EQ(r.dialog()->mymessage, "ZAZIRADU ZODEDU:##ho--how did you get past#mr. death bunny??##");
    EXPECT_EQ(r.her()->dialogue, 2);
    r.runFrames(1);
    EXPECT_DOUBLE_EQ(r.her()->image_speed, 0) << "she holds still while a dialog is open";

    r.closeDialog();
    EXPECT_EQ(r.world().room(), rooRescueZevoroduPre) << "closing her line leads nowhere";
    r.runFrames(1);
    ASSERT_TRUE(r.dialog()) << "the hero answers at once";
    EXPECT_EQ(r.dialog()->myBossPortrait, sprPortraitChiliKnight);
    EXPECT_EQ(r.dialog()->mymessage, "ZODAZ IDIVAV EVADOD:##hah, no challenge for a#strong chili like me!##now come "
                                     "on, princess#tomato, you're coming with me!");
    EXPECT_EQ(r.her()->dialogue, 1);
    r.closeDialog();
    r.runFrames(2);
    EXPECT_FALSE(r.dialog()) << "two lines, no more";
    EXPECT_DOUBLE_EQ(r.her()->image_speed, 0.4);

    // Frame by frame: she is lifted in the very frame his x reaches 1544, and stays up as he walks on.
    bool lifted = false;
    for (int i = 0; i < 200 && r.hero()->x < 1800; ++i) {
        r.runFrames(1);
        lifted = lifted || r.hero()->x >= kZevoroduCarryX;
        SCOPED_TRACE(r.hero()->x);
        if (lifted)
            r.expectCarried();
        else
            r.expectStanding();
    }
    ASSERT_TRUE(lifted);
    const double carriedAt = r.hero()->x;
    r.runFrames(10);
    EXPECT_DOUBLE_EQ(r.hero()->x, carriedAt + 70) << "he carries her on to the right";
    r.expectCarried();

    // He carries her out of the room; the congratulation ends the scene and its close leads to the credits.
    for (int i = 0; i < 200 && !r.dialog(); ++i)
        r.runFrames(1);
    ASSERT_TRUE(r.dialog());
    EXPECT_EQ(r.her()->dialogue, 0);
    EXPECT_EQ(r.dialog()->myBossPortrait, sprNothing);
    r.closeDialog();
    EXPECT_EQ(r.world().room(), rooCreditsPre);
}

// Where she is carried, with the hero held still at the spot: the forward scene lifts her from x 1544 on (and
// nothing sets her down there), the reverse scene carries her only right of 1544.
TEST(StoryPrincess, SheIsCarriedByTheHerosXAroundTheSpot) {
    struct Case {
        int room;
        double x;
        bool carried;
    };
    for (const Case& k : {Case{rooRescueZevoroduPre, 1543.5, false}, Case{rooRescueZevoroduPre, 1544, true},
                          Case{rooRescueZevorodu, 1544, false}, Case{rooRescueZevorodu, 1544.5, true}}) {
        SCOPED_TRACE(testing::Message() << "room " << k.room << " x " << k.x);
        Rescue r(k.room);
        r.runToRoomFrame(1);
        r.her()->dialogue = 0; // no lines in the way
        r.her()->alarm[0] = -1;
        r.hero()->canMove = 0;
        r.hero()->lifting = 0;
        r.hero()->x = k.x;
        r.runFrames(1);
        if (k.carried)
            r.expectCarried();
        else
            r.expectStanding();
    }
    Rescue forward(rooRescueZevoroduPre);
    forward.her()->dialogue = 1;
    forward.hero()->x = 1600;
    forward.runFrames(1);
    forward.hero()->x = 1400; // pushed back left
    forward.runFrames(1);
    EXPECT_EQ(forward.her()->sprite_index, sprZevoroduLifted) << "the forward scene never sets her down";
    EXPECT_EQ(forward.hero()->lifting, 1);
}

// The hero walks in from x 2240 at 7 px a frame with her overhead and stops while the message is up.
TEST(StoryPrincess, ReverseTheMessageComesAtFrame18AndSheIsSetDownAt1544) {
    Rescue r(rooRescueZevorodu);
    r.runToRoomFrame(1);
    r.expectCarried();
    r.runToRoomFrame(17);
    EXPECT_FALSE(r.dialog());
    r.runToRoomFrame(18);
    ASSERT_TRUE(r.dialog());
    EXPECT_EQ(r.her()->dialogue, 0);
    EXPECT_EQ(r.dialog()->myBossPortrait, sprNothing);
    EXPECT_EQ(r.dialog()->mySpr, sprDiagInfoBox);
    EXPECT_EQ(r.dialog()->mymessage, "the game is now in reverse, and you are in the last level.#undo everything to "
                                     "avoid time paradoxes, and make it back to the first level.##good luck!");
    r.closeDialog();

    // Frame by frame: carried while right of 1544, set down in the frame his x reaches it.
    double last = r.hero()->x;
    for (int i = 0; i < 200 && r.hero()->x > 1400; ++i) {
        r.runFrames(1);
        ASSERT_LT(r.hero()->x, last) << "he walks left";
        last = r.hero()->x;
        SCOPED_TRACE(r.hero()->x);
        if (r.hero()->x > kZevoroduCarryX)
            r.expectCarried();
        else
            r.expectStanding();
    }

    // Pushed back right of the spot, he has her overhead again.
    r.hero()->x = kZevoroduCarryX + 40;
    r.hero()->canMove = 0;
    r.runFrames(1);
    r.expectCarried();
}

TEST(StoryPrincess, ADialogAlreadyOpenAtFrame18KeepsTheReverseMessageAway) {
    Rescue r(rooRescueZevorodu);
    r.runToRoomFrame(10);
    ASSERT_TRUE(showDiagInfo(*r.her(), sprDiagInfoBox, "ANOTHER LINE"));
    r.runToRoomFrame(30);
    ASSERT_EQ(r.world().count(objDiagInfo), 1);
    EXPECT_EQ(r.dialog()->mymessage, "ANOTHER LINE");
    EXPECT_EQ(r.her()->dialogue, 3);
}

TEST(StoryPrincess, WithoutAHeroSheJustStands) {
    Rescue r(rooRescueZevorodu);
    r.world().destroyAll(objPlayer);
    r.runFrames(40);
    ASSERT_TRUE(r.her());
    EXPECT_EQ(r.her()->sprite_index, sprZevoroduIdle);
    EXPECT_DOUBLE_EQ(r.her()->x, r.her()->xstart);
}

// The hero faces the way he walks in both scenes, also with her overhead.
struct FacingSeen : eng::Renderer {
    double liftingScale = 0;
    void drawSprite(int sprite, int, double, double, double xscale, double, double, int, double) override {
        if (sprite == sprPlayerLifting1) liftingScale = xscale;
    }
};

TEST(StoryPrincess, TheHeroCarryingHerFacesTheWayHeWalks) {
    struct Case {
        int room;
        double xscale; // the carrying picture is painted facing left
    };
    for (const Case& k : {Case{rooRescueZevoroduPre, -1}, Case{rooRescueZevorodu, 1}}) {
        Rescue r(k.room);
        FacingSeen seen;
        r.world().setRenderer(&seen);
        r.her()->dialogue = 1; // the lines have been spoken
        r.hero()->x = kZevoroduCarryX + 100;
        r.runFrames(3);
        EXPECT_EQ(r.hero()->sprite_index, sprPlayerLifting1) << k.room;
        EXPECT_DOUBLE_EQ(seen.liftingScale, k.xscale) << k.room;
        r.world().setRenderer(nullptr);
    }
}

} // namespace
