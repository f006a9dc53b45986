// Put-back pickups: a mask or helmet is given back only by the form that wears it, which turns into the plain
// hero there; passed faint, it is a paradox. The extra life is given back by any player object, costs a hit
// point, and is a paradox when taken a second time.
#include "content/pickups.hpp"

#include "play/failure_dialog.hpp"
#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

// The pickup stands at (1000, 600), box 982..1017 x 582..617 (the extra life's a little smaller).
struct ContentPickup : ContentRoom {
    void startWith(const std::string& hero, const std::string& pickup) {
        start("instance " + hero + " 1300 300\ninstance " + pickup + " 1000 600\n");
    }
    eng::Instance* pickup(int object) { return world().first(object); }
    // The plain heroes, without the forms (which are players too).
    std::vector<eng::Instance*> plainHeroes() {
        std::vector<eng::Instance*> plain;
        for (eng::Instance* i : world().instancesOf(objPlayer))
            if (i->object_index == objPlayer) plain.push_back(i);
        return plain;
    }
};
// A second room of the same kind inside one test (a table case, a second scene).
struct PickupRoom : ContentPickup {
    void TestBody() override {}
};

TEST_F(ContentPickup, EachMaskIsGivenBackOnlyByItsOwnFormAndOtherwiseFailsWhenPassed) {
    struct Case {
        const char* pickup;
        int pickupObject;
        const char* toucher;
        bool givesBack;
        const char* mask; // the name in the paradox text
    };
    const Case cases[] = {
        {"objPowerup1", objPowerup1, "objPlayerPowerup1", true, "DRAGON MASK"},
        {"objPowerup1LE", objPowerup1LE, "objPlayerPowerup1", true, "DRAGON MASK"},
        {"objPowerupCrouch", objPowerupCrouch, "objPlayerPowerupCrouch", true, "ROLLER HELMET"},
        {"objPowerupHammer", objPowerupHammer, "objPlayerPowerupHammer", true, "MAULER MASK"},
        {"objPowerup1", objPowerup1, "objPlayer", false, "DRAGON MASK"},
        {"objPowerupCrouch", objPowerupCrouch, "objPlayerPowerupHammer", false, "ROLLER HELMET"},
        {"objPowerupHammer", objPowerupHammer, "objPlayer", false, "MAULER MASK"},
        {"objPowerupHammer", objPowerupHammer, "objPlayerPowerupCrouch", false, "MAULER MASK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.toucher) + " at " + c.pickup);
        PickupRoom room;
        room.startWith(c.toucher, c.pickup);
        eng::Instance* p = room.pickup(c.pickupObject);
        EXPECT_EQ(p->image_alpha, 0.35);
        room.global().morphBack = 0;
        room.hold(990, 590);
        room.runFrames(1);
        const long touched = room.frame();
        EXPECT_EQ(p->image_alpha, c.givesBack ? 1 : 0.35);
        EXPECT_EQ(p->mask_index == sprNothing, c.givesBack);
        if (c.givesBack) {
            EXPECT_EQ(room.global().morphBack, 1) << "the second kind sets it too";
            const auto heroes = room.plainHeroes();
            ASSERT_EQ(heroes.size(), 1u) << "a plain hero where the form touched it";
            EXPECT_EQ(heroes[0]->alarm[8], 2);
            EXPECT_EQ(heroes[0]->x, 990);
        } else {
            EXPECT_EQ(room.plainHeroes().size(), c.toucher == std::string("objPlayer") ? 1u : 0u);
        }
        // Going on past it: a pickup given back never fails; a faint one fails once more than 96 px past.
        room.release();
        for (eng::Instance* h : room.world().instancesOf(objPlayer)) h->x = 903, h->y = 300;
        if (room.hero()) room.hold(903, 300);
        room.runUntil(touched + 3);
        const std::string text = std::string("You failed to put back the ") + c.mask;
        EXPECT_EQ(room.reported("failure 01x0ec04"), !c.givesBack);
        if (!c.givesBack) {
            auto* dialog = room.world().first<ObjDiagFail>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_NE(dialog->mymessage.find(text), std::string::npos) << dialog->mymessage;
        }
    }
}

TEST_F(ContentPickup, AMaskTouchedWhileAGiveBackRunsIsPutBackWithoutASecondHero) {
    startWith("objPlayerPowerup1", "objPowerup1");
    world().instanceCreate(100, 100, objPlayerPowerup);
    global().morphBack = 0;
    hold(990, 590);
    runFrames(1);
    EXPECT_EQ(pickup(objPowerup1)->image_alpha, 1);
    EXPECT_TRUE(plainHeroes().empty());
    EXPECT_EQ(global().morphBack, 0);
}

TEST_F(ContentPickup, TheExtraLifeCostsAHitPointOnceAndATouch90FramesLaterIsTheSecondTaking) {
    startWith("objPlayer", "objPlayer1UpGhost");
    global().hpCurrent = 3;
    auto* life = world().first<ObjPlayer1UpGhost>();
    hold(990, 590);
    runFrames(1);
    const long touched = frame();
    EXPECT_EQ(life->image_alpha, 1);
    EXPECT_EQ(global().hpCurrent, 2);
    runUntil(touched + 89); // still on it: within 90 frames nothing counts
    EXPECT_EQ(global().hpCurrent, 2);
    EXPECT_TRUE(game.reports.empty());
    runUntil(touched + 90);
    EXPECT_TRUE(reported(std::to_string(touched + 90) + " failure 0cx0fc11"));
    EXPECT_EQ(global().hpCurrent, 2);
}

TEST_F(ContentPickup, TheExtraLifeGivenBackAndLeftRaisesNothingLeftFaintItFails) {
    startWith("objPlayer", "objPlayer1UpGhost");
    hold(990, 590);
    runFrames(1);
    hold(600, 300);
    runFrames(120);
    EXPECT_TRUE(game.reports.empty());

    PickupRoom faint;
    faint.startWith("objPlayer", "objPlayer1UpGhost");
    faint.hold(904, 300);
    faint.runFrames(2);
    EXPECT_TRUE(faint.game.reports.empty()) << "96 px past is not yet past";
    faint.hold(903, 300);
    faint.runFrames(1);
    EXPECT_TRUE(faint.reported(std::to_string(faint.frame()) + " failure 0x00e01"));
}

} // namespace
