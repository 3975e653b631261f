// The bet, and the state of the spin and its features.

#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "state/BonusGameTable.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "state/OutcomeRow.h"
#include "state/QueuedEffects.h"
#include "state/StateRow.h"
#include "tables/CsvUtil.h"
#include "util/NumAddAndSub.h"
#include "util/SafeMath.h"

std::int64_t DataCenter::getLineBetNum() const {
    const auto& ladder = Config::SharedConfig()->getBetCoinNum();
    // The empty check must come first, since the upper bound would be -1 and `std::clamp` is
    // undefined when it lies below the lower one. An index outside the ladder uses the nearest
    // end: on ten steps, 12 reads step 9 and -1 reads step 0.
    return ladder.empty() ? 0 : ladder[std::clamp<std::ptrdiff_t>(m_betIndex, 0, std::ssize(ladder) - 1)];
}

std::int64_t DataCenter::getTotalBetNum() const {
    return getLineBetNum() *
           (machine.gemBetMode ? kCoinsPerGem : CsvUtil::sharedCsvUtil()->getLineTotalNum());
}

// Not a pure question: every call that answers true also passes the bet to `fillPiggyBank`. In gem
// mode the diamonds are compared with the line bet, while the piggy bank still gets the total
// after multiplying by `kCoinsPerGem`.
bool DataCenter::getCurrTotalBetCanSpin() {
    const std::int64_t bet = getTotalBetNum();
    const bool canPay = machine.gemBetMode ? getTotalDiamondNum() >= getLineBetNum() : hasTotalCoinNum(bet);
    if (canPay) {
        fillPiggyBank(bet);
    }
    return canPay;
}

int DataCenter::calculateCurrBetPro(std::int64_t coins, int purchaseTotal) const {
    constexpr int kSeasonedLevel = 35;
    constexpr int kPayerCents = 499;
    constexpr std::int64_t kRichCoins = 10'000'000'000;
    constexpr int kBoldSpins = 40;
    constexpr int kCarefulSpins = 80;
    // One of the three conditions is enough. Level 50 with no purchases and 5,000,000,000 coins
    // meets none and gives 80; level 34 gives 40 whatever the rest. The smaller number leads to
    // the larger suggested bet.
    const bool bold =
        getCurrLevelIdx() < kSeasonedLevel || purchaseTotal >= kPayerCents || coins > kRichCoins;
    return bold ? kBoldSpins : kCarefulSpins;
}

int DataCenter::calculateMaxBetValueIdx() const {
    constexpr std::int64_t kPocketChange = 100;
    const Config& config = *Config::SharedConfig();
    const auto& ladder = config.getBetCoinNum();
    const std::int64_t coins = NumAddAndSub::toInt64(getTotalCoinNum());
    if (coins < kPocketChange || ladder.empty()) {
        return 0;
    }
    // The coins are spread over the wanted number of spins, then over the lines, to get a line
    // bet. At level 10, 1,000,000 coins / 40 spins / 25 lines gives 1,000; on a ladder of 500, 900
    // and 1,200 the distances are 500, 100 and 200, so index 1 is returned.
    const std::int64_t target = SafeMath::divide(coins / calculateCurrBetPro(coins, getInappPurchaseTotal()),
                                                 config.getGameLineNum());
    // The nearest step; of two as near, the lower.
    const auto nearest =
        std::ranges::min_element(ladder, {}, [&](auto bet) { return std::abs(bet - target); });
    return static_cast<int>(nearest - ladder.begin());
}

std::string DataCenter::getStarLevelCoin(std::int64_t amount, int decimals) const {
    constexpr std::size_t kPlainDigits = 3;
    // The limit is on the length of the text, so 999 stays plain and 1000 goes to `shortAmount`. A
    // minus sign counts as a character too: -99 is plain, -100 is not. Plain amounts ignore
    // `decimals`.
    if (stateRow().plainShortAmounts && std::to_string(amount).size() <= kPlainDigits) {
        return std::to_string(amount);
    }
    return shortAmount(amount, decimals);
}

void DataCenter::setCurrSpinMode(SPIN_MODE mode) {
    // Setting the current mode again must change nothing, or the remembered previous mode would be
    // overwritten with the current one.
    if (mode != m_spinMode) {
        m_beforeSpinMode = std::exchange(m_spinMode, mode);
    }
}

