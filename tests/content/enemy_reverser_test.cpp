// The enemy reverser turns walking enemies by their mydir, in any state. Gnome boxes are 36 px wide around their
// x; a reverser is a 32 x 32 box from its top left.
#include <set>

#include "content/gnomes.hpp"
#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

struct ContentEnemyReverser : ContentRoom {
    ObjJabbaBasic* alive() { return world().first<ObjJabbaBasic>(); }
};

TEST_F(ContentEnemyReverser, AWalkerTurnsAtEachReverserPut8PxBack) {
    // Reversers at 900..932 and 1100..1132; the gnome walks left from 1000 and first overlaps at x 945.
    start("instance objPlayer 1200 100\ninstance objBlockReverseEnemy1 900 584\n"
          "instance objBlockReverseEnemy1 1100 584\ninstance objJabbaBasic 1000 600\n");
    global().paused = 1; // the turn happens also during the dialog pause
    runToRoomFrame(10);
    EXPECT_EQ(alive()->x, 950);
    EXPECT_EQ(alive()->hspeed, -5);
    runToRoomFrame(11);
    EXPECT_EQ(alive()->x, 945 + 8);
    EXPECT_EQ(alive()->hspeed, 5);
    EXPECT_EQ(alive()->mydir, -1);
    EXPECT_EQ(alive()->image_xscale, -1);
    runToRoomFrame(12);
    EXPECT_EQ(alive()->x, 958) << "turned once: no second turn on the way out";
    // Walking right it first overlaps the other reverser at x 1083.
    runToRoomFrame(37);
    EXPECT_EQ(alive()->x, 1083 - 8);
    EXPECT_EQ(alive()->hspeed, -5);
    EXPECT_EQ(alive()->mydir, 1);
    EXPECT_EQ(alive()->image_xscale, 1);
}

// Why levels never put a reverser at a corpse: a lying dead gnome that touches one is set sliding.
TEST_F(ContentEnemyReverser, ALyingDeadGnomeOnAReverserIsSetSliding) {
    start("instance objPlayer 1200 100\ninstance objBlockReverseEnemy1 990 584\ninstance objJabbaBasicDead 1000 600\n");
    const eng::Instance* corpse = world().first(objJabbaBasicDead);
    runToRoomFrame(1);
    EXPECT_EQ(corpse->x, 992) << "mydir -1: put 8 px left, then moving left";
    EXPECT_EQ(corpse->hspeed, -5);
}

TEST_F(ContentEnemyReverser, TheCorpseOfAStompedGnomeNeverSlidesAtAReverser) {
    start("instance objPlayer 1200 100\ninstance objJabbaBasic 1000 600\n");
    hold(995 - 16, 560, 4);
    runFrames(1);
    hold(1200, 100);
    runFrames(12);
    ASSERT_EQ(alive()->mask_index, sprNothing);
    world().instanceCreate(alive()->x - 16, 584, objBlockReverseEnemy1);
    runFrames(10);
    EXPECT_EQ(alive()->x, 995);
    EXPECT_EQ(alive()->hspeed, 0);
}

// The campaign's rooms keep every corpse and every heap of ashes clear of the enemy reversers.
TEST_F(ContentEnemyReverser, NoRoomPutsAReverserAtACorpseOrAshes) {
    const eng::Registry& reg = game.game->registry;
    auto boxOf = [&](const eng::RoomInstance& i) {
        eng::BBox b;
        const eng::ObjectType* type = reg.object(i.object);
        const eng::SpriteInfo* s = type ? reg.sprite(type->mask >= 0 ? type->mask : type->sprite) : nullptr;
        if (!s || s->emptyMask()) return b;
        double x1 = i.x + (s->bboxLeft - s->xorigin) * i.xscale, x2 = i.x + (s->bboxRight + 1 - s->xorigin) * i.xscale;
        double y1 = i.y + (s->bboxTop - s->yorigin) * i.yscale, y2 = i.y + (s->bboxBottom + 1 - s->yorigin) * i.yscale;
        b = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), false};
        return b;
    };
    const std::set<int> lying = {objJabbaBasicDead, objJabbaBasicBurned, objJabbaBasicPre};
    int roomsSeen = 0;
    for (int number = 0; number < 4000; ++number) {
        const eng::RoomInfo* room = reg.room(number);
        if (!room) continue;
        ++roomsSeen;
        for (const eng::RoomInstance& corpse : room->instances) {
            if (!lying.count(corpse.object)) continue;
            for (const eng::RoomInstance& reverser : room->instances) {
                if (reverser.object != objBlockReverseEnemy1) continue;
                EXPECT_FALSE(boxOf(corpse).overlaps(boxOf(reverser)))
                    << room->name << ": " << reg.object(corpse.object)->name << " at " << corpse.x << ", " << corpse.y
                    << " touches the enemy reverser at " << reverser.x << ", " << reverser.y;
            }
        }
    }
    EXPECT_GT(roomsSeen, 0);
}

} // namespace
