// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/zaraz/ZarazMachine.h"

#include "machine/BonusSimulation.h"
#include "themes/zaraz/ZarazBonusRules.h"

#include <algorithm>
#include <array>
#include <vector>

// Plays one bonus without a screen: a random mode gives one block of tiles its value and leaves
// the rest plain, then its picks are added up, all sharing one list of drawn tiles.
std::int64_t ZarazMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    using namespace ZarazBonusRules;
    const Mode& mode =
        kModes[static_cast<std::size_t>(BonusSimulation::draw(static_cast<int>(kModes.size())))];
    std::array<int, kTiles> tiles{};
    for (int tile = 0; tile < kTiles; ++tile) {
        tiles[static_cast<std::size_t>(tile)] = tile / kTilesABlock == mode.block ? mode.value : kPlainTile;
    }
    std::vector<int> drawn;
    std::int64_t sum = 0;
    for (int pick = 0; pick < mode.picks; ++pick) {
        sum += tiles[static_cast<std::size_t>(BonusSimulation::drawNew(kTiles, drawn))];
    }
    // A sum below 1 counts as 1, so 10 a line on 5 lines pays at least 50.
    return stake.lineBet * std::max<std::int64_t>(sum, 1) * stake.lines;
}
