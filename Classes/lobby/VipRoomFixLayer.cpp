/*
 * Runs the controls over the VIP room: taps go out to the store, sale and dialog layers, and
 * entering schedules the sale offers. Players up to level 1 get the VIP sale, which is loaded
 * hidden and revealed later; from level 2 on the promoted sale is tried until
 * popups.saleStoreShown is set. Both offers reschedule themselves in short steps while a finger is
 * busy. Popups are hung on the room where there is one, so that they can be found again by tag.
 */
#include "lobby/VipRoomFixLayer.h"

#include "dialogs/OptionsLayer.h"
#include "dialogs/QuitGameLayer.h"
#include "dialogs/SwallowTouchLayer.h"
#include "dialogs/TouchWatch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/LobbyServices.h"
#include "lobby/VipCards.h"
#include "lobby/VipRoomScene.h"
#include "lobby/VipSales.h"
#include "lobby/VipShow.h"
#include "rewards/NewAdsControl.h"
#include "store/BuyTip.h"
#include "store/CoinStoreLayer.h"
#include "tournaments/NewTournamentLayer.h"
#include "util/SceneManage.h"

#include <fmt/format.h>

namespace {

constexpr float kFirstSaleDelay = 1.0f;
constexpr float kBadgeDelay = 0.1f;
constexpr float kVipSaleDelay = 1.0f;
constexpr int kTouchWatchTag = 513;

} // namespace

bool VipRoomFixLayer::init() {
    setBackKeyEnabled(true);
    lobby::gameState().setSceneType(SCENE_TYPE::VipRoom);
    lobby::gameState().setIsBackToMap(false);
    return true;
}

void VipRoomFixLayer::bind(engine::LayoutBinder& layout) {
    layout.member("node_up_left", m_upLeft);
    layout.member("node_up_set", m_upSet);
    layout.member("spr_viplevel", m_vipBadge);
    m_balance.bind(layout);
    m_sale.bind(layout, Button::Sale);
    layout.callback("button", this, &VipRoomFixLayer::buttonClicked);
}

void VipRoomFixLayer::onNodeLoaded() {
    lobby::fitToWindow(m_upLeft);
    lobby::fitToWindow(m_upSet);
    updateVipLevel();
    // The badge follows the balance effect 0.1 seconds later. The callback captures this and is
    // stored in a member of the same layer.
    m_balance.onEffect = [this] { scheduleOnce(&VipRoomFixLayer::updateVipLevel, kBadgeDelay); };
}

void VipRoomFixLayer::onEnter() {
    enableTouches(lobby::kTouchPriority, false);
    // The watch hangs on this layer under a fixed tag, which is how handsAreBusy() finds it again.
    TouchWatch::on(*this, kTouchWatchTag, TouchWatch::Arrivals::LetTouchesThrough);
    scheduleOnce(&VipRoomFixLayer::showFirstSaleTip, kFirstSaleDelay);
    m_balance.enter();
    m_sale.enter();
    observe(Purchases::kMsgShowReceipt, &VipRoomFixLayer::showBuySuccessTip);
    if (VipCards::playerLevel() <= kLastLevelWithSale) {
        // The sale is put up now but made invisible, and it ignores its buttons in that state.
        // When open() gives null, no reveal is scheduled.
        if (auto* sale = VipSales::open(room(), static_cast<int>(VipRoomSceneTag::Sale))) {
            sale->setVisible(false);
            scheduleOnce(&VipRoomFixLayer::addVipSales, kVipSaleDelay);
        }
    }
}

void VipRoomFixLayer::onExit() {
    // Clears the timeline callback so that none calls into the layer after it has left.
    onTimelineEnd(nullptr);
    unobserveAll();
}

// Falls back to the parent when no VIP room is on stage. The result can still be null, so callers
// check it.
engine::Node* VipRoomFixLayer::room() {
    engine::Node* scene = VipRoomScene::Instance();
    return scene ? scene : parent();
}

void VipRoomFixLayer::updateVipLevel() {
    if (m_vipBadge) {
        m_vipBadge->reset(fmt::format("vip_{}.png", VipCards::playerLevel()));
    }
}

