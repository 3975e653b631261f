#pragma once

#include "store/PurchaseOffer.h"

#include <string_view>

/// The lotto cards that a package adds beside its VIP points, as its receipt lists them: silver cards with
/// the four smaller packages, golden ones with the two largest. The smallest package, a sale and the piggy
/// bank add none. They are granted with the package, so the receipt only shows what is already in hand.
struct ReceiptCards {
    int count = 0;
    /// The settings key of the lotto cards of their kind.
    const char* key = nullptr;
    const char* picture = nullptr;

    static ReceiptCards of(BuyKind kind, std::string_view productId);
    /// The offer that also adds its cards when it is granted, after whatever else it grants: for a seller
    /// that opens the receipt itself. A coin purchase's cards come with the receipt that it announces.
    static PurchaseOffer grantedWith(PurchaseOffer offer);
    /// Adds them to the cards held; the caller flushes.
    void addToHand() const;
};
