#include "themes/common/FeatureCredit.h"

#include "machine/MachineServices.h"
#include "machine/screen/SpinSettlement.h"
#include "net/UserBehaviorAnalyze.h"
#include "util/BaseUtil.h"

using namespace machine;

void FeatureCredit::pay(std::int64_t win) {
    gameState().addLastWin(win);
    if (isInFreeSpinRound()) {
        SpinSettlement::storeRoundWin();
    } else {
        gameState().addTotalCoinNum(win);
        gameState().saveTotalCoinNumToXml();
    }
}

void FeatureCredit::payBonusGame(std::int64_t win) {
    pay(win);
    gameState().bonus.bonusGameWin = win;
    gameState().getUserBehaviorAnalyze()->sendSpinInfo(win, "bonus", BaseUtil::getRandomKeyByTime());
}
