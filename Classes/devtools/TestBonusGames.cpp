/*
 * Plays bonus games as random draws over the rule tables in the bonus and ladder headers, and
 * returns the coins won. The short functions towards the end each hand a machine's board to a
 * routine shared by its family, so a family's rules live in one place and its prizes in the
 * tables. The routines mostly add up prizes in lines or total bets and multiply by the stake once
 * at the end. No state is kept here between calls, so each call is a whole game.
 */
#include "devtools/TestBonusGames.h"

#include "bonus/BonusRow.h"
#include "bonus/rules/CardDealBoards.h"
#include "bonus/rules/CardPairBoards.h"
#include "bonus/rules/CoinBoards.h"
#include "bonus/rules/CoverBoards.h"
#include "bonus/rules/DoorRound.h"
#include "bonus/rules/PickBoards.h"
#include "bonus/rules/RaceBoards.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "jackpots/JackPotCenter.h"
#include "jackpots/ladder/LadderRules.h"
#include "machine/MachineServices.h"
#include "state/GameCalendar.h"
#include "state/WeightedPickers.h"
#include "tables/CsvUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>

using namespace machine;

namespace TestBonusGames {

namespace {

using BonusSimulation::draw;
using BonusSimulation::drawNew;
using BonusSimulation::kJackpotGrand;
using BonusSimulation::kJackpotMini;
using BonusSimulation::orLines;

// Bounds both the lamps and the jackpot ladders, which share one row layout.
constexpr int kLadderLevels = ladder::kRows;

} // namespace

// ---- The games that are no family's.

/// The lamps climb as a ladder does, but pay only what they light.
std::int64_t zororuZirovoV2BonusGame(const Stake& stake) {
    std::int64_t sum = 0;
    for (int level = 0; level < kLadderLevels;) {
        const std::vector<int> nodes = getZororuZirovoLampType(level);
        // Starts empty on each level, so a node comes up at most once per level.
        std::vector<int> drawn;
        bool climbs = false;
        for (int node = drawNew(static_cast<int>(nodes.size()), drawn); node >= 0 && !climbs;
             node = drawNew(static_cast<int>(nodes.size()), drawn)) {
            const int value = nodes[static_cast<std::size_t>(node)];
            // A 0 ends the whole game at once, and pays what was lit on this level and those below
            // it.
            if (value == 0) {
                return stake.lineBet * orLines(sum, stake.lines);
            }
            // A 1 is the way up and adds nothing; any other value is a prize. Drawing 5 and 1 on
            // the first level, then 3 and 0 on the second, pays 8 line bets.
            climbs = value == 1;
            sum += climbs ? 0 : value;
        }
        // All nodes were drawn without a 1 among them, so there is no way up and the game ends
        // with its sum.
        if (!climbs) {
            break;
        }
        ++level;
    }
    return stake.lineBet * orLines(sum, stake.lines);
}

// ---- The families.

std::int64_t coverPick(const CoverRules& rows, const Stake& stake, bool withholdsConsolation) {
    // Counted in total bets, not in line bets.
    std::int64_t sum = 0;
    for (const auto& row : rows.values) {
        // One cover is drawn per row. Whether it is the top one is judged by value, against the
        // row's last entry: where the top collects, a row of 2, 3 and 10 pays 2 + 3 = 5 for the
        // 10, but 3 for the 3.
        const int value = row[static_cast<std::size_t>(draw(static_cast<int>(row.size())))];
        if (value == CoverRules::kFail) {
            // The consolation of one total bet, as the game pays it: for any fail where every fail counts,
            // unless the machine withholds it.
            sum += (rows.countsEveryFail || sum == 0) && !withholdsConsolation ? 1 : 0;
            // A fail ends the game, and the rows above are not played. After prizes of 2 and 3 the
            // sum stays 5, or becomes 6 where every fail counts and nothing is withheld.
            break;
        }
        // A top cover that collects its row pays what the row's other covers hide, as the screen pays it.
        sum += rows.topCollectsRow && value == row.back() ? std::accumulate(row.begin(), row.end(), 0) - value
                                                          : value;
    }
    return stake.lineBet * sum * stake.lines;
}

std::int64_t race(const RaceRules& prizes, const Stake& stake) {
    // The backed racer's place in each race is one draw from the field, and the game's own round adds up its
    // prizes: each place's prize in lines is truncated on its own, and the bet multiplies the whole sum.
    RaceRound round(prizes, stake.lines);
    // Starts as NextRace so that the first race is run.
    RaceRound::Verdict verdict = RaceRound::Verdict::NextRace;
    // The loop has no bound of its own: the round has to give another verdict by the last row of
    // prizes, because the race number indexes that table.
    for (int race = 0; verdict == RaceRound::Verdict::NextRace; ++race) {
        const auto field = std::ssize(prizes.prizes[static_cast<std::size_t>(race)]);
        // The draw counts from 0 and places from 1, so a draw of 0 is first place.
        round.finish(draw(static_cast<int>(field)) + 1);
        verdict = round.judge();
    }
    // The round was given the lines, so they are already in the total and only the line bet is
    // left to apply.
    return stake.lineBet * round.totalPrize();
}

std::int64_t cardDeal(const CardDeal& game, const Stake& stake) {
    // Types above kNextDeal pay and let the turning go on, kNextDeal opens the next deal, and a
    // lower type ends the game.
    constexpr int kFirstPayingType = CardDealRules::kNextDeal + 1;
    std::int64_t sum = 0;
    for (const auto& deal : game.rules.deals) {
        std::vector<int> turned;
        // Any paying type would do here: it only lets the loop turn its first card.
        int type = kFirstPayingType;
        while (type >= kFirstPayingType) {
            const int card = drawNew(CardDealRules::kCards, turned);
            // With every card turned, the type is still that of a paying card, so the test after
            // the loop ends the game rather than moving on to the next deal.
            if (card < 0) {
                break;
            }
            type = deal[static_cast<std::size_t>(card)];
            // Added for each card turned, including the one that stops the turning, so the table's
            // entries for those types count too.
            sum += game.rules.values[static_cast<std::size_t>(type)];
        }
        if (type != CardDealRules::kNextDeal) {
            break;
        }
    }
    // A fail card on an empty sum counts the lines, before the multiplier, in every card-deal game.
    sum = orLines(sum, stake.lines);
    constexpr auto kMultipliers = CardDealRules::kMultipliers;
    // The multiplier is drawn only in a game that multiplies; the others use up no random number
    // for it. It applies to the fallback for an empty sum as well: at 20 lines and a multiplier of
    // 3, that pays 60 line bets.
    const int multiplier =
        game.multiplies ? kMultipliers[static_cast<std::size_t>(draw(static_cast<int>(kMultipliers.size())))]
                        : 1;
    return stake.lineBet * sum * multiplier;
}

// ---- Card pairs.

std::vector<int> randomZerodType(int level) {
    const auto& levels = CardPairBoards::kEurope.levels;
    // A level outside the table gives an empty deck.
    if (level < 0 || level >= std::ssize(levels)) {
        return {};
    }
    const std::vector<int>& row = levels[static_cast<std::size_t>(level)];
    // The deck is the row laid out twice, so each type in it has a partner: 0, 3, 5 becomes 0, 3,
    // 5, 0, 3, 5. It is not shuffled here.
    std::vector<int> deck(row.size() * 2);
    for (std::size_t position = 0; position < deck.size(); ++position) {
        deck[position] = row[position % row.size()];
    }
    return deck;
}

// A level past the last one reuses the last row, where randomZerodType gives nothing. The row is
// returned as it stands, without doubling.
std::vector<int> randomPharaohZerodType(int level) {
    const auto& levels = CardPairBoards::kPharaoh.levels;
    return level < 0 ? std::vector<int>{}
                     : levels[static_cast<std::size_t>(std::min<int>(level, std::ssize(levels) - 1))];
}

namespace {

/// The level's cards dealt as the game deals them, and turned at random until two of a level show one type: a
/// pair of 0s deals the next level, any other pair ends the game. The type of that pair.
int pairedType(const CardPairRules& rules) {
    // One round serves the whole game, because it carries the level from one deal to the next.
    CardPairRound round(rules);
    for (;;) {
        const std::vector<int> types = round.randomZerodTypeID();
        // Positions refer to the current deal, so the list starts afresh with each one.
        std::vector<int> turned;
        CardPairRound::Turn turn = CardPairRound::Turn::NoPair;
        while (turn == CardPairRound::Turn::NoPair) {
            const int card = drawNew(static_cast<int>(types.size()), turned);
            // The cards ran out before a pair showed. A type of 0 makes both callers pay nothing.
            if (card < 0) {
                return 0;
            }
            turn = round.turn(types[static_cast<std::size_t>(card)]);
        }
        // Any other result that ended the turning leads back to the top of the loop for a new
        // deal.
        if (turn == CardPairRound::Turn::Won) {
            return round.turnedType();
        }
    }
}

} // namespace

// The pair's type counts total bets: type 5 at 20 lines and a line bet of 10 pays 1000.
std::int64_t europeBonusGame(const Stake& stake) {
    return stake.lineBet * stake.lines * pairedType(CardPairBoards::kEurope);
}

// Here the type counts line bets, so the number of lines plays no part: type 5 at a line bet of 10
// pays 50.
std::int64_t pharahBonusGame(const Stake& stake) {
    return stake.lineBet * pairedType(CardPairBoards::kPharaoh);
}

// ---- Ladders and jackpots.

namespace {

/// A level's nodes: the first of its row in the game's own ladder, as many as that level shows.
std::vector<int> ladderRow(const ladder::Variant& variant, int level) {
    // Checked before the row table and the slot counts are indexed, since both have one entry per
    // level.
    if (level < 0 || level >= kLadderLevels) {
        return {};
    }
    const auto& row = variant.values[static_cast<std::size_t>(level)];
    return {row.begin(),
            row.begin() + static_cast<std::ptrdiff_t>(ladder::kSlotsByRow[static_cast<std::size_t>(level)])};
}

} // namespace

// This and the next three share one signature, so that jackpotLadder can take any of them as its
// level function.
std::vector<int> getJackpotClassicalType(int level) {
    return ladderRow(ladder::kClassical, level);
}

std::vector<int> getJackpotPharaohType(int level) {
    return ladderRow(ladder::kPharaoh, level);
}

std::vector<int> getJackpotVuzodType(int level) {
    return ladderRow(ladder::kVuzod, level);
}

std::vector<int> getJackpotEagleType(int level) {
    return ladderRow(ladder::kEagle, level);
}

std::vector<int> getZororuZirovoLampType(int level) {
    return ladderRow(ladder::kGoldenLamps, level);
}

// Turns nodes level by level until a 0, a jackpot, a level with no nodes left or the top. The
// jackpot is kept apart from the sum because it is already in coins, while the sum still has to be
// multiplied by the line bet.
std::int64_t jackpotLadder(std::vector<int> (*level)(int), const Stake& stake) {
    std::int64_t sum = 0;
    std::int64_t jackpot = 0;
    bool ended = false;
    for (int step = 0; step < kLadderLevels && !ended; ++step) {
        const std::vector<int> nodes = level(step);
        std::vector<int> drawn;
        // Leaving the inner loop by a climb starts the next level with a fresh set of nodes, while
        // the sum carries over.
        bool climbs = false;
        while (!climbs && !ended) {
            const int node = drawNew(static_cast<int>(nodes.size()), drawn);
            if (node < 0) {
                ended = true;
                break;
            }
            const int value = nodes[static_cast<std::size_t>(node)];
            if (value == 0) {
                ended = true;
            } else if (value == 1) {
                // Climbing off the last level needs no case of its own: the outer loop runs out of
                // steps and the sum is paid.
                climbs = true;
            } else if (value >= kJackpotMini && value <= kJackpotGrand) {
                // The values from mini to grand are codes, not amounts, so an ordinary prize must
                // lie outside that range. The amount depends on the bet index, and the prizes
                // collected before it are still paid on top.
                jackpot = jackpotCalculate(value, stake.betIndex);
                ended = true;
            } else {
                sum += value;
            }
        }
    }
    return jackpot + stake.lineBet * orLines(sum, stake.lines);
}

// ---- The other games.

std::int64_t spartaBonusGame(const Stake& stake) {
    // The treasure changes as the game changes it, in single precision.
    DoorRound round;
    // One chest is drawn before any door, as the doors work on the treasure it holds.
    round.takeTreasure(DoorRound::kTreasures[static_cast<std::size_t>(draw(DoorRound::kChests))]);
    for (const std::vector<int>& stage : DoorRound::kPercentages) {
        // One percentage is drawn per stage, in the table's order, and every stage is passed: no
        // draw ends this game early.
        round.passDoor(stage[static_cast<std::size_t>(draw(static_cast<int>(stage.size())))]);
    }
    // The bet is applied after the last door, to the treasure as converted to coins. The number of
    // lines is not used.
    return stake.lineBet * round.treasureCoins();
}

std::int64_t chinaBonusGame(const Stake& stake) {
    std::int64_t total = 0;
    bool lastWasStone = false;
    for (int coin = 0; coin < TurnCoinRound::kCoins; ++coin) {
        // The lowest bit of the random number decides: odd is stone, even is gold.
        const bool stone = (engine::Random::get().next() & 1) != 0;
        total += stone ? TurnCoinRound::kStoneValue : TurnCoinRound::kGoldValue;
        // Tested after the value is added, so the second stone in a row still pays. Gold, stone,
        // stone stops with three coins counted; stone, gold, stone goes on, up to kCoins.
        if (stone && lastWasStone) {
            break;
        }
        lastWasStone = stone;
    }
    return stake.lineBet * total;
}

// ---- Each machine's game, under the name by which the dispatch knows it.

std::int64_t warBonusGame(const Stake& stake) {
    // The pick games from here to newyearBonusGame differ only in the board they pass, so a change
    // to pickUntilBombs reaches all of them.
    return pickUntilBombs(PickBoards::kWar, stake);
}

std::int64_t vantorBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kVantor, stake);
}

