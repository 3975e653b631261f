/*
 * Shows one promoted sale in the layout that the sale names, and turns button tags into a
 * purchase, a visit to the store or a close. The sale is copied once when the nodes are loaded;
 * the notes, the countdown and the purchase work from that copy. Closing moves the shared sale
 * index on and opens the next sale, or falls back to the respin offer or the remaining greetings.
 * While an out-of-coins run is on, closing hands over to that run instead.
 */
#include "store/SaleStoreLayer.h"

#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "machine/freespins/RespinBuyLayer.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"
#include "store/CoinStoreLayer.h"
#include "store/NoCoinProcessManager.h"
#include "store/OutOfCoins.h"
#include "store/Packages.h"
#include "store/SaleDataManager.h"
#include "store/StoreMessages.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"
#include "util/TimeUtil.h"

namespace {

// Tags other than these two are taken as package codes, so a package with code 3 or 9 could not be
// bought here.
constexpr int kCloseTag = 3;
constexpr int kStoreTag = 9;

DataCenter& game() {
    return *DataCenter::SharedDataCenter();
}

SaleDataManager& sales() {
    return *game().getSaleDataManager();
}

} // namespace

SaleStoreLayer* SaleStoreLayer::open(engine::Node* parent, int tag) {
    // A null parent gives a null view, just as a failed layout does. `gotoNextLayer` tests for
    // that to choose its fallback.
    auto* view = parent ? engine::loadLayoutAs<SaleStoreLayer>("sale_store_layer",
                                                               sales().getCurrentSaleInfo().layoutFile)
                        : nullptr;
    if (view) {
        parent->addChild(view, 0, tag);
    }
    return view;
}

void SaleStoreLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "buy", m_buyMenu);
    bindControl(layout, "close", m_closeMenu);
    layout.member("time", m_time);
    layout.callback("button", this, &SaleStoreLayer::onPress);
    bindPackageNotes(layout);
}

void SaleStoreLayer::onNodeLoaded() {
    // Comes first, because the label, the notes and the end time below are all taken from this
    // copy.
    m_sale = sales().getCurrentSaleInfo();
    reportVisit(saleLabel(), UserBehaviorAnalyze::kOpen);
    // The goods are captured by value, so the callback does not lean on this layer. A VIP bonus of
    // 10 and a goods value of 50 give 60; a negative goods value counts as 0. A code that is not
    // in the sale, or is no package, gets no note.
    showPackageNotes([goods = m_sale.goodsList](int code) -> std::optional<int> {
        const auto bonus = std::ranges::find(goods, code, &SaleGoodsInfo::goodsCode);
        const std::optional<Package> package = Package::fromCode(code);
        if (bonus == goods.end() || !package) {
            return std::nullopt;
        }
        return vipBonusPercent(package->currency) + std::max(0, bonus->goodsValue);
    });
    // A layout may come without a time label, and then no countdown is scheduled.
    if (!m_time) {
        return;
    }
    // All three must hold: a sale with both dates "0" but an extra value still gets its countdown.
    if (m_sale.startTime == "0" && m_sale.endTime == "0" && m_sale.extraValue == 0) {
        m_time->setVisible(false);
        return;
    }
    // The daily cycle sale ends at a moment kept in the settings, the others at the date in their
    // own record.
    m_endTime =
        m_sale.saleType == DownLoadSaleCsvInfo::kDailyCycleSale
            ? RecordBounds::savedTime(engine::Settings::shared().getInt64(SaleDataManager::kSlotEndKey))
            : TimeUtil::getTimeByFormatedString(m_sale.endTime);
    updateTime();
    schedule(&SaleStoreLayer::updateTime, 1.0f);
}

std::string SaleStoreLayer::saleLabel() const {
    if (m_sale.saleName == Purchases::kFirstBuySaleBonusKey) {
        return "FirstPurchase";
    }
    // The first goods speak for the whole sale; an empty list or another kind gives an empty
    // label.
    const std::string kind = m_sale.goodsList.empty() ? "" : m_sale.goodsList.front().goodsKind;
    return kind == "Coin" ? "SaleCoin" : kind == "Diamond" ? "SaleGem" : ""; // key-literal: a goods kind
}

