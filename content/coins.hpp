#pragma once
// Coins: the simplest record of the first run. An uncollected coin (objCoin) stands where the first run left a
// coin alone and must not be touched; a collected coin (objCoinGhost, faint) stands where the first run took one
// and must be touched to put it back before the hero is 96 px past it. A coin marks itself handled by taking the
// empty mask sprNothing: it is touched no more.
//
// The six prologue coins (objCoinPre1 ... objCoinPre6) are the only coins whose first run is recorded: played
// forwards they write their state into the pre-coins file at every room end; in reverse play they read it back
// and turn into an uncollected or a collected coin. The world-3 boss throws coins (objCoinTossed) that fly back
// into it; the hero must not catch them.
#include <filesystem>
#include <string>

#include "state/game_object.hpp"

inline constexpr const char* kCoinTakenCode = "00x0e08";
inline constexpr const char* kCoinTakenReason = "You picked up a coin that wasn't previously picked up.";
inline constexpr const char* kCoinNotPutBackCode = "0x00b02";
inline constexpr const char* kCoinNotPutBackReason = "You failed to put back a coin that was previously picked up.";

// The pre-coins file in the game's data folder; the start-up deletes it, so a record lives one program run.
std::filesystem::path preCoinsFile(const eng::World& world);

struct ObjCoin : GameObject {
    static constexpr int object = objCoin;
    using GameObject::GameObject;

    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjCoin::touchPlayer); }
    void create();
    void touchPlayer(eng::Instance& player); // taken: faint, and the paradox 15 frames later
    void alarm0();                           // the paradox of the taken coin

protected:
    bool taken() const { return mask_index == sprNothing; }
    void take(); // the empty mask, faint, the pickup sound
};

struct ObjCoinGhost : GameObject {
    static constexpr int object = objCoinGhost;
    using GameObject::GameObject;

    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjCoinGhost::touchPlayer); }
    void create();
    void step();                             // the pass test
    void touchPlayer(eng::Instance& player); // put back
    void alarm1();                           // removed where the level has no coin wanted
    void draw();                             // faint, with a picture that reads on every ground
};

// A prologue coin; the number (1 to 6) names its section, coin1 to coin6, of the pre-coins file.
struct ObjCoinPre : GameObject {
    using GameObject::GameObject;

    double myTaken = 1, myX = 0, myY = 0; // read back in reverse play

    static void collisions(eng::CollisionList& c) { c.on(objPlayer, &ObjCoinPre::touchPlayer); }
    void create();
    void touchPlayer(eng::Instance& player); // taken without a paradox (forward play)
    void roomEnd();                          // records the coin (forward play)

protected:
    virtual int number() const = 0;
    std::string section() const { return "coin" + std::to_string(number()); }
};

template <int Object, int Number> struct PrologueCoin : ObjCoinPre {
    static constexpr int object = Object;
    using ObjCoinPre::ObjCoinPre;

protected:
    int number() const override { return Number; }
};
using ObjCoinPre1 = PrologueCoin<objCoinPre1, 1>;
using ObjCoinPre2 = PrologueCoin<objCoinPre2, 2>;
using ObjCoinPre3 = PrologueCoin<objCoinPre3, 3>;
using ObjCoinPre4 = PrologueCoin<objCoinPre4, 4>;
using ObjCoinPre5 = PrologueCoin<objCoinPre5, 5>;
using ObjCoinPre6 = PrologueCoin<objCoinPre6, 6>;

// A coin thrown by the world-3 boss from below the room: pulled towards the boss, which collects it.
struct ObjCoinTossed : ObjCoin {
    static constexpr int object = objCoinTossed;
    using ObjCoin::ObjCoin;

    void create(); // its touch is the uncollected coin's
    void alarm1(); // the flight starts
    void step();   // aimed at the boss again
};

// The room code of the prologue in reverse play: places the coins of the pre-coins file's `info` maps (no part
// of the game writes them, so it places none; the six prologue coins carry the record).
void placeMappedPrologueCoins(GameObject& self);
