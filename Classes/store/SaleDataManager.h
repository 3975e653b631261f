#pragma once

#include "tables/SaleRecords.h"

/// The store's timed offers. DataCenter owns the one instance.
class SaleDataManager {
public:
    /// The sales of the downloaded table, by ascending id.
    void setDownloadSaleInfo(std::vector<DownLoadSaleCsvInfo> sales) { m_sales = std::move(sales); }

    /// The length of one daily cycle, in seconds.
    int getOnceCycleTime() const { return m_onceCycleTime; }
    void setOnceCycleTime(int seconds) { m_onceCycleTime = seconds; }

    // TODO(store): which sale is active, and its bonuses.

    /// False only while the first-purchase bonus is on offer.
    bool isFisrtPurchase() const { return true; } // TODO(store)

    bool isSalePromotion(bool select);
    void setCurrLayerID(int id);

private:
    std::vector<DownLoadSaleCsvInfo> m_sales;
    int m_onceCycleTime = 0;
};
