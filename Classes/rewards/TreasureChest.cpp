/*
 * Shows a chest while the popup state has it ready; a press clears that state, starts a video if
 * the ads map has entries, and removes the node either way.
 */
#include "rewards/TreasureChest.h"

#include "rewards/NewRewardVideoControl.h"
#include "rewards/RewardServices.h"
#include "tables/CsvUtil.h"

using namespace rewards;

TreasureChest* TreasureChest::create(engine::LayoutOwner* owner) {
    return engine::loadLayoutAs<TreasureChest>("TreasureChest", "TreasureChest", owner);
}

void TreasureChest::bind(engine::LayoutBinder& layout) {
    layout.callback("button", this, &TreasureChest::onPress);
}

void TreasureChest::onNodeLoaded() {
    constexpr int kChestTag = 10;
    showIf(child(kChestTag), gameState().popups.chestReady);
}

void TreasureChest::onPress() {
    // The exchange lets only the first press through, so later ones change nothing.
    if (std::exchange(m_isPressed, true)) {
        return;
    }
    gameState().ads.videoFromButton = true;
    gameState().popups.chestReady = false;
    playClickSound();
    if (CsvUtil::sharedCsvUtil()->getMapAdsSize() > 0) {
        NewRewardVideoControl::SharedNewVideoControl()->showRewardVideo();
    }
    removeFromParent();
}
