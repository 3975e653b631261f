#include "machine/screen/SpinSettlement.h"
#include "machine/screen/ScreenRow.h"

#include "devtools/ShowLogDataManager.h"
#include "devtools/ShowLogLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusHandOff.h"
#include "machine/screen/BalanceDisplay.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/screen/progress/CandyProgressNode.h"
#include "machine/wins/WinCelebrations.h"
#include "outcome/OddsManager.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/LevelInfoManager.h"
#include "state/SaveDataThread.h"
#include "state/SqliteDataCenter.h"
#include "state/UserDataCenter.h"
#include "util/SafeMath.h"
#include "util/StringUtil.h"

#include <algorithm>

using namespace machine;

namespace {

/// In multiples of the total bet.
struct WinThresholds {
    float big;
    float mega;
};

constexpr WinThresholds kCoinThresholds{.big = 8, .mega = 16};
constexpr WinThresholds kGemThresholds{.big = 6, .mega = 10};

constexpr std::size_t kBonusSymbolsThatPayThePot = 3;
constexpr int kSpinsOfAFullAverage = 30;

std::int64_t lastWin() {
    return gameState().lastWinCoins();
}

/// Whether a respin follows whose win belongs with this spin's.
bool isChainContinuing() {
    const GameLineLogic& logic = lineLogic();
    return logic.checkNextSpinEffectType(EFFECT_MOVE_ALL_SYMBOL) ||
           (logic.checkNextSpinEffectType(EFFECT_THEME_111) && screenRow().chainsOnSecondStepEffect) ||
           (logic.checkNextSpinEffectType(EFFECT_THEME_88) && screenRow().chainsOnRespinEffect);
}

/// What a line's rate is paid in: the line bet, or with gems a share of the total bet for each line.
std::int64_t lineBet() {
    const DataCenter& state = gameState();
    return betsInGems() ? SafeMath::divide(state.getTotalBetNum(), reelConfig().getGameLineNum())
                        : state.getLineBetNum();
}

bool gridShowsWild() {
    const Config& config = reelConfig();
    // A cell past the largest window reads as no symbol: the window's bounds are read once, not a cell.
    const int reels = std::min(config.getReelColumnNum(), kMaxReels);
    for (int reel = 0; reel < reels; ++reel) {
        const int rows = std::min(config.getReelSymbolNum(reel), kMaxRows);
        for (int row = 0; row < rows; ++row) {
            if (config.symbolAt(row, reel) == SYMBOL_WILD) {
                return true;
            }
        }
    }
    return false;
}

using CountEffect = void (DeveloperCounters::*)();

/// The developer counter of a queued effect, or none. The queue holds each effect once, so each is counted
/// once a spin, in one pass over the few queued where each counter looked for its own.
CountEffect counterOf(SymbolLinkTypeTag effect) {
    switch (effect) {
    case EFFECT_MEGAWIN:
        return &DeveloperCounters::addTestMegaWinCount;
    case EFFECT_BIGWIN:
        return &DeveloperCounters::addTestBigWinCount;
    case EFFECT_NORMAL_WIN:
        return &DeveloperCounters::addTestNormalWinCount;
    case EFFECT_FIVE_OF_KIND:
        return &DeveloperCounters::addTestFiveOfKindCount;
    case EFFECT_BONUS:
        return &DeveloperCounters::addTestBonusActionTimes;
    case EFFECT_FREE_SPIN:
        return &DeveloperCounters::addTestFreeActionTimes;
    default:
        return nullptr;
    }
}

} // namespace

// ---- The bet.

void SpinSettlement::openPaidSpin() {
    foldSpinIntoMean();
    const BetSelector& bets = m_screen.bets();
    if (bets.spinsInAverage() >= kSpinsOfAFullAverage && ShowLogDataManager::getInstance()->getIsShowLog()) {
        ShowLogLayer::showAverageBet(bets.averageBet());
    }
    m_screen.spinWin().m_lSpinTotalBet = gameState().getTotalBetNum();
    gameState().cleanLastWin();
}