void SaleStoreLayer::updateTime() {
    // Past the end the label stays at zero; the view does not close itself.
    const std::int64_t left = TimeUtil::getTimeDistance(TimeUtil::getCurrentTime(), m_endTime);
    m_time->setText(BaseUtil::getFormatLeftTime(std::max<std::int64_t>(0, left)));
}

void SaleStoreLayer::onPress(engine::Node* button) {
    playClickSound();
    getBtnInfoByTag(button->tag());
}

void SaleStoreLayer::getBtnInfoByTag(int tag) {
    if (tag == kCloseTag) {
        close();
    } else if (tag == kStoreTag) {
        gotoStore();
        reportVisit(saleLabel(), "Skip");
    } else {
        buySaleGoodsByTag(tag);
    }
}

void SaleStoreLayer::buySaleGoodsByTag(int tag) {
    sales().setCurrLayerID(SaleDataManager::kPastLastSale);
    // Read by `gotoNextLayer`: once a purchase has been tried, closing leads to the greetings and
    // not to the respin offer.
    m_purchaseStarted = true;
    const auto bonus = std::ranges::find(m_sale.goodsList, tag, &SaleGoodsInfo::goodsCode);
    const std::optional<Package> package = Package::fromCode(tag);
    if (bonus == m_sale.goodsList.end() || !package) {
        return;
    }

    // The same sum as in the package notes, so what is sold matches what was shown. Change both
    // together.
    PurchaseOffer offer =
        package->offer(BuyKind::Sale, vipBonusPercent(package->currency) + std::max(0, bonus->goodsValue));
    offer.goodsType = package->currency == Currency::Coins ? GoodsType::SaleCoins : GoodsType::SaleGems;
    offer.reportAs(saleLabel());
    if (m_sale.isOnlyOne) {
        // With the purchase's payment: the first purchase's sale is one of these, and its flag is the bonus
        // that a settings file that could not be read would otherwise offer again.
        offer.onGranted = [name = m_sale.saleName] { RewardMarks::shared().store({name, true}); };
    }
    playClickSound();
    sell(std::move(offer));
}

void SaleStoreLayer::showBuyTip() {
    OfferLayer::showBuyTip();
    // A one-time sale leaves the screen here, as it is not to be bought twice; other sales stay
    // open.
    if (m_sale.isOnlyOne) {
        remove();
    }
}

void SaleStoreLayer::close() {
    if (OutOfCoins::isRunning()) {
        NoCoinProcessManager::noteStep("fp", "no");
        OutOfCoins::handOver(parent());
    } else {
        // Must run before `remove`, since the next view is opened with this one's parent and tag.
        gotoNextLayer();
    }
    remove();
    reportVisit(saleLabel(), UserBehaviorAnalyze::kClose);
}

void SaleStoreLayer::gotoNextLayer() {
    sales().addLayerID();
    // The next view takes this one's tag, by which the screen knows that a sale is on show.
    if (sales().isSalePromotion(true) && open(parent(), tag())) {
        return;
    }
    if (!m_purchaseStarted && TimedOffers::getIsFSSale()) {
        RespinBuyLayer::open(parent());
    } else {
        OfferLayer::continueGreetings();
    }
}

void SaleStoreLayer::gotoStore() {
    if (OutOfCoins::isRunning()) {
        NoCoinProcessManager::noteStep("fp", "yes");
    }
    sales().setCurrLayerID(SaleDataManager::kPastLastSale);
    if (!m_sale.goodsList.empty()) {
        // The first goods choose the store page: "Diamond" opens gems, any other kind coins.
        // Without goods nothing opens and this view stays.
        const bool gems = m_sale.goodsList.front().goodsKind == "Diamond"; // key-literal: a goods kind
        CoinStoreLayer::openOn(gems ? Currency::Gems : Currency::Coins, parent());
        remove();
    }
}
