#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <array>
#include <vector>

/// ZudevivIvEved's rules, on six reels. An ordinary spin may draw the special play: two reels drawn by weight
/// turn wild from top to bottom, the scatters go, and one reward respin follows in which the same two reels
/// are wild again. Without it, at most one reel of the drawn grid stays wild from top to bottom. In free
/// spins the two outer reels are wild on every spin, and no other reel keeps a wild.
class ZudevivIvEvedRules : public SpinRules {
public:
    /// The two reels of the special play, on its spin and on its respin.
    static constexpr auto kRespinWilds = EFFECT_THEME_45;
    /// The free spins' wild outer reels.
    static constexpr auto kFreeSpinWilds = EFFECT_THEME_47;
    static constexpr int kFirstReel = 0;
    static constexpr int kLastReel = 5;

    /// What a spin left a reel's big symbol as, for the reels' art.
    enum class BigSymbol {
        Kept,  ///< The spin did not touch it.
        None,  ///< Refilled with pay symbols: no big symbol.
        Whole, ///< Wild from top to bottom: one big symbol over the reel.
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;
    /// Takes the two wild reels for the screen, which reads them while the effects play.
    void preStoreEffectDate();

    /// The reels that hold a wild after the rewrite, in reel order; then 0 and 5 in free spins; then the two
    /// reels of a running special play. A reel may stand twice.
    const std::vector<int>& haveWildCols() const { return m_haveWildCols; }
    /// The two reels of the special play; -1 when none runs.
    int type1WildCol() const { return m_type1WildCol; }
    int type2WildCol() const { return m_type2WildCol; }
    /// Those taken when the stopped spin's effects were queued.
    int firstColNum() const { return m_firstColNum; }
    int secondColNum() const { return m_secondColNum; }
    /// The special play was drawn on this spin.
    bool specialPlay() const { return m_specialPlay; }
    /// A special play runs: its spin or its respin.
    bool respin() const { return m_respin; }
    /// The reels that stop without their stop sound on this spin.
    const std::vector<int>& silentReels() const { return m_silentReels; }
    /// What the spin left each reel's big symbol as.
    BigSymbol bigSymbol(int reel) const;

    /// The cells that moved scatters keep clear of: every row of reel 0, then every row of reel 5.
    static std::vector<MatrixPos> getUsePos(const SymbolGrid& grid);

private:
    void freeSpinReplaceSymbol(Spin& spin);
    void inReSpinReplaceSymbol(Spin& spin);
    void normalSpecialPlayCalc(Spin& spin);
    void appointLineToBigWild(Spin& spin, int reel);
    void refillReel(Spin& spin, int reel);
    static void removeSymbolScatter(Spin& spin);
    static std::vector<int> getBigWildColVec(const SymbolGrid& grid);
    void calcHaveWildCol(const Spin& spin);

    std::vector<int> m_haveWildCols;
    int m_type1WildCol = -1;
    int m_type2WildCol = -1;
    int m_firstColNum = -1;
    int m_secondColNum = -1;
    bool m_specialPlay = false;
    bool m_respin = false;
    std::vector<int> m_silentReels;
    std::array<BigSymbol, kLastReel + 1> m_bigSymbols{};
};
