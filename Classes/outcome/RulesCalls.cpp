/*
 * Connects lower layers to the rules through `FeatureCalls`, so that they can ask about the game
 * without including it. `fillRulesCalls` stores small functions that read or set the shared
 * objects, and two adapters that answer questions about the drawn spin and the queued effects. The
 * adapters keep no data: what they return is the state of the outcome control or the pay lines at
 * the moment of the call.
 */
#include "outcome/RulesCalls.h"

#include "lines/GameLineLogic.h"
#include "lines/Lists.h"
#include "outcome/OddsManager.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/DrawnSpin.h"
#include "state/LevelInfoManager.h"
#include "state/QueuedEffects.h"
#include "tables/PayoutTier.h"
#include "util/FeatureCalls.h"

namespace {

// Both limits are inclusive: level 19 still gets `PAYOUT_1P2`, levels 20 to 35 get `PAYOUT_1P0`,
// and 36 is the first to go by the odds.
constexpr int kLastBeginnerLevel = 19;
constexpr int kLastEvenLevel = 35;

/// New players get generous tiers; from level 36 on, the odds pool of the current bet decides.
PAYOUT_CTRL_MODE tierForPlayer() {
    DataCenter* data = DataCenter::SharedDataCenter();
    // Tested before the level, so gem bets get this tier at any level and whatever the odds.
    if (data->machine.gemBetMode) {
        return PAYOUT_2P0;
    }
    const int level = data->getCurrLevelIdx();
    if (level <= kLastEvenLevel) {
        return level <= kLastBeginnerLevel ? PAYOUT_1P2 : PAYOUT_1P0;
    }
    switch (OddsManager::getInstance()->getCurrOdds()) {
    case ODDS_HIGH:
        return PAYOUT_1P2;
    case ODDS_LOW:
        return PAYOUT_0P85;
    // Takes whatever odds are neither high nor low, so a newly added value would land here too.
    default:
        return PAYOUT_0P9;
    }
}

/// The outcome control's draw of the spin in hand, as the layers below it read it.
class OutcomeControlDraw final : public DrawnSpin {
public:
    bool isTallReel() const override { return ctrl().isTallReel(); }
    int getStructWildMulti(int row, int reel) const override { return ctrl().getStructWildMulti(row, reel); }
    /// A wild's multiplier is read from one of these lists, as the mode chooses, and is 1 off them.
    bool multipliesWilds() const override {
        return !ctrl().getVecStructMultipleWild().empty() || !ctrl().getVecStructChangeMultiWild().empty() ||
               !ctrl().getVecMoveLineInfo().empty();
    }
    TAG_SYMBOL_TYPE getRandomBigSymbolType() const override { return ctrl().getRandomBigSymbolType(); }
    const std::vector<int>& getScatterShowCol() const override { return ctrl().getScatterShowCol(); }
    bool hasValidSymbolInfo() const override { return !ctrl().getVecValidSymbolInfo().empty(); }
    std::vector<int> getChangeReelIdx() const override { return ctrl().getChangeReelIdx(); }
    int changedMultiWildCount() const override { return lists::count(ctrl().getVecStructChangeMultiWild()); }
    std::vector<MatrixPos> getVecBonusPos() const override { return ctrl().getVecBonusPos(); }
    std::vector<MatrixPos> getVecScatterPos() const override { return ctrl().getVecScatterPos(); }
    std::vector<MatrixPos> getVecNeedFixSymbolPos() const override { return ctrl().getVecNeedFixSymbolPos(); }
    std::vector<MatrixPos> getVecFreeSpinFirstFixSymbol() const override {
        return ctrl().getVecFreeSpinFirstFixSymbol();
    }
    std::vector<MatrixPos> getVecFreeSpinRandomWildPos() const override {
        return ctrl().getVecFreeSpinRandomWildPos();
    }
    std::vector<MatrixPos> getVecRandomWildPos() const override { return ctrl().getVecRandomWildPos(); }
    bool getIsRewardAutoSpin() const override { return ctrl().getIsRewardAutoSpin(); }

private:
    // Looked up at each call rather than kept in a member, which leaves the class without state
    // and lets its one object be a constant.
    static const ProbabilityCtrl& ctrl() { return *ProbabilityCtrl::SharedProbaInfo(); }
};

/// The pay lines' queue of effects, as the game state reads it.
class LineLogicEffects final : public QueuedEffects {
public:
    // Compares with the effect being played now, whereas `checkSubFreeSpinCountEffect` asks about
    // the next spin's effects.
    bool isPlayingFreeSpinOver() const override {
        return lines().getNowPlayEffectType() == EFFECT_FREE_SPIN_OVER;
    }
    int getNextFreeTimes() const override { return lines().getNextFreeTimes(); }
    int getFreeSpinCount() const override { return lines().getFreeSpinCount(); }
    bool checkFreeSpinEffect() const override { return lines().checkFreeSpinEffect(); }
    bool checkSubFreeSpinCountEffect() const override {
        return lines().checkNextSpinEffectType(EFFECT_SUB_FREESPIN_COUNT);
    }

private:
    static const GameLineLogic& lines() { return *GameLineLogic::SharedLineInfo(); }
};

// These two live as long as the program, as they must: `fillRulesCalls` hands out their addresses,
// and a local object would leave the pointers dangling.
constexpr OutcomeControlDraw kOutcomeControlDraw;
constexpr LineLogicEffects kLineLogicEffects;

DataCenter& game() {
    return *DataCenter::SharedDataCenter();
}

} // namespace

