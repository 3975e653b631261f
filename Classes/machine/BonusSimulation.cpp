/*
 * Plays bonus games as bare random draws and returns coins; the games share draw as their source
 * of chance, and only the jackpot changes the game state.
 */
#include "machine/BonusSimulation.h"

#include "engine/core/Random.h"
#include "jackpots/JackPotCenter.h"
#include "machine/MachineServices.h"
#include "state/GameCalendar.h"

#include <algorithm>

namespace BonusSimulation {

int draw(int choices) {
    return engine::Random::get().below(choices);
}

// Draws again until the position is new. The size test prevents an endless loop, provided that
// drawn holds distinct positions below count.
int drawNew(int count, std::vector<int>& drawn) {
    if (static_cast<int>(drawn.size()) >= count) {
        return -1;
    }
    int position = draw(count);
    while (std::ranges::count(drawn, position) > 0) {
        position = draw(count);
    }
    drawn.push_back(position);
    return position;
}

std::int64_t multiplierDraw(std::span<const int> multipliers, int lines, const Stake& stake) {
    // The table must not be empty, as the draw needs at least one choice. A line bet of 100, a
    // multiplier of 5 and 20 lines give 10000.
    const int multiplier = multipliers[static_cast<std::size_t>(draw(static_cast<int>(multipliers.size())))];
    return stake.lineBet * multiplier * lines;
}

std::int64_t pickUntilBombs(const PickRules& board, const Stake& stake) {
    const int items = static_cast<int>(board.values.size());
    std::vector<int> drawn;
    std::int64_t sum = 0;
    int bombs = 0;
    for (int item = drawNew(items, drawn); item >= 0; item = drawNew(items, drawn)) {
        const int value = board.values[static_cast<std::size_t>(item)];
        sum += value;
        // Only bombs raise the count: with bombsToEnd at 2 the first is passed over and the second
        // ends the round.
        if (value == PickRules::kBomb && ++bombs == board.bombsToEnd) {
            break;
        }
    }
    return stake.lineBet * orLines(sum, stake.lines);
}

std::int64_t jackpotCalculate(int code, int betIndex) {
    if (code < kJackpotMini || code > kJackpotGrand) {
        return 0;
    }
    const auto tier = static_cast<JACKPOT_TYPE>(code - kJackpotMini);
    JackPotCenter& jackpots = *JackPotCenter::getInstance();
    // Read before the reset below, which starts the tier again. Code 1002 is tier 2.
    const std::int64_t value = jackpots.getCurrentJackpotData(
        machine::levelKey(), GameCalendar::getCurrSystemMsesTime(), betIndex, tier);
    jackpots.resetCurrentJackpotData(machine::levelKey(), tier, true);
    machine::gameState().addJackpotConut(code);
    return value;
}

} // namespace BonusSimulation
