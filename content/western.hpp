#pragma once
// The western world's dress of the gnome, penguin and squid enemies. Each object is the twin of a first-look
// enemy and behaves exactly as it does, with western pictures and these differences:
//   cowboy gnome            walks at animation 0.2
//   cowboy gnome dead       pass test at 128 px, revives at animation 0.2, no revive tip and no render dummy
//   penguin commando        flies at 0.3 and drops a bearded soldier; dead, he walks back at 0.3
//   squid lord of the west  answers touches at once, its first ball check after 30 frames everywhere, balls at 14
//   its wreck               whole when its frame reaches 4, and makes a western lord
// The western laser ball is a child row of the laser ball, without behaviour of its own.
#include "content/gnomes.hpp"
#include "content/penguins.hpp"
#include "content/squids.hpp"

namespace western {
inline constexpr GnomeLook kGnome{sprJabbaBasicWalkWestern, sprJabbaBasicDie1Western, sprJabbaBasicDie2Western};
inline constexpr SoldierLook kSoldier{sprEnemy1WalkWestern, sprEnemy1DieWestern, sprEnemy1Die2Western};
inline constexpr CommandoLook kCommando{.fly = sprPenguinCyborgFlyWestern,
                                        .explosion = sprExplosion1Western,
                                        .explosionReverse = sprExplosion1ReverseWestern,
                                        .flyAnimation = 0.3,
                                        .soldier = objEnemy1Western,
                                        .craft = objPenguinCyborgDeadFlyWestern};
inline constexpr TrooperLook kTrooper{sprSquidBasicFlyWestern, sprSquidBasicDie1Western, sprSquidBasicDie2Western};
inline constexpr LordLook kLord{.fly = sprSquidCyborgFlyWestern,
                                .shoot = sprSquidCyborgShootWestern,
                                .die = sprSquidCyborgDie1Western,
                                .wreck = sprSquidCyborgDie2Western,
                                .mask = sprSquidCyborgMaskWestern,
                                .ball = objSquidBall1Western,
                                .lord = objSquidCyborgAliveWestern,
                                .ammospeed = 14,
                                .contactAtOnce = true,
                                .slowFirstCheckRoom = false,
                                .reassembleAtFrame4 = true};
} // namespace western

struct ObjJabbaBasicWestern : ObjJabbaBasic {
    static constexpr int object = objJabbaBasicWestern;
    explicit ObjJabbaBasicWestern(eng::World& w) : ObjJabbaBasic(w) {
        look = western::kGnome;
        walkAnimation = 0.2;
    }
};

struct ObjJabbaBasicDeadWestern : ObjJabbaBasicDead {
    static constexpr int object = objJabbaBasicDeadWestern;
    explicit ObjJabbaBasicDeadWestern(eng::World& w) : ObjJabbaBasicDead(w) {
        look = western::kGnome;
        passDistance = enemy::kFarPassDistance;
        reviveAnimation = 0.2;
    }
    void create(); // as the twin's, without the revive tip and the render dummies
};

struct ObjEnemy1Western : ObjEnemy1 {
    static constexpr int object = objEnemy1Western;
    explicit ObjEnemy1Western(eng::World& w) : ObjEnemy1(w) { look = western::kSoldier; }
};

struct ObjEnemy2Western : ObjEnemy2 {
    static constexpr int object = objEnemy2Western;
    explicit ObjEnemy2Western(eng::World& w) : ObjEnemy2(w) { look = western::kSoldier; }
};

struct ObjPenguinCyborgAliveWestern : ObjPenguinCyborgAlive {
    static constexpr int object = objPenguinCyborgAliveWestern;
    explicit ObjPenguinCyborgAliveWestern(eng::World& w) : ObjPenguinCyborgAlive(w) { look = western::kCommando; }
};

struct ObjPenguinCyborgDeadFlyWestern : ObjPenguinCyborgDeadFly {
    static constexpr int object = objPenguinCyborgDeadFlyWestern;
    explicit ObjPenguinCyborgDeadFlyWestern(eng::World& w) : ObjPenguinCyborgDeadFly(w) { look = western::kCommando; }
};

struct ObjPenguinCyborgDeadWestern : ObjPenguinCyborgDead {
    static constexpr int object = objPenguinCyborgDeadWestern;
    explicit ObjPenguinCyborgDeadWestern(eng::World& w) : ObjPenguinCyborgDead(w) {
        soldier = western::kSoldier;
        look = western::kCommando;
    }
};

struct ObjSquidBasicWestern : ObjSquidBasic {
    static constexpr int object = objSquidBasicWestern;
    explicit ObjSquidBasicWestern(eng::World& w) : ObjSquidBasic(w) { look = western::kTrooper; }
};

struct ObjSquidBasicDeadWestern : ObjSquidBasicDead {
    static constexpr int object = objSquidBasicDeadWestern;
    explicit ObjSquidBasicDeadWestern(eng::World& w) : ObjSquidBasicDead(w) { look = western::kTrooper; }
};

struct ObjSquidCyborgAliveWestern : ObjSquidCyborgAlive {
    static constexpr int object = objSquidCyborgAliveWestern;
    explicit ObjSquidCyborgAliveWestern(eng::World& w) : ObjSquidCyborgAlive(w) { look = western::kLord; }

    // It catches only western balls (its own, as the twin does).
    static void collisions(eng::CollisionList& c) {
        c.on(objPlayer, &ObjSquidCyborgAlive::touchPlayer);
        c.on(objSquidBall1Western, &ObjSquidCyborgAlive::catchBall);
    }
};

struct ObjSquidCyborgDeadWestern : ObjSquidCyborgDead {
    static constexpr int object = objSquidCyborgDeadWestern;
    explicit ObjSquidCyborgDeadWestern(eng::World& w) : ObjSquidCyborgDead(w) { look = western::kLord; }
};
