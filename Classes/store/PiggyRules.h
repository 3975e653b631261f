// What breaking the piggy bank open costs and pays; state/PiggySizes.h has its sizes. TimedOffers fills it.
#pragma once

#include "store/PurchaseOffer.h"

namespace PiggyRules {

std::int64_t savedCoins();
bool isFull();
/// What the bank holds after a break, and at the least.
std::int64_t restartCoins();
/// What the store would ask for the saved coins; nothing until that is more than the bank's own price.
std::optional<std::int64_t> dollarValue();

/// Sells the saved coins with the VIP bonus. Its grant also counts the break and restarts the bank.
PurchaseOffer offer();

bool isPiggyProduct(std::string_view productId);

} // namespace PiggyRules
