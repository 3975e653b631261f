// The reports of `DeveloperCounters`.

#include "engine/core/Log.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/DeveloperTallies.h"
#include "state/StateRow.h"

#include <cctype>
#include <fmt/format.h>

#include <numeric>

namespace {

using engine::log::info;

const DataCenter& game() {
    return *DataCenter::SharedDataCenter();
}

bool modeIs(TYPE_SLOT_GAME_MODE mode) {
    return Config::SharedConfig()->getSlotMode() == mode;
}

/// The level key as its report has always spelled it.
std::string lowerFirst(std::string key) {
    if (!key.empty()) {
        // tolower takes only values of unsigned char or EOF, so a char that may be negative has to
        // pass through unsigned char first.
        key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    }
    return key;
}

/// A share of nothing, such as the mean of no wins, reads as 0 rather than as "nan".
double share(std::int64_t part, std::int64_t whole) {
    // Both sides become double before the division: 1 of 4 gives 0.25, where integers would give
    // 0.
    return whole == 0 ? 0 : static_cast<double>(part) / static_cast<double>(whole);
}

double perSpin(std::int64_t count) {
    return share(count, game().simulatedSpins());
}

/// The mean win in bets, as the ladder lists them.
double listedRate(const WinTally& wins) {
    // The stake is the bet times the count, so the caller decides by its choice of count whether
    // losing rounds weigh in.
    return share(wins.sum, listedBetOnAllLines() * wins.count);
}

/// The same with a gem bet counted in coins.
double coinRate(const WinTally& wins) {
    return share(wins.sum, game().getTotalBetNum() * wins.count);
}

// Adds up the mapped values and ignores the keys; an empty map gives 0.
template <class Counts>
int totalOf(const Counts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0,
                           [](int sum, const auto& e) { return sum + e.second; });
}

// The shares add up to 1 only when whole equals the sum of the counts, as in the overload below; a
// caller with another base passes it here.
void printShares(std::string_view name, const Histogram& counts, int whole) {
    for (const auto& [value, count] : counts) {
        info("{}[{}]...个数：{}  占总比率 {:.2f}", name, value, count, share(count, whole));
    }
}

void printShares(std::string_view name, const Histogram& counts) {
    printShares(name, counts, totalOf(counts));
}

void printFeature(std::string_view feature, std::string_view symbol,
                  const BySymbolCount<FeatureTally>& rounds) {
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        // Slot i stands for i + 1 symbols. Skipping slots without rounds also keeps the mean below
        // from dividing by zero.
        if (const FeatureTally& tally = rounds[i]; tally.times != 0) {
            info("{},出现{}个{}时,总与bet的比为{:f}", feature, i + 1, symbol, tally.coins / tally.times);
            info("出现次数为:{}", tally.times);
            info("不得钱次数为:{}", tally.timesWithoutWin);
        }
    }
}

void printSpecialWins(std::string_view machine, const WinTally& wins) {
    info("{}赢钱的总数为{},赢钱的次数为{},赢钱的赔率是{:f}", machine, wins.sum, wins.count, listedRate(wins));
}

// Adds sums and counts apart, so that a rate taken from the result weights each slot by its count.
// With 10 over 1 win and 20 over 4, the mean is 30 / 5 = 6, whereas averaging the two means would
// give 7.5.
WinTally sumOf(const BySymbolCount<WinTally>& tallies) {
    WinTally all;
    for (const WinTally& tally : tallies) {
        all.sum += tally.sum;
        all.count += tally.count;
    }
    return all;
}

} // namespace

void DeveloperCounters::printTestDropNum() const {
    if (!modeIs(MODE_DOWN_PORGRESS_MODE)) {
        return;
    }
    for (const auto& [drops, count] : m_run->drops) {
        info("TestMode：dropNum[{}]...次数：{}", drops, count);
    }
    info("进度条前进 次数：{}", m_run->progressSteps);
    for (const auto& [spins, count] : m_run->progressFreeSpins) {
        info("奖励freespin :[{}] ...次数：{}", spins, count);
    }
    // Counts the awards, not the free spins they gave: two awards of 5 and one of 10 make 3.
    const int awards = totalOf(m_run->progressFreeSpins);
    info("总共奖励的 freespin 次数  {} 占总spin比 {:f}", awards, perSpin(awards));
}

