#pragma once

#include "bonus/rules/PickRound.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

/// A bonus game as plain draws, with no screen: the return-to-player run (devtools/TestSlotProg) plays one
/// wherever real play would push the bonus scene. Each stands for its machine's game with that game's rules
/// and value tables, and returns the coins won. A machine's own game is its entry's `simulateBonus`
/// (themes/common/MachineEntry.h); the classic games are devtools/TestBonusGames'. Draws come from the game's
/// one random source, a draw from n being the next number modulo n.
namespace BonusSimulation {

/// What a bonus game is played for.
struct Stake {
    std::int64_t lineBet = 0;
    int lines = 0;      ///< Of the machine's reels.
    int tableLines = 0; ///< As its level table counts them.
    int betIndex = 0;   ///< For the jackpot tiers.
};

/// A bonus game played so: the coins it wins.
using Simulator = std::int64_t (*)(const Stake&);

/// The codes of the jackpot tiers, from mini to grand.
constexpr int kJackpotMini = 1000;
constexpr int kJackpotGrand = 1003;

/// A draw from `choices`.
int draw(int choices);

/// A position from `count` that `drawn` does not hold yet, which it then does; -1 when none is left.
int drawNew(int count, std::vector<int>& drawn);

/// Each position from the second on swapped with one drawn among it and those before it.
template <class List>
void shuffleForward(List& list) {
    for (std::size_t position = 1; position < list.size(); ++position) {
        std::swap(list[position], list[static_cast<std::size_t>(draw(static_cast<int>(position) + 1))]);
    }
}

/// A sum of 0 pays the lines.
inline std::int64_t orLines(std::int64_t sum, int lines) {
    return sum == 0 ? lines : sum;
}

/// A multiplier of the bet on every line.
std::int64_t multiplierDraw(std::span<const int> multipliers, int lines, const Stake& stake);

/// Items until the first or the second bomb; a sum of 0 pays the lines.
std::int64_t pickUntilBombs(const PickRules& board, const Stake& stake);

/// The tier of a code from 1000 (mini) to 1003 (grand) of the machine in play, which starts again; 0 for any
/// other code.
std::int64_t jackpotCalculate(int code, int betIndex);

} // namespace BonusSimulation
