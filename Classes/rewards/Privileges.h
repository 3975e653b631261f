#pragma once

#include <cstdint>

/// What a wheel, an event or a gift can pay.
enum class PrizeKind { Coins, Gems, RespinTime, DoubleExperience, MultiplierWheels, VipPoints };

/// The one grant of a prize, and the three privileges: respin time, double experience, and spins of the win
/// multiplier wheel. Every change is stored at once; nothing here touches a screen.
namespace Privileges {

/// Settings key: the spins of the win multiplier wheel that the player owns.
inline constexpr const char* kMultiplierWheelsKey = "haveMultipWheelNum";

/// Posted with the amount whenever coins are granted, so that a ledger can tell a gift from a win.
inline constexpr const char* kMsgCoinsGranted = "privileges_coins_granted";

/// Times are in seconds, and extend what is running.
void grant(PrizeKind kind, std::int64_t amount);

/// The wheels held; a stored count below none, which only a damaged save holds, is none.
int multiplierWheels();
/// The wheels held with so many more, at most the most that the stored count holds: a restored save may hold
/// that many.
int multiplierWheelsWith(std::int64_t more);
/// Takes one away, if there is one.
void useMultiplierWheel();

/// Switches off respin time and double experience when they have run out.
void expire();

} // namespace Privileges