std::int64_t pandaBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kPanda, stake);
}

std::int64_t arabBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kArab, stake);
}

std::int64_t holyringBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kHolyRing, stake);
}

std::int64_t cowboyBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kCowboy, stake);
}

std::int64_t shipBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kShip, stake);
}

std::int64_t crockgoldBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kCrockGold, stake);
}

std::int64_t halloweenBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kHalloween, stake);
}

std::int64_t catBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kCat, stake);
}

std::int64_t christmasBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kChristmas, stake);
}

std::int64_t cnDragonBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kCnDragon, stake);
}

std::int64_t pigBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kPig, stake);
}

std::int64_t xmasBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kXmas, stake);
}

std::int64_t ozBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kOz, stake);
}

std::int64_t newyearBonusGame(const Stake& stake) {
    return pickUntilBombs(PickBoards::kNewYear, stake);
}

std::int64_t gorillaBonusGame(const Stake& stake) {
    return coverPick(CoverBoards::kGorilla, stake);
}

std::int64_t candyBonusGame(const Stake& stake) {
    // The one cover game here that passes the withholding flag, read from the bonus row on each
    // call rather than fixed with the board.
    return coverPick(CoverBoards::kCandy, stake, bonusRow().withholdsConsolation);
}

std::int64_t egyptBonusGame(const Stake& stake) {
    return coverPick(CoverBoards::kEgypt, stake);
}