void VipRoomFixLayer::showFirstSaleTip() {
    DataCenter& data = lobby::gameState();
    // Level 2 is the first above kLastLevelWithSale, so one and the same level never qualifies for
    // both this offer and the VIP sale.
    if (VipCards::playerLevel() < 2 || data.popups.saleStoreShown) {
        return;
    }
    // It comes a second after the room, before a player has found a machine to tap: it waits for a finger on
    // the room, whose tap is already on its way to a button, and for a popup the player opened, but not for a
    // mouse that moves. Held back while the mouse moved, it came up seconds later just as the player reached
    // a DOWNLOAD, and took that tap.
    if (handsAreBusy() || TouchWatch::popupIsUp()) {
        scheduleOnce(&VipRoomFixLayer::showFirstSaleTip, TouchWatch::kWaitStep);
        return;
    }
    // The flag is set only when a sale did open; otherwise it stays clear and a later entry can
    // try again.
    if (m_sale.openPromotedSale()) {
        data.popups.saleStoreShown = true;
    }
}

bool VipRoomFixLayer::handsAreBusy() const {
    const auto* watch = child<TouchWatch>(kTouchWatchTag);
    // Without a watch the hands count as free, so a missing node does not hold the offers back.
    return watch && !watch->isIdleFor();
}

void VipRoomFixLayer::addVipSales() {
    // The sale stands hidden over the room from the start, so only a finger is waited for.
    if (handsAreBusy()) {
        scheduleOnce(&VipRoomFixLayer::addVipSales, TouchWatch::kWaitStep);
        return;
    }
    // The sale is looked up anew because it may have gone while this call waited, and a pointer
    // kept from onEnter() would then dangle. A node of another type under the tag gives null as
    // well.
    if (auto* sale = dynamic_cast<VipSales*>(room() ? room()->child(VipRoomSceneTag::Sale) : nullptr)) {
        sale->actionAppear();
        sale->setVisible(true);
    }
}

void VipRoomFixLayer::buttonClicked(engine::MenuItem* sender) {
    const auto button = static_cast<Button>(sender->tag());
    // Two buttons get no click here: Lobby plays its own further down, after the ad call, and Sale
    // leaves the whole press to m_sale.
    if (button != Button::Sale && button != Button::Lobby) {
        playClickSound();
    }
    DataCenter& data = lobby::gameState();
    switch (button) {
    case Button::CoinStore:
        data.purchase.buyGoodsType = 0;
        CoinStoreLayer::openOn(Currency::Coins, this);
        break;
    case Button::Sale:
        m_sale.press();
        break;
    case Button::VipView:
        data.popups.storeOpenedForVip = true;
        data.purchase.buyGoodsType = 0;
        VipShow::open(this);
        break;
    case Button::Options:
        OptionsLayer::open(this);
        break;
    case Button::Lobby:
        NewAdsControl::atBreak(ADS_TYPE::ADS_BACK_AD);
        playClickSound();
        SceneManage::switchThroughTransition(eSceneId::Lobby);
        break;
    case Button::Tournaments:
        NewTournamentLayer::open(this);
        break;
    }
}

void VipRoomFixLayer::showBuySuccessTip() {
    if (lobby::gameState().purchase.buyKind != BuyKind::CoinStore) {
        BuyTip::open(this);
    }
}

bool VipRoomFixLayer::onTouchBegan(const engine::Touch& touch) {
    lobby::addFingerTrail(*this, touch);
    return true;
}

void VipRoomFixLayer::onTouchMoved(const engine::Touch& touch) {
    lobby::addFingerTrail(*this, touch);
}

void VipRoomFixLayer::onBackKey() {
    // Looking for the tag keeps a second back press from stacking another quit dialog. With no
    // room to hang it on, the key does nothing.
    if (engine::Node* scene = room(); scene && !scene->child(VipRoomSceneTag::QuitDialog)) {
        QuitGameLayer::open(scene, static_cast<int>(VipRoomSceneTag::QuitDialog));
    }
}

void VipRoomFixLayer::addSwallowLayer() {
    // At most one swallow layer is raised under this tag, so repeated calls need only one
    // removeSwallowLayer().
    if (!child(kSwallowTag)) {
        SwallowTouchLayer::raise(this, 0, kSwallowTag);
    }
}

void VipRoomFixLayer::removeSwallowLayer() {
    SwallowTouchLayer::lift(this, kSwallowTag);
}
