// How ground is drawn: cells that meet without a seam, runs of ground closed where they meet open space, an
// underside where ground hangs over open space, and weather drawn behind the ground.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "content/ground_look.hpp"
#include "platform/art/painter.hpp"
#include "tests/content/content_fixture.hpp"

using contenttest::ContentRoom;

namespace {

// How far apart two columns (or rows) of pictures are: the mean over their pixels of the largest difference
// of a colour channel, counting only pixels that are painted in both.
struct Line {
    const art::Canvas* picture;
    int index;
    bool column;
    art::Color at(int k) const { return column ? picture->pixel(index, k) : picture->pixel(k, index); }
    int length() const { return column ? picture->height() : picture->width(); }
};

double gap(const Line& a, const Line& b) {
    double sum = 0;
    int n = 0;
    for (int k = 0; k < std::min(a.length(), b.length()); ++k) {
        const art::Color p = a.at(k), q = b.at(k);
        if (p.a < 250 || q.a < 250) continue;
        sum += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        ++n;
    }
    return n ? sum / n : 0;
}

// A join is seamless when the step across it is no bigger than the steps between the picture's own
// neighbouring columns (a shaded or outlined edge is many times bigger).
void expectSeamless(const art::Canvas& left, const art::Canvas& right, bool across, const std::string& what) {
    const int last = across ? left.width() - 1 : left.height() - 1;
    double inner = 0;
    for (int k = 0; k < last; ++k)
        inner = std::max(inner, gap({&left, k, across}, {&left, k + 1, across}));
    const double join = gap({&left, last, across}, {&right, 0, across});
    EXPECT_LE(join, inner + 4) << what << ": the join steps by " << join << ", the picture's own columns by at most "
                               << inner;
}

const eng::SpriteInfo& sprite(const eng::Registry& r, const std::string& name) {
    const eng::SpriteInfo* s = r.sprite(r.spriteNumber(name));
    EXPECT_NE(s, nullptr) << name;
    return *s;
}

struct GroundLook : ContentRoom {
    const eng::Registry& registry() { return game.game->registry; }
};

TEST_F(GroundLook, CellsOfEveryWorldMeetTheirNeighboursWithoutASeam) {
    for (const std::string look : {"Grass", "Snow", "Alien", "Sand"}) {
        for (const std::string kind : {"Top", "Slab", "Tall", "Under"}) {
            const eng::SpriteInfo& s = sprite(registry(), "sprGround" + kind + look);
            for (int k = 0; k < 8; ++k)
                expectSeamless(art::paintFrame(s, k), art::paintFrame(s, (k + 1) % 8), true,
                               s.name + " cells " + std::to_string(k) + " and " + std::to_string((k + 1) % 8));
            // A run closes on the cell of its place: the texture runs on into its ends.
            for (int k = 0; k < 8; ++k) {
                expectSeamless(art::paintFrame(s, 8 + k), art::paintFrame(s, (k + 1) % 8), true, s.name + " left end");
                expectSeamless(art::paintFrame(s, k), art::paintFrame(s, 16 + (k + 1) % 8), true,
                               s.name + " right end");
            }
        }
        // The body's cells are pieces of one texture that repeats every 256 px across and 128 px down: each
        // is the same as its place in a picture of two whole repeats.
        const eng::SpriteInfo& fill = sprite(registry(), "sprGroundFill" + look);
        art::Canvas whole(512, 256);
        ground::paintBody(whole, ground::lookOfName(look), 0, 0);
        for (int f = 0; f < 32; ++f) {
            const art::Canvas cell = art::paintFrame(fill, f);
            int differ = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    for (int repeat : {0, 1}) {
                        const art::Color p = cell.pixel(x, y);
                        const art::Color q = whole.pixel(f % 8 * 32 + x + repeat * 256, f / 8 * 32 + y + repeat * 128);
                        differ += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 2;
                    }
            EXPECT_EQ(differ, 0) << fill.name << " cell " << f;
        }
        // The top's row of texture runs on into the body's first row.
        expectSeamless(art::paintFrame(sprite(registry(), "sprGroundTop" + look), 2), art::paintFrame(fill, 4 + 2),
                       false, look + " top into its body");
        const eng::SpriteInfo& side = sprite(registry(), "sprGroundSide" + look);
        for (int f = 0; f < 2; ++f)
            expectSeamless(art::paintFrame(side, f), art::paintFrame(side, f), false, side.name + " down");
    }
}

TEST_F(GroundLook, StripPiecesAndMudTileWithThemselves) {
    for (const char* name : {"sprLEP_GrassMidX8", "sprLEP_SnowMidX8", "sprLEP_Grass3MidX8", "sprLEP_SandMidX8",
                             "sprMudBed", "sprOilBed"}) {
        const art::Canvas c = art::paintFrame(sprite(registry(), name), 0);
        expectSeamless(c, c, true, name);
    }
}

TEST_F(GroundLook, RunsCloseWhereTheyMeetOpenSpaceAndHangingGroundHasAnUnderside) {
    // A floor of two pieces side by side; a ledge of snow over open space; a low ceiling of world 3: rock
    // hanging from the room's top with a piece of ground under it; earth that ends just above the room's
    // bottom; a wall of pieces stacked on one another.
    start("instance objLEP_BlocksGrassMid 0 600 xscale 4\n"
          "instance objLEP_GrassMidX8 128 600\n"
          "instance objEarthFill 0 632 xscale 12 yscale 3\n"
          "instance objLEP_BlocksSnowMid 1000 400 xscale 6\n"
          "instance objEarthFill 1000 432 xscale 6 yscale 2\n"
          "instance objEarthFill 2000 0 xscale 5 yscale 10\n"
          "instance objLEP_BlocksGrass3Mid 2000 320 xscale 5\n"
          "instance objLEP_BlocksSandLeft 3000 900\n"
          "instance objEarthFill 3000 932 xscale 1 yscale 2.75\n"
          "instance objLEP_BlocksSnowMid 4000 960\n"
          "instance objLEP_BlocksSnowMid 4000 992\n");
    runFrames(1);
    auto pieces = world().instancesOf(objBlock1);
    ASSERT_EQ(pieces.size(), 11u);
    auto lookOf = [&](int k) { return static_cast<ObjGroundPiece*>(pieces[k])->look(); };
    using Shape = ObjGroundPiece::Shape;

    EXPECT_EQ(lookOf(0).shape, Shape::Top);
    EXPECT_FALSE(lookOf(0).closedLeft) << "at the room's left edge the ground runs on";
    EXPECT_FALSE(lookOf(0).closedRight) << "its neighbour continues it";
    EXPECT_FALSE(lookOf(1).closedLeft);
    EXPECT_TRUE(lookOf(1).closedRight) << "the run ends in open space";
    const ObjGroundPiece::Look floor = lookOf(2);
    EXPECT_EQ(floor.shape, Shape::Body);
    EXPECT_EQ(std::count(floor.openBelow.begin(), floor.openBelow.end(), 1), 12) << "nothing under this earth";
    EXPECT_EQ(floor.openRight, std::vector<std::uint8_t>(3, 1));

    EXPECT_EQ(lookOf(3).look, ground::Look::Snow);
    EXPECT_TRUE(lookOf(3).closedLeft && lookOf(3).closedRight) << "a ledge is closed at both ends";
    const ObjGroundPiece::Look ledge = lookOf(4);
    EXPECT_EQ(ledge.look, ground::Look::Snow) << "the earth takes the look of the ground on it";
    EXPECT_EQ(ledge.openBelow, std::vector<std::uint8_t>(6, 1));
    EXPECT_EQ(ledge.openLeft, std::vector<std::uint8_t>(2, 1));

    EXPECT_EQ(lookOf(5).look, ground::Look::Alien) << "rock hanging from the top takes the look of what is under it";
    EXPECT_EQ(lookOf(5).openBelow, std::vector<std::uint8_t>(5, 0)) << "the ground under it is its underside";
    EXPECT_EQ(lookOf(6).shape, Shape::Underside) << "ground under rock, over open space, is the ceiling's edge";

    EXPECT_EQ(lookOf(7).look, ground::Look::Sand);
    EXPECT_TRUE(lookOf(7).closedLeft) << "a left piece is always a closed end";
    EXPECT_EQ(lookOf(8).openBelow, std::vector<std::uint8_t>(1, 0)) << "earth that ends just above the bottom";

    EXPECT_EQ(lookOf(9).shape, Shape::Top);
    EXPECT_EQ(lookOf(10).shape, Shape::Buried) << "a piece with ground on it is drawn as the body it is inside";
}

TEST_F(GroundLook, InTheEditorARunClosesAndOpensAsItIsBuilt) {
    start("instance objLEP_BlocksGrassMid 1000 600\n", rooLE_Small);
    runFrames(1);
    auto* piece = static_cast<ObjGroundPiece*>(world().first(objBlock1));
    EXPECT_TRUE(piece->look().closedRight);
    eng::Instance* next = world().instanceCreate(1032, 600, objLEP_BlocksGrassMid);
    runFrames(8);
    EXPECT_FALSE(piece->look().closedRight) << "the new piece continues the run";
    world().destroy(*next);
    runFrames(8);
    EXPECT_TRUE(piece->look().closedRight) << "taken away, the run ends again";
}

TEST_F(GroundLook, WeatherDropsAreDrawnBehindTheGround) {
    const eng::Registry& r = registry();
    double frontmostGround = -1e9;
    for (int object : r.familyOf(objBlock1))
        if (drawnInCells(object)) frontmostGround = std::max(frontmostGround, r.object(object)->depth);
    for (int drop : {objRainDrop, objSnowDrop, objAcidDrop})
        EXPECT_GT(r.object(drop)->depth, frontmostGround) << r.object(drop)->name << " is drawn over the earth";
    // ...and behind the spikes, enemies and mushrooms that stand on it.
    for (int standing : {objSpikes1, objMushroom1, objJabbaBasic, objEnemy1})
        EXPECT_GT(r.object(objRainDrop)->depth, r.object(standing)->depth) << r.object(standing)->name;
}

} // namespace

