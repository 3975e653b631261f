#include "tournaments/TournamentTipNoRank.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "machine/screen/ScreenMessages.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/DataCenter.h"
#include "store/Packages.h"
#include "store/PurchaseRoad.h"
#include "store/SaleDataManager.h"
#include "tournaments/TournamentChance.h"
#include "tournaments/TournamentManager.h"
#include "util/BaseUtil.h"

#include <limits>

namespace {

DataCenter& game() {
    return *DataCenter::SharedDataCenter();
}

/// The framed panel that the layout names so.
const engine::Node* panelOf(const engine::Node& node) {
    if (node.name() == "panel") {
        return &node;
    }
    for (const auto& child : node.children()) {
        if (const engine::Node* panel = panelOf(*child)) {
            return panel;
        }
    }
    return nullptr;
}

} // namespace

TournamentTipNoRank* TournamentTipNoRank::create(engine::Node* owner, int id) {
    TournamentTipNoRank* popup = Popup::create(owner);
    if (popup) {
        popup->initPlayerData(id);
    }
    return popup;
}

void TournamentTipNoRank::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("labCoinNum", m_coins);
    layout.member("labCost", m_price);
    layout.member("lab_rank", m_place);
    layout.member("lab_prizepool", m_pool);
    layout.callback("button", this, &TournamentTipNoRank::onButton);
}

void TournamentTipNoRank::onNodeLoaded() {
    // The tournament's end, which opens the offer, comes by the clock: what it draws, its report's session
    // and its package, is drawn apart from the game's source.
    engine::Random& chance = TournamentChance::noPrizeOffer();
    game().getUserBehaviorAnalyze()->sendNoRankInfo(UserBehaviorAnalyze::kOpen, chance);
    m_tier = game().getInappInfo(game().getRandomBuyType(chance)).tier;
    const PurchaseOffer shown = offer();
    m_coins->setText(DataCenter::changeNumToString(shown.coins));
    m_price->setText(priceText(shown.cents));
}

void TournamentTipNoRank::onEnter() {
    Popup::onEnter();
    // Unlike the popups that stack by their order of arrival, the news keeps the top of the machine: a
    // jackpot or a win's celebration that opens after it comes up beneath it, and its X answers first.
    constexpr int kFirst = std::numeric_limits<int>::min();
    setZOrder(std::numeric_limits<int>::max());
    setTouchPriority(kFirst + 1);
    m_menu->setTouchPriority(kFirst);
}

bool TournamentTipNoRank::onTouchBegan(const engine::Touch& touch) {
    // Where its close button and title stand out over the panel's sides and top, a tap is still the news's.
    constexpr float kOverhang = 20;
    constexpr float kTitleOverhang = 48;
    if (const engine::Node* panel = panelOf(*this)) {
        const engine::Rect frame = panel->worldBounds();
        const engine::Rect around{frame.origin - engine::Vec2{kOverhang, 0},
                                  {frame.size.width + 2 * kOverhang, frame.size.height + kTitleOverhang}};
        // Beside it the tap goes on to the machine, and the news stays until one of its buttons is pressed. A
        // tap that it does not take is not answered: its X keeps still as the SPIN beneath plays.
        if (!around.contains(touch.location)) {
            return false;
        }
    }
    return CustomerLayer::onTouchBegan(touch);
}

void TournamentTipNoRank::initPlayerData(int id) {
    const TournamentManager* tournaments = TournamentManager::instance();
    m_place->setText(BaseUtil::GetRankstrEnd(tournaments->getTournamentCalculatePlayerRank(id), true));
    m_pool->setText(DataCenter::changeNumToString(tournaments->getTournamentCalculatePrizePool(id)));
}

PurchaseOffer TournamentTipNoRank::offer() const {
    const bool isFirst = game().getSaleDataManager()->offersFirstPurchaseBonus();
    const int percent = (isFirst ? kFirstPurchasePercent : vipBonusPercent()) + kSpecialOfferPercent;
    PurchaseOffer offer = Package{Currency::Coins, m_tier}.offer(BuyKind::TournamentNoRank, percent);
    offer.coinPurchaseReason = _INAPP_TYPE::TourFail;
    return offer;
}

void TournamentTipNoRank::onButton(engine::Node* button) {
    constexpr int kBuy = 2;
    if (button->tag() == kBuy) {
        // The popup is gone by the time the store answers, so its parent is the one to be shielded.
        PurchaseRoad::get().buy(offer(), parent(), [seller = parent()](bool paid) {
            if (paid) {
                SwallowTouchLayer::lift(seller);
                engine::post(ScreenMessage::kBalanceGained);
            }
        });
    } else {
        game().getUserBehaviorAnalyze()->sendNoRankInfo(UserBehaviorAnalyze::kClose);
    }
    clickAndRemove();
}
