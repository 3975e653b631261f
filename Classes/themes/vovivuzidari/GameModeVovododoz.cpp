/*
 * Hands the rules' decisions on big symbols over to the shared outcome control. In both steps the
 * base class goes first, because the values read from rules() belong to the step just run.
 */
#include "themes/vovivuzidari/GameModeVovododoz.h"

#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"

void GameModeVovododoz::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    if (rules().clearsBigSymbols()) {
        for (int reel = 0; reel < Config::SharedConfig()->getReelColumnNum(); ++reel) {
            outcome.setBigSymLocalDataNull(reel);
        }
    }
    // Marked after the clearing above, which would otherwise wipe these reels too. A placed big
    // win gives reel 2 and then 0 or 1.
    for (const int reel : rules().fullReels()) {
        outcome.setBigSymLocalDataNull(reel);
        outcome.setBigSymbolColFull(reel);
    }
    switchBigSymbolRows();
}

void GameModeVovododoz::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    switchBigSymbolRows();
}

void GameModeVovododoz::switchBigSymbolRows() const {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    switch (rules().bigSymbolRows()) {
    case VovivuzidAriRules::BigSymbolRows::Second:
        outcome.updataBigWildSymNewPorb();
        break;
    case VovivuzidAriRules::BigSymbolRows::First:
        outcome.backBigWildSymPorb();
        break;
    case VovivuzidAriRules::BigSymbolRows::Kept:
        break;
    }
}