void DeveloperCounters::getChangeToMultiWildConut() const {
    if (!modeIs(MODE_CHANGE_TO_SMALL_WILD)) {
        return;
    }
    info("一共完成 {} 次 spin", simulatedSpins());
    for (const auto& [wilds, count] : m_run->multiplierWilds) {
        info("{} 个Wild ...次数：{}  占总Spin比率 {:.2f}", wilds, count, perSpin(count));
    }
    printShares("m_vecChangeToMultiCount", m_run->multipliers);
}

void DeveloperCounters::getSymbolWildMultiCount() const {
    if (modeIs(MODE_SMALL_WILD_TO_MULTIPLE)) {
        printShares("m_vecSymbolWildMultiCount", m_run->wildMultiples);
    }
}

void DeveloperCounters::getRotaryConut() const {
    if (modeIs(MODE_ROTARY_BONUS)) {
        printShares("m_vecRotaryCount", m_run->rotaryResults);
    }
}

void DeveloperCounters::getFreeSpinCrossCtrlCount() const {
    if (modeIs(MODE_FREE_SPIN_CHANGE_BIGWILD)) {
        info("======= 交叉控制次数  {}  占总 freespin次数 {:.2f}", m_run->crossControls,
             share(m_run->crossControls, m_run->allBigSymbolFreeSpins));
    }
}

void DeveloperCounters::getMoveAllSymbolConut() const {
    if (modeIs(MODE_MOVE_ALL_SYMBOL)) {
        info("========== 一共移动了 {} 次 ", m_run->allSymbolMoves);
    }
}

void DeveloperCounters::getValidChangeBigSymbolConut() const {
    if (modeIs(MODE_CHANGE_TO_BIG_SYMBOL)) {
        info("===========  大图得分次数 {}", m_run->scoringBigSymbols);
        info("===========  大图出现次数 {} , 占总 Spin比例 {:f}", m_run->bigSymbols,
             perSpin(m_run->bigSymbols));
    }
}

void DeveloperCounters::getChangeToBigWildConut() const {
    if (!modeIs(MODE_CHANGE_TO_BIG_WILD)) {
        return;
    }
    for (std::size_t i = 0; i < m_run->bonusesByBigWilds.size(); ++i) {
        info("===========  出现 {} BONUS 的数量 {} ", i, m_run->bonusesByBigWilds[i]);
    }
}

void DeveloperCounters::getFreeSpinWildCount() const {
    if (modeIs(MODE_FREE_SPIN_CHANGE_WILD)) {
        info("一共产生 FreeSpin的个数为 {}", m_run->freeSpins);
        // The base is the number of free spins, not the histogram's own total, so these shares
        // need not add up to 1.
        printShares("m_vecFreeSpinWildCount", m_run->freeSpinWilds, m_run->freeSpins);
    }
}

void DeveloperCounters::getSymbolUpCount() const {
    if (modeIs(MODE_FREE_SPIN_FIX_SYMBOL)) {
        const int rounds = m_run->freeSpinActions;
        info("小块抬起总数 :{}", m_run->symbolsRaised);
        // An integer mean: 7 raised over 2 free spin actions prints 3. It does not go through
        // share, so it needs its own check for zero.
        info("小块平均抬起数为: {}", rounds == 0 ? 0 : m_run->symbolsRaised / rounds);
    }
}

void DeveloperCounters::getTestChangeToBigWild() const {
    // Has no mode check, but printFeature skips slots without rounds, so a run without this
    // feature prints nothing.
    printFeature("狼人游戏", "大wild", m_run->bigWildFeature);
}

void DeveloperCounters::getTestSpecialBonusCount() const {
    if (modeIs(MODE_MOVE_ROW_CHANGE_TO_WILD)) {
        printFeature("特殊bonus游戏", "bonus", m_run->specialBonus);
    }
}

void DeveloperCounters::getJackpotCount() const {
    info("===== 一共有 {} Jackpot ", totalOf(m_run->jackpots));
    for (const auto& [code, count] : m_run->jackpots) {
        info("m_iJackpotCount[{}]...次数：{} ", code, count);
    }
}

