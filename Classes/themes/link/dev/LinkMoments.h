#pragma once

#include "lines/SymbolLinkType.h"
#include "tables/CsvLevelsInfo.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RiggedSpin.h"

#include <string>

class LinkScreen;
class ScreenTable;

/// What the link machines' developer screens share: a round of coins started and played to its respins,
/// count-up, jackpot and result, the free spins and their big symbol, and spins onto a grid. Each machine
/// lists its own screens in its dev/ folder, from these and from moments of its own.
namespace linkfamily::moments {

/// The longest that a round takes to reach any of its moments.
constexpr float kLongestRound = 90;

/// Every level of the table draws the row's `index`, as the themed machines' moments write it.
using ::moments::setRow;
/// The link screen in play, or null.
LinkScreen* linkScreen();

/// From now on every spin lands `coins` coins, and a round ends with `total` of them, or with as many as it
/// started with.
void landCoins(int coins, int total = 0);
/// Spins with `coins` coins, in a round that ends with `total`; from then on spins land none. Each coin's
/// value code is `value` + 1.
void startRound(Driver& game, int coins, int total, int value = 2);
/// Eight free spins, as the spin that awards them would have left the game.
void enterFreeSpins();
/// Spins onto `grid`, with no coins, until the queue plays `effect`.
void spinUntil(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect);

/// A round of six coins, as it starts.
void roundStarts(Driver& game);
/// A round's respins under the covers.
void respins(Driver& game);
/// A round's count-up as it walks the coins.
void countUp(Driver& game);
/// A round whose coins fill the reels.
void fullReels(Driver& game);
/// A round that starts with 13 coins and fills the window on its respins, planned to end in the Grand.
void startGrandRound(Driver& game);
/// That round as its Grand's popup opens.
void grand(Driver& game);
/// A round's result in its own popup.
void result(Driver& game);
/// A round's result in a win popup, on the machines that show it so.
void winResult(Driver& game);
/// A round of jackpot coins of every tier, as it starts.
void jackpotCoins(Driver& game);
/// A round of Major coins, as the first is collected.
void jackpotCoin(Driver& game);
/// The first coin of a round of Minis, as its bolt and its pool's fly.
void poolBolt(Driver& game);
/// Free spins whose big symbol over the middle reels is a coin, which starts a round at once.
void bigCoin(Driver& game);
/// Free spins whose big symbol is a scatter: three more, with their banner.
void moreFreeSpins(Driver& game);
/// Free spins whose big symbol is a pay symbol.
void bigSymbol(Driver& game);
/// The banner that free spins open under.
void freeSpinBanner(Driver& game);
/// Free spins on the drawn grid, with their look.
void freeSpins(Driver& game);
/// Free spins under way, with the bar that counts them.
void freeSpinBar(Driver& game);
/// Three scatters: their copies play over the reels as they award free spins.
void scatters(Driver& game);
/// A run of three wilds down a reel, shown as one tall wild.
void tallWild(Driver& game);

/// Adds the moments that the machines of a round of coins and free spins show alike, in this order: the
/// scatters, the tall wild, the round's start and banner, its respins and its count-up, shown `countUpAfter`
/// seconds after the first coin lifts.
void addRoundMoments(ScreenTable& screens, const std::string& machine, float countUpAfter = 0.4f);
/// Adds the moments that the machines of the multiplier wilds' round show alike, in this order: the round's
/// start, its jackpot coins, its banner, its respins, its count-up and its result in a win popup, then the
/// free spins and their banner.
void addMultiplierWildMoments(ScreenTable& screens, const std::string& machine);

} // namespace linkfamily::moments