void SpinSettlement::foldSpinIntoMean(std::int64_t extraWin) {
    VisitStats& visit = m_screen.visitStats();
    if (visit.m_iSpinCountStat < 1) {
        return;
    }
    const std::int64_t win = lastWin() + extraWin + StringUtil::toInt64(visit.m_strSpinTotal);
    visit.m_strSpinTotal.assign(1, '0'); // As PlayerEconomy::cleanLastWin.
    const auto ratio =
        static_cast<float>(SafeMath::divide(static_cast<double>(win), m_screen.spinWin().m_lSpinTotalBet));
    const auto spins = static_cast<float>(visit.m_iSpinCountStat);
    visit.m_fSpinStat = (ratio + (spins - 1) * visit.m_fSpinStat) / spins;
}

bool SpinSettlement::chargeBet() {
    if (!canPayBet()) {
        return false;
    }
    takeBet();
    return true;
}

bool SpinSettlement::canPayBet() {
    // The check goes by the level's gem list and the debit by the fixed ladder, which may ask for more.
    const bool lacksGems = betsInGems() && gameState().getTotalDiamondNum() < BetSelector::gemBet();
    return !lacksGems && gameState().getCurrTotalBetCanSpin();
}

void SpinSettlement::takeBet() {
    m_bandDue = true;
    if (betsInGems()) {
        spinBeforeSubBetDiamond();
    } else {
        spinBeforeSubBetCoin();
    }
}

void SpinSettlement::spinBeforeSubBetCoin() {
    gameState().subTotalCoinNum(gameState().getTotalBetNum());
    countBet();
    // A measured spin counts towards no event.
    if (!m_screen.events().m_measuring) {
        EventHooks::countDailyTask("task_spin_100_times");
    }
}

void SpinSettlement::spinBeforeSubBetDiamond() {
    gameState().subTotalDiamondNum(BetSelector::gemBet());
    countBet();
}

void SpinSettlement::countBet() {
    if (const std::int64_t bet = gameState().getTotalBetNum(); bet != 0) {
        m_screen.visitStats().m_lServerBetTotal += bet;
        ++m_screen.visitStats().m_iSpinCountStat;
        EventHooks::onBetPaid(bet);
    }
}

// ---- The win.

std::int64_t SpinSettlement::priceLine(const LineInfoTag& line) {
    const DataCenter& state = gameState();
    std::int64_t multiplier = line.lineMultiplier;
    if (state.getCandyProgressVisible() && screenRow().multiplierBar) {
        multiplier = state.getCandyProgressTimer();
        if (CandyProgressNode* bar = m_screen.part<ScreenMeters>().multiplierBar()) {
            bar->setaddRase(true);
        }
    }
    if (screenRow().finalMultiplier) {
        multiplier *= state.getFinalMulty();
    }
    return multiplier * state.getSymbolWinRate(line.symbolType, line.matchCount) * lineBet();
}

void SpinSettlement::calculateLastWinCoin() {
    SpinWin& spin = m_screen.spinWin();
    DataCenter& state = gameState();
    m_screen.bets().foldIntoAverage(state.getTotalBetNum());

    spin.m_lWinCoin = m_screen.winBeforeLines();
    for (const LineInfoTag& line : lineLogic().getSpinValidLineInfo()) {
        if (line.effectType != EFFECT_BONUS && line.effectType != EFFECT_FREE_SPIN) {
            m_screen.calculateOneLineWinCoin(line);
        }
    }
    const std::int64_t lineWin = spin.m_lWinCoin;
    const bool cascades = isCascadingMode(m_screen.slotMode());
    if (cascades) {
        spin.m_iModeTwoExplosionWin += lineWin;
    }

    state.addLastWin(lineWin);
    m_screen.balance().takeSnapshot();
    if (screenRow().bonusCollectMeter) {
        payCollectedPot();
    }
    if (isFreeSpinning()) {
        storeRoundWin();
    } else {
        state.addTotalCoinNum(lineWin);
        state.freeSpin.isFirstFreeSpin |= state.freeSpin.isInFreeSpin;
    }

    m_screen.visitStats().m_lServerWinTotalA += spin.m_lWinCoin;
    spin.m_lShowLastWin = cascades ? spin.m_iModeTwoExplosionWin : spin.m_lWinCoin;
    m_screen.events().onSpinWon(lineWin, spin.m_lWinCoin);
    recordLargestWin(lineWin);
    engine::post(m_gridPriced, lineWin);
}

