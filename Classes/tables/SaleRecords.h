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
    bool flagA = false; ///< Becomes the sale's isStoreBonus while the slot runs.
    bool flagB = false; ///< Becomes its extraFlag.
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
    std::string goodsKey;
    std::string goodsText;
    std::string priceText;         ///< The sale price in dollars.
    std::string showPriceText;     ///< The price before the sale.
    std::int64_t firstNumber = 0;  ///< The base coins.
    std::int64_t secondNumber = 0; ///< The offered coins.
    int goodsNumber = 0;           ///< VIP points.
    std::vector<std::string> numberList;
};

/// The definition of such a sale.
struct EachSaleInfo {
    int saleIndex = -1; ///< Its place in the sale control table.
    std::string saleName;
    bool isOnlyOne = false;
    int showTime = 0;
    int coolingTime = 0;
    int controlValue = 6;
    std::string themePic;
    std::string startTime;
    std::string endTime;
    std::vector<std::string> triggerList; ///< The occasions that may show it.
    std::vector<EachGoodsInfo> goodsList;
};
