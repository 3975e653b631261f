/*
 * Moves the reels' state into the rules before a draw and back to the game after it. The rules
 * work on copies, so a type they change reaches the reels only through the last loop.
 */
#include "themes/vovaro/GameModeVovaro.h"

#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"

namespace {

constexpr int kReels = 5;

} // namespace

void GameModeVovaro::operatNextSpinInfo() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    DataCenter& state = *DataCenter::SharedDataCenter();
    m_bigStarts.clear();
    for (int reel = 0; reel < kReels; ++reel) {
        m_bigStarts.push_back(outcome.getCtrlBigSymLocalData(reel));
        // The types are the game's between spins: the reels read them, and a choice sets reel 0's.
        rules().setWildType(reel, state.getWildType(reel));
    }
    rules().setBigSymbolStarts(m_bigStarts);
    // The big symbols' starts and the wild types must be in the rules by now, because the draw
    // works from them.
    GameModeWith::operatNextSpinInfo();

    if (rules().bigSymbolsCleared()) {
        outcome.setBigSymLocalDataNull(1);
        outcome.setBigSymLocalDataNull(3);
    }
    if (const std::optional<int> reel = rules().fullWildReel()) {
        outcome.setBigSymbolColFull(*reel);
    }
    for (int reel = 0; reel < kReels; ++reel) {
        state.setWildType(reel, rules().wildType(reel));
    }
}

void GameModeVovaro::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    if (rules().choicePending()) {
        // The mark goes to the game's copy only. answerChoice() must replace it with 0 before the
        // next draw, which would otherwise load -1 into the rules as reel 0's type.
        DataCenter::SharedDataCenter()->setWildType(0, kChoiceWaits);
    }
}

void GameModeVovaro::answerChoice() {
    rules().answerChoice();
    DataCenter::SharedDataCenter()->setWildType(0, 0);
}
