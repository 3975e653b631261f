/*
 * Runs two popups that lead to the coin store and sell nothing themselves. The shared base handles
 * the buttons: the store button opens the coin page on the popup's parent, then the popup removes
 * itself. The special offer also shows a package's coins, price and VIP points, and counts down
 * each second from a start time kept in the settings. At zero it clears the shared running flag
 * and closes itself.
 */
#include "store/SaleNotices.h"

#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "state/DataCenter.h"
#include "state/RecordBounds.h"
#include "store/CoinStoreLayer.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kStoreTag = 1;
constexpr int kCloseTag = 2;
constexpr int kOfferSeconds = 121;
constexpr float kClosingDelay = 0.5f;

} // namespace

void SaleNoticeLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.callback("button", this, &SaleNoticeLayer::buttonClick);
}

void SaleNoticeLayer::buttonClick(engine::Node* button) {
    playClickSound();
    if (button->tag() == kStoreTag) {
        if (clicksTwiceForStore()) {
            playClickSound();
        }
        // The parent is read while this popup is still attached to it, so the removal comes last.
        CoinStoreLayer::openOn(Currency::Coins, parent());
        remove();
    } else if (button->tag() == kCloseTag) {
        remove();
    }
}

void SaleSpecialOffer::bind(engine::LayoutBinder& layout) {
    SaleNoticeLayer::bind(layout);
    layout.member("total_coins", m_totalCoins);
    layout.member("cost_num", m_cost);
    layout.member("vip_point", m_vipPoints);
    layout.member("left_time", m_leftTime);
}

void SaleSpecialOffer::onNodeLoaded() {
    // A stored index outside the tiers is pulled to the nearest end: -1 shows tier 0.
    const int tier =
        std::clamp(DataCenter::SharedDataCenter()->purchase.storeSaleIndex, 0, Purchases::kTierCount - 1);
    const PurchaseOffer offer =
        Package{Currency::Coins, tier}.offer(BuyKind::CoinStore, vipBonusPercent() + kSpecialOfferPercent);
    m_totalCoins->setText(DataCenter::changeNumToString(offer.coins));
    m_cost->setText(priceText(offer.cents));
    m_vipPoints->setText("+" + DataCenter::changeNumToString(offer.vipPoints));

    const std::int64_t start =
        RecordBounds::savedTime(engine::Settings::shared().getInt64(TimedOffers::kSaleLeftTimeKey));
    // An offer that began 100 seconds ago has 21 left; one that began 200 seconds ago gets 0, not
    // -79.
    m_secondsLeft = std::max<std::int64_t>(0, start + kOfferSeconds - DataCenter::getCurrSystemTime());
    m_leftTime->setText(BaseUtil::getFormatLeftTime(m_secondsLeft));
    schedule(&SaleSpecialOffer::updateLeftTime, 1.0f);
}

void SaleSpecialOffer::updateLeftTime() {
    // Zero seconds at opening also end here, as the first tick makes them -1.
    if (--m_secondsLeft > 0) {
        m_leftTime->setText(BaseUtil::getFormatLeftTime(m_secondsLeft));
        return;
    }
    unschedule(&SaleSpecialOffer::updateLeftTime);
    DataCenter::SharedDataCenter()->popups.specialOfferRunning = false;
    after(kClosingDelay, [this] { remove(); });
}
