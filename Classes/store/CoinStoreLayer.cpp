/*
 * Runs the store's coin and gem tabs, from listing the packages to the follow-ups of a purchase.
 * Amounts and percentages on the shelves come from offerFor and bonusPercent, and onBuy sells
 * through the same two, so the list and the sale agree. After a payment the VIP bar fills first,
 * then the receipt appears, and onReceiptClosed tells the current scene to show the new balance.
 * The chosen tab is shared with other code through purchase.buyGoodsType, which must be set before
 * the popup loads. Closing also decides whether the out-of-coins run goes on, ends, or gives way
 * to the next sale.
 */
#include "store/CoinStoreLayer.h"

#include "dialogs/GainRise.h"
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/VipShow.h"
#include "machine/screen/ScreenMessages.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "store/NoCoinProcessManager.h"
#include "store/OutOfCoins.h"
#include "store/PurchaseRoad.h"
#include "store/SaleDataManager.h"
#include "store/SalesManager.h"
#include "store/StoreMessages.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr const char* kPurchaseType = "Mall";
constexpr std::int64_t kFreeGiftCoins = 1'000'000;
// Tiers count from 0 while layout names count from 1, so tier 3 is the shelf bound as "coin_spr4"
// and tier 5 the one bound as "coin_spr6".
constexpr int kPopularTier = 3;
constexpr int kBestValueTier = 5;
constexpr float kTapRadius = 50;
constexpr float kGemReplayDelay = 1.0f;
constexpr int kVipViewTag = 1234;
constexpr int kVipTableTag = 100;
constexpr engine::Color kHighlightColor{255, 0, 0};

// Registry entry behind Instance(). The pointer is weak, so the registry does not keep a removed
// store alive.
struct StoreOnStage {
    engine::WeakPtr<CoinStoreLayer> store;
};

DataCenter& game() {
    return *DataCenter::SharedDataCenter();
}

SaleDataManager& sales() {
    return *game().getSaleDataManager();
}

} // namespace

CoinStoreLayer* CoinStoreLayer::openOn(Currency tab, engine::Node* parent, int tag) {
    // Set before open(), because onNodeLoaded picks the tab from this field.
    game().purchase.buyGoodsType = tab == Currency::Gems ? 1 : 0;
    return open(parent, tag);
}

CoinStoreLayer* CoinStoreLayer::Instance() {
    return engine::Registry::get<StoreOnStage>().store;
}

void CoinStoreLayer::Shelf::bind(engine::LayoutBinder& layout, int number) {
    // The number is the tier plus one. The plain row has a total of its own, with the suffix "_2",
    // so that either row can be shown without the other.
    layout.member(fmt::sprintf("coin_spr%d", number), frame);
    layout.member(fmt::sprintf("coin_node1_%d", number), bonusRow);
    layout.member(fmt::sprintf("coin_node2_%d", number), plainRow);
    layout.member(fmt::sprintf("coin_favorable%d", number), base);
    layout.member(fmt::sprintf("coin_vip%d", number), percent);
    layout.member(fmt::sprintf("coin_total%d", number), total);
    layout.member(fmt::sprintf("coin_total%d_2", number), plainTotal);
    layout.member(fmt::sprintf("gem_total%d", number), gemTotal);
}

void CoinStoreLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "button_close", m_closeMenu);
    bindControl(layout, "button_vip", m_vipMenu);
    bindControl(layout, "menu_buycoin_layer", m_tabMenu);
    bindControl(layout, "menu_buy_coin", m_bonusBuyMenu);
    bindControl(layout, "menu_buy_coin_2", m_plainBuyMenu);
    bindControl(layout, "menu_buy_gem", m_gemBuyMenu);
    bindControl(layout, "menu_gift", m_giftMenu);
    layout.member("store_bg", m_background);
    layout.member("node_coin", m_coinPage);
    layout.member("node_gem", m_gemPage);
    layout.member("gift_rootnode", m_gift);
    layout.optionalMember("gift_taken", m_giftTaken);
    layout.member("tableview_node", m_vipTableHolder);
    for (int tier = 0; tier < Purchases::kTierCount; ++tier) {
        m_shelves[tier].bind(layout, tier + 1);
    }
    m_vipBar.bind(layout);

    layout.callback("button", [this](engine::Node* button) { press(static_cast<Button>(button->tag())); });
    layout.callback("button_buy", this, &CoinStoreLayer::onBuy);
    layout.callback("buttongiftCallback", this, &CoinStoreLayer::takeFreeGift);
}

