// Binds this folder's objects to their rows: one line an object that has behaviour of its own.
#include "content/art.hpp"
#include "content/boss_bar.hpp"
#include "content/boss_world1.hpp"
#include "content/boss_world2.hpp"
#include "content/boss_world3.hpp"
#include "content/coins.hpp"
#include "content/decorations.hpp"
#include "content/enemy_art.hpp"
#include "content/family_art.hpp"
#include "content/gnomes.hpp"
#include "content/ground.hpp"
#include "content/ground_art.hpp"
#include "content/ground_look.hpp"
#include "content/hazards.hpp"
#include "content/lasers.hpp"
#include "content/mushrooms.hpp"
#include "content/penguins.hpp"
#include "content/pickups.hpp"
#include "content/puddles.hpp"
#include "content/render_dummies.hpp"
#include "content/rolling_giants.hpp"
#include "content/signs.hpp"
#include "content/splats.hpp"
#include "content/squids.hpp"
#include "content/story.hpp"
#include "content/switches.hpp"
#include "content/treasures.hpp"
#include "content/weather.hpp"
#include "content/western.hpp"
#include "state/registration.hpp"

// The template argument is the class whose methods run, the second argument the object's id and
// the string its name. Keep the string in step with the id by hand, since a misspelt one still
// compiles. A new object with behaviour needs its header included above and a line here; a row
// that acts just like its parent needs none, as objPowerup1LE shows under objPowerup1.
void registerContentObjects(eng::Registry& registry) {
    registerContentArt();
    // The art calls take no registry: a painter is filed under a sprite's name, as
    // registerPrincessArt does with "sprZevoroduIdle", while the bindings below go by object.
    registerGroundArt();
    registerDecorationArt();
    registerEnemyArt();
    registerPenguinArt();
    registerSquidArt();
    registerGiantArt();
    registerPickupArt();
    registerBossBarArt();
    registerWesternBackdropArt();
    // ground
    // The plain block, the editor's pieces and the earth under them share the drawing in cells.
    eng::bindObject<ObjGroundPiece>(registry, objBlock1, "objBlock1");
    eng::bindObject<ObjBlock3Snow>(registry, objBlock3Snow, "objBlock3Snow");
    // The roller helmet reaches this object from outside: ObjPowerupCrouch::alarm1 sets alarm 2 to
    // 2 frames on the instances of objBlockSwitchedSnow1. Renumbering the alarms of this class
    // therefore means changing the helmet too.
    eng::bindObject<ObjBlockSwitchedSnow1>(registry, objBlockSwitchedSnow1, "objBlockSwitchedSnow1");
    eng::bindObject<ObjBlockHidden1>(registry, objBlockHidden1, "objBlockHidden1");
    eng::bindObject<ObjBlockHidden2>(registry, objBlockHidden2, "objBlockHidden2");
    eng::bindObject<ObjBlockHidden3>(registry, objBlockHidden3, "objBlockHidden3");
    eng::bindObject<ObjBlockLeapOfFaith>(registry, objBlockLeapOfFaith, "objBlockLeapOfFaith");
    eng::bindObject<ObjBlockLeapOfFaithDestroyer>(registry, objBlockLeapOfFaithDestroyer,
                                                  "objBlockLeapOfFaithDestroyer");
    // mud and oil
    eng::bindObject<ObjPuddle>(registry, objQuicksand1, "objQuicksand1");
    // Mud and oil share one class, so ObjPuddle::draw tells them apart by object_index: oil gets
    // sprOilBed, anything else sprMudBed. A third kind bound to this class would be drawn as mud
    // until draw learns of it. The neighbour test uses the same index, so a mud piece beside an
    // oil piece still shows a closed end.
    eng::bindObject<ObjPuddle>(registry, objOil1, "objOil1");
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
    // The dead gnome and the burned one on the next line make render dummies, and
    // makeRenderDummies does nothing while a dummy of that kind exists. Two gnomes dying in the
    // same frame thus share one set: one dummy at the hero and one at the fireball form, where
    // those exist.
    eng::bindObject<ObjJabbaBasicDead>(registry, objJabbaBasicDead, "objJabbaBasicDead");
    eng::bindObject<ObjJabbaBasicBurned>(registry, objJabbaBasicBurned, "objJabbaBasicBurned");
    eng::bindObject<ObjBurnFlame>(registry, objBurnFlame, "objBurnFlame");
    // penguin soldiers and commandos
    eng::bindObject<ObjEnemy1>(registry, objEnemy1, "objEnemy1");
    eng::bindObject<ObjEnemy2>(registry, objEnemy2, "objEnemy2");
    eng::bindObject<ObjEnemy3>(registry, objEnemy3, "objEnemy3");
    eng::bindObject<ObjPenguinCyborgAlive>(registry, objPenguinCyborgAlive, "objPenguinCyborgAlive");
    eng::bindObject<ObjPenguinCyborgDeadFly>(registry, objPenguinCyborgDeadFly, "objPenguinCyborgDeadFly");
    eng::bindObject<ObjPenguinCyborgDead>(registry, objPenguinCyborgDead, "objPenguinCyborgDead");
    // squid troopers and lords (the western ball is a child of the ball without behaviour of its own)
    eng::bindObject<ObjSquidBasic>(registry, objSquidBasic, "objSquidBasic");
    eng::bindObject<ObjSquidBasicDead>(registry, objSquidBasicDead, "objSquidBasicDead");
    eng::bindObject<ObjSquidBasicMauledFly>(registry, objSquidBasicMauledFly, "objSquidBasicMauledFly");
    eng::bindObject<ObjSquidCyborgAlive>(registry, objSquidCyborgAlive, "objSquidCyborgAlive");
    eng::bindObject<ObjSquidCyborgDead>(registry, objSquidCyborgDead, "objSquidCyborgDead");
    eng::bindObject<ObjSquidBall1>(registry, objSquidBall1, "objSquidBall1");
    // rolling giants
    eng::bindObject<ObjJabbaBossLeft>(registry, objJabbaBossLeft, "objJabbaBossLeft");
    // In rooW1_Level9_10_2 this giant stands still until its alarm 1 runs. Whatever releases it
    // has to go through that alarm: setting hspeed directly would move it but leave canCollide at
    // 0.
    eng::bindObject<ObjJabbaBossRight>(registry, objJabbaBossRight, "objJabbaBossRight");
    // Its own class brings another paradox text, other animation speeds (0.35 or 0.4 in place of
    // 0.3 or 0.34) and the turn at a buffer in rooW5_Level10_7.
    eng::bindObject<ObjJabbaBossLeftWestern>(registry, objJabbaBossLeftWestern, "objJabbaBossLeftWestern");
    // the western twins
    eng::bindObject<ObjJabbaBasicWestern>(registry, objJabbaBasicWestern, "objJabbaBasicWestern");
    // The twins' lines differ from the plain ones by the Western ending alone, which belongs in
    // the class, the id and the string alike; a line copied from above needs it in all three
    // places.
    eng::bindObject<ObjJabbaBasicDeadWestern>(registry, objJabbaBasicDeadWestern, "objJabbaBasicDeadWestern");
    eng::bindObject<ObjEnemy1Western>(registry, objEnemy1Western, "objEnemy1Western");
    eng::bindObject<ObjEnemy2Western>(registry, objEnemy2Western, "objEnemy2Western");
    eng::bindObject<ObjPenguinCyborgAliveWestern>(registry, objPenguinCyborgAliveWestern,
                                                  "objPenguinCyborgAliveWestern");
    eng::bindObject<ObjPenguinCyborgDeadFlyWestern>(registry, objPenguinCyborgDeadFlyWestern,
                                                    "objPenguinCyborgDeadFlyWestern");
    eng::bindObject<ObjPenguinCyborgDeadWestern>(registry, objPenguinCyborgDeadWestern, "objPenguinCyborgDeadWestern");
    eng::bindObject<ObjSquidBasicWestern>(registry, objSquidBasicWestern, "objSquidBasicWestern");
    eng::bindObject<ObjSquidBasicDeadWestern>(registry, objSquidBasicDeadWestern, "objSquidBasicDeadWestern");
    eng::bindObject<ObjSquidCyborgAliveWestern>(registry, objSquidCyborgAliveWestern, "objSquidCyborgAliveWestern");
    eng::bindObject<ObjSquidCyborgDeadWestern>(registry, objSquidCyborgDeadWestern, "objSquidCyborgDeadWestern");
    // render dummies: the children act as the fireball's
    eng::bindObject<ObjDummyRenderFireball>(registry, objDummyRenderFireball, "objDummyRenderFireball");
    // coins
    eng::bindObject<ObjCoin>(registry, objCoin, "objCoin");
    eng::bindObject<ObjCoinGhost>(registry, objCoinGhost, "objCoinGhost");
    eng::bindObject<ObjCoinPre1>(registry, objCoinPre1, "objCoinPre1");
    eng::bindObject<ObjCoinPre2>(registry, objCoinPre2, "objCoinPre2");
    eng::bindObject<ObjCoinPre3>(registry, objCoinPre3, "objCoinPre3");
    eng::bindObject<ObjCoinPre4>(registry, objCoinPre4, "objCoinPre4");
    eng::bindObject<ObjCoinPre5>(registry, objCoinPre5, "objCoinPre5");
    eng::bindObject<ObjCoinPre6>(registry, objCoinPre6, "objCoinPre6");
    eng::bindObject<ObjCoinTossed>(registry, objCoinTossed, "objCoinTossed");
    // put-back pickups (objPowerup1LE is a row under objPowerup1)
    eng::bindObject<ObjPowerup1>(registry, objPowerup1, "objPowerup1");
    // The helmet's two alarms run as a chain: alarm 0 stops it 12 frames after the switch, alarm 1
    // follows 10 frames later, and the ice's alarm 2 is due 2 frames after that, so the ice starts
    // about 12 + 10 + 2 = 24 frames after the switch.
    eng::bindObject<ObjPowerupCrouch>(registry, objPowerupCrouch, "objPowerupCrouch");
    eng::bindObject<ObjPowerupHammer>(registry, objPowerupHammer, "objPowerupHammer");
    // This one is not a PowerupPickup, so a change to that base's create or step does not reach
    // it. The pass test itself, passedFaint, is shared, and a change there moves the limit for the
    // masks and the extra life together.
    eng::bindObject<ObjPlayer1UpGhost>(registry, objPlayer1UpGhost, "objPlayer1UpGhost");
    // switch, gates, lasers and splashes (the left emitter is a marker; the left ghost and the mud splash are
    // rows under the right ghost and the oil splash)
    eng::bindObject<ObjSwitch1Down>(registry, objSwitch1Down, "objSwitch1Down");
    eng::bindObject<ObjGate1Up>(registry, objGate1Up, "objGate1Up");
    eng::bindObject<ObjGate1Down>(registry, objGate1Down, "objGate1Down");
    eng::bindObject<ObjLaserDispencerRight>(registry, objLaserDispencerRight, "objLaserDispencerRight");
    eng::bindObject<ObjLaserBeam1>(registry, objLaserBeam1, "objLaserBeam1");
    eng::bindObject<ObjLaserDispencerRightGhost>(registry, objLaserDispencerRightGhost, "objLaserDispencerRightGhost");
    // Having no line of its own, the mud splash takes its behaviour from this class. A change
    // meant for oil alone has to tell the two apart, for instance by object_index as ObjPuddle
    // does.
    eng::bindObject<ObjOilSplat>(registry, objOilSplat, "objOilSplat");
    // hidden treasures and turn-around signs
    eng::bindObject<ObjHidden1>(registry, objHidden1, "objHidden1");
    eng::bindObject<ObjHidden2>(registry, objHidden2, "objHidden2");
    eng::bindObject<ObjHidden3>(registry, objHidden3, "objHidden3");
    eng::bindObject<ObjTurnAroundSign>(registry, objTurnAroundSign, "objTurnAroundSign");
    eng::bindObject<ObjTurnAroundSignLeft>(registry, objTurnAroundSignLeft, "objTurnAroundSignLeft");
    // the bosses and the story, each registering its own objects
    registerBossWorld1Objects(registry);
    registerBossWorld2Objects(registry);
    registerBossWorld3Objects(registry);
    // A class of this folder that is not named in this function, such as ObjZevorodu, has to be
    // bound by a call like these, or its row stays without behaviour.
    registerStoryObjects(registry);
}
