#pragma once

#include "tables/SaleRecords.h"

#include <map>

/// The catalogue of the sales that come as archives of their own.
class SalesManager {
public:
    static SalesManager* getInstance();

    /// Whether the name is one of the five kinds of sale.
    bool isContainSale(const std::string& name) const;
    /// Replaces the catalogue.
    void setAllSaleInfo(std::map<std::string, EachSaleInfo> catalogue);
    bool getSaleInfoForTypeExist(const std::string& name) const { return m_catalogue.contains(name); }
    /// True until a catalogue has been handed over.
    bool getIsDownload() const { return m_isDownload; }

    /// How many sale popups the lobby may show in a day.
    int getPopupLimit() const { return m_popupLimit; }
    void setPopupLimit(int limit) { m_popupLimit = limit; }

    /// Steps the sale ladder, once for each day of play.
    void initEVNum();

    // TODO(store): pending sales and the price ladder.

    /// Moves the price ladder after a purchase.
    void changeEVNun(int /*cents*/) {} // TODO(store)

    bool getOnlyOneSale() const;
    bool getHaveLimitSale() const;
    bool getIsOnlyOneAppear() const;
    void updateSalesInfoBy(const std::string& trigger);
    bool haveSale();

private:
    std::map<std::string, EachSaleInfo> m_catalogue;
    bool m_isDownload = true;
    int m_popupLimit = 4;
};