void CoinStoreLayer::onNodeLoaded() {
    showTab(game().purchase.buyGoodsType == 1 ? Currency::Gems : Currency::Coins);
    const float windowAspect = BaseUtil::screenW() / BaseUtil::screenH();
    // Shrinks the store when the window is narrower in proportion than the background, and never
    // enlarges it. A 1024 by 768 window with a 1136 by 640 background gives 1.333 * 640 / 1136, a
    // scale of about 0.75.
    setScale(std::min(1.0f, windowAspect * m_background->height() / m_background->width()));

    m_vipBar.build();
    // Must be known before showPackages, which adds the special offer's percentage to this tier.
    // With -1 no tier matches.
    m_highlightedTier = game().popups.specialOfferRunning ? game().purchase.storeSaleIndex : -1;
    showPackages();
    // Remembered for the whole visit, because a granted purchase switches the running flag off
    // while onBuy and close() still need to know how the visit began.
    m_openedOutOfCoins = OutOfCoins::isRunning();
    reportVisit(kPurchaseType, UserBehaviorAnalyze::kOpen);
}

void CoinStoreLayer::onEnter() {
    OfferLayer::onEnter();
    engine::Registry::get<StoreOnStage>().store = this;
    observe(StoreMessage::kReceiptClosed, &CoinStoreLayer::onReceiptClosed);
    observe(StoreMessage::kReplayStore, &CoinStoreLayer::replay);
    // Only the coin tab starts with a tier chosen. On the gem tab m_selectedTier stays empty until
    // a purchase is tried, and showTab skips the selection while it is empty.
    if (m_tab == Currency::Coins) {
        select(kPopularTier);
    }
    m_gift->setVisible(!engine::Settings::shared().getBool(kFreeGiftKey));
}

void CoinStoreLayer::onExit() {
    // Clears the entry only if it still points here, so a store that entered before this one left
    // keeps its registration.
    if (Instance() == this) {
        engine::Registry::get<StoreOnStage>().store = nullptr;
    }
    unobserveAll();
}

int CoinStoreLayer::bonusPercent(Package package) const {
    const int vip = vipBonusPercent(package.currency, m_vipBar.level());
    if (package.currency == Currency::Gems) {
        return vip + sales().getDiamondBonusByID(package.tier);
    }
    // The first-purchase percentage replaces the VIP and tier bonuses instead of adding to them,
    // while the special offer is added to either. With VIP 10 and a tier bonus of 20, a coin
    // package shows 30, plus kSpecialOfferPercent if it is the highlighted tier. Gems have
    // returned above and get neither extra.
    const int usual = sales().offersFirstPurchaseBonus() ? kFirstPurchasePercent
                                                         : vip + sales().getCoinBonusByID(package.tier);
    return usual + (package.tier == m_highlightedTier ? kSpecialOfferPercent : 0);
}

PurchaseOffer CoinStoreLayer::offerFor(Package package) const {
    return package.offer(BuyKind::CoinStore, bonusPercent(package));
}

// Fills the shelves of both tabs at once, so switching tabs needs no new texts. It runs again
// after a payment and from the VIP bar's callback, since the first-purchase bonus or the VIP level
// may have changed the percentages.
void CoinStoreLayer::showPackages() {
    sales().initSaleBonusArray();
    const bool hasBonus =
        sales().offersFirstPurchaseBonus() || vipBonusPercent(Currency::Coins, m_vipBar.level()) != 0;
    m_bonusBuyMenu->setVisible(hasBonus);
    m_plainBuyMenu->setVisible(!hasBonus);

    for (int tier = 0; tier < Purchases::kTierCount; ++tier) {
        const Shelf& shelf = m_shelves[tier];
        const Package coins{Currency::Coins, tier};
        const PurchaseOffer offer = offerFor(coins);
        shelf.percent->setText(
            fmt::sprintf(tier == m_highlightedTier ? "+ %d%%" : "+%d%%", bonusPercent(coins)));
        if (tier == m_highlightedTier) {
            // The colour is not set back anywhere, which works because m_highlightedTier is
            // assigned only while the layer loads.
            shelf.percent->setColor(kHighlightColor);
        }
        shelf.base->setText(DataCenter::changeNumToString(offer.baseAmount));
        shelf.total->setText(DataCenter::changeNumToString(offer.coins));
        shelf.plainTotal->setText(shelf.total->text());
        shelf.gemTotal->setText(DataCenter::changeNumToString(offerFor({Currency::Gems, tier}).gems));
        shelf.bonusRow->setVisible(hasBonus);
        shelf.plainRow->setVisible(!hasBonus);
    }
}

