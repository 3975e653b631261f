/*
 * Shows a sale as a set of pages, turns them with the arrows and sells the goods of the page that
 * is tapped. The index of the shown page is kept in SalesManager, not in the popup, and one index
 * addresses the page, its picture and its goods alike. A touch becomes a purchase only if it
 * begins on the page while the popup is unlocked and stays there until it ends. The purchase and
 * the close report both build on visitPairs(), which tells how the visit went.
 */
#include "store/SaleLayer.h"

#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/AmountText.h"
#include "state/RecordBounds.h"
#include "store/NoCoinProcessManager.h"
#include "store/OutOfCoins.h"
#include "store/SalesManager.h"
#include "util/BaseUtil.h"
#include "util/CountedWord.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kCloseTag = 0;
constexpr int kPreviousTag = 1;
constexpr float kLockSeconds = 0.5f;
constexpr float kRefreshDelay = 0.7f;
constexpr float kNarrowWindow = 1250;
constexpr float kNarrowScale = 0.72f;

SalesManager& sales() {
    return *SalesManager::getInstance();
}

/// The layouts are downloaded, and may lack a label.
void setText(engine::Label* label, const std::string& text) {
    if (label) {
        label->setText(text);
    }
}

} // namespace

SaleItem* SaleItem::create(const std::string& picture) {
    return engine::loadLayoutAs<SaleItem>("SaleItem_" + picture, "Orchard_SaleItem_" + picture + ".ccbi");
}

void SaleItem::bind(engine::LayoutBinder& layout) {
    // The names in the layout need care: actual_price shows the list price, while actual_num shows
    // the coins that the offer gives.
    layout.member("sale_price", m_price);
    layout.member("actual_price", m_listPrice);
    layout.member("store_num", m_storeAmount);
    layout.member("actual_num", m_amount);
    layout.member("vip_point", m_vipPoints);
}

void SaleItem::initUI(const EachGoodsInfo& goods) {
    m_goods = goods;
    setText(m_price, "$" + goods.price);
    setText(m_listPrice, "$" + goods.listPrice);
    // The sale's own line names one point; any other count takes the plural.
    setText(m_vipPoints, fmt::sprintf("+%s VIP %s", AmountText::changeNumToString(goods.vipPoints),
                                      countedWord(goods.vipPoints, "POINT", "POINTS")));
    updateCurrActualNum();
}

void SaleItem::updateCurrActualNum() {
    // This amount is worked out again at each call because it depends on the VIP bonus; the store
    // amount below is fixed in the goods.
    setText(m_amount, AmountText::changeNumToString(CatalogueSaleLayer::offerFor(m_goods).coins));
    setText(m_storeAmount, AmountText::changeNumToString(m_goods.storeAmount));
}

void SaleItem::appear() {
    // Both the visibility and the scale have to be restored, as disappear() changes the two.
    setVisible(true);
    setScale(1);
    playTimeline("appear");
}

void SaleItem::disappear() {
    setVisible(false);
    setScale(0);
}

void SaleLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_close", m_closeMenu);
    bindControl(layout, "menu_prev", m_previousMenu);
    bindControl(layout, "menu_next", m_nextMenu);
    layout.member("node", m_pageHolder);
    layout.callback("clickBtn", this, &SaleLayer::onPress);
}

void SaleLayer::onEnter() {
    CatalogueSaleLayer::onEnter();
    // A node can enter the stage more than once. The flag goes up the first time, so that a later
    // entry neither adds the pages again nor counts the lobby popup twice.
    if (std::exchange(m_hasPages, true)) {
        return;
    }
    takeCurrentSale();
    // The opening page is kept for the reports, since the index in SalesManager moves with every
    // turn.
    m_firstPage = sales().getCurrLayerID();
    m_pictures = sales().getDisplayPic();
    if (m_sale.saleName == SalesManager::kRandomSale && sales().getTrigger() == SaleTrigger::kLobby) {
        engine::Settings& settings = engine::Settings::shared();
        settings.setInt(SalesManager::kLobbyPopupCountKey,
                        RecordBounds::countedOnce(settings.getInt(SalesManager::kLobbyPopupCountKey)));
        settings.flush();
    }
    if (!m_pictures.empty()) {
        makePages();
    }
}

void SaleLayer::makePages() {
    if (m_sale.saleName == SalesManager::kThemeSale) {
        sales().setIsLoginOver(true);
    }
    if (BaseUtil::screenW() < kNarrowWindow) {
        m_pageHolder->setScale(kNarrowScale);
        // The close button stays on the page's corner, and the arrows on its edges.
        for (engine::Menu* menu : {m_closeMenu.get(), m_previousMenu.get(), m_nextMenu.get()}) {
            if (menu) {
                // At a scale of 0.72, a menu at (500, 300) moves to (360, 216).
                menu->setPosition(menu->position() * kNarrowScale);
            }
        }
    }
    for (int index = 0; index < std::ssize(m_pictures); ++index) {
        // The page goes into the list before the null check: a picture without a layout keeps an
        // empty place, so that the later pages still match their pictures and goods.
        SaleItem* page = m_pages.emplace_back(SaleItem::create(m_pictures[index]));
        if (!page) {
            continue;
        }
        page->initUI(m_sale.goodsList[index]);
        m_pageHolder->addChild(page);
        if (index != m_firstPage) {
            page->disappear();
        }
    }
}

// Null if the index is outside the pages or the page had no layout; a page turn checks for it and
// goes on.
SaleItem* SaleLayer::shownPage() const {
    const int index = sales().getCurrLayerID();
    return index >= 0 && index < std::ssize(m_pages) ? m_pages[index].get() : nullptr;
}