namespace {

// Records the ground cells one piece draws in a frame.
struct CellCounter : eng::Renderer {
    std::int64_t current = 0, watched = 0;
    std::vector<std::pair<double, double>> cells;
    void setCurrentInstance(std::int64_t instance) override { current = instance; }
    void drawSprite(int, int, double x, double y, double, double, double, int, double) override {
        if (current == watched) cells.emplace_back(x, y);
    }
};

TEST_F(GroundLook, APieceDrawsTheSameCellsWhereverTheViewStandsOverIt) {
    // The window draws the moments between two frames by matching each instance's calls in order: a piece
    // that left out the cells outside the view would shift them as the view scrolls.
    start("instance objEarthFill 0 600 xscale 100 yscale 4\n");
    CellCounter counter;
    counter.watched = world().first(objEarthFill)->id;
    world().setRenderer(&counter);
    world().viewsEnabled = true;
    std::vector<std::vector<std::pair<double, double>>> seen;
    for (double xview : {0.0, 1000.0, 2176.0}) {
        world().views[0].xview = xview;
        counter.cells.clear();
        runFrames(1);
        seen.push_back(counter.cells);
    }
    world().setRenderer(nullptr);
    EXPECT_EQ(seen[0].size(), 300u + 100u + 100u + 4u) << "three rows of earth, the underside, the open top and side";
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[2], seen[0]);
}

} // namespace