void SpinSettlement::payCollectedPot() {
    if (ProbabilityCtrl::SharedProbaInfo()->getVecMatrixBonusSymbolPos().size() <
        kBonusSymbolsThatPayThePot) {
        return;
    }
    DataCenter& state = gameState();
    const std::int64_t pot = state.getBonusCollectCoin();
    m_screen.spinWin().m_lWinCoin += pot;
    state.addTotalCoinNum(pot);
    // In free spins the last win is the round's, which its end pays: the pot, paid now, stays out of it.
    if (!isFreeSpinning()) {
        state.addLastWin(pot);
    }
    state.bonus.bonusGameWin = pot;
    state.clearBonusCollectCoin();
}

void SpinSettlement::storeRoundWin(std::int64_t notYetJoined) {
    DataCenter& state = gameState();
    const bool repeat = state.freeSpin.repeatRunning;
    if (repeat) {
        state.setFreeSpinWinCoinSecond(lastWin());
    } else {
        state.setFreeSpinWinCoinFirst(lastWin());
    }
    const std::int64_t owed = lastWin() + notYetJoined;
    // The next launch pays what the round's end would, should the game end before the round does: for a
    // bought repeat, the better of its two rounds. A round that the machine resumes on the next visit keeps
    // its win with it, but its last spin leaves nothing to resume.
    const bool resumes = LevelInfoManager::SharedLevelInfoManager()->getLevelIsContinueFreeSpin(levelKey()) &&
                         lineLogic().getFreeSpinCount() > 0;
    if (!resumes) {
        // The round's spins have counted their wins in the tournament as they came; the feature's coins
        // have not. A repeat's result pays the better round, and its count is the tournament panel's.
        UserDataCenter::ShareUserDataCenter()->setWaitingRoundWin(
            repeat ? std::max(state.getFreeSpinWinCoinFirst(), owed) : owed,
            {repeat ? 0 : notYetJoined, levelKey()});
    }
}

void SpinSettlement::bookBonusWin(std::int64_t win) {
    // The spin that won the free spins pays its features at once, after the banner too: only the round's own
    // spins leave a win for the next launch to pay.
    if (isInFreeSpinRound()) {
        storeRoundWin();
    }
    m_screen.visitStats().m_lServerWinTotalA += win;
    m_screen.spinWin().m_lShowLastWin = win;
    m_screen.events().onBonusWon(win);
    gameState().addTestTotalWinCoinNum(win);
    gameState().addTestTotalBonusScore(win);
}

void SpinSettlement::bookRoundWin(std::int64_t win) {
    bookBonusWin(win);
    gameState().setTestStatisticsAddData(kBookedRounds);
    gameState().setTestStatisticsAddData(kBookedRoundsWin, win);
}

void SpinSettlement::bookFeatureWin(std::int64_t win) {
    m_screen.visitStats().m_lServerWinTotalA += win;
    m_screen.visitStats().m_lServerWinTotalB += win;
}

// ---- Its celebration.

