/*
 * Shows what the last purchase brought and, on closing, passes control back to the screen beneath.
 * The figures come from the purchase fields of DataCenter, which have to be filled before the
 * popup loads: onNodeLoaded picks the currency, the VIP points and the cards from them. onClose
 * reads the same fields again to decide which messages the screen gets, so they must still
 * describe this purchase then. A covered seller is shown again at the end or handed on to the VIP
 * level-up.
 */
#include "store/BuyTip.h"

#include "dialogs/SwallowTouchLayer.h"
#include "dialogs/TouchWatch.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "lobby/VipLevelUpTip.h"
#include "machine/screen/ScreenMessages.h"
#include "social/InboxLayer.h"
#include "state/DataCenter.h"
#include "store/ReceiptCards.h"
#include "store/StoreMessages.h"
#include "tournaments/TaskDateManager.h"
#include "util/SoundEffectControl.h"

namespace {

// Both the kind and the goods type must match. A purchase of any other kind counts as coins, even
// if its goods type is one of the three for gems.
bool boughtGems(const PurchaseFields& purchase) {
    const BuyKind kind = purchase.buyKind;
    const auto goods = static_cast<GoodsType>(purchase.buyGoodsType);
    return (kind == BuyKind::CoinStore || kind == BuyKind::Sale || kind == BuyKind::InboxOffer) &&
           (goods == GoodsType::StoreGems || goods == GoodsType::SaleGems || goods == GoodsType::MailGems);
}

void refreshScreenBeneath() {
    const DataCenter* data = DataCenter::SharedDataCenter();
    // The coin store gets this one message whatever the scene, and no reward sound is played here
    // for it.
    if (data->purchase.buyKind == BuyKind::CoinStore) {
        engine::post(StoreMessage::kReceiptClosed);
        return;
    }
    const SCENE_TYPE scene = data->getSceneType();
    const bool onLobbyBar = scene == SCENE_TYPE::Lobby || scene == SCENE_TYPE::QuestMap;
    // Scenes other than these four get neither sound nor message.
    if (scene != SCENE_TYPE::Machine && scene != SCENE_TYPE::VipRoom && !onLobbyBar) {
        return;
    }

    sound().playEffectMusic(kRewardSound);
    // An empty payload stands for coins.
    const engine::Payload currency = boughtGems(data->purchase) ? StoreMessage::kGems : engine::Payload();
    if (scene == SCENE_TYPE::Machine) {
        engine::post(ScreenMessage::kBalanceGained, currency);
        return;
    }
    // A tournament collection from the list replaces the balance effect with its own message. The
    // count-up below follows in both cases, and in the VIP room too.
    if (onLobbyBar && data->tournament.collectingFromList) {
        engine::post("tournament_update_result_num");
    } else {
        engine::post(StoreMessage::kBalanceEffect, currency);
    }
    engine::post(StoreMessage::kCountBalanceUp);
}

} // namespace

BuyTip* BuyTip::showFor(engine::Node* seller, BuyTip_ShowTypeTag type) {
    SwallowTouchLayer::lift(seller);
    BuyTip* receipt = open(seller->parent());
    if (receipt) {
        // onNodeLoaded selects Normal, so the type asked for has to be set after the layout has
        // loaded. The receipt is null when the popup did not open, and callers get that null.
        receipt->setShowType(type);
    }
    return receipt;
}

void BuyTip::setShowType(BuyTip_ShowTypeTag type) {
    m_normal->setVisible(type == BuyTip_ShowTypeTag::Normal);
    m_vipRoom->setVisible(type == BuyTip_ShowTypeTag::VipRoom);
}

void BuyTip::onEnter() {
    // The receipt answers the player's tap on the store's own sheet, which the screen's watch cannot see, and
    // comes a moment after it: it is the player's own popup, however long the sheet stood, and a tap in its
    // first moment is its own, never a second press of the price beneath it. The watch is told before the
    // popup base asks it whether the hands were still.
    if (TouchWatch* hands = TouchWatch::of(*this)) {
        hands->arriveByTap();
    }
    CustomerLayer::onEnter();
}

// The layout names are built from the currency: "coin" binds node_coin, lab_buycoin, lab_bonuscoin
// and lab_totalcoin. Renaming a node in the layout breaks this without a compile error.
void BuyTip::Amounts::bind(engine::LayoutBinder& layout, const std::string& currency) {
    layout.member("node_" + currency, node);
    layout.member("lab_buy" + currency, base);
    layout.member("lab_bonus" + currency, bonus);
    layout.member("lab_total" + currency, total);
}

