/*
 * Reveals a picked coin: the pick takes the next tier, puts its picture on both sprites and plays
 * the reveal, then settles two seconds later.
 */
#include "themes/zozovore/BonusRewardZozoVore.h"

#include "util/SoundEffectControl.h"

BonusRewardZozoVore* BonusRewardZozoVore::createReward(engine::Node* owner, std::string_view layoutFile) {
    return loadFor<BonusRewardZozoVore>(owner, layoutFile);
}

void BonusRewardZozoVore::setSprJackpotType(JACKPOT_TYPE tier) {
    for (engine::Sprite* sprite : {m_tierSprite.get(), m_touchSprite.get()}) {
        // A tier whose name is empty leaves the sprites with the pictures they have.
        if (sprite && !tierName(tier).empty()) {
            sprite->reset(fmt::format("ZozoVore_bonus_item{}.png", tierName(tier)));
        }
    }
}

void BonusRewardZozoVore::onPicked() {
    constexpr float kRevealSeconds = 2;
    if (takeNextTier()) {
        setSprJackpotType(getJackpotType());
        runAnimationByName("actionframe1");
        after(kRevealSeconds, [this] { runAnimationByName("actionframe2"); });
        backToParent();
        sound().playEffectMusic("ZozoVore_bonus_item_click.mp3");
    }
}
