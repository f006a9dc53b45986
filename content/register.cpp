// Binds this folder's objects to their rows: one line an object that has behaviour of its own.
#include "content/art.hpp"
#include "content/decorations.hpp"
#include "content/enemy_art.hpp"
#include "content/gnomes.hpp"
#include "content/ground.hpp"
#include "content/hazards.hpp"
#include "content/mushrooms.hpp"
#include "content/render_dummies.hpp"
#include "content/weather.hpp"
#include "state/registration.hpp"

void registerContentObjects(eng::Registry& registry) {
    registerContentArt();
    registerEnemyArt();
    // ground
    eng::bindObject<ObjBlock1>(registry, objBlock1, "objBlock1");
    eng::bindObject<ObjBlock3Snow>(registry, objBlock3Snow, "objBlock3Snow");
    eng::bindObject<ObjBlockSwitchedSnow1>(registry, objBlockSwitchedSnow1, "objBlockSwitchedSnow1");
    eng::bindObject<ObjBlockHidden1>(registry, objBlockHidden1, "objBlockHidden1");
    eng::bindObject<ObjBlockHidden2>(registry, objBlockHidden2, "objBlockHidden2");
    eng::bindObject<ObjBlockHidden3>(registry, objBlockHidden3, "objBlockHidden3");
    eng::bindObject<ObjBlockLeapOfFaith>(registry, objBlockLeapOfFaith, "objBlockLeapOfFaith");
    eng::bindObject<ObjBlockLeapOfFaithDestroyer>(registry, objBlockLeapOfFaithDestroyer,
                                                  "objBlockLeapOfFaithDestroyer");
    // hazards
    eng::bindObject<ObjSpikes1>(registry, objSpikes1, "objSpikes1");
    eng::bindObject<ObjSpikes2>(registry, objSpikes2, "objSpikes2");
    eng::bindObject<ObjSpikes3>(registry, objSpikes3, "objSpikes3");
    eng::bindObject<ObjIcecones1>(registry, objIcecones1, "objIcecones1");
    eng::bindObject<ObjUpSpikes3>(registry, objUpSpikes3, "objUpSpikes3");
    // weather and mushrooms
    eng::bindObject<ObjRainDrop>(registry, objRainDrop, "objRainDrop");
    eng::bindObject<ObjSnowDrop>(registry, objSnowDrop, "objSnowDrop");
    eng::bindObject<ObjAcidDrop>(registry, objAcidDrop, "objAcidDrop");
    eng::bindObject<ObjMushroom1>(registry, objMushroom1, "objMushroom1");
    eng::bindObject<ObjSuperShroom1>(registry, objSuperShroom1, "objSuperShroom1");
    // decorations
    eng::bindObject<ObjCactus1Western>(registry, objCactus1Western, "objCactus1Western");
    eng::bindObject<ObjSnail2>(registry, objSnail2, "objSnail2");
    eng::bindObject<ObjCloud2>(registry, objCloud2, "objCloud2");
    eng::bindObject<ObjCyclopEye>(registry, objCyclopEye, "objCyclopEye");
    // garden gnomes (the enemy reverser is a marker without behaviour of its own)
    eng::bindObject<ObjJabbaBasic>(registry, objJabbaBasic, "objJabbaBasic");
    eng::bindObject<ObjJabbaBasicPre>(registry, objJabbaBasicPre, "objJabbaBasicPre");
    eng::bindObject<ObjJabbaBasicDead>(registry, objJabbaBasicDead, "objJabbaBasicDead");
    eng::bindObject<ObjJabbaBasicBurned>(registry, objJabbaBasicBurned, "objJabbaBasicBurned");
    eng::bindObject<ObjBurnFlame>(registry, objBurnFlame, "objBurnFlame");
    // render dummies: the children act as the fireball's
    eng::bindObject<ObjDummyRenderFireball>(registry, objDummyRenderFireball, "objDummyRenderFireball");
}
