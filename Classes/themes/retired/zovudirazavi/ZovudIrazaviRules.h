#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/ForcedGridRules.h"

#include <vector>

/// ZovudIrazavi's rules, for five reels of three rows, around the half-shown big wild: a wild three rows tall
/// that lands on a reel shifted up or down, so that one or two of its rows show. At the stop every such big
/// wild is pushed into place and its whole reel pays as wild. In the base game a bonus symbol brings them; in
/// free spins every spin does. An owed big win writes a fixed winning grid on two chosen free spins, whose
/// two big wilds on the first three reels complete it.
class ZovudIrazaviRules : public SpinRules {
public:
    /// The two patterns of its forced big win, by row from the bottom, each row by reel from the left.
    static const rulekit::ForcedBigWin kBigWin;
    /// The bonus symbol's big wilds are pushed into place.
    static constexpr auto kBonusBigWilds = EFFECT_THEME_111;
    /// A free spin's big wilds are pushed into place.
    static constexpr auto kFreeSpinBigWilds = EFFECT_THEME_112;
    static constexpr MatrixPos kNoCell{.x = -1, .y = -1};

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's cells become the ones the screen shows.
    void preStoreEffectDate();

    // Operations that no step of a spin calls.

    /// Takes every bonus and every type-5 symbol off the grid, and lands one bonus on a drawn row of a reel
    /// drawn among those without a wild.
    void initBonusPos(Spin& spin);
    /// With free spins queued, moves the spin's scatters onto ordinary cells drawn at random, one a reel, off
    /// the special cell's row and reel and off the wild reels.
    void changeScatterPos(Spin& spin);

    // What the draw decided for the reels, for the game to hand to them.

    /// Whether every reel's big symbol of the draw was taken away.
    bool bigSymbolsCleared() const { return m_bigSymbolsCleared; }
    /// One entry a big wild placed: its lowest row's offset from row 0 in `x`, its reel in `y`.
    const std::vector<MatrixPos>& halfBigSymbols() const { return m_halfBigSymbol; }
    /// Whether the spin in hand was written from the forced big win.
    bool bigWinWritten() const { return m_bigWin; }
    const std::vector<int>& bigWinSpins() const { return m_bigWins.vecBigWinTimes(); }

    // The spin that stopped, for the screen.

    MatrixPos getSpecialPos() const { return m_specialStore; }
    const std::vector<MatrixPos>& getChiliBonusPos() const { return m_bonusStore; }
    const std::vector<MatrixPos>& getChiliWildPos() const { return m_wildReelStore; }
    const std::vector<MatrixPos>& getHalfBigWildPos() const { return m_halfBigWildStore; }
    const std::vector<MatrixPos>& getvecHalfBigSymbolPosStore() const { return m_halfBigSymbolStore; }
    void setvecHalfBigSymbolPosStore(std::vector<MatrixPos> cells) {
        m_halfBigSymbolStore = std::move(cells);
    }
    const std::vector<MatrixPos>& getvecChangeToSymbol4() const { return m_changeToSymbol4; }
    void setvecChangeToSymbol4(std::vector<MatrixPos> cells) { m_changeToSymbol4 = std::move(cells); }

private:
    /// Takes the big wilds away: no reel draws its big symbol, and no wild stays, none of them a 5.
    void clearAllBigWild(Spin& spin);
    /// Places the spin's half-shown big wilds.
    void initHalfBigWild(Spin& spin);
    /// The forced grid, on a free spin that the owed big win chose.
    bool addBigWinInfo(Spin& spin);

    std::vector<MatrixPos> m_halfBigSymbolStore;
    std::vector<MatrixPos> m_changeToSymbol4;
    MatrixPos m_special = kNoCell;
    MatrixPos m_specialStore = kNoCell;
    std::vector<MatrixPos> m_bonus;
    std::vector<MatrixPos> m_bonusStore;
    std::vector<MatrixPos> m_wildReel;
    std::vector<MatrixPos> m_wildReelStore;
    std::vector<MatrixPos> m_halfBigWild;
    std::vector<MatrixPos> m_halfBigWildStore;
    std::vector<MatrixPos> m_halfBigSymbol;
    rulekit::BigWinScheduler m_bigWins{kBigWin};
    bool m_bigWin = false;
    bool m_bigSymbolsCleared = false;
    /// Whether the spin in hand is a free one, as it was drawn.
    bool m_freeSpin = false;
};
