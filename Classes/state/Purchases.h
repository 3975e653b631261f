#pragma once

#include "util/BuyKind.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Random;
}

/// A product of the store.
struct _INAPP_INFO {
    std::int64_t amount = 0; ///< Coins or gems; 0 for the piggy bank, which pays what it holds.
    int dollars = 0;         ///< The price rounded up, for revenue reports.
    int cents = 0;
    std::string productId;
    int tier = 0; ///< 0 to 5.
};

/// Why coins were bought on a machine's side.
enum class _INAPP_TYPE {
    Respin = 0,
    RespinAfter = 1,
    BigWin = 2,
    FiftyTimes = 3,
    TourEnhance = 4,
    TourFail = 5,
    RemoveAds = 6,
    Bonus = 7,
};

/// The purchase in progress. A buy button fills it, and whoever gets the result reads it.
struct PurchaseFields {
    BuyKind buyKind = BuyKind::None; ///< Picks the notification that carries the result.
    std::string buyProductId;
    int buyPriceCents = 0;
    int buyPackageIndex = 0; ///< The tier, 0 to 5.
    /// The page the store opens on (0 coins, 1 gems), and then what is being bought, in each seller's code.
    int buyGoodsType = 0;
    std::int64_t grantCoinNum = 0; ///< With the bonus.
    std::int64_t grantDiamondNum = 0;

    std::int64_t receiptBaseNum = 0;
    std::int64_t receiptBonusNum = 0;
    std::int64_t receiptTotalNum = 0;
    int saleVipPoints = 0; ///< What the receipt of a sale shows.

    // The store's proof, handed over before the result.
    std::string iapTransactionId;
    std::string iapReceipt;
    std::string iapSignature;

    int buyFailReason = -1;
    bool lastBuyOk = false;  ///< The store is waiting for the balance to finish counting up.
    int storeSaleIndex = -1; ///< The coin package that today's sale offer shows.
};

/// The store's products, what the player has spent, and the grant of a coin purchase.
/// A base of `DataCenter`.
class Purchases {
public:
    static constexpr int kTierCount = 6;
    static constexpr std::string_view kBoughtSomethingKey = ::kBoughtSomethingKey;
    static constexpr std::string_view kSaleBuyTypeKey = "saleBuyType";
    static constexpr std::string_view kFirstBuySaleBonusKey = "first_buy_sale_bonus";
    static constexpr std::string_view kNowSaleProductKey = "now_sale_buy_product_idx";
    static constexpr std::string_view kLastSaleProductKey = "last_sale_buy_product_idx";
    static constexpr std::string_view kSaleRandomTimeKey = "sale_random_time";
    static constexpr const char* kMsgShowReceipt = "buy_success_show_tip";

    /// A piggy product takes the tier of the purchase in progress. Of an unknown id only the id is set.
    _INAPP_INFO getInappInfo(std::string_view productId) const;
    /// The product at another tier's price.
    static _INAPP_INFO getInappInfoToIapNum(_INAPP_INFO info, int tier);
    /// The id of the coin package of a tier.
    static std::string getBuyType(int tier);
    static int getTierVipPoints(int tier);

    // Each draws a coin package for an offer and gives its id.
    std::string getRandomBuyType() const;
    /// The same from another source of chance than the game's, for an offer that the clock brings on.
    std::string getRandomBuyType(engine::Random& from) const;
    /// The larger the balance, the larger the smallest package offered.
    std::string getRandomBuyType(std::int64_t balance) const;
    /// The same by what the player has spent.
    std::string getRandomRespinBuyType() const;

    /// Lifetime cents. The setter adds.
    static int getInappPurchaseTotal();
    static void setInappPurchaseTotal(int cents);
    /// The setter counts one more.
    static int getInappPurchaseCount();
    static void setInappPurchaseCount();

    /// What the purchase in progress will grant: coins or gems, never both.
    std::int64_t getBuyCoinNum() const { return m_pendingCoins; }
    void setBuyCoinNum(std::int64_t coins);
    std::int64_t getBuyDiamondNum() const { return m_pendingGems; }
    void setBuyDiamondNum(std::int64_t gems);
    bool getBuySuccessFlag() const { return m_succeeded; }
    void setBuySuccessFlag(bool succeeded) { m_succeeded = succeeded; }
    void resetCoinDiamondData();
    /// Its price in whole dollars.
    int getAdjustInappNum() const { return m_dollars; }
    void setAdjustInappNum(int dollars) { m_dollars = dollars; }

    /// Grants and saves the pending coins and the tier's VIP points, counts the purchase and reports it.
    void purchaseCoinSuccess(_INAPP_TYPE reason);

    /// Whether the first-purchase bonus is used, and a package is recorded for the sale offer.
    static bool hasSalePackage();
    /// Keeps the sale offer's package for the day, or draws the next day's.
    void updateSaleBetIdx();
    void randomSaleBetIdx(int lowest);

    PurchaseFields purchase;

private:
    std::string offerPackage(int tier) const;
    void reportPurchase(_INAPP_TYPE reason) const;
    void advanceSales() const;

    std::int64_t m_pendingCoins = 0;
    std::int64_t m_pendingGems = 0;
    int m_dollars = 0;
    bool m_succeeded = false;
};
