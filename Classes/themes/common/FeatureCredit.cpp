#include "themes/common/FeatureCredit.h"

#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "net/UserBehaviorAnalyze.h"
#include "util/BaseUtil.h"

using namespace machine;

void FeatureCredit::pay(std::int64_t win) {
    gameState().addLastWin(win);
    ResultSteps::payJoinedWin(win);
}

void FeatureCredit::payBonusGame(std::int64_t win) {
    pay(win);
    gameState().bonus.bonusGameWin = win;
    gameState().getUserBehaviorAnalyze()->sendSpinInfo(win, "bonus", BaseUtil::getRandomKeyByTime());
}
