#pragma once

#include "store/OfferLayer.h"
#include "tables/SaleRecords.h"

/// Shows SaleDataManager's current promoted sale in that sale's own layout, and sells the store's packages
/// with its bonuses. Closing it leads to the next promoted sale.
class SaleStoreLayer : public OfferLayer {
public:
    /// Null when the layout cannot be read.
    static SaleStoreLayer* open(engine::Node* parent, int tag = engine::kNoTag);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    /// The sale's name in behaviour events.
    std::string saleLabel() const;
    void updateTime();

    void onPress(engine::Node* button);
    /// Closes, skips to the store, or buys the package of that code.
    void getBtnInfoByTag(int tag);
    void buySaleGoodsByTag(int tag);
    void showBuyTip() override;
    void close();
    void gotoNextLayer();
    void gotoStore();

    engine::RefPtr<engine::Node> m_buyMenu, m_closeMenu;
    engine::RefPtr<engine::Label> m_time;
    DownLoadSaleCsvInfo m_sale;
    std::int64_t m_endTime = 0;
    bool m_purchaseStarted = false;
};