void SpinSettlement::addLastWinSomeEffect() {
    SpinWin& spin = m_screen.spinWin();
    const std::int64_t cascadeWin = std::exchange(spin.m_iModeTwoExplosionWin, 0);
    const std::int64_t win = isCascadingMode(m_screen.slotMode()) ? cascadeWin : spin.m_lWinCoin;
    spin.fLastWinBetNumRatio = SafeMath::divide(static_cast<float>(win), gameState().getTotalBetNum());

    feedOddsPool(win);
    queueCelebration(win);
    countSpinForDevelopers(win);
    if (m_screen.nodes().m_rewardLayer) {
        lineLogic().addAnimationOrEffectType(EFFECT_REWARD_ADD);
    }
    dropMinorFiveOfKind();
    if (lineLogic().checkNextSpinEffectType(EFFECT_ENOUGH_BONUS_COLLECT)) {
        lineLogic().removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_BIGWIN);
        lineLogic().removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_MEGAWIN);
    }
    if (m_screen.events().isDiceTurnDue()) {
        lineLogic().addAnimationOrEffectType(EFFECT_SNAKE_LADDER_DICE);
    }
    engine::post(m_spinSettled);
}

void SpinSettlement::foreseeCelebration() {
    // A measured spin shows nothing.
    if (m_screen.events().m_measuring) {
        return;
    }
    const DataCenter& state = gameState();
    const std::int64_t bet = lineBet();
    std::int64_t win = 0;
    for (const LineInfoTag& line : lineLogic().getSpinValidLineInfo()) {
        if (line.effectType != EFFECT_BONUS && line.effectType != EFFECT_FREE_SPIN) {
            win += line.lineMultiplier * state.getSymbolWinRate(line.symbolType, line.matchCount) * bet;
        }
    }
    const float ratio = SafeMath::divide(static_cast<float>(win), state.getTotalBetNum());
    const WinThresholds thresholds = betsInGems() ? kGemThresholds : kCoinThresholds;
    if (ratio >= thresholds.big) {
        WinCelebrations::preparePictures(ratio >= thresholds.mega ? EFFECT_MEGAWIN : EFFECT_BIGWIN);
    }
}

void SpinSettlement::feedOddsPool(std::int64_t win) {
    if (isFreeSpinning()) {
        return;
    }
    if (gameState().respin.rewardSpinNum <= 0) {
        OddsManager::getInstance()->updateAfterSpin(win, true);
    } else if (screenRow().rewardSpinsFeedOddsPool) {
        OddsManager::getInstance()->updateAfterSpin(gameState().getTotalBetNum() + win, false);
    }
}

void SpinSettlement::queueCelebration(std::int64_t win) {
    const float ratio = m_screen.spinWin().fLastWinBetNumRatio;
    const WinThresholds thresholds = betsInGems() ? kGemThresholds : kCoinThresholds;
    m_screen.setIsBigWin(ratio >= thresholds.big);
    m_screen.setBigWinCoinNum(0);
    if (ratio >= thresholds.big) {
        lineLogic().addAnimationOrEffectType(ratio >= thresholds.mega ? EFFECT_MEGAWIN : EFFECT_BIGWIN);
        gameState().setBigOrMegaWinNum(win);
        EventHooks::countBigWin();
    } else if (ratio > 0) {
        lineLogic().addAnimationOrEffectType(EFFECT_NORMAL_WIN);
    }
}

/// Five of a kind is not shown beside a bigger celebration, nor for a win that only returns the bet.
void SpinSettlement::dropMinorFiveOfKind() {
    GameLineLogic& logic = lineLogic();
    const bool outshone =
        logic.checkNextSpinEffectType(EFFECT_BIGWIN) || logic.checkNextSpinEffectType(EFFECT_MEGAWIN);
    if (logic.checkNextSpinEffectType(EFFECT_FIVE_OF_KIND) &&
        (outshone || m_screen.spinWin().fLastWinBetNumRatio <= 1)) {
        EventHooks::countQuestTask("5OfKind");
        logic.removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_FIVE_OF_KIND);
    }
}

// ---- The save.

void SpinSettlement::createRecordTable() {
    SqliteDataCenter::getInstance()->createTable(
        "create table starLevelWinInfo(id integer primary key autoincrement, "
        "LevelName varchar(1000) UNIQUE, MaxWinNum bigint)",
        "starLevelWinInfo");
}

