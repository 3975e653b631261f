/*
 * Turns a touch on an apple into a pick that takes the next tier and shows it.
 */
#include "themes/orchard/BonusRewardOrchard.h"

#include "util/SoundEffectControl.h"

BonusRewardOrchard* BonusRewardOrchard::createReward(engine::Node* owner, std::string_view layoutFile) {
    return loadFor<BonusRewardOrchard>(owner, layoutFile);
}

void BonusRewardOrchard::setSprJackpotType(JACKPOT_TYPE tier, bool dim) {
    // A tier without a name has no picture, so the sprite keeps the one it has.
    if (m_tierSprite && !tierName(tier).empty()) {
        m_tierSprite->reset(fmt::format("OrchardNew_{}{}.png", tierName(tier), dim ? "_an" : ""));
    }
}

void BonusRewardOrchard::onPicked() {
    setCantouch(false);
    if (takeNextTier()) {
        setSprJackpotType(getJackpotType(), false);
        runAnimationByName("actionframe1");
        backToParent();
        sound().playEffectMusic("OrchardNew_bonus_click.mp3");
    }
}