// Sets only the members named here and leaves the others of `calls` as they were. The functions
// capture nothing and find the shared objects when they are called, so filling the calls creates
// none of those objects and reads no state early.
void fillRulesCalls(FeatureCalls& calls) {
    // The game state.
    calls.leftGameOnPurpose = [] { game().ads.leftGameOnPurpose = true; };
    // Puts the last ad's time ahead of the clock: at 1000 with `seconds` of 30 it becomes 1030, so
    // the time since the last ad starts to count only from there.
    calls.holdAds = [](int seconds) { game().ads.lastAdTime = DataCenter::getCurrSystemTime() + seconds; };
    calls.loadingNetConnected = [] { return game().control.loadingNetConnected; };
    // The flag is atomic, hence the explicit `load()`.
    calls.tournamentsOnline = [] { return game().tournament.networkReachable.load(); };
    calls.trialMachinesListed = [] {
        return !LevelInfoManager::SharedLevelInfoManager()->getDynamicLevelInfo().empty();
    };
    calls.customerGroupChanged = [] { OddsManager::getInstance()->setWaterRate(); };
    calls.controlTableRead = [] { game().control.controlTableReady = true; };
    // The order matters: the aim goes to `oddsControlA` and the flagged take to `oddsControlB`.
    // Both are plain ints, so swapped arguments would compile unnoticed.
    calls.oddsControlRead = [](int aim, int flaggedTake) {
        game().control.oddsControlA = aim;
        game().control.oddsControlB = flaggedTake;
    };
    calls.unlockTextRead = [](bool on, const std::string& text) {
        game().control.pubUnclockOn = on;
        game().control.pubUnclockText = text;
    };
    calls.adSwitchRead = [](int adSwitch) { game().ads.adSwitch = adSwitch; };
    calls.versionTableRead = [] { game().control.versionTableReady = true; };
    calls.gamePromotionReady = [] { game().popups.gamePromotionReady = true; };
    calls.chooseTrialMachine = [] {
        LevelInfoManager& machines = *LevelInfoManager::SharedLevelInfoManager();
        // Has to run before the name and the level are read, so that the returned pair belongs to
        // this choice.
        machines.initDynamicLevelInfo();
        return TrialMachine{machines.sOneTimePassLevelName, machines.iOneTimePassLevel};
    };
    // Reads the name already chosen and does not choose again, so it can be asked repeatedly
    // without changing the machine.
    calls.trialMachine = [] { return LevelInfoManager::SharedLevelInfoManager()->sOneTimePassLevelName; };

    // The rules above.
    calls.levelSymbolsRead = [] { Config::SharedConfig()->updataSymbolTypeInfo(); };
    calls.levelTablesRead = [] { ProbabilityCtrl::SharedProbaInfo()->updataSpecSymProb(); };
    // The function itself is stored, not its result, so the tier follows the player's level and
    // bet mode at each call.
    calls.playerPayoutTier = tierForPlayer;
    // Has three answers: no value for a machine whose reels do not change, otherwise true or false
    // for tall or not. A caller must not read the missing value as false. The return type is
    // spelled out because `std::nullopt` and a bool would not deduce to one type.
    calls.changingReelsTall = []() -> std::optional<bool> {
        if (!game().getCurrIsChangeReelLineCsvLevel()) {
            return std::nullopt;
        }
        return ProbabilityCtrl::SharedProbaInfo()->isTallReel();
    };
    calls.drawnSpin = &kOutcomeControlDraw;
    calls.queuedEffects = &kLineLogicEffects;
}
