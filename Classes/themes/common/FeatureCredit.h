#pragma once

#include "tables/JackpotType.h"

#include <cstdint>
#include <optional>
#include <string>

/// How a theme's feature pays. The coins go to the balance, which is saved, or during free spins into the
/// round's win, which pays them at its end; either way they join the last win.
namespace FeatureCredit {

void pay(std::int64_t win);

/// For a game in a scene of its own: also reports the win, and leaves it for the screen, which books it for
/// quests and tournaments on the return.
void payBonusGame(std::int64_t win);

/// Takes a tier of the machine's pools, which starts again, and pays it as `payBonusGame` does, in one write:
/// a kill can neither lose the jackpot nor leave it in the pool. Gives the jackpot.
std::int64_t payJackpot(JACKPOT_TYPE tier);

/// For a jackpot that the machine's screen shows itself: takes a tier of a named pool (a machine with more
/// than one names its level key and a suffix), which starts again, pays it times `multiplier` as `pay` does,
/// in one write, and reports it as `kind`. Gives the win.
std::int64_t payPoolJackpot(const std::string& pool, JACKPOT_TYPE tier, std::int64_t multiplier = 1,
                            const char* kind = "jackpot");

/// For a jackpot that the screen shows before `payPoolJackpot` pays it: takes the tier as it stands now,
/// which starts again, and owes it times `multiplier` to the next launch should the game end first
/// (`ResultSteps::oweFeatureWin`), in one write. The tier stays taken until `payPoolJackpot` pays that value
/// (and clears what is owed); owing it again, with a multiplier known later, owes the same value. Gives the
/// amount owed.
std::int64_t owePoolJackpot(const std::string& pool, JACKPOT_TYPE tier, std::int64_t multiplier = 1);

/// The value of a tier that `owePoolJackpot` took and that is not paid yet, for the ladder to show it.
std::optional<std::int64_t> takenPoolJackpot(const std::string& pool, JACKPOT_TYPE tier);

} // namespace FeatureCredit
