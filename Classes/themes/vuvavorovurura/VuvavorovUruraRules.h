#pragma once

#include "outcome/SpinRules.h"

#include <cstdint>
#include <span>
#include <vector>

/// VuvavorovUrura's rules: the special line. A pay-line win of the special symbol (the first add symbol) from
/// the first reel awards free spins, 8 for three, 10 for four and 15 for five. The line is planned: over
/// cycles of spins whose length and make-up come from the level table ("freespin_prob": length, line spins,
/// no-win spins), a line spin writes special symbols along a pay line from the first reel, and a no-win spin
/// writes them on a pay line with a gap and breaks up any special line that still forms. An owed big win is a
/// line spin of seven or eight special symbols. When the reels stop, a special line queues 88 (base game) or
/// 89 (free spins); the last free spin that wins one keeps the round going.
class VuvavorovUruraRules : public SpinRules {
public:
    static constexpr TAG_SYMBOL_TYPE kSpecialSymbol = SYMBOL_ADD_1;
    /// A special line in the base game, and one in free spins.
    static constexpr auto kSpecialLine = EFFECT_THEME_88;
    static constexpr auto kSpecialLineInFreeSpins = EFFECT_THEME_89;
    /// The free spins of a run of three, four and five special symbols.
    static constexpr int kSpinsForThree = 8;
    static constexpr int kSpinsForFour = 10;
    static constexpr int kSpinsForFive = 15;
    /// The most free spins a round may hold.
    static constexpr int kMostFreeSpins = 900;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The outcome control reloaded its schedules: the next spin starts a new cycle.
    void restartCycle() { m_freespinProbIdx = -1; }
    /// Whether reward spins run, which hold an owed big win back.
    void setRewardSpinsRun(bool run) { m_rewardSpinsRun = run; }

    /// The coins offered for `spins` free spins at the total bet: the spins' worth times 1.15, rounded down
    /// to hundreds, times a drawn 0.45, 0.8 or 1.5, rounded down again. Kept as the offer.
    std::int64_t adjustRewardCoinPro(engine::Random& random, int spins, std::int64_t totalBet);
    std::int64_t covertRewardCoin() const { return m_covertRewardCoin; }
    /// The offer's own weighted draw: every element is a weight, the first included (unlike a level table's
    /// list); 0 for an empty list or a zero sum.
    static int getRandomProb(engine::Random& random, std::span<const int> weights);

    /// Every cell of this spin's special lines, each once.
    std::vector<MatrixPos> getInLineSpecSymbolPos() const { return m_vecInLineSpecSymbolPos; }
    /// The cells that a line spin gave the special symbol.
    const std::vector<MatrixPos>& addedCells() const { return m_vecAddSpecSymbolPos; }
    /// The free spins that this spin's special lines award.
    int specLineFreespinNum() const { return m_specLineFreespinNum; }
    void setSpecLineFreespinNum(int spins) { m_specLineFreespinNum = spins; }
    /// The awards since the screen last cleared them.
    int specLineFreespinTotal() const { return m_specLineFreespinTotal; }
    void setSpecLineFreespinTotal(int spins) { m_specLineFreespinTotal = spins; }
    bool isHaveSpecLine() const { return m_isHaveSpecLine; }
    bool isOneFreespinSpin() const { return m_isOneFreespinSpin; }
    bool isInValidFreespinSpin() const { return m_isInValidFreespinSpin; }

private:
    void initFreespinProb(const CsvLevelsInfo& level);
    void freespinProbCtrl(engine::Random& random);
    void randomOverallFreespinProbIdx();
    void randomOneFreespinProbCtrlIdx(engine::Random& random);
    void randomInValidFreespinProbCtrlIdx(engine::Random& random);
    void getIsInBigWin(Spin& spin);
    /// Special symbols on a pay line clear of wilds, but for a gap on the first or second reel.
    static void writeBrokenLine(Spin& spin, int count);
    /// Special symbols along a pay line from the first reel, and `extra` more past the first reel.
    void writeLine(Spin& spin, int count, int extra);
    /// Breaks up every special line: its special symbols become pay symbols.
    static void breakSpecialLines(Spin& spin);
    void countSpecialLines(Spin& spin);

    int m_freespinProbTotal = 0;
    int m_freespinProbOneNum = 0;
    int m_freespinProbInValidNum = 0;
    int m_freespinProbIdx = -1;
    std::vector<int> m_vecFreespinProbIdx;
    std::vector<int> m_vecOneFreespinIdx;
    std::vector<int> m_vecInValidFreespinIdx;
    bool m_isOneFreespinSpin = false;
    bool m_isInValidFreespinSpin = false;
    bool m_isHaveSpecLine = false;
    std::vector<MatrixPos> m_vecAddSpecSymbolPos;
    std::vector<MatrixPos> m_vecInLineSpecSymbolPos;
    int m_specLineFreespinNum = 0;
    int m_specLineFreespinTotal = 0;
    std::int64_t m_covertRewardCoin = 0;
    bool m_isBigWinPending = false;
    int m_bigWinSpecSymbolNum = 0;
    bool m_rewardSpinsRun = false;
};
