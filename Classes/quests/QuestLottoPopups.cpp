/*
 * Shows the quest lottery's status and rules, then settles a finished draw. One stored number,
 * under kLottoRewardKey, carries the result: above zero it is the coins won, below zero it marks a
 * loss that is owed a sale offer, and at zero nothing is owed. QuestLottery::showResult reads it
 * and opens the matching popup. A win is cleared when the popup's button is pressed, a loss as
 * soon as the sale popup has opened.
 */
#include "quests/QuestLottoPopups.h"

#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "net/UserBehaviorAnalyze.h"
#include "quests/QuestDataManager.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "store/CatalogueSaleLayer.h"
#include "store/SalesManager.h"
#include "store/StoreMessages.h"
#include "util/SoundEffectControl.h"

namespace {

engine::Settings& settings() {
    return engine::Settings::shared();
}

void setAmount(engine::Label* label, std::int64_t amount) {
    if (label) {
        label->setText(DataCenter::changeNumToString(amount));
    }
}

// showResult and onExit both build the path here, so the one removed matches the one added.
std::string saleFolder() {
    return engine::Files::shared().writablePath() + QuestLottoSaleLayer::kSaleName + "/";
}

} // namespace

// ---- The lottery's status and rules.

void QuestLottoLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_close", m_close);
    layout.member("labCoin", m_pool);
    layout.member("labLottoNum", m_tickets);
    layout.member("labDays", m_days);
    layout.optionalMember("node_no_tickets", m_noTickets);
    layout.callback("clickBtn", this, &QuestLottoLayer::clickAndRemove);
}

void QuestLottoLayer::onNodeLoaded() {
    setAmount(m_pool, QuestDataManager::getInstance()->getLottoPool());
    // The count is kept because it also decides whether the hint is visible: 0 tickets show it, 1
    // hides it.
    const int tickets = settings().getInt(QuestDataManager::kTotalTicketsKey);
    setAmount(m_tickets, tickets);
    if (m_noTickets) {
        m_noTickets->setVisible(tickets <= 0);
    }
    if (m_days) {
        m_days->setText(QuestDataManager::getInstance()->getLottoRewardDays());
    }
}

void QuestLottoDescription::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_close", m_close);
    layout.callback("clickBtn", this, &QuestLottoDescription::clickAndRemove);
}

// ---- The win.

void QuestLottoRewardLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("labCoin", m_coins);
    layout.callback("button", this, &QuestLottoRewardLayer::onPress);
}

void QuestLottoRewardLayer::onNodeLoaded() {
    // This only displays the amount. The stored result stays until the button is pressed, so
    // showResult can offer the win again if the popup goes away before that.
    setAmount(m_coins, settings().getInt64(QuestDataManager::kLottoRewardKey));
}

void QuestLottoRewardLayer::onPress() {
    playClickSound();
    sound().playEffectSound(kRewardSound);
    // The result is cleared before anything else can run, so that no second press or popup pays it again,
    // and in one stored step with the coins, so that a kill neither loses them nor leaves them to pay again.
    const std::int64_t won = settings().getInt64(QuestDataManager::kLottoRewardKey);
    {
        const RewardMarks::Paying paying({{QuestDataManager::kLottoRewardKey, std::int64_t{0}}});
        if (won > 0) {
            DataCenter::SharedDataCenter()->addTotalCoinNum(won);
            DataCenter::SharedDataCenter()->saveTotalCoinNumToXml();
        }
    }
    // The amount was read before the stored result was zeroed, so it still tells whether coins
    // were paid. The messages go out after the paying block has closed, when the new balance is
    // already set.
    if (won > 0) {
        engine::post(StoreMessage::kBalanceEffect);
        engine::post(StoreMessage::kCountBalanceUp);
    }
    remove();
}

// ---- The sale after a lost draw.

const EachGoodsInfo* QuestLottoSaleLayer::goods() const {
    // The index comes from SalesManager, so each call checks it against this popup's own list:
    // with two goods, 0 and 1 give a record, while -1 or 2 give null. The pointer leads into
    // m_sale and holds only until that list is replaced.
    const int index = SalesManager::getInstance()->getCurrLayerID();
    return index >= 0 && index < std::ssize(m_sale.goodsList)
               ? &m_sale.goodsList[static_cast<std::size_t>(index)]
               : nullptr;
}

void QuestLottoSaleLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_close", m_close);
    bindControl(layout, "menu_accept", m_accept);
    layout.member("sale_price", m_salePrice);
    layout.member("actual_price", m_listPrice);
    layout.member("actual_num", m_coins);
    layout.callback("clickBtn", this, &QuestLottoSaleLayer::onPress);
}

void QuestLottoSaleLayer::onNodeLoaded() {
    const engine::Size window = engine::director().visibleSize();
    setPosition({window.width / 2, window.height / 2});
    // Its content stands on its origin, which the narrow window's scale below must keep in the middle.
    setAnchor({0, 0});
    UserBehaviorAnalyze::beginSession();
    // The sale must be stored before goods() is called, since the lookup reads its list. Without a
    // matching record the labels keep the layout's text.
    m_sale = SalesManager::getInstance()->getSaleInfoByName(kSaleName);
    if (const EachGoodsInfo* offered = goods()) {
        setAmount(m_coins, offered->saleAmount);
        if (m_listPrice) {
            m_listPrice->setText("$" + offered->listPrice);
        }
        if (m_salePrice) {
            m_salePrice->setText("$" + offered->price);
        }
    }
    fitNarrowScreen();
}

void QuestLottoSaleLayer::onPress(engine::Node* button) {
    constexpr int kClose = 0;
    constexpr int kBuy = 1;
    if (button->tag() == kBuy) {
        clickSale();
    } else if (button->tag() == kClose) {
        playClickSound();
        // Without a record the close is still reported, with an empty product id.
        const EachGoodsInfo* offered = goods();
        DataCenter::SharedDataCenter()->getUserBehaviorAnalyze()->sendPurchaseInfo(
            {{"buyProduct", offered ? offered->productId : ""},
             {"purchaseType", kSaleName},
             {"behavior", UserBehaviorAnalyze::kClose}});
        remove();
    }
}

void QuestLottoSaleLayer::clickSale() {
    playClickSound();
    const EachGoodsInfo* offered = goods();
    if (!offered) {
        return;
    }
    PurchaseOffer offer = CatalogueSaleLayer::offerFor(*offered);
    offer.revenueRoundsUp = false;
    // The pairs are built when the lambda is made, while offer still holds its price and product
    // id, so the move into sell() below does not affect them.
    offer.event = [pairs = PurchaseOffer::Pairs{{"trigger", SalesManager::getInstance()->getTrigger()},
                                                {"buyPrice", std::to_string(offer.cents)},
                                                {"buyProduct", offer.productId},
                                                {"purchaseType", kSaleName}}] { return pairs; };
    sell(std::move(offer));
}

void QuestLottoSaleLayer::remove() {
    // Closing without a purchase lets the next sale come up; after a purchase that message is not
    // sent.
    if (!hasSold()) {
        engine::post(StoreMessage::kShowNextSale);
    }
    CustomerLayer::remove();
}

void QuestLottoSaleLayer::onExit() {
    // Takes back the search path that showResult added before opening the popup, so the sale's
    // folder is not searched once the popup has gone.
    engine::Files::shared().removeSearchPath(saleFolder());
    OfferLayer::onExit();
}

// ---- After the draw.

namespace QuestLottery {

bool showResult(engine::Node* parent) {
    const std::int64_t result = settings().getInt64(QuestDataManager::kLottoRewardKey);
    // The win is left in storage here because the popup reads it twice more, for its label and for
    // the payment. Clearing it now would make the popup show and pay zero.
    if (result > 0) {
        return QuestLottoRewardLayer::open(parent) != nullptr;
    }
    if (result < 0) {
        // The folder joins the search path before the popup opens, so that file lookups made while
        // it loads cover the downloaded sale.
        engine::Files::shared().addSearchPath(saleFolder());
        // An offer whose files have not arrived yet is still owed: it comes on a later visit.
        if (SalesManager::getInstance()->getSaleInfoForTypeExist(QuestLottoSaleLayer::kSaleName) &&
            QuestLottoSaleLayer::open(parent)) {
            // Reached only once the popup has opened: a missing sale or a failed open leaves the
            // negative number in place. The flush stores the zero at once, so the offer does not
            // come back after a restart.
            settings().setInt64(QuestDataManager::kLottoRewardKey, 0);
            settings().flush();
            return true;
        }
    }
    return false;
}

} // namespace QuestLottery
