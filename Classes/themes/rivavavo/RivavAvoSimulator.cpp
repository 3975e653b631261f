// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/rivavavo/RivavAvoMachine.h"

#include "machine/BonusSimulation.h"
#include "themes/rivavavo/RivavAvoBonusRules.h"

#include <array>
#include <vector>

std::int64_t RivavAvoMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    using namespace RivavAvoBonusRules;
    constexpr int kKinds = static_cast<int>(kMultipliers.size());
    std::vector<int> bag;
    for (int kind = 0; kind < kKinds; ++kind) {
        bag.insert(bag.end(), kOfAKind, kind);
    }
    std::array<int, kKinds> found{};
    while (!bag.empty()) {
        // Draws without replacement; the kind is read before the erase invalidates the iterator.
        const auto taken = bag.begin() + BonusSimulation::draw(static_cast<int>(bag.size()));
        const int kind = *taken;
        bag.erase(taken);
        if (++found[static_cast<std::size_t>(kind)] == kOfAKind) {
            // Line bet times lines is the total bet: 100 on 20 lines with kind 2 pays 100 * 10 *
            // 20 = 20000.
            return stake.lineBet * kMultipliers[static_cast<std::size_t>(kind)] * stake.lines;
        }
    }
    // Ten pots can hold two of each kind, so the eleventh draw at the latest returns above.
    return 0;
}
