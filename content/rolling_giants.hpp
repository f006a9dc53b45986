#pragma once
// Rolling giant gnomes: huge, unkillable, rolling through the level at high speed, through enemy reversers too.
// A bounce on the top is a full jump; any other touch squishes the player where the first run avoided it.
//   objJabbaBossLeft         rolls left
//   objJabbaBossRight        rolls right (mirrored); in rooW1_Level9_10_2 it waits for the floor switch
//   objJabbaBossLeftWestern  the western world's giant, rolling left
#include "content/enemy_protocol.hpp"

struct RollingGiant : Enemy {
    using Enemy::Enemy;

    const char* squishReason = "You were squished flat as a pancake where you were previously smart enough to avoid "
                               "this.";

    // No turn at the enemy reverser: only the player's touch.
    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &RollingGiant::touchPlayer); }
    void touchPlayer(eng::Instance& player);

protected:
    // Rolls toward `dir` (1 left, -1 right, mirrored) at myspeed from a random frame of its roll.
    void roll(double dir, double animation);
};

struct ObjJabbaBossLeft : RollingGiant {
    static constexpr int object = objJabbaBossLeft;
    using RollingGiant::RollingGiant;

    void create();
};

struct ObjJabbaBossRight : RollingGiant {
    static constexpr int object = objJabbaBossRight;
    using RollingGiant::RollingGiant;

    void create();
    void alarm1(); // the release in rooW1_Level9_10_2
};

// In one western level the giant rolls into a buffer post and rolls back right; elsewhere the post is scenery.
struct ObjJabbaBossLeftWestern : RollingGiant {
    static constexpr int object = objJabbaBossLeftWestern;
    using RollingGiant::RollingGiant;

    static void collisions(eng::CollisionList& c) {
        RollingGiant::collisions(c);
        c.on(objGiantBufferWestern, &ObjJabbaBossLeftWestern::touchBuffer);
    }
    void create();
    void touchBuffer(eng::Instance& buffer);
};
