/*
 * Copies what the rules decided for a spin into the shared outcome control, reel sounds and line
 * logic, which the reels and the screen read. Drawing a spin first restores the sounds, then lets
 * the base class work, and only then copies the rules' state. Queuing the effects of a stopped
 * spin copies the respin flag once more.
 */
#include "themes/zudeviviveved/GameModeZudevivIvEved.h"

#include "lines/GameLineLogic.h"
#include "lines/SpinContext.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "state/DataCenter.h"

namespace {

using BigSymbol = ZudevivIvEvedRules::BigSymbol;

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

} // namespace

GameModeZudevivIvEved::GameModeZudevivIvEved() {
    outcome().setType1WildCol(-1);
    outcome().setType2WildCol(-1);
    outcome().setIsSpecialPlay(false);
    outcome().setIsReSpin(false);
    DataCenter::SharedDataCenter()->respin.rewardSpinNum = 0;
}

GameModeZudevivIvEved::~GameModeZudevivIvEved() {
    Config::SharedConfig()->resetReelSoundState();
}

void GameModeZudevivIvEved::operatNextSpinInfo() {
    Config& config = *Config::SharedConfig();
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    config.resetReelSoundState();
    // Taken once before the base call and used on both sides of it, so the muted sounds and the
    // last reel's anticipation follow the same answer.
    const bool outerWildsShown =
        spin::inFreeSpins() && lines.checkCopyCurrSpinEffectType(ZudevivIvEvedRules::kFreeSpinWilds);
    if (outerWildsShown) {
        config.setReelSoundState(false, ZudevivIvEvedRules::kFirstReel);
        config.setReelSoundState(false, ZudevivIvEvedRules::kLastReel);
    }
    GameModeWith::operatNextSpinInfo();
    // Asked after the base call, so that these are the silent reels of the new spin.
    for (const int reel : rules().silentReels()) {
        config.setReelSoundState(false, reel);
    }
    // A kept reel's data stays untouched. A whole one is cleared first and then filled, so the
    // order of the two checks matters; other reels are only cleared.
    for (int reel = 0; reel < config.getReelColumnNum(); ++reel) {
        if (rules().bigSymbol(reel) != BigSymbol::Kept) {
            outcome().setBigSymLocalDataNull(reel);
        }
        if (rules().bigSymbol(reel) == BigSymbol::Whole) {
            outcome().setBigSymbolColFull(reel);
        }
    }
    outcome().setType1WildCol(rules().type1WildCol());
    outcome().setType2WildCol(rules().type2WildCol());
    outcome().setIsSpecialPlay(rules().specialPlay());
    outcome().setIsReSpin(rules().respin());
    if (rules().specialPlay()) {
        outcome().setRewardAutoSpinState(true);
    }
    // The last reel, wild under its figure, runs no long anticipation.
    if (outerWildsShown) {
        lines.setReelNotHaveEffectIdx(ZudevivIvEvedRules::kLastReel);
        lines.changeReelActionInfo(ZudevivIvEvedRules::kLastReel, REEL_NORMAL);
    }
}

// The flag is copied again after the base call, so a change the rules make while effects are
// queued reaches the outcome control.
void GameModeZudevivIvEved::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    outcome().setIsReSpin(rules().respin());
}