void SpinSettlement::recordLargestWin(std::int64_t lineWin) {
    SpinWin& spin = m_screen.spinWin();
    if (isChainContinuing()) {
        spin.m_lChainWinSum += spin.m_lWinCoin;
        return;
    }
    const std::int64_t chainWin = std::exchange(spin.m_lChainWinSum, 0);
    saveCurrentWinCoinNumToDB(chainWin != 0 ? chainWin : lineWin);
}

void SpinSettlement::saveCurrentWinCoinNumToDB(std::int64_t win) {
    // A measured spin's batch is thrown away unsaved: its statements would only be made to be dropped.
    if (!m_screen.events().m_measuring) {
        SqlBatch& batch = m_screen.spinWin().m_vecUpdateSql;
        batch.emplace_back("insert or ignore into starLevelWinInfo(LevelName,MaxWinNum) Values (?,?)",
                           levelKey(), win);
        batch.emplace_back("update starLevelWinInfo set MaxWinNum = ? where LevelName = ? and MaxWinNum < ?",
                           win, levelKey(), win);
    }
    if (gameState().getStarLevelInfo(levelKey()) < win) {
        gameState().updateStarLevelInfo(levelKey(), win);
    }
}

void SpinSettlement::intervalSaveDataToXml() {
    SqlBatch& batch = m_screen.spinWin().m_vecUpdateSql;
    UserDataCenter& record = *UserDataCenter::ShareUserDataCenter();
    record.setCoinNum(gameState().getTotalCoinNum(), batch);
    record.setDiamondNum(gameState().getTotalDiamondNum(), batch);
    record.setCurrLevelExperVal(gameState().getCurrLevelExper(), batch);
    record.setTotalSpinNum(gameState().getTotalSpinNum(), batch);
}

void SpinSettlement::saveUpdateSqlToDB() {
    // The values noted at the spin's start lack its win, and would undo a purchase that was saved since.
    intervalSaveDataToXml();
    SaveDataThread::getInstance()->push(std::exchange(m_screen.spinWin().m_vecUpdateSql, {}));
}

// ---- The developer counters.

void SpinSettlement::countSpinForDevelopers(std::int64_t win) {
    DataCenter& counters = gameState();
    for (const SymbolLinkTypeTag effect : lineLogic().getQueuedEffects()) {
        // A banner with nothing behind it is no bonus game.
        if (effect == EFFECT_BONUS && BonusHandOff::bannerLeadsNowhere()) {
            continue;
        }
        if (const CountEffect count = counterOf(effect)) {
            (counters.*count)();
        }
    }

    counters.addTestProbCalcCount();
    counters.addTestTotalWinCoinNum(win);
    counters.addTestModeWinCoinRatioCount(win);
    counters.addFreeSpinModeWinConut(win);
    counters.addRespinModeWinConut(win);
    counters.addTestFreeSpinWinCoinOnce(win);
    m_screen.addTestWinMultiple();
    if (gridShowsWild()) {
        counters.addTestNormalWildCount();
    }
    if (isFreeSpinning()) {
        counters.addTestFreeSpinCount();
        if (win == 0) {
            counters.addTestFreeSpinWithoutWin();
        }
    }
    const bool hasRewardSpins = counters.respin.rewardSpinNum > 0;
    if (!std::exchange(m_hadRewardSpins, hasRewardSpins) && hasRewardSpins) {
        counters.addTestRespinActionTimes();
    }
}

void SpinSettlement::addTestWinMultiple() {
    constexpr float kBandTops[] = {0, 0.5f, 1, 4, 8, 16, 24, 50, 100'000'000};
    // A band is a share of the paid spins. The free spins, respins, restarts and moves that follow a paid
    // spin take no bet and are in none; a cascade that wins free spins before it ends is still its paid spin.
    if (std::exchange(m_bandDue, false)) {
        const auto* band = std::ranges::lower_bound(kBandTops, m_screen.spinWin().fLastWinBetNumRatio);
        gameState().addWinCionMultipleTimes(static_cast<int>(band - kBandTops));
    }
}