std::int64_t japanBonusGame(const Stake& stake) {
    return coverPick(CoverBoards::kJapan, stake);
}

std::int64_t fishBonusGame(const Stake& stake) {
    return coverPick(CoverBoards::kFish, stake);
}

std::int64_t classicalBonusGame(const Stake& stake) {
    return coverPick(CoverBoards::kClassical, stake);
}

std::int64_t wolfBonusGame(const Stake& stake) {
    return multiplierDraw(CoinBoards::kWolf, stake.lines, stake);
}

std::int64_t indiaBonusGame(const Stake& stake) {
    return multiplierDraw(CoinBoards::kIndia, stake.lines, stake);
}

std::int64_t terracottaBonusGame(const Stake& stake) {
    return multiplierDraw(CoinBoards::kTerracotta, stake.lines, stake);
}

std::int64_t iceBonusGame(const Stake& stake) {
    return race(RaceBoards::kIce, stake);
}

std::int64_t kangarooBonusGame(const Stake& stake) {
    return race(RaceBoards::kKangaroo, stake);
}

// Shares the coin game outright, so a change to chinaBonusGame or its coin values changes this
// game too.
std::int64_t mayaBonusGame(const Stake& stake) {
    return chinaBonusGame(stake);
}

std::int64_t furorBonusGame(const Stake& stake) {
    return cardDeal({.rules = CardDealBoards::kFuror}, stake);
}

