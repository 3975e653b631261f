// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/vezedur/VezedurMachine.h"

#include "engine/core/Registry.h"
#include "machine/BonusSimulation.h"
#include "themes/vezedur/VezedurBonusRules.h"

#include <array>
#include <numeric>
#include <utility>

namespace {

/// The reshuffled board keeps its order from one game to the next, for the run.
struct VezedurBoard {
    std::array<int, VezedurBonusRules::kBoard.size()> values = VezedurBonusRules::kBoard;
};

} // namespace

std::int64_t VezedurMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    auto& values = engine::Registry::get<VezedurBoard>().values;
    for (std::size_t position = 0; position < values.size(); ++position) {
        std::swap(values[position],
                  values[static_cast<std::size_t>(BonusSimulation::draw(static_cast<int>(values.size())))]);
    }
    return stake.lineBet * std::accumulate(values.begin(), values.begin() + VezedurBonusRules::kPaid, 0);
}
