/*
 * Runs a found treasure on two separate alarm chains: alarm 0 stops it and sets alarm 1, which
 * makes the award, while alarms 2 and 3 set each other to blink the label.
 */
#include "content/treasures.hpp"

#include "play/award_context.hpp"

namespace {
constexpr double kDimmed = 0.5;
constexpr int kLabelHidden = 8;
constexpr int kLabelShown = 16;
constexpr int kCountDelay = 5;
constexpr double kLabelDx = 24, kLabelDy = -72;
} // namespace

bool TreasureFind::foundBefore() const {
    const double flags[] = {global.achTreasureHunt1, global.achTreasureHunt2, global.achTreasureHunt3};
    // Numbers start at 1, so treasure 3 reads flags[2]; a number outside 1 to 3 would read past
    // the array.
    return flags[number() - 1] == 1;
}

void TreasureFind::create() {
    if (global.soundsOn == 1) world().sound.play(sndSecretFound);
    if (foundBefore()) image_alpha = kDimmed;
    textAlpha = 0;
    textDur = 4;
    alarm[2] = kLabelHidden;
}

void TreasureFind::alarm0() {
    vspeed = 0;
    alarm[1] = kCountDelay;
}

void TreasureFind::alarm1() {
    // It counts when it has not counted before: by its Steam stat with a Steam user, else by its save-file flag.
    eng::SteamService* steam = game().services.steam;
    const bool steamUser = steam && steam->loggedOn();
    const bool counts = steamUser ? steam->getStat("steamAchTreasure" + std::to_string(number())) == 0
                                  : !foundBefore();
    // The award is asked for on every find; counts, read beforehand so that the award cannot
    // change it, decides only the dimming.
    awardTreasure(awardContextOf(*this), number());
    if (counts) image_alpha = kDimmed;
}

void TreasureFind::alarm2() {
    // After four blinks textDur is 0, and returning without setting alarm 3 ends the cycle with
    // the label hidden.
    if (textDur <= 0) return;
    textAlpha = 1;
    alarm[3] = kLabelShown;
    textDur -= 1;
}

void TreasureFind::alarm3() {
    textAlpha = 0;
    alarm[2] = kLabelHidden;
}

void TreasureFind::draw() {
    world().draw.spriteExt(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                           image_alpha);
    if (textAlpha == 1) world().draw.sprite(sprSecretFound, 0, x + kLabelDx, y + kLabelDy);
}