std::string SaleLayer::productAt(int index) const {
    return goodsAt(index) ? goodsAt(index)->productId : "";
}

std::string SaleLayer::pictureAt(int index) const {
    return index >= 0 && index < std::ssize(m_pictures) ? m_pictures[index] : "";
}

PurchaseOffer::Pairs SaleLayer::visitPairs() const {
    return {{"trigger", sales().getTrigger()},
            {"change", std::to_string(m_pageChanges)},
            {"firstProduct", productAt(m_firstPage)},
            {"firstImage", pictureAt(m_firstPage)},
            {"purchaseType", "SaleCoin"}};
}

void SaleLayer::onPress(engine::Node* button) {
    playClickSound();
    if (button->tag() == kCloseTag) {
        close();
        return;
    }
    // Any tag other than close and previous turns to the next page.
    changeSaleItem(button->tag() == kPreviousTag ? -1 : 1);
    // For half a second the menus are disabled. The flag is needed besides, because a tap on the
    // page does not go through a menu.
    setLocked(true);
    scheduleOnce(&SaleLayer::updateTouchFlag, kLockSeconds);
}

void SaleLayer::updateTouchFlag() {
    setLocked(false);
}

void SaleLayer::changeSaleItem(int step) {
    const int count = static_cast<int>(m_pages.size());
    if (count == 0) {
        return;
    }
    if (SaleItem* page = shownPage()) {
        page->disappear();
    }
    // Adding the count keeps the remainder from going negative. With 3 pages, a step back from
    // page 0 gives (0 - 1 + 3) % 3 = 2, and a step on from page 2 gives 6 % 3 = 0. The early
    // return for no pages keeps the divisor above zero.
    sales().setCurrLayerID((sales().getCurrLayerID() + step + count) % count);
    if (SaleItem* page = shownPage()) {
        page->appear();
    }
    ++m_pageChanges;
}

void SaleLayer::setLocked(bool locked) {
    m_locked = locked;
    for (engine::Menu* menu : {m_closeMenu.get(), m_previousMenu.get(), m_nextMenu.get()}) {
        menu->setEnabled(!locked);
    }
}

bool SaleLayer::onTouchBegan(const engine::Touch& touch) {
    // Arriving by itself, or standing aside under the player's popup, it lets the touch through.
    if (!CustomerLayer::onTouchBegan(touch)) {
        return false;
    }
    // A touch beside the page is still accepted below; it just does not count as a tap on the
    // page.
    m_touchOnPage = !m_locked && isContainsTouchPoint(shownPage(), touch);
    return true;
}

void SaleLayer::onTouchMoved(const engine::Touch& touch) {
    // Once the finger has left the page the flag stays down, even if the finger returns, so
    // sliding off calls the purchase off.
    m_touchOnPage = m_touchOnPage && isContainsTouchPoint(shownPage(), touch);
}

void SaleLayer::onTouchEnded(const engine::Touch&) {
    // The flag is cleared before the sale starts, so one touch sells once.
    if (std::exchange(m_touchOnPage, false)) {
        clickSale();
    }
}

void SaleLayer::clickSale() {
    playClickSound();
    PurchaseOffer::Pairs pairs = visitPairs();
    pairs["buyImage"] = pictureAt(sales().getCurrLayerID());
    std::optional<PurchaseOffer> offer = shownOffer(std::move(pairs));
    if (!offer) {
        return;
    }
    // The event is wrapped and not filled in here: the purchase count and total are read when the
    // event is asked for, not at the tap.
    offer->event = [common = offer->event] {
        PurchaseOffer::Pairs all = common();
        all["buyTimes"] = std::to_string(Purchases::getInappPurchaseCount());
        all["buyTotal"] = std::to_string(Purchases::getInappPurchaseTotal());
        return all;
    };
    // The common grant runs first, and only then is the out-of-coins process noted and finished.
    // The price is copied into the callback because the offer itself is moved away below; 499
    // cents are noted as "coin4.99".
    offer->onGranted = [common = offer->onGranted, cents = offer->cents] {
        common();
        if (OutOfCoins::isRunning()) {
            NoCoinProcessManager::noteStep("sale", fmt::sprintf("coin%.2f", cents / 100.0));
            outOfCoins().finish();
        }
    };
    sell(std::move(*offer));
}

void SaleLayer::showBuyTip() {
    CatalogueSaleLayer::showBuyTip();
    // The amounts on the pages depend on the VIP bonus, so they are worked out again a little
    // after the tip appears.
    scheduleOnce(&SaleLayer::updateShowSaleItemCoin, kRefreshDelay);
}

void SaleLayer::updateShowSaleItemCoin() {
    // Going through the holder's children passes over the empty places that m_pages may have.
    for (SaleItem* page : m_pageHolder->childrenOf<SaleItem>()) {
        page->updateCurrActualNum();
    }
}

void SaleLayer::close() {
    PurchaseOffer::Pairs pairs = visitPairs();
    pairs["endProduct"] = productAt(sales().getCurrLayerID());
    pairs["endImage"] = pictureAt(sales().getCurrLayerID());
    reportClose(std::move(pairs));

    if (sales().getTrigger() == SaleTrigger::kNoCoin) {
        reportVisit("NoCoinSale", UserBehaviorAnalyze::kClose);
        // This has to come before remove(), while the popup still has the parent that it hands
        // over. A sale that was not opened for lack of coins skips the whole step.
        if (OutOfCoins::isRunning() && OutOfCoins::handOver(parent()) == OutOfCoins::NextOffer::Video) {
            NoCoinProcessManager::noteStep("to_video", "yes");
        }
    }
    remove();
}
