#include "themes/common/FeatureCredit.h"

#include "engine/core/Registry.h"
#include "jackpots/JackPotCenter.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/RewardMarks.h"
#include "util/BaseUtil.h"

#include <map>
#include <utility>

using namespace machine;

namespace {

/// The tiers that an owing took and no payment has paid yet, by pool and tier.
struct TakenJackpots {
    std::map<std::pair<std::string, JACKPOT_TYPE>, std::int64_t> values;
};

std::map<std::pair<std::string, JACKPOT_TYPE>, std::int64_t>& taken() {
    return engine::Registry::get<TakenJackpots>().values;
}

} // namespace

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
    // A tier that was owed left its pool then: the payment gives the value taken, and takes nothing more.
    const auto owed = taken().find({pool, tier});
    std::int64_t jackpot = 0;
    if (owed != taken().end()) {
        jackpot = owed->second;
        taken().erase(owed);
    } else {
        jackpot = JackPotCenter::getInstance()->win(pool, tier);
    }
    const std::int64_t win = jackpot * multiplier;
    pay(win);
    gameState().getUserBehaviorAnalyze()->sendSpinInfo(win, kind, BaseUtil::getRandomKeyByTime());
    return win;
}

std::int64_t FeatureCredit::owePoolJackpot(const std::string& pool, JACKPOT_TYPE tier,
                                           std::int64_t multiplier) {
    // The pool starts again in the write that stores the coins owed, so that a kill pays them once and the
    // tier cannot be won a second time.
    const RewardMarks::Paying paying({});
    const auto [entry, first] = taken().try_emplace({pool, tier}, 0);
    if (first) {
        entry->second = JackPotCenter::getInstance()->win(pool, tier);
    }
    const std::int64_t owed = entry->second * multiplier;
    ResultSteps::oweFeatureWin(owed);
    return owed;
}

std::optional<std::int64_t> FeatureCredit::takenPoolJackpot(const std::string& pool, JACKPOT_TYPE tier) {
    const auto owed = taken().find({pool, tier});
    return owed == taken().end() ? std::nullopt : std::optional(owed->second);
}