bool DataCenter::getQuickStopSlotMode() const {
    // When quick stop is blocked, it is still allowed outside free spins unless the row forbids
    // it. In free spins the block holds on every machine.
    return !spin.isQuickStopBlocked || (!freeSpin.isInFreeSpin && !stateRow().noQuickStopWhileBlocked);
}

void DataCenter::changeIsInFreeSpinFlag() {
    const QueuedEffects& lines = QueuedEffects::current();
    // A queued free spin effect is tested first, so it turns the flag on even when the count is 0.
    // With no effect and a count other than 0, the flag keeps its value.
    if (lines.checkFreeSpinEffect()) {
        freeSpin.isInFreeSpin = true;
    } else if (lines.getFreeSpinCount() == 0) {
        freeSpin.isInFreeSpin = false;
    }
    // This mode's free spins last for a number of wins, and this is the last of them.
    if (Config::SharedConfig()->getSlotMode() == MODE_RANDOM_WILD && freeSpin.freeHitsLeft == 1 &&
        lines.checkSubFreeSpinCountEffect()) {
        // This comes after the general rule so that it has the last word, even over a flag set
        // just above.
        freeSpin.isInFreeSpin = false;
    }
}

void DataCenter::clearGameFIFO() {
    clearEffectVecPosMap();
    clearPairInfoVecMap();
    spin.movingBigWild = false;
    freeSpin.roundEnded = false;
    freeSpin.repeatDue = false;
    clearBonusCurNum();
    clearBonusCollectCoin();
}

int DataCenter::getSymbolWinRate(TAG_SYMBOL_TYPE symbol, int count) const {
    constexpr int kShortestRun = 3;
    // This machine's top symbol pays from two of a kind.
    if (symbol == SYMBOL_SCORE_9 && outcomeRow().topSymbolPaysPairs) {
        // Raising the count lets pairs share the lookup below: two symbols count as three and read
        // `payValue[0]`, and four read `payValue[2]`. On such a machine this symbol's list must
        // therefore begin with the pay for a pair.
        ++count;
    }
    const auto& table = Config::SharedConfig()->getSymbolTypeInfo();
    const auto entry = std::ranges::find(table, symbol, &SymbolInfoTag::symbolType);
    const int run = count - kShortestRun;
    // Unlisted symbols, runs that are too short and runs longer than the pay list all give 0. The
    // test against `end()` must stay first, as the later ones dereference `entry`.
    return entry != table.end() && run >= 0 && run < std::ssize(entry->payValue) ? entry->payValue[run] : 0;
}

int DataCenter::getWildType(int reel) const {
    return isInsideLargestWindow(reel, 0) ? m_wildTypes[reel] : 0;
}

void DataCenter::setWildType(int reel, int type) {
    if (isInsideLargestWindow(reel, 0)) {
        m_wildTypes[reel] = type;
    }
}

// This and `setFreeSpinWinCoinSecond` keep separate members but store under the same settings key,
// so the saved value is that of whichever was called last.
void DataCenter::setFreeSpinWinCoinFirst(std::int64_t win) {
    m_freeSpinWinFirst = win;
    storeContinuedFreeSpinWin(win);
}

void DataCenter::setFreeSpinWinCoinSecond(std::int64_t win) {
    m_freeSpinWinSecond = win;
    storeContinuedFreeSpinWin(win);
}

void DataCenter::storeContinuedFreeSpinWin(std::int64_t win) const {
    if (LevelInfoManager::SharedLevelInfoManager()->getLevelIsContinueFreeSpin(getcurrLevelCvsName())) {
        engine::Settings::shared().setInt64("freespin_continue_level_win_" + getcurrLevelCvsName(), win);
        engine::Settings::shared().flush();
    }
}

void DataCenter::setCurrLevelBonusGame() const {
    // A null result from `create` means there is no game to open, and the current scene stays.
    if (engine::Scene* game =
            BonusGameTable::shared()->create(getcurrLevelCvsName(), machine.jackpotBetFlag)) {
        engine::Director::get().pushScene(game);
    }
}

// The saved flag works in reverse: once it is true for this level, the control is off, whatever
// the row says.
bool DataCenter::getExperienceFreeCtrl() const {
    return stateRow().experienceFreeSpinControl &&
           !engine::Settings::shared().getBool("experience_free_ctrl_" + getcurrLevelCvsName());
}

bool DataCenter::getExperienceBonusCtr() const {
    return stateRow().experienceBonusControl &&
           !engine::Settings::shared().getBool("experience_bonus_ctrl" + getcurrLevelCvsName());
}