void BuyTip::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("node_normal", m_normal);
    layout.member("node_viproom", m_vipRoom);
    layout.member("lab_vip_total", m_vipRoomTotal);
    layout.member("lab_vippoint", m_vipPoints);
    layout.member("lab_buyType", m_buyType);
    layout.member("lab_totalFont", m_totalType);
    layout.member("scratch_card", m_scratchCount);
    layout.member("scratch_add", m_scratchAdd);
    layout.member("scratch_spr", m_scratchPicture);
    // Layouts may come without this node, so showCards tests it before use.
    layout.optionalMember("vip_line", m_vipLine);
    m_coins.bind(layout, "coin");
    m_gems.bind(layout, "diamond");
    layout.callback("button", this, &BuyTip::onClose);
}

void BuyTip::onNodeLoaded() {
    const DataCenter* data = DataCenter::SharedDataCenter();
    const PurchaseFields& purchase = data->purchase;
    const bool isSale = purchase.buyKind == BuyKind::Sale;
    // A sale carries its own VIP points, so its tier is not looked up and the 0 goes unused. For
    // other purchases the clamp keeps the tier a valid index: -1 gives 0, and kTierCount gives
    // kTierCount - 1.
    const int tier =
        isSale ? 0 : std::clamp(data->getInappInfo(purchase.buyProductId).tier, 0, Purchases::kTierCount - 1);
    m_vipPoints->setText(
        DataCenter::changeNumToString(isSale ? purchase.saleVipPoints : Purchases::getTierVipPoints(tier)));

    const bool gems = boughtGems(purchase);
    m_coins.node->setVisible(!gems);
    m_gems.node->setVisible(gems);
    m_buyType->setText(gems ? "GEMS" : "COINS");
    m_totalType->setText(m_buyType->text());

    // Only the amounts of the visible currency are filled; the other node is hidden and keeps its
    // layout texts.
    const Amounts& amounts = gems ? m_gems : m_coins;
    amounts.base->setText(DataCenter::changeNumToString(purchase.receiptBaseNum));
    amounts.bonus->setText(DataCenter::changeNumToString(purchase.receiptBonusNum));
    amounts.total->setText(DataCenter::changeNumToString(purchase.receiptTotalNum));
    // Filled whichever type is shown, so setShowType can switch to the VIP room view later without
    // loading anything.
    m_vipRoomTotal->setText(amounts.total->text());

    showCards(ReceiptCards::of(purchase.buyKind, purchase.buyProductId));
    setShowType(BuyTip_ShowTypeTag::Normal);
}

void BuyTip::showCards(const ReceiptCards& cards) {
    // With a count of 0 the label, the plus node and the picture are all hidden, so the text and
    // picture set here do not show.
    m_scratchCount->setText(std::to_string(cards.count));
    m_scratchPicture->setPicture(cards.picture);
    m_scratchCount->setVisible(cards.count > 0);
    m_scratchAdd->setVisible(cards.count > 0);
    m_scratchPicture->setVisible(cards.count > 0);
    // The points share their well with the cards; alone, they stand in its middle.
    if (m_vipLine && cards.count == 0) {
        m_vipLine->setPosition({0, m_vipLine->y()});
    }
}

void BuyTip::onClose() {
    const DataCenter* data = DataCenter::SharedDataCenter();
    playClickSound();
    TaskDateManager::getInstance()->updateTaskData("task_purchase");
    engine::post("task_completed_tip");
    refreshScreenBeneath();
    // The level-up opens on this popup's parent, so this has to come before removeFromParent. It
    // is null when no level-up is due or when it fails to open, and both cases uncover the seller.
    VipLevelUpTip* levelUp = data->vipLevelUpFlag ? VipLevelUpTip::open(parent()) : nullptr;
    if (levelUp) {
        // The level-up now has the duty to show the seller again; uncovering it here would bring
        // it up beneath the level-up.
        m_covered.handTo(levelUp->covered());
    } else {
        m_covered.uncover();
    }
    if (data->popups.inboxOpen) {
        engine::post(InboxLayer::kMsgShowAgain);
    }
    // Comes last, because the steps above still use the parent and the members, and removal may
    // release this popup.
    removeFromParent();
}
