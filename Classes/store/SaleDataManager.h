#pragma once

#include "tables/SaleRecords.h"

#include <array>

/// The store's timed offers: which of them are promoted now, and the bonuses that they put on the packages. A
/// sale is promoted while its layout is in the profile and its time is on. DataCenter owns the one instance.
class SaleDataManager {
public:
    /// A search position past every sale, so that no further one is found.
    static constexpr int kPastLastSale = 9999;
    /// Settings key: when the showing slot of a daily cycle ends.
    static constexpr const char* kSlotEndKey = "current_sale_end_time";

    /// The sales of the downloaded table, by ascending id.
    void setDownloadSaleInfo(std::vector<DownLoadSaleCsvInfo> sales) { m_sales = std::move(sales); }
    /// The length of one daily cycle, in seconds.
    int getOnceCycleTime() const { return m_onceCycleTime; }
    void setOnceCycleTime(int seconds) { m_onceCycleTime = seconds; }

    /// Also sets a daily sale to its showing slot.
    bool isSalePromotionByID(int index);
    /// Whether any is promoted. With `advance` the search starts at the search position, and what it finds
    /// becomes the current sale.
    bool isSalePromotion(bool advance);
    const DownLoadSaleCsvInfo& getCurrentSaleInfo() const { return m_current; }
    int getCurrLayerID() const { return m_position; }
    void setCurrLayerID(int position) { m_position = position; }
    void addLayerID() { ++m_position; }

    /// Works the bonus percentages out again. A tier outside 0 to 5 has none.
    void initSaleBonusArray();
    int getCoinBonusByID(int tier) const;
    int getDiamondBonusByID(int tier) const;

    bool offersFirstPurchaseBonus();
    /// False only while the first-purchase bonus is on offer.
    bool isFisrtPurchase() { return !offersFirstPurchaseBonus(); }

    /// "01:15:00" for the first running sale, or else for the sale after free spins; empty without either.
    std::string getTimeLeft() const;

    /// Gives the sale the layout and bonuses of the slot that shows now, and says whether one does.
    bool initDailyCycleSale(DownLoadSaleCsvInfo& sale) const;

private:
    using Percentages = std::array<int, 6>;

    std::int64_t cyclePosition() const;
    std::int64_t secondsLeft(const DownLoadSaleCsvInfo& sale) const;

    std::vector<DownLoadSaleCsvInfo> m_sales;
    DownLoadSaleCsvInfo m_current;
    Percentages m_coinBonuses{};
    Percentages m_gemBonuses{};
    int m_position = 0;
    int m_onceCycleTime = 0;
};
