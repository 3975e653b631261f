/*
 * Offers the coin store on top of the promotion, which stays open beneath it; only closing posts
 * kPromotionClosed, the message on which the lobby's promotion pages resume turning.
 */
#include "rewards/NormalPromotion.h"

#include "rewards/RewardServices.h"
#include "store/CoinStoreLayer.h"

void NormalPromotion::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "normal_menu", m_menu);
    layout.callback("promotion_buy", this, &NormalPromotion::pressBuy);
    layout.callback("promotion_close", this, &NormalPromotion::pressClose);
}

void NormalPromotion::pressBuy() {
    playClickSound();
    CoinStoreLayer::openOn(Currency::Coins, this);
}

void NormalPromotion::pressClose() {
    playClickSound();
    engine::post(RewardMessage::kPromotionClosed);
    remove();
}
