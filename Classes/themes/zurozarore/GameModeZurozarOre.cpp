/*
 * Surrounds the rules' draw with an exchange of reel state: the big symbols' starts go in before
 * it, and wild types, big symbol changes and the reel without anticipation come out after it.
 */
#include "themes/zurozarore/GameModeZurozarOre.h"

#include "lines/GameLineLogic.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"

namespace {

constexpr int kReels = 5;

} // namespace

void GameModeZurozarOre::operatNextSpinInfo() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    m_bigStarts.clear();
    for (int reel = 0; reel < kReels; ++reel) {
        m_bigStarts.push_back(outcome.getCtrlBigSymLocalData(reel));
    }
    // The rules need the starts before the base call below runs the spin.
    rules().setBigSymbolStarts(m_bigStarts);
    GameModeWith::operatNextSpinInfo();

    DataCenter& state = *DataCenter::SharedDataCenter();
    for (int reel = 0; reel < kReels && reel < std::ssize(rules().wildTypes()); ++reel) {
        state.setWildType(reel, rules().wildTypes()[static_cast<std::size_t>(reel)]);
    }
    // Clearing comes before placing, or a newly placed big wild would be wiped at once.
    if (rules().bigSymbolsCleared()) {
        for (int reel = 0; reel < kReels; ++reel) {
            outcome.setBigSymLocalDataNull(reel);
        }
    }
    if (const auto placed = rules().placedBigWild()) {
        outcome.setBigSymbolPos(placed->first, placed->second);
    }
    if (const std::optional<int> reel = rules().reelWithoutAnticipation()) {
        GameLineLogic::SharedLineInfo()->setReelNotHaveEffectIdx(*reel);
    }
}
