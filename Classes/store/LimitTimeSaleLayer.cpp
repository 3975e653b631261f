/*
 * Shows the two sales that offer a single item, taking the goods and the offer from
 * CatalogueSaleLayer. SingleOfferLayer handles the buttons and loads the current sale, while the
 * derived classes supply the purchase type and their own display. Loading must go through the base
 * first, since shownGoods() is read right after it.
 */
#include "store/LimitTimeSaleLayer.h"

#include "engine/scene/Label.h"
#include "state/AmountText.h"
#include "store/SalesManager.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kCloseTag = 0;
constexpr int kBuyTag = 1;
constexpr float kCloseAfterReceipt = 0.5f;

} // namespace

void SingleOfferLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_close", m_closeMenu);
    bindControl(layout, "menu_accept", m_acceptMenu);
    layout.callback("clickBtn", this, &SingleOfferLayer::onPress);
}

void SingleOfferLayer::onNodeLoaded() {
    setPosition(BaseUtil::screenW() / 2, BaseUtil::screenH() / 2);
    takeCurrentSale();
}

void SingleOfferLayer::onPress(engine::Node* button) {
    playClickSound();
    if (button->tag() == kBuyTag) {
        clickSale();
    } else if (button->tag() == kCloseTag) {
        // Closing may happen with no goods shown, in which case the product is reported as an
        // empty string.
        reportClose(
            {{"buyProduct", shownGoods() ? shownGoods()->productId : ""}, {"purchaseType", purchaseType()}});
        remove();
    }
}

void SingleOfferLayer::clickSale() {
    playClickSound();
    // Without an offer for the current sale the press does nothing.
    if (std::optional<PurchaseOffer> offer = shownOffer({{"purchaseType", purchaseType()}})) {
        sell(std::move(*offer));
    }
}

void LimitTimeSaleLayer::bind(engine::LayoutBinder& layout) {
    SingleOfferLayer::bind(layout);
    layout.member("lab_time", m_time);
    layout.member("sale_price", m_price);
    layout.member("actual_price", m_listPrice);
    layout.member("actual_num", m_amount);
}

void LimitTimeSaleLayer::onNodeLoaded() {
    SingleOfferLayer::onNodeLoaded();
    const EachGoodsInfo* goods = shownGoods();
    // Leaving here also skips the timer, so updateTime never runs with a null m_time.
    if (!goods || !m_time || !m_price || !m_listPrice || !m_amount) {
        return;
    }
    m_amount->setText(AmountText::changeNumToString(goods->saleAmount));
    m_listPrice->setText("$" + goods->listPrice);
    m_price->setText("$" + goods->price);
    // Called once directly so that the label is right before the first tick, a second later.
    updateTime();
    schedule(&LimitTimeSaleLayer::updateTime, 1.0f);
}

void LimitTimeSaleLayer::updateTime() {
    m_time->setText(SalesManager::getInstance()->getLimitTimeLeft());
}

void OneTimePurchaseLayer::showBuyTip() {
    SingleOfferLayer::showBuyTip();
    // The popup stays for half a second after its receipt is shown, then removes itself.
    after(kCloseAfterReceipt, [this] { remove(); });
}
