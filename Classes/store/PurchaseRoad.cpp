#include "store/PurchaseRoad.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "net/ClientLog.h"
#include "net/HttpSender.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "store/ReceiptCards.h"
#include "store/SaleDataManager.h"
#include "store/SalesManager.h"
#include "store/StoreMessages.h"
#include "util/JniGameForAndroidNS.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kShieldZOrder = 1;
constexpr int kBigSpenderCents = 9'999;

DataCenter& game() {
    return *DataCenter::SharedDataCenter();
}

void fillPurchaseFields(const PurchaseOffer& offer) {
    const std::int64_t total = offer.coins > 0 ? offer.coins : offer.gems;
    PurchaseFields& purchase = game().purchase;
    purchase.buyKind = offer.kind;
    purchase.buyProductId = offer.productId;
    purchase.buyPriceCents = offer.cents;
    purchase.buyPackageIndex = offer.tier;
    purchase.grantCoinNum = offer.coins;
    purchase.grantDiamondNum = offer.gems;
    purchase.receiptBaseNum = offer.baseAmount;
    purchase.receiptBonusNum = total - offer.baseAmount;
    purchase.receiptTotalNum = total;
    purchase.saleVipPoints = offer.vipPoints;
    if (offer.goodsType) {
        purchase.buyGoodsType = static_cast<int>(*offer.goodsType);
    }
    game().setAdjustInappNum(offer.dollars());
    if (offer.coins > 0) {
        game().setBuyCoinNum(offer.coinPurchaseReason ? offer.coins : offer.baseAmount);
    } else {
        game().setBuyDiamondNum(offer.baseAmount);
    }
}

/// Carries the balances as they are now.
void postPurchaseRecord(const PurchaseOffer& offer) {
    ClientInfo client(JniGameForAndroidNS::getDeviceUuid());
    client.revenue = offer.revenueDollars();
    client.currency = "USD";
    client.android_id = JniGameForAndroidNS::getDeviceId();
    client.gps_adid = JniGameForAndroidNS::getGoogleAdid();

    IapVerify record(client.udid);
    record.buyType = offer.buyType;
    record.productId = offer.productId;
    record.receipt = game().purchase.iapReceipt;
    record.signature = game().purchase.iapSignature;
    record.transactionId = game().purchase.iapTransactionId;
    record.price = offer.cents;
    record.coin = game().getTotalCoinNum();
    record.diamond = game().getTotalDiamondNum();
    record.level = game().getCurrLevelIdx();
    if (offer.recordsGoods) {
        record.coinValue = std::to_string(offer.coins);
        record.diamondValue = std::to_string(offer.gems);
    }
    HttpSender::getInstance()->post(HttpSender::getIapVerifyUrl(), record.toJson(client));
}

void grant(const PurchaseOffer& offer) {
    if (offer.keepsBooks) {
        postPurchaseRecord(offer);
    }
    engine::Settings::shared().setBool(Purchases::kBoughtSomethingKey, true);
    engine::Settings::shared().flush();
    if (offer.announces) {
        engine::post(StoreMessage::kBought);
        JniGameForAndroidNS::sendFirebaseIapType("iap_buytype", offer.buyType, offer.productId);
    }

    {
        // Coins, gems, the books and the VIP points in one transaction: a kill between them would keep some
        // and lose the rest. That the player has bought goes with them, which the database keeps for a
        // settings file that cannot be read: without it, one who paid would be offered videos again.
        const RewardMarks::Paying paying({{std::string(Purchases::kBoughtSomethingKey), true}});
        game().addTotalCoinNum(offer.coins);
        game().addTotalDiamondNum(offer.gems);
        game().saveTotalCoinNumToXml();
        game().saveTotalDiamondNumToXml();
        if (offer.keepsBooks) {
            Purchases::setInappPurchaseTotal(offer.cents);
            Purchases::setInappPurchaseCount();
        }
        if (offer.vipPoints > 0) {
            game().addTotalVipPointsNum(offer.vipPoints);
        }
    }
    if (offer.coins > 0) {
        engine::post(PurchaseRoad::kMsgCoinsGranted, offer.coins);
    }
    if (offer.keepsBooks) {
        SalesManager::getInstance()->changeEVNun(offer.cents);
    }
}

/// One line of the kept ids: a line break inside an id would make two.
std::string keptForm(std::string id) {
    std::ranges::replace(id, '\n', ' ');
    return id;
}

std::vector<std::string> paidTransactions() {
    std::vector<std::string> ids;
    const std::string kept = engine::Settings::shared().getString(PurchaseRoad::kPaidTransactionsKey);
    for (std::size_t start = 0; start < kept.size();) {
        const std::size_t end = std::min(kept.find('\n', start), kept.size());
        if (end > start) {
            ids.push_back(kept.substr(start, end - start));
        }
        start = end + 1;
    }
    return ids;
}

/// Keeps the id among the granted ones before anything is granted, so that the flush that goes with the
/// grant stores it too. A purchase without an id cannot be told from another and is not kept.
void keepPaidTransaction(const std::string& id) {
    if (id.empty()) {
        return;
    }
    std::vector<std::string> ids = paidTransactions();
    ids.push_back(keptForm(id));
    const std::size_t dropped = ids.size() > PurchaseRoad::kPaidTransactionsKept
                                    ? ids.size() - PurchaseRoad::kPaidTransactionsKept
                                    : 0;
    std::string kept;
    for (std::size_t i = dropped; i < ids.size(); ++i) {
        kept += ids[i] + '\n';
    }
    engine::Settings::shared().setString(PurchaseRoad::kPaidTransactionsKey, kept);
}