void DeveloperCounters::getColTimes() const {
    // Joins a column's hits and their share of the free spin actions into one text. kind indexes
    // goldWealthHits and must stay within 0 to 4.
    const auto column = [this](int kind) {
        const std::int64_t hits = m_run->goldWealthHits[kind];
        return fmt::format("{} {:f}", hits, share(hits, m_run->freeSpinActions));
    };
    info("freespin 总次数 {}   第一列次数 {}  第二列次数 {} 第三列次数 {} 第四列次数 {} 第五列次数 {}",
         m_run->freeSpinActions, column(0), column(1), column(2), column(3), column(4));
}

void DeveloperCounters::getTestOrchardWildinfoCount() const {
    printShares("m_mapOrchardWildInfoCount", m_run->orchardWilds);
}

void DeveloperCounters::getTestTemplatMatrixCount() const {
    const int total = totalOf(m_run->templateMatrices);
    for (const auto& [name, count] : m_run->templateMatrices) {
        info("模板矩阵 {} 个数：{}  占总比率 {:.2f}", name, count, share(count, total));
    }
}

void DeveloperCounters::getTestModeWinCoinRatioCount() const {
    // The weight is in ten-thousandths of the spins, cut to a whole number: 25 of 1000 spins gives
    // 250. The count is widened first, because the product would overflow a 32-bit int from a
    // count of 214,749 on.
    const auto weight = [this](int count) { return std::int64_t{count} * 10'000 / simulatedSpins(); };
    const auto& buckets = m_run->winRatios;
    // The front bucket, whose limit is 0, is reported as the spins without a win, and all others
    // count as winning: 1000 spins with 700 in front leave 300.
    const int winning = simulatedSpins() - buckets.front();
    info("没中奖 的次数有 ：{} 次 未中奖率为 ： {:f}", buckets.front(), perSpin(buckets.front()));
    info(" 中奖  的次数有 ：{} 次 ======中奖率为： {:f}  !!!!!!", winning, perSpin(winning));
    // Starts at 1 because a bucket's lower end is the limit before it: bucket 11 runs from 1.0 to
    // 1.5. There is one bucket more than there are limits, and that last one is printed after the
    // loop.
    for (std::size_t i = 1; i < kWinRatioLimits.size(); ++i) {
        info("赢钱 倍数为 {:.1f} ~ {:.1f} 的有：{} 次 占总 spin 权重： {}", kWinRatioLimits[i - 1],
             kWinRatioLimits[i], buckets[i], weight(buckets[i]));
    }
    info("赢钱 倍数大于等于 {:.1f} 的有 ：{} 次 占总 spin 权重： {}", kWinRatioLimits.back(), buckets.back(),
         weight(buckets.back()));
    // Goes to standard output rather than through the log: all buckets as one comma-separated row.
    fmt::print("{},\n", fmt::join(buckets, ","));
}

// Puts the respin actions in place of the win count, so the rate is the mean over all of them.
// With 10 actions, 2 wins, a sum of 600 and a bet of 20, it prints 600 / (20 * 10) = 3, not 15.
void DeveloperCounters::getRespinModeWinCount() const {
    info("Respin 模式下 赢钱次数为: {}    赢钱的赔率为:{:f}", m_run->respinWins.count,
         listedRate({m_run->respinWins.sum, m_run->respinActions}));
}

void DeveloperCounters::getFreeSpinModeWinConut() const {
    const WinTally& wins = m_run->freeSpinWins;
    if (modeIs(MODE_FREE_SPIN_CHANGE_BIGWILD)) {
        // Cross controls leave the base: 100 free spins with 20 cross controls and 16 wins give 16
        // / 80 = 0.2. This mode prints that line alone.
        const int spins = m_run->freeSpins - m_run->crossControls;
        info("FreeSpin 模式下 赢钱的次数为 {}  占除去交叉控制后的freespin {} 次数的 {:f}", wins.count, spins,
             share(wins.count, spins));
        return;
    }
    // As in the respin report, the actions replace the win count, so free spins without a win
    // lower the rate.
    const double rate = coinRate({wins.sum, m_run->freeSpinActions});
    if (game().machine.gemBetMode) {
        info("FreeSpin 模式下 赢钱次数为: {}    赢钱的赔率为:{:f}", wins.count, rate);
    } else {
        info("FreeSpin 模式下 赢钱数为 {} 赢钱次数为: {}    赢钱的赔率为:{:f}", wins.sum, wins.count, rate);
    }
    info("FreeSpin 模式下 赢钱次数占总行为次数的:{:f}", share(wins.count, m_run->freeSpins));
}

void DeveloperCounters::getTestBonusWinCoin() const {
    for (std::size_t i = 0; i < m_run->baseBonusWins.size(); ++i) {
        info("{}个bonus时赢钱的赔率是{:f}", i + 1, coinRate(m_run->baseBonusWins[i]));
        info("FreeSpin下{}个bonus时赢钱的赔率是{:f}", i + 1, coinRate(m_run->freeSpinBonusWins[i]));
    }
    info("bonus下赢钱赔率是{:f}", coinRate(sumOf(m_run->baseBonusWins)));
    info("FreeSpin下bonus下赢钱赔率是{:f}", coinRate(sumOf(m_run->freeSpinBonusWins)));
}

void DeveloperCounters::getTestRovizSpecialWinCoin() const {
    printSpecialWins("Roviz", m_run->rovizWins); // key-literal: a heading
}

void DeveloperCounters::getTestPhoenixSpecialWinCoin() const {
    printSpecialWins("Phoenix", m_run->phoenixWins);
}

// Reports and clears in one step. The tally is in m_lasting, which clearing the run leaves alone,
// so without the exchange the next report would count these wins again.
void DeveloperCounters::getBonusAddWildLastWin() {
    const WinTally wins = std::exchange(m_lasting->bonusAddWildWins, {});
    info("总赢钱为 {}  次数为{}", wins.sum, wins.count);
    info("bonus下赢钱赔率是{:f}", coinRate(wins));
}

void DeveloperCounters::getElectionWinTimes() {
    // Both counters are taken before stateRow is asked, so they restart from zero even where
    // nothing is printed.
    const std::int64_t wins = std::exchange(m_lasting->electionWins, 0);
    const std::int64_t choices = std::exchange(m_lasting->electionChoices, 0);
    if (stateRow().countsElectionWins) {
        info("选举关卡 结算赢次数 {} ， 占总次数的{:f}", wins, share(wins, choices));
    }
}

void DeveloperCounters::getChoiceCoinCountInTest() {
    const std::string& levelKey = game().getcurrLevelCvsName();
    // Held by reference, so that the resets below clear the stored tally and not a copy.
    WinTally& coins = m_lasting->choiceCoins;
    switch (stateRow().choiceCoins) {
    case StateRow::ChoiceCoins::WithRate:
        info("{} 赢钱钱数为:{} 触发次数为{} 赢钱的赔率为:{:f} ", levelKey, coins.sum, coins.count,
             listedRate(coins));
        coins = {};
        break;
    case StateRow::ChoiceCoins::Sum:
        // This case keeps the tally, so the next report includes these coins too; the two other
        // printing cases start over from zero.
        info("{} 赢钱钱数为:{} ", lowerFirst(levelKey), coins.sum);
        break;
    case StateRow::ChoiceCoins::KeyedSum:
        info("{} 赢钱钱数为:{}", levelKey, coins.sum);
        coins = {};
        break;
    case StateRow::ChoiceCoins::None:
        break;
    }
}

// Prints nothing: its one effect is to empty choiceFreeSpins where the row asks for it.
void DeveloperCounters::getChoiceFreeSpinCountInTest() {
    if (stateRow().resetsChoiceFreeSpins) {
        m_lasting->choiceFreeSpins = {};
    }
}

void DeveloperCounters::getBigWildColInfo() {
    if (stateRow().countsBigWildReels) {
        // Cleared only where the row counts these reels. The counts of the five reels are added
        // into one number: 1, 0, 2, 0, 1 prints 4.
        const auto reels = std::exchange(m_lasting->bigWildReels, {});
        info("共随机{}次", std::accumulate(reels.begin(), reels.end(), 0));
    }
}