std::int64_t zeusBonusGame(const Stake& stake) {
    return cardDeal({.rules = CardDealBoards::kZeus}, stake);
}

std::int64_t monkeyBonusGame(const Stake& stake) {
    return cardDeal({.rules = CardDealBoards::kMonkey}, stake);
}

// This game and the two after it set the flag that makes cardDeal multiply the sum by a drawn
// factor.
std::int64_t thorBonusGame(const Stake& stake) {
    return cardDeal({.rules = CardDealBoards::kThor, .multiplies = true}, stake);
}

std::int64_t vuzodBonusGame(const Stake& stake) {
    return cardDeal({.rules = CardDealBoards::kVuzod, .multiplies = true}, stake);
}

std::int64_t lionBonusGame(const Stake& stake) {
    return cardDeal({.rules = CardDealBoards::kLion, .multiplies = true}, stake);
}

// The four ladder games differ only in the level function they pass; climbing, ending and jackpots
// are jackpotLadder's.
std::int64_t jackpotClassicalBonus(const Stake& stake) {
    return jackpotLadder(getJackpotClassicalType, stake);
}

std::int64_t jackpotPharaohBonus(const Stake& stake) {
    return jackpotLadder(getJackpotPharaohType, stake);
}

std::int64_t jackpotVuzodBonus(const Stake& stake) {
    return jackpotLadder(getJackpotVuzodType, stake);
}

std::int64_t jackpotEagleBonus(const Stake& stake) {
    return jackpotLadder(getJackpotEagleType, stake);
}

} // namespace TestBonusGames