void CoinStoreLayer::showTab(Currency tab) {
    m_tab = tab;
    const bool coins = tab == Currency::Coins;
    // The button of the open tab is disabled, so it cannot be pressed again while its page shows.
    m_tabMenu->child<engine::MenuItem>(Button::CoinTab)->setEnabled(!coins);
    m_tabMenu->child<engine::MenuItem>(Button::GemTab)->setEnabled(coins);
    m_coinPage->setVisible(coins);
    m_gemPage->setVisible(!coins);
    game().purchase.buyGoodsType = static_cast<int>(coins ? GoodsType::StoreCoins : GoodsType::StoreGems);
    // Selecting the same tier again redraws the frames and gives the VIP bar the price in the new
    // currency.
    if (m_selectedTier) {
        select(*m_selectedTier);
    }
}

void CoinStoreLayer::select(int tier) {
    m_selectedTier = tier;
    for (int other = 0; other < Purchases::kTierCount; ++other) {
        // Frames mark a choice only on the coin tab. On the gem tab the popular and best-value
        // tiers keep their featured picture and the others the ordinary one, though the tier is
        // still remembered and previewed.
        const bool isSelected = other == tier && m_tab == Currency::Coins;
        const bool isFeatured = other == kPopularTier || other == kBestValueTier;
        m_shelves[other].frame->setPicture(isSelected   ? "store_chose_2.png"
                                           : isFeatured ? "store_chose_1.png"
                                                        : "store_chose_3.png");
    }
    m_vipBar.preview(Purchases::getTierVipPoints(tier), priceText(Package{m_tab, tier}.product().cents));
}

void CoinStoreLayer::onTouchEnded(const engine::Touch& touch) {
    // A finger that ends 50 units or more from where it started is a drag and selects nothing.
    const bool isTap = (touch.location - touch.start).length() < kTapRadius;
    if (!isTap || m_vipViewShown || game().popups.storeOpenedForVip || m_tab != Currency::Coins) {
        return;
    }
    for (int tier = 0; tier < Purchases::kTierCount; ++tier) {
        if (isContainsTouchPoint(m_shelves[tier].frame, touch)) {
            playClickSound();
            select(tier);
        }
    }
}

void CoinStoreLayer::onBuy(engine::Node* button) {
    playClickSound();
    const std::optional<Package> package = Package::fromCode(button->tag());
    if (!package) {
        return;
    }
    // Selecting first makes the frame and the VIP preview match the package being bought, even if
    // another tier was chosen before.
    select(package->tier);

    const bool coins = package->currency == Currency::Coins;
    PurchaseOffer offer = offerFor(*package);
    offer.goodsType = coins ? GoodsType::StoreCoins : GoodsType::StoreGems;
    offer.recordsGoods = true;
    offer.reportAs(kPurchaseType);
    // Values are captured at the press, before BuyCallBack raises the count, so the first purchase
    // of a visit is noted as "store0", with a value such as "coin4.99" or "gem4.99".
    offer.onGranted = [coins, tier = package->tier, product = package->product(), noted = m_openedOutOfCoins,
                       number = m_purchasesThisVisit] {
        // Ends the run without sending its report. The notes below are still added, and close()
        // sends them through finish() because m_openedOutOfCoins stays set.
        outOfCoins().setInNoCoinPrecess(false);
        if (noted) {
            NoCoinProcessManager::noteStep(
                fmt::sprintf("store%d", number),
                fmt::sprintf("%s%.2f", coins ? "coin" : "gem", product.cents / 100.0));
        }
        if (coins && sales().offersFirstPurchaseBonus()) {
            NoCoinProcessManager::noteStep("fp", product.productId);
        }
        PurchaseRoad::keepPackageBooks(tier, coins);
    };
    sell(std::move(offer));
}

// Refreshes the shelves at once on success, then leaves it to the base class to schedule
// delayTime. A failed payment only records the result.
void CoinStoreLayer::BuyCallBack(bool paid) {
    game().purchase.lastBuyOk = paid;
    if (paid) {
        ++m_purchasesThisVisit;
        showPackages();
    }
    OfferLayer::BuyCallBack(paid);
}

// Replaces the base step instead of extending it, so it tracks the payment itself. The receipt
// waits for the VIP bar's last callback, which also plays the "hide" timeline that
// delayShowDiamondCallBack later reverses with "show".
void CoinStoreLayer::delayTime() {
    sound().playEffectMusic(kRewardSound);
    PurchaseRoad::trackPayment();
    const int points = Purchases::getTierVipPoints(game().purchase.buyPackageIndex);
    if (game().getSceneType() == SCENE_TYPE::MultiplierWheel) {
        game().wheels.vipWheelAddPoints = points;
    }
    m_vipBar.fill(
        points, [this] { showPackages(); },
        [this] {
            playTimeline("hide");
            showBuyTip();
        });
}

