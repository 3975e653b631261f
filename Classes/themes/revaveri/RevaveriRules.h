#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <vector>

/// Revaveri's rules. In normal play a drawn reel may turn wholly wild and be held: while the spins that carry
/// it do not pay, the machine respins for free, three times at most, and a last respin that does not pay gets
/// one cell on each of the first three reels in the same symbol. In free spins every spin has one wild reel,
/// and a drawn number of ordinary cells take one drawn symbol under ice, which the screen breaks after the
/// stop. The machine builds no forced big win of its own and leaves one that is owed as it is, for another
/// machine.
class RevaveriRules : public SpinRules {
public:
    /// The ice over the free spin's cells breaks.
    static constexpr auto kIce = EFFECT_THEME_86;
    /// The held reel's big wild, and the next respin.
    static constexpr auto kRespin = EFFECT_THEME_87;
    static constexpr int kRespins = 3;
    /// The ice symbol before the first free spin has drawn one.
    static constexpr int kNoIceSymbol = 12;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;
    void preStoreEffectDate();

    /// The reels on which the outcome control drew a big symbol this spin, told before the rules run.
    void setDrawnBigSymbols(std::vector<int> reels) { m_drawnBigSymbols = std::move(reels); }
    /// Whether the outcome control wrote a winning line into this free spin; the last rewrite adds one of its
    /// own then.
    void setWinLineWritten(bool written) { m_winLineWritten = written; }

    /// The reels whose big symbols the rules took away this spin.
    const std::vector<int>& clearedBigSymbols() const { return m_clearedBigSymbols; }
    /// The reel written wild this spin, which stands as one big symbol; -1 none.
    int wildReel() const { return m_wildReel; }
    /// The reel that the big-wild sequence holds, or this free spin's wild reel; -1 none.
    int getBigWildIdx() const { return m_bigWildIdx; }
    void setBigWildIdx(int reel) { m_bigWildIdx = reel; }
    /// The reel that the respins hold, for the outcome control; -1 none.
    int heldReel() const { return m_heldReel; }
    bool getBigWildWinCoin() const { return m_bigWildWinCoin; }
    void setBigWildWinCoin(bool paid) { m_bigWildWinCoin = paid; }
    int reSpinTimes() const { return m_reSpinTimes; }
    int collectSymbol() const { return m_collectSymbol; }
    /// The free spin's ice cells.
    const std::vector<MatrixPos>& iceCells() const { return m_vec789Symbol; }

    // The spin that stopped last, for the screen.

    int getBigWildIdxStore() const { return m_bigWildIdxStore; }
    void setBigWildIdxStore(int reel) { m_bigWildIdxStore = reel; }
    int getMultyNum() const { return m_multyNum; }
    void setMultyNum(int multiplier) { m_multyNum = multiplier; }
    bool getBigWildWinCoinStore() const { return m_bigWildWinCoinStore; }
    void setBigWildWinCoinStore(bool paid) { m_bigWildWinCoinStore = paid; }
    const std::vector<MatrixPos>& get789Symbol() const { return m_vec789SymbolStore; }

private:
    void calcNormalHaveBigWild(Spin& spin);
    void calcBigWildIsLine(Spin& spin);
    void changeOneLineInfo(Spin& spin);
    void contrlOnlyOneBigSymbol(Spin& spin);
    void collec789Symbol(Spin& spin);
    void addOneLine(Spin& spin);

    int m_bigWildIdx = -1;
    int m_bigWildIdxStore = -1;
    int m_multyNum = 1;
    bool m_bigWildWinCoin = true;
    bool m_bigWildWinCoinStore = true;
    int m_curMulty = 1;
    int m_reSpinTimes = 0;
    int m_collectSymbol = kNoIceSymbol;
    int m_heldReel = -1;
    int m_wildReel = -1;
    std::vector<MatrixPos> m_vec789Symbol;
    std::vector<MatrixPos> m_vec789SymbolStore;
    std::vector<int> m_drawnBigSymbols;
    std::vector<int> m_clearedBigSymbols;
    bool m_winLineWritten = false;
};
