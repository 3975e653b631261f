#include "themes/dodozader/GameModeDodozadER.h"

#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"
#include "themes/common/FeatureCredit.h"

#include <algorithm>

using namespace machine;

GameModeDodozadER::GameModeDodozadER() {
    gameState().respin.isInRespinMode = false;
}

GameModeDodozadER::~GameModeDodozadER() {
    gameState().respin.isInRespinMode = false;
}

void GameModeDodozadER::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    // The reels draw the special bonuses from the spin's list, as they draw the scatters from theirs.
    gameState().respin.spinBonusInfo = rules().working().bonuses;
    // No big symbol changes in a paid spin outside a round of respins.
    if (!gameState().freeSpin.isInFreeSpin && gameState().respin.rewardSpinNum <= 0) {
        ProbabilityCtrl::SharedProbaInfo()->setIsCanChange();
        ProbabilityCtrl::SharedProbaInfo()->setIsInVaildChange();
    }
}

void GameModeDodozadER::setNowSpinEffect() {
    rules().setRepeatRound(gameState().freeSpin.repeatStarted || gameState().freeSpin.repeatDue);
    GameModeWith::setNowSpinEffect();
    const auto bonuses = static_cast<std::int64_t>(rules().presented().bonuses.size());
    if (bonuses == 0) {
        return;
    }
    const std::int64_t one = gameState().getTotalBetNum() / 100;
    settings().setInt64(kMoneyKey, collectedMoney() + bonuses * one);
    settings().setInt(kStepsKey, collectedSteps() + static_cast<int>(bonuses));
    // Stored with the spin that paid for them, as its result is: a kill while they fly to the path keeps
    // them.
    settings().flush();
}

void GameModeDodozadER::resetNextProData() {
    runOnSpin([this](Spin& spin) { rules().resetNextProData(spin); });
    gameState().respin.isInRespinMode = false;
}

bool GameModeDodozadER::getIsUnlockTopCollect() {
    return !gameState().freeSpin.isInFreeSpin && gameState().getTotalBetNum() >= 0;
}

int GameModeDodozadER::collectedSteps() {
    return std::clamp(settings().getInt(kStepsKey), 0, kMostSteps);
}

std::int64_t GameModeDodozadER::collectedMoney() {
    return std::clamp<std::int64_t>(settings().getInt64(kMoneyKey), 0, RecordBounds::kMaxAmount);
}

std::int64_t GameModeDodozadER::bonusWin(std::int64_t base, int multiplier) {
    if (base <= 0 || multiplier <= 0) {
        return 0;
    }
    return base > RecordBounds::kMaxAmount / multiplier ? RecordBounds::kMaxAmount : base * multiplier;
}

void GameModeDodozadER::resetCollectPath() {
    settings().setInt64(kMoneyKey, 0);
    settings().setInt(kStepsKey, 0);
}

std::int64_t GameModeDodozadER::payOutCollectPath(std::int64_t base, int multiplier) {
    const std::int64_t win = bonusWin(base, multiplier);
    {
        // The win and the emptied path are stored in one write: a kill can neither pay the path and leave it
        // full, for the next slipper to open the castle and pay it again, nor empty it unpaid.
        const RewardMarks::Paying paying({{.key = kStepsKey, .value = std::int64_t{0}},
                                          {.key = kMoneyKey, .value = std::int64_t{0}},
                                          {.key = kQuestWinKey, .value = win}});
        FeatureCredit::payBonusGame(win);
    }
    ResultSteps::feedOddsPool(win);
    return win;
}
