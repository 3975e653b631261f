#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"

#include <array>
#include <vector>

/// Zorev's rules: thieves and golds. Symbol types 0 and 1 are the fat and the thin thief, 2 and 3 the gold
/// box and bag. In base play each thief is paired with a gold, adding the missing one where a pair lacks it;
/// a paired thief steals its gold and turns wild when the reels stop, a fat one doubling the lines through
/// it. In free spins a lock line (a row and a reel) is drawn each spin: thieves off it escape and turn wild,
/// thieves on it are caught. An owed big win is written as a fixed pattern at one of the last three free
/// spins.
class ZorevRules : public SpinRules {
public:
    static constexpr TAG_SYMBOL_TYPE kFatThief = 0;
    static constexpr TAG_SYMBOL_TYPE kThinThief = 1;
    static constexpr TAG_SYMBOL_TYPE kGoldBox = 2;
    static constexpr TAG_SYMBOL_TYPE kGoldBag = 3;

    // Its effects, in the order they play.
    static constexpr auto kThievesSteal = EFFECT_THEME_39; ///< Base play: paired thieves take their golds.
    static constexpr auto kLockLine = EFFECT_THEME_40;     ///< Every free spin: the lasers catch or miss.

    /// The forced big win's two patterns, as the window is seen (top row first): R a type from 2 to 7 for
    /// the cell alone, W the wild.
    static const rulekit::GridPattern kBigWinPatternA;
    static const rulekit::GridPattern kBigWinPatternB;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The cells of the thieves (or golds), the fat thieves (boxes) first, each group shuffled.
    static std::vector<MatrixPos> thiefSymbols(engine::Random& random, const SymbolGrid& grid);
    static std::vector<MatrixPos> goldSymbols(engine::Random& random, const SymbolGrid& grid);
    /// Adds the kind that is short next to an unpaired one, or a gold and a thief when the counts are equal
    /// and two free cells are left.
    static void addPairSymbol(engine::Random& random, SymbolGrid& grid, std::vector<MatrixPos>& thieves,
                              std::vector<MatrixPos>& golds, std::vector<MatrixPos>& free);

    /// The lock line of the last free spin: `x` its row, `y` its reel. Read while the reels spin.
    const MatrixPos& getLockLine() const { return m_lockLine; }
    bool bigWinArmed() const { return m_bigWinArmed; }
    int bigWinTarget() const { return m_bigWinTarget; }

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<ChangeWildPair>& getStorePairVec() const { return m_pairs.presented(); }
    const std::vector<MatrixPos>& getStoreInLineThiefVec() const { return m_caught.presented(); }
    const std::vector<MatrixPos>& getStoreNotInLineThiefVec() const { return m_escaped.presented(); }
    const MatrixPos& getStoreLockLine() const { return m_presentedLockLine; }

    /// Keeps the spin's lists for the screen.
    void present();

private:
    void getIsInBigWin(Spin& spin);
    void setNormalRandomInfo(Spin& spin);
    /// Lists the thieves and the golds as `thiefSymbols` and `goldSymbols` do, with the same draws, in one
    /// walk of the window and into the lists of the spin before.
    void gatherPairs(engine::Random& random, const SymbolGrid& grid);
    /// The cells that hold neither a thief, a gold, a scatter nor a bonus, reel by reel from the bottom up.
    void gatherFree(const SymbolGrid& grid);
    void setFsRandomInfo(Spin& spin);
    void randomLockLine(Spin& spin, bool bigWinDue);
    void addBigWinOneTimes(Spin& spin);

    MatrixPos m_lockLine{};
    MatrixPos m_presentedLockLine{};
    rulekit::Presented<std::vector<ChangeWildPair>> m_pairs;
    rulekit::Presented<std::vector<MatrixPos>> m_caught;
    rulekit::Presented<std::vector<MatrixPos>> m_escaped;
    // A base spin's working lists: the cells of each of the four kinds, by type, then the thieves, the
    // golds and the free cells.
    std::array<std::vector<MatrixPos>, 4> m_kinds;
    std::vector<MatrixPos> m_thieves;
    std::vector<MatrixPos> m_golds;
    std::vector<MatrixPos> m_free;
    bool m_bigWinArmed = false;
    int m_bigWinTarget = 1;
};
