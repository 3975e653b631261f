/*
 * Adds to the jackpot popup a touch that cuts the count short, and its own way of closing. With
 * onExit empty, kMsgWonClosed is not posted.
 */
#include "jackpots/popups/JackpotWinTipLayer.h"
#include "jackpots/JackpotRow.h"

#include "machine/MachineServices.h"

JackpotWinTipLayer* JackpotWinTipLayer::create(engine::Node* owner, std::string_view className,
                                               std::string_view layout, int tier) {
    auto* popup = engine::loadLayoutAs<JackpotWinTipLayer>(className, layout);
    if (popup) {
        // The timelines count from 1, so tier 2 plays "jackpot3_start".
        popup->begin(owner, tier + 1);
    }
    return popup;
}

bool JackpotWinTipLayer::onTouchBegan(const engine::Touch&) {
    // skipCount sets m_counted, so later touches are taken without effect.
    if (!m_counted) {
        playTimeline(fmt::format("idleframe{}", m_timelineNumber));
        skipCount();
    }
    return true;
}

void JackpotWinTipLayer::playCollectSound() {
    const char* press = jackpotRow().jackpotButtonSound;
    sound().playEffectMusic(press ? press : SoundEffectControl::kClickSound);
}

void JackpotWinTipLayer::removeSelf() {
    removeFromParent();
    engine::post(kMsgGrandClosed);
    if (auto* owner = dynamic_cast<JackpotTipOwner*>(opener())) {
        owner->playJackpotWinFrameCallBack();
    }
}
