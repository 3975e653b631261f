/*
 * Passes what the outcome control drew to Revaveri's rules, and what the rules decided back to the
 * shared outcome control and data center. The rules' inputs must be set before the base class
 * call, and their results are read after it.
 */
#include "themes/revaveri/GameModeRevaveri.h"

#include "outcome/OutcomeRecords.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "state/DataCenter.h"

GameModeRevaveri::GameModeRevaveri() {
    DataCenter::SharedDataCenter()->respin.rewardSpinNum = 0;
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setIsReSpin(false);
    outcome.setFixReelNum(-1);
}

GameModeRevaveri::~GameModeRevaveri() {
    ProbabilityCtrl::SharedProbaInfo()->setFixReelNum(-1);
}

void GameModeRevaveri::operatNextSpinInfo() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    const int reels = Config::SharedConfig()->getReelColumnNum();
    std::vector<int> drawn;
    for (int reel = 0; reel < reels; ++reel) {
        if (outcome.getCtrlBigSymLocalData(reel) == 0) {
            drawn.push_back(reel);
        }
    }
    rules().setDrawnBigSymbols(std::move(drawn));
    rules().setWinLineWritten(outcome.getHasForcedLine());
    // Emptied on each spin, since the cells are written below only when there is ice; the last
    // spin's would otherwise stay.
    DataCenter::SharedDataCenter()->setMatrixPos({});

    GameModeWith::operatNextSpinInfo();

    // Clearing comes before the wild reel is set: in free spins every reel is on the cleared list,
    // the wild one too.
    for (const int reel : rules().clearedBigSymbols()) {
        outcome.setBigSymLocalDataNull(reel);
    }
    if (rules().wildReel() >= 0) {
        outcome.setBigSymbolColFull(rules().wildReel());
    }
    if (!rules().iceCells().empty()) {
        DataCenter::SharedDataCenter()->setMatrixPos(rules().iceCells());
    }
    // The held reel is still -1 on the paid spin that draws the big wild, so the hold starts with
    // the spin after it.
    if (!DataCenter::SharedDataCenter()->freeSpin.isInFreeSpin) {
        outcome.setFixReelNum(rules().heldReel());
    }
}
