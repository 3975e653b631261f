/*
 * Shows the player's mail as a table of InboxItem rows and handles collecting everything, buying
 * an offer and closing. setData copies the list from InboxMode, and the table, both notes and the
 * collect button all follow that copy. Rows reach the popup by messages for the shield and the
 * reload, and by a direct call of buy. Rewards are credited when they are collected, but their
 * effects on the balance labels wait for close.
 */
#include "social/InboxLayer.h"

#include "dialogs/DialogManager.h"
#include "dialogs/SwallowTouchLayer.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Menu.h"
#include "social/InboxItem.h"
#include "social/InboxMode.h"
#include "state/DataCenter.h"
#include "store/BuyTip.h"
#include "store/PurchaseRoad.h"
#include "store/ReceiptCards.h"
#include "store/StoreMessages.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SoundEffectControl.h"

#include <cstddef>

namespace {

constexpr engine::Size kListSize{1280, 520};
constexpr engine::Size kRowSize{1280, 100};
/// Up to so many rows leave room for the note under them.
constexpr std::size_t kRowsWithNote = 3;
constexpr int kCollectAllTag = 1;
constexpr int kCloseTag = 2;
constexpr int kShieldZ = 200;
constexpr int kShieldTag = 1111;
constexpr float kShowAgainDelay = 2.0f;

InboxMode& inbox() {
    return *InboxMode::SharedInboxMode();
}

} // namespace

void InboxLayer::bind(engine::LayoutBinder& layout) {
    layout.member("menu", m_menu);
    layout.member("node_listview", m_listHolder);
    layout.member("node_empty", m_emptyNote);
    layout.member("node_more", m_moreNote);
    layout.callback("pressBtn", this, &InboxLayer::onPressBtn);
}

void InboxLayer::onEnter() {
    CustomerLayer::onEnter();
    // Read before setData, since the rows made by its reload take this priority.
    m_rowPriority = DialogManager::getInstance()->getTouchPriority();
    // Made once and kept, so that entering the scene again does not add a second table.
    if (!m_table) {
        m_table = m_listHolder->add<engine::TableView>(static_cast<engine::TableSource*>(this), kListSize);
    }
    giveNextPriority(m_table);
    setData();
    giveNextPriority(m_menu);

    // Forgets what was collected before this opening, so that close shows effects only for coins
    // and gems added since.
    inbox().updateRewardStatus(false, false);
    DataCenter::SharedDataCenter()->popups.inboxOpen = true;
    fitNarrowScreen();
    observe(kMsgReload, &InboxLayer::setData);
    observe(kMsgShowAgain, [this] { after(kShowAgainDelay, [this] { setVisible(true); }); });
    observe(InboxItem::kMsgAddShield, &InboxLayer::addShieldLayer);
    observe(InboxItem::kMsgRemoveShield, [this] { SwallowTouchLayer::lift(this, kShieldTag); });
    if (inbox().getDataById(Mail::kWelcomeId) && InboxMode::canOfferVideo()) {
        JniGameForAndroidNS::sendFirebaseEventName("inbox_ads_trigger_times");
    }
}

void InboxLayer::onExit() {
    // Pairs with the observers that onEnter sets on each entry.
    unobserveAll();
    DataCenter::SharedDataCenter()->popups.inboxOpen = false;
}

void InboxLayer::setData() {
    // A copy: mails that InboxMode removes or adds do not shift the rows' indexes before the next
    // setData.
    m_mails = inbox().getInboxData();
    m_emptyNote->setVisible(m_mails.empty());
    placeMoreNote();
    // Lit only while it has something to collect.
    if (auto* collect = m_menu ? m_menu->child<engine::MenuItem>(kCollectAllTag) : nullptr) {
        collect->setEnabled(!shownGifts().empty());
    }
    m_table->reload();
    m_table->scrollToTop();
}

void InboxLayer::placeMoreNote() {
    const std::size_t rows = m_mails.size();
    m_moreNote->setVisible(rows > 0 && rows <= kRowsWithNote);
    // In the middle of the room that the rows leave, which the list fills from its top.
    const float room = kListSize.height - static_cast<float>(rows) * kRowSize.height;
    // Two rows leave 520 - 200 = 320, so the note stands 160 above the holder's origin; three
    // leave 220 and put it at 110.
    m_moreNote->setPosition({m_listHolder->x() + kListSize.width / 2, m_listHolder->y() + room / 2});
}

engine::Size InboxLayer::cellSize(engine::TableView&, int) {
    return kRowSize;
}

engine::Node* InboxLayer::makeCell(engine::TableView&, int index) {
    InboxItem* row = InboxItem::create(m_rowPriority);
    row->setData(m_mails[index]);
    auto* cell = engine::create<engine::Node>();
    cell->addChild(row);
    return cell;
}

void InboxLayer::addShieldLayer() {
    // Keeps to one shield under the tag, even when the message comes again while it is up.
    if (!child(kShieldTag)) {
        SwallowTouchLayer::raise(this, kShieldZ, kShieldTag);
    }
}

void InboxLayer::buy(const Mail& discount) {
    // A mail that makes no valid offer ends here, without starting a purchase.
    if (std::optional<PurchaseOffer> offer = InboxMode::offerOf(discount)) {
        PurchaseRoad::get().buy(ReceiptCards::grantedWith(std::move(*offer)), this,
                                [this](bool paid) { BuyCallBack(paid); });
    }
}

void InboxLayer::BuyCallBack(bool paid) {
    DataCenter::SharedDataCenter()->purchase.lastBuyOk = paid;
    if (paid) {
        BuyTip::showFor(this);
        // Only hidden, not closed: kMsgShowAgain brings the popup back, two seconds after it
        // arrives.
        setVisible(false);
    }
    // Runs after a failed purchase too. After a paid one it drops the row of the offer, whose mail
    // is deleted when the goods are granted.
    setData();
}

void InboxLayer::onPressBtn(engine::Node* button) {
    playClickSound();
    if (button->tag() == kCollectAllTag) {
        collectAll();
    } else if (button->tag() == kCloseTag) {
        close();
    }
}

void InboxLayer::collectAll() {
    // The ids come from the shown copy, and collectReward looks each one up in the current inbox,
    // so a mail that has gone meanwhile pays nothing. Without gifts there is no chime and no
    // report to the server.
    if (const InboxMode::Ids gifts = shownGifts(); !gifts.empty()) {
        sound().playEffectMusic(kRewardSound);
        inbox().collectReward(gifts);
        setData();
    }
}

InboxMode::Ids InboxLayer::shownGifts() const {
    InboxMode::Ids ids;
    for (const Mail& mail : m_mails) {
        if (mail.isGift()) {
            ids.push_back(mail.id);
        }
    }
    return ids;
}

void InboxLayer::close() {
    // Lets the count be read again; setDiscountData below posts the same message once more, after
    // it has deleted the discounts that ran out.
    engine::post(InboxMode::kMsgCountChanged);
    // Each kind of reward that the mails gave flies to its label with its own chime.
    if (inbox().getIsAddCoin()) {
        engine::post(StoreMessage::kBalanceEffect);
        sound().playEffectMusic(kRewardSound);
    }
    if (inbox().getIsAddGem()) {
        engine::post(StoreMessage::kBalanceEffect, StoreMessage::kGems);
        sound().playEffectMusic(kRewardSound);
    }
    // Posted even when nothing was collected, and after the effects, which each depend on a flag
    // that collectReward sets.
    engine::post(StoreMessage::kCountBalanceUp);
    inbox().setDiscountData();
    // Comes last, because the popup may be destroyed once its parent lets go of it.
    removeFromParent();
}
