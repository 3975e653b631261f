#include "machine/freespins/pick/JackpotPickItem.h"

#include "util/SoundEffectControl.h"

void JackpotPickItem::bind(engine::LayoutBinder& layout) {
    PickItem::bind(layout);
    layout.member("spr_jackpot", m_tierSprite);
}

std::string_view JackpotPickItem::tierName(JACKPOT_TYPE tier) {
    constexpr std::string_view kNames[] = {"mini", "minor", "major", "grand"};
    return tier >= JACKPOT_MINI && tier <= JACKPOT_GRAND ? kNames[tier] : std::string_view{};
}

bool JackpotPickItem::takeNextTier() {
    const auto pending = game() ? game()->getReelResultSymbolVec() : std::vector<JACKPOT_TYPE>{};
    if (pending.empty()) {
        return false;
    }
    setCantouch(false);
    setJackpotType(pending.front());
    return true;
}

void JackpotPickItem::backToParent() {
    game()->updateResultVec();
}

// ---- Orchard.

BonusRewardOrchard* BonusRewardOrchard::createReward(engine::Node* owner, std::string_view layoutFile) {
    return loadFor<BonusRewardOrchard>(owner, layoutFile);
}

void BonusRewardOrchard::setSprJackpotType(JACKPOT_TYPE tier, bool dim) {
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

// ---- ZozoVore.

BonusRewardZozoVore* BonusRewardZozoVore::createReward(engine::Node* owner, std::string_view layoutFile) {
    return loadFor<BonusRewardZozoVore>(owner, layoutFile);
}

void BonusRewardZozoVore::setSprJackpotType(JACKPOT_TYPE tier) {
    for (engine::Sprite* sprite : {m_tierSprite.get(), m_touchSprite.get()}) {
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