void CoinStoreLayer::onReceiptClosed() {
    sound().playEffectMusic(kRewardSound);
    // The open tab stands for the currency just bought. Coins are announced by an empty payload,
    // gems by kGems.
    const engine::Payload currency = m_tab == Currency::Gems ? StoreMessage::kGems : engine::Payload();
    switch (game().getSceneType()) {
    case SCENE_TYPE::Lobby:
    case SCENE_TYPE::VipRoom:
    case SCENE_TYPE::QuestMap:
        engine::post(StoreMessage::kBalanceEffect, currency);
        engine::post(StoreMessage::kCountBalanceUp);
        break;
    case SCENE_TYPE::Machine:
        engine::post(ScreenMessage::kBalanceGained, currency);
        break;
    case SCENE_TYPE::BonusWheel:
        // Only this scene brings the store back directly. In the others it returns when
        // kReplayStore is posted, which onEnter observes.
        replay();
        break;
    case SCENE_TYPE::MultiplierWheel:
        engine::post(StoreMessage::kBalanceEffect, currency);
        engine::post(StoreMessage::kFillWheelVipBar);
        break;
    }
}

void CoinStoreLayer::replay() {
    if (m_tab == Currency::Coins) {
        delayShowDiamondCallBack();
    } else {
        scheduleOnce(&CoinStoreLayer::delayShowDiamondCallBack, kGemReplayDelay);
    }
}

void CoinStoreLayer::delayShowDiamondCallBack() {
    playTimeline("show");
    game().purchase.lastBuyOk = false;
}

void CoinStoreLayer::takeFreeGift() {
    {
        // The gift is marked taken in the write that stores its coins, which the database also keeps for a
        // settings file that cannot be read: a kill between the two, or a damaged file, would offer it again.
        const RewardMarks::Paying paying({{kFreeGiftKey, true}});
        // Both calls must run while `paying` is alive, so the braces should keep enclosing them
        // and nothing that has to wait for the finished write.
        game().addTotalCoinNum(kFreeGiftCoins);
        game().saveTotalCoinNumToXml();
    }
    sound().playEffectMusic("Orchard_music_windiamond.mp3");

    const SCENE_TYPE scene = game().getSceneType();
    if (scene == SCENE_TYPE::Machine) {
        engine::post(ScreenMessage::kBalanceGained);
    } else if (scene == SCENE_TYPE::Lobby || scene == SCENE_TYPE::QuestMap) {
        engine::post(StoreMessage::kBalanceEffect);
        engine::post(StoreMessage::kCountBalanceUp);
    }
    engine::post(StoreMessage::kFreeGiftTaken);
    m_gift->setVisible(false);
    showGainRising(m_giftTaken, kFreeGiftCoins);
}

void CoinStoreLayer::press(Button button) {
    playClickSound();
    switch (button) {
    case Button::CoinTab:
        showTab(Currency::Coins);
        break;
    case Button::GemTab:
        showTab(Currency::Gems);
        break;
    case Button::Close:
        close();
        break;
    case Button::VipView:
        // The child's tag guards against opening a second VIP view on top of the first.
        if (!child(kVipViewTag)) {
            m_vipViewShown = true;
            playTimeline("govipinfo");
            VipShow::open(this, kVipViewTag);
        }
        break;
    case Button::BackFromVipView:
        closeVipView();
        break;
    }
}

void CoinStoreLayer::closeVipView() {
    // A store opened just for its VIP view leaves altogether, skipping the sale and reminder
    // follow-ups of close(). The exchange clears the flag, so the next store opens as usual.
    if (std::exchange(game().popups.storeOpenedForVip, false)) {
        leave();
        return;
    }
    m_vipViewShown = false;
    playTimeline("backstore");
    m_vipTableHolder->removeChildByTag(kVipTableTag);
}

void CoinStoreLayer::close() {
    // An unfinished run is handed on to its next offer, except in gem bet mode, where it ends
    // here. A run already ended by a purchase reaches the second branch through m_openedOutOfCoins
    // and has its report sent. The next sale is for ordinary visits in which nothing was sold.
    if (OutOfCoins::isRunning() && !game().machine.gemBetMode) {
        OutOfCoins::handOver(parent());
    } else if (OutOfCoins::isRunning() || m_openedOutOfCoins) {
        outOfCoins().finish();
    } else if (!hasSold()) {
        SalesManager::getInstance()->updateSalesInfoBy(SaleTrigger::kStore);
        engine::post(StoreMessage::kShowNextSale);
    }
    if (std::exchange(game().popups.remindBoxPending, false)) {
        engine::post(StoreMessage::kShowRemindBox);
    }
    leave();
}

void CoinStoreLayer::leave() {
    reportVisit(kPurchaseType, UserBehaviorAnalyze::kClose);
    // Drops the timeline handler before removal, so none is left to fire for a store that is gone.
    onTimelineEnd(nullptr);
    remove();
}
