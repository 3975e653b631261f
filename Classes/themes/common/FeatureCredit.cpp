#include "themes/common/FeatureCredit.h"

#include "jackpots/JackPotCenter.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/RewardMarks.h"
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

std::int64_t FeatureCredit::payJackpot(JACKPOT_TYPE tier) {
    const RewardMarks::Paying paying({});
    const std::int64_t jackpot = JackPotCenter::getInstance()->win(levelKey(), tier);
    payBonusGame(jackpot);
    return jackpot;
}

std::int64_t FeatureCredit::payPoolJackpot(const std::string& pool, JACKPOT_TYPE tier,
                                           std::int64_t multiplier, const char* kind) {
    const RewardMarks::Paying paying({});
    const std::int64_t win = JackPotCenter::getInstance()->win(pool, tier) * multiplier;
    pay(win);
    gameState().getUserBehaviorAnalyze()->sendSpinInfo(win, kind, BaseUtil::getRandomKeyByTime());
    return win;
}

std::int64_t FeatureCredit::owePoolJackpot(const std::string& pool, JACKPOT_TYPE tier,
                                           std::int64_t multiplier) {
    const std::int64_t owed = JackPotCenter::getInstance()->valueInPlay(pool, tier) * multiplier;
    ResultSteps::oweFeatureWin(owed);
    return owed;
}
