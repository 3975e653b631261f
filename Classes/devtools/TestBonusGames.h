#pragma once

#include "bonus/rules/CardDealRound.h"
#include "bonus/rules/CoverRound.h"
#include "bonus/rules/PickRound.h"
#include "bonus/rules/RaceRound.h"
#include "devtools/SimulatorRow.h"

#include <cstdint>
#include <vector>

/// The classic bonus games as plain draws, with no screen (machine/BonusSimulation.h): each stands for its
/// game with that game's rules and value tables, and returns the coins won.
namespace TestBonusGames {

// ---- The families, for the tests. Each plays a game's board or rows from bonus/rules/.

using BonusSimulation::jackpotCalculate;
using BonusSimulation::pickUntilBombs;

/// A cover a row, until a fail; the top cover of a game that collects a row pays the row's other values. A
/// fail pays one total bet more where the game counts every fail, and otherwise only on the first row, unless
/// the machine withholds that consolation.
std::int64_t coverPick(const CoverRules& rows, const Stake& stake, bool withholdsConsolation = false);

/// Up to four races; a place below 4 - k runs race k + 1. Each place pays as the race games pay it.
std::int64_t race(const RaceRules& prizes, const Stake& stake);

/// Six deals of six cards: a fail card ends, a next-deal card deals again, value cards pay and go on. A sum
/// of 0 at the fail card pays the lines.
struct CardDeal {
    const CardDealRules& rules;
    bool multiplies = false; ///< By 2, 3 or 5 at the end.
};
std::int64_t cardDeal(const CardDeal& game, const Stake& stake);

/// The card-pair deck of a level, 0 to 2; empty above.
std::vector<int> randomZerodType(int level);
std::vector<int> randomPharaohZerodType(int level);
/// The card-pair games as they are played: the first pair of a type other than 0 pays it, times the total bet
/// in Europe's and the bet per line in the pharaoh's.
std::int64_t europeBonusGame(const Stake& stake);
std::int64_t pharahBonusGame(const Stake& stake);

/// The nodes of a level of a jackpot ladder; empty above level 5.
std::vector<int> getJackpotClassicalType(int level);
std::vector<int> getJackpotPharaohType(int level);
std::vector<int> getJackpotVuzodType(int level);
std::vector<int> getJackpotEagleType(int level);
std::vector<int> getZororuZirovoLampType(int level);
/// Climbs a ladder of six levels: 0 ends, 1 climbs, a jackpot code wins that tier and ends.
std::int64_t jackpotLadder(std::vector<int> (*level)(int), const Stake& stake);

std::int64_t spartaBonusGame(const Stake& stake);
std::int64_t chinaBonusGame(const Stake& stake);
std::int64_t zororuZirovoV2BonusGame(const Stake& stake);

/// One game a machine, under the name by which the dispatch knows it: a family above with its board or rows.
std::int64_t warBonusGame(const Stake& stake);
std::int64_t vantorBonusGame(const Stake& stake);
std::int64_t pandaBonusGame(const Stake& stake);
std::int64_t arabBonusGame(const Stake& stake);
std::int64_t holyringBonusGame(const Stake& stake);
std::int64_t cowboyBonusGame(const Stake& stake);
std::int64_t shipBonusGame(const Stake& stake);
std::int64_t crockgoldBonusGame(const Stake& stake);
std::int64_t halloweenBonusGame(const Stake& stake);
std::int64_t catBonusGame(const Stake& stake);
std::int64_t christmasBonusGame(const Stake& stake);
std::int64_t cnDragonBonusGame(const Stake& stake);
std::int64_t pigBonusGame(const Stake& stake);
std::int64_t xmasBonusGame(const Stake& stake);
std::int64_t ozBonusGame(const Stake& stake);
std::int64_t newyearBonusGame(const Stake& stake);
std::int64_t gorillaBonusGame(const Stake& stake);
std::int64_t candyBonusGame(const Stake& stake);
std::int64_t egyptBonusGame(const Stake& stake);
std::int64_t japanBonusGame(const Stake& stake);
std::int64_t fishBonusGame(const Stake& stake);
std::int64_t classicalBonusGame(const Stake& stake);
std::int64_t wolfBonusGame(const Stake& stake);
std::int64_t indiaBonusGame(const Stake& stake);
std::int64_t terracottaBonusGame(const Stake& stake);
std::int64_t iceBonusGame(const Stake& stake);
std::int64_t kangarooBonusGame(const Stake& stake);
std::int64_t mayaBonusGame(const Stake& stake);
std::int64_t furorBonusGame(const Stake& stake);
std::int64_t zeusBonusGame(const Stake& stake);
std::int64_t monkeyBonusGame(const Stake& stake);
std::int64_t thorBonusGame(const Stake& stake);
std::int64_t vuzodBonusGame(const Stake& stake);
std::int64_t lionBonusGame(const Stake& stake);
std::int64_t jackpotClassicalBonus(const Stake& stake);
std::int64_t jackpotPharaohBonus(const Stake& stake);
std::int64_t jackpotVuzodBonus(const Stake& stake);
std::int64_t jackpotEagleBonus(const Stake& stake);

} // namespace TestBonusGames
