/*
 * Connects a link machine's rules to the running game. LinkGameInPlay answers the rules' questions
 * from the saved state, the line logic, the jackpot pools and the outcome control.
 * LinkGameModeBase wraps two steps of RulesAdapter: before a spin it sets up scatters and reel
 * waits, and at the stop it passes on what the rules changed, by state and by messages to the
 * screen.
 */
#include "themes/link/LinkGameMode.h"

#include "jackpots/JackPotCenter.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "tables/CsvUtil.h"

#include <charconv>

std::int64_t LinkGameInPlay::totalBet() const {
    return machine::gameState().getTotalBetNum();
}

std::int64_t LinkGameInPlay::lastWin() const {
    const std::string& text = machine::gameState().getLastWin();
    std::int64_t win = 0;
    // from_chars needs plain digits: "1250" gives 1250, while empty text, text that doesn't start
    // with a number or a number too large leaves the 0 set above.
    std::from_chars(text.data(), text.data() + text.size(), win);
    return win;
}

std::vector<LineTypeTag> LinkGameInPlay::payLines() const {
    return machine::lineLogic().getLineType();
}

std::int64_t LinkGameInPlay::pool(JACKPOT_TYPE tier, bool reset) {
    // A tier outside Mini to Grand reads 0 and wins nothing, even with reset.
    if (tier < JACKPOT_MINI || tier > JACKPOT_GRAND) {
        return 0;
    }
    JackPotCenter& pools = *JackPotCenter::getInstance();
    const std::string& key = machine::levelKey();
    return reset ? pools.win(key, tier) : pools.valueInPlay(key, tier);
}

TAG_SYMBOL_TYPE LinkGameInPlay::bigSymbol() const {
    return ProbabilityCtrl::SharedProbaInfo()->getRandomBigSymbolType();
}

int LinkGameInPlay::bigCoinMultiple() const {
    return ProbabilityCtrl::SharedProbaInfo()->getRandomBigOneSymbolRase();
}

void LinkGameInPlay::forceBigSymbol(TAG_SYMBOL_TYPE type) {
    ProbabilityCtrl::SharedProbaInfo()->randomChangeBigSymbolType(true, type);
}

void LinkGameModeBase::operatNextSpinInfo() {
    const LinkRules& rules = linkRules();
    // The next draws place scatters on the reels that the table allows, in free spins by their own row.
    if (const auto level = CsvUtil::sharedCsvUtil()->getCsvLevelData();
        level && rules.row().freeSpinScatterReels) {
        ProbabilityCtrl::SharedProbaInfo()->setScatterShowCol(machine::gameState().freeSpin.isInFreeSpin
                                                                  ? level->vecScatterShowColFsProb
                                                                  : level->vecScatterShowColProb);
    }
    RulesAdapter::operatNextSpinInfo();
    // With five reels the index is 5 - 3 = 2, the middle one counted from 0.
    if (machine::gameState().freeSpin.isInFreeSpin && rules.row().freeSpinMiddleReel) {
        // The middle reel is locked in free spins: it has nothing to wait for.
        machine::lineLogic().setReelNotHaveEffectIdx(Config::SharedConfig()->getReelColumnNum() - 3);
    }
    if (rules.bigScatterDrawn()) {
        // A big scatter stands over the middle reels: no reel waits for the scatters.
        GameLineLogic& lines = machine::lineLogic();
        for (int reel = 0; reel < Config::SharedConfig()->getReelColumnNum(); ++reel) {
            lines.changeReelActionInfo(reel, REEL_NORMAL);
        }
        lines.setReelLenght();
    }
    // Respins left are enough here, even when the rules don't say that a round is running; at the
    // stop setNowSpinEffect asks the rules alone.
    ProbabilityCtrl::SharedProbaInfo()->setRewardAutoSpinState(rules.roundRunning() ||
                                                               machine::gameState().respin.rewardSpinNum > 0);
}

void LinkGameModeBase::setNowSpinEffect() {
    RulesAdapter::setNowSpinEffect();
    const LinkRules& rules = linkRules();
    ProbabilityCtrl::SharedProbaInfo()->setRewardAutoSpinState(rules.roundRunning());
    // Without a big win taken, bigWinCtrlWin keeps the value it had.
    if (rules.tookBigWin()) {
        machine::gameState().respin.bigWinCtrlWin = rules.roundTotal();
    }
    if (rules.counterChanged()) {
        engine::post(ScreenMessage::kShowRewardSpins);
    }
    // Taking the flag clears it, so one addition is announced at one stop only.
    if (m_game.takeFreeSpinsAdded()) {
        // Now that the stop's free spins are counted.
        engine::post(ScreenMessage::kShowFreeSpins);
    }
}
