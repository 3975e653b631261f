#pragma once

// The records of the sale tables. Times are local "%Y-%m-%d %H:%M:%S", or "0" for none.

#include <cstdint>
#include <string>
#include <vector>

/// The bonus that a sale puts on one of the store's packages.
struct SaleGoodsInfo {
    int goodsCode = -1;    ///< 101 to 199 for "CoinA" to "CoinF", 201 to 299 for the gem packages.
    int goodsValue = 0;    ///< The bonus in percent.
    std::string goodsKind; ///< "Coin" or "Diamond".
};

/// One slot of a sale that cycles through the day.
struct DailyCycleSaleInfo {
    bool flagA = false;
    bool flagB = false;
    std::string layoutFile;
    int showSeconds = 0;
    int restSeconds = 0;
    std::vector<SaleGoodsInfo> goodsList;
};

/// One timed offer of the store.
struct DownLoadSaleCsvInfo {
    static constexpr const char* kDailyCycleSale = "daily_cycle_sale";
    static constexpr const char* kFirstPurchaseSale = "first_purchase_sale";
    static constexpr const char* kNormalSale = "normal_sale";

    int saleId = -1;
    std::string saleName;
    bool isOnlyOne = false; ///< Shown only until it has been bought once.
    std::string saleType;
    bool isStoreBonus = false; ///< The goods raise the store's packages while the sale runs.
    bool extraFlag = false;
    std::string layoutFile; ///< Relative to the writable folder.
    std::string startTime;
    std::string endTime;
    int extraValue = 0;
    std::vector<SaleGoodsInfo> goodsList;
    std::vector<DailyCycleSaleInfo> dailyList;
};

/// A sale that comes as an archive of its own.
struct SaleControlInfo {
    int controlId = -1;
    int isOpen = 0;
    int version = -1;
    std::string saleName;
    std::string zipName; ///< The base name of its archive, folder and definition file.
    std::string endTime;
    int controlValue = 6;
};

/// One offer of such a sale.
struct EachGoodsInfo {
    int goodsId = -1;
    std::string productId;
    std::string goodsText;
    std::string price;            ///< In dollars, with two decimals.
    std::string listPrice;        ///< The price before the sale.
    std::int64_t storeAmount = 0; ///< What the store gives for that money; the VIP bonus is a share of it.
    std::int64_t saleAmount = 0;  ///< What the sale gives.
    int vipPoints = 0;
    std::vector<std::string> pictures; ///< One is drawn for each showing.
};

/// The definition of such a sale.
struct EachSaleInfo {
    int saleIndex = -1; ///< Its place in the sale control table, which orders the pending sales.
    std::string saleName;
    bool isOnlyOne = false;
    int showTime = 0;     ///< Seconds.
    int coolingTime = 0;  ///< Seconds.
    int controlValue = 6; ///< The priority of its control row.
    std::string themePic;
    std::string startTime;
    std::string endTime;
    std::vector<std::string> triggerList; ///< The occasions that may show it.
    std::vector<EachGoodsInfo> goodsList;
};