bool wasPaidBefore(const std::string& id) {
    const std::vector<std::string> ids = paidTransactions();
    return !id.empty() && std::ranges::find(ids, keptForm(id)) != ids.end();
}

PurchaseOffer::Pairs withResult(PurchaseOffer::Pairs pairs, bool paid) {
    pairs["result"] = paid ? "success" : "fail";
    if (!paid) {
        pairs["resion"] = std::to_string(game().purchase.buyFailReason);
    }
    return pairs;
}

} // namespace

void PurchaseOffer::reportAs(const std::string& purchaseType, Pairs more) {
    more.insert({{"price", std::to_string(cents)}, {"product", productId}, {"purchaseType", purchaseType}});
    event = [pairs = std::move(more)] { return pairs; };
}

PurchaseRoad& PurchaseRoad::get() {
    return engine::Registry::get<PurchaseRoad>();
}

PurchaseRoad::PurchaseRoad() = default;
PurchaseRoad::~PurchaseRoad() = default;

void PurchaseRoad::buy(PurchaseOffer offer, engine::Node* seller, OnResult onResult) {
    SwallowTouchLayer::lift(m_seller);
    SwallowTouchLayer::raise(seller, kShieldZOrder);
    fillPurchaseFields(offer);
    m_offer = std::move(offer);
    m_transactionId.clear();
    m_seller = seller;
    m_onResult = std::move(onResult);
    JniGameForAndroidNS::onBuyClick(game().purchase.buyProductId);
}

void PurchaseRoad::noteReceipt(const std::string& transactionId) {
    if (m_offer) {
        m_transactionId = transactionId;
    }
}

bool PurchaseRoad::settle(bool paid) {
    if (!m_offer) {
        return false;
    }
    const PurchaseOffer offer = *std::exchange(m_offer, std::nullopt);
    const engine::RefPtr<engine::Node> seller = std::exchange(m_seller, nullptr).get();
    const OnResult onResult = std::exchange(m_onResult, nullptr);
    const std::string transactionId = std::exchange(m_transactionId, {});

    if (paid && wasPaidBefore(transactionId)) {
        engine::log::error("The purchase of {} is refused: its transaction {} was granted before",
                           offer.productId, transactionId.substr(0, 80));
        paid = false;
    }
    if (paid) {
        keepPaidTransaction(transactionId);
        // Something else may have used the shared fields while the host's store was open.
        fillPurchaseFields(offer);
        {
            // The granted ids go with the payment too, which the database keeps for a settings file that
            // cannot be read: a receipt handed over again after such a file would be granted again.
            // So do the marks of what the seller grants besides, such as the first purchase's bonus used up.
            const RewardMarks::Paying paying({{std::string(kPaidTransactionsKey),
                                               engine::Settings::shared().getString(kPaidTransactionsKey)}});
            if (offer.coinPurchaseReason) {
                game().purchaseCoinSuccess(*offer.coinPurchaseReason);
                // Its receipt is the one the purchase announces, which the screen opens as `BuyTip` unless
                // the coin store sold it: the lotto cards that receipt lists come with the package, as they
                // do from the sellers that open the receipt themselves (`ReceiptCards::grantedWith`).
                if (const ReceiptCards cards = ReceiptCards::of(offer.kind, offer.productId);
                    offer.kind != BuyKind::CoinStore && cards.count > 0) {
                    cards.addToHand();
                }
            } else {
                grant(offer);
            }
            if (offer.onGranted) {
                offer.onGranted();
            }
        }
        engine::Settings::shared().flush();
    } else {
        SwallowTouchLayer::lift(seller);
    }
    if (offer.event) {
        game().getUserBehaviorAnalyze()->sendPurchaseInfo(withResult(offer.event(), paid));
    }
    if (onResult && seller && seller->isRunning()) {
        onResult(paid);
    }
    return paid;
}

void PurchaseRoad::keepPackageBooks(int tier, bool boughtCoins) {
    engine::Settings& settings = engine::Settings::shared();
    if (settings.getBool(Purchases::kFirstBuySaleBonusKey) &&
        tier > settings.getInt(Purchases::kNowSaleProductKey, -1)) {
        settings.setInt(Purchases::kNowSaleProductKey, tier);
    }
    if (boughtCoins && game().getSaleDataManager()->offersFirstPurchaseBonus()) {
        useUpFirstPurchaseBonus();
        settings.setInt(Purchases::kNowSaleProductKey, 0);
        settings.setInt64(Purchases::kSaleRandomTimeKey, GameCalendar::getCurrSystemTime());
    }
    markBigSpender();
    settings.flush();
}

void PurchaseRoad::useUpFirstPurchaseBonus() {
    RewardMarks::shared().store({std::string(Purchases::kFirstBuySaleBonusKey), true});
}

void PurchaseRoad::markBigSpender() {
    if (Purchases::getInappPurchaseTotal() >= kBigSpenderCents) {
        engine::Settings::shared().setBool(kBigSpenderKey, true);
    }
}

PurchaseOffer::Pairs PurchaseRoad::outcomePairs(bool paid) {
    const PurchaseFields& purchase = game().purchase;
    return withResult({{"price", std::to_string(purchase.buyPriceCents)}, {"product", purchase.buyProductId}},
                      paid);
}

void PurchaseRoad::trackPayment(const char* label) {
    JniGameForAndroidNS::sendGoogleTrackerMsg("Pay_Locus", std::to_string(game().getCurrLevelIdx()), label,
                                              1);
}
