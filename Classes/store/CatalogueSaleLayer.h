#pragma once

#include "store/OfferLayer.h"
#include "tables/SaleRecords.h"

/// What the popups of SalesManager's sales share: the sale, the offer for its goods, and leaving.
class CatalogueSaleLayer : public OfferLayer {
public:
    /// Opens the first pending sale in the popup that suits it. False when there is none to show.
    static bool openPendingSale(engine::Node* parent);
    /// The goods with the player's VIP bonus.
    static PurchaseOffer offerFor(const EachGoodsInfo& goods);

    void onExit() override;
    /// Without a purchase, this has the screen show its next sale.
    void remove() override;

protected:
    bool hidesUnderItsReceipt() const override { return true; }
    /// Makes the first pending sale this popup's.
    void takeCurrentSale();
    /// Null when the sale has none there.
    const EachGoodsInfo* goodsAt(int index) const;
    const EachGoodsInfo* shownGoods() const;
    /// Null without goods. Its event has what all sales report, and `pairs`.
    std::optional<PurchaseOffer> shownOffer(PurchaseOffer::Pairs pairs) const;
    static void reportClose(PurchaseOffer::Pairs pairs);

    virtual bool dropsPendingAfterPurchase() const { return true; }

    EachSaleInfo m_sale;
};
