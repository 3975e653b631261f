#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"

#include <vector>

/// DoruZodorUdi's rules: wilds that multiply. In every spin each wild on a winning line gets a multiplier
/// drawn from the level table. In free spins the ordinary wilds are cleared and one drawn reel is wild from
/// top to bottom, the big wild column, whose multiplier is 1 plus the number of kinds of the 7, 8 and 9
/// (types 2, 1 and 0) on the grid. An owed big win is written on a free spin chosen when it was owed, with
/// the column on reel 1.
class DoruZodorUdiRules : public SpinRules {
public:
    /// The two patterns of its forced big win, by row from the bottom, each row by reel from the left.
    static const rulekit::ForcedBigWin kBigWin;
    /// The small wilds on winning lines show their multipliers.
    static constexpr auto kSmallWilds = EFFECT_THEME_87;
    /// The big wild column shows its multiplier while the 7, 8 and 9 that raised it animate.
    static constexpr auto kBigWild = EFFECT_THEME_88;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// Copies this spin's results into the stored ones that the screen reads.
    void preStoreEffectDate();
    /// Appends every 7, 8 and 9 cell of the grid, reel by reel, each from the bottom up.
    void initVec789Pos(const SymbolGrid& grid);

    /// Whether the outcome control wrote its guaranteed line into this free spin: the wilds it wrote stay.
    /// The game says so before each spin's rewrite.
    void setWinLineWritten(bool written) { m_winLineWritten = written; }

    /// This spin's big wild column, -1 when none.
    int fixCol() const { return m_fixCol; }
    int multy() const { return m_multy; }

    // The last finished spin, for the screen.
    int getFixColStore() const { return m_fixColStore; }
    void setFixColStore(int reel) { m_fixColStore = reel; }
    int getMultyStore() const { return m_multyStore; }
    void setMultyStore(int multiplier) { m_multyStore = multiplier; }
    std::vector<MatrixPos> getvecWildPosStore() const { return m_vecWildPosStore; }
    void setvecWildPosStore(std::vector<MatrixPos> cells) { m_vecWildPosStore = std::move(cells); }
    std::vector<MatrixPos> getvec789PosStore() const { return m_vec789PosStore; }
    void setvec789PosStore(std::vector<MatrixPos> cells) { m_vec789PosStore = std::move(cells); }
    std::vector<int> getvecIMultyStore() const { return m_vecIMultyStore; }
    void setvecIMultyStore(std::vector<int> multipliers) { m_vecIMultyStore = std::move(multipliers); }

    const rulekit::BigWinScheduler& bigWins() const { return m_bigWins; }

private:
    /// The big wild column of a free spin; gives its records.
    std::vector<structChangeMultiWild> drawBigWildColumn(Spin& spin);
    /// Each small wild on a winning line gets its multiplier.
    void multiplySmallWilds(Spin& spin);

    int m_fixColStore = -1;
    int m_multyStore = 1;
    std::vector<MatrixPos> m_vecWildPosStore;
    std::vector<MatrixPos> m_vec789PosStore;
    std::vector<int> m_vecIMultyStore;

    int m_fixCol = -1;
    int m_multy = 1;
    std::vector<MatrixPos> m_vecWildPos;
    std::vector<MatrixPos> m_vec789Pos;
    std::vector<int> m_vecIMulty;
    bool m_isBigWinSpin = false;
    bool m_winLineWritten = false;
    rulekit::BigWinScheduler m_bigWins{kBigWin};
};
