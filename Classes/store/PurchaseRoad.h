#pragma once

#include "engine/core/RefPtr.h"
#include "store/PurchaseOffer.h"

namespace engine {
class Node;
}

/// The one way to sell something. It grants a paid offer exactly once, saves and reports it, whether or not
/// the popup that sold it is still there. Popups and screens only show the result; none of them grants.
class PurchaseRoad {
public:
    using OnResult = std::function<void(bool paid)>;

    /// Settings key: the player has spent 99.99 or more in all.
    static constexpr std::string_view kBigSpenderKey = "msg_buy_99_dollar_product";
    /// Posted with the amount once a purchase's coins are added, so that a ledger can tell them from a win.
    static constexpr const char* kMsgCoinsGranted = "purchase_coins_granted";
    /// Settings key: the store's transaction ids of the latest purchases granted, one a line, newest last.
    static constexpr std::string_view kPaidTransactionsKey = "paid_transaction_ids";
    /// How many of them are kept.
    static constexpr std::size_t kPaidTransactionsKept = 100;

    static PurchaseRoad& get();

    PurchaseRoad();
    ~PurchaseRoad();

    /// Fills DataCenter's purchase fields and starts the host's store. A `seller` is shielded from touches: a
    /// failure lifts the shield, and after a success the seller does, as with `BuyTip::showFor`. `onResult`
    /// runs after the grant, if the seller is still on stage.
    void buy(PurchaseOffer offer, engine::Node* seller = nullptr, OnResult onResult = {});
    /// The host's proof of the purchase under way; one that comes with none under way is not kept.
    void noteReceipt(const std::string& transactionId);
    /// The host's answer. One that comes with no purchase under way changes nothing and is no payment. A yes
    /// whose transaction was granted before is refused as a failure, so that a receipt handed over again pays
    /// nothing. Returns the outcome that the game takes.
    bool settle(bool paid);
    bool isUnderWay() const { return m_offer.has_value(); }

    /// What the coin store and the coin packages around the machines also keep: the largest package that was
    /// bought, the end of the first-purchase bonus, and the mark of a big spender.
    static void keepPackageBooks(int tier, bool boughtCoins);
    /// Ends the first purchase's bonus, with the payment of the purchase that took it: a settings file that
    /// cannot be read afterwards does not offer it again.
    static void useUpFirstPurchaseBonus();
    /// Sets the mark of a big spender once the lifetime spending reaches 99.99. The caller flushes.
    static void markBigSpender();
    /// The price, product and result of the purchase that ended last, for a seller that reports it itself.
    static PurchaseOffer::Pairs outcomePairs(bool paid);
    /// The tracker event that comes with the receipt.
    static void trackPayment(const char* label = "Normal_Purchase");

private:
    std::optional<PurchaseOffer> m_offer;
    std::string m_transactionId;
    engine::WeakPtr<engine::Node> m_seller;
    OnResult m_onResult;
};
