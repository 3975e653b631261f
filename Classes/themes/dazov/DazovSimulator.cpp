// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/dazov/DazovMachine.h"

#include "machine/BonusSimulation.h"
#include "themes/dazov/DazovBonusRules.h"

#include <algorithm>
#include <array>
#include <numeric>

std::int64_t DazovMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    using namespace DazovBonusRules;
    std::int64_t points = 0;
    int cell = 0;
    for (int thrown = 0; thrown < kThrows; ++thrown) {
        // The added 1 makes a zero draw move one cell; a throw past the end stops on kLastCell,
        // and any throws left pay that cell again.
        cell = std::min(cell + BonusSimulation::draw(kDieFaces) + 1, kLastCell);
        points += valueOf(cell);
        if (opensBoxPick(cell)) {
            // Each pick shuffles a fresh copy, so summing its first kBoxPicks entries never counts
            // one box twice.
            std::array boxes = kBoxes;
            BonusSimulation::shuffleForward(boxes);
            points += std::accumulate(boxes.begin(), boxes.begin() + kBoxPicks, 0);
        }
    }
    return stake.lineBet * points * stake.tableLines;
}
