#pragma once

#include "outcome/SpinRules.h"

#include <optional>
#include <utility>
#include <vector>

/// ZurozarOre's rules, for the 3-4-5-4-3 window, around a wild four rows tall on a middle reel. In the base
/// game a big symbol whole on reel 1, 2 or 3 is a big wild column, and the spin scatters small wilds that
/// land as the second symbol and turn wild at the stop (87). In free spins a big wild stands from the first
/// free spin on (86), and jumps to a neighbouring middle reel where its partner symbol lands (112): from reel
/// 1 or 3 to reel 2, from reel 2 to reel 1, reel 3 or both. Each jump swaps its kind, and the kind says the
/// partner: kind 0 hunts symbol 1, kind 1 symbol 0.
class ZurozarOreRules : public SpinRules {
public:
    static constexpr auto kFirstBigWild = EFFECT_THEME_86;
    static constexpr auto kSmallWilds = EFFECT_THEME_87;
    static constexpr auto kBigWildJumps = EFFECT_THEME_112;
    static constexpr int kFirstKind = 0;
    static constexpr int kSecondKind = 1;
    static constexpr int kNoKind = 2;
    static constexpr int kBigWildRows = 4;
    /// A big symbol's start row for a reel without one, or one that sticks out of the window.
    static constexpr int kNoBigSymbol = -1;

    /// Where each reel's big symbol starts, read before `drawn`.
    void setBigSymbolStarts(const std::vector<int>& starts) { m_bigStarts = starts; }

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    // What `drawn` decided for the reels, for the game to hand to them.

    /// 1 for a reel whose big symbol is a big wild column, else 0.
    const std::vector<int>& wildTypes() const { return m_wildTypes; }
    /// In free spins: no reel stands a big symbol of the draw.
    bool bigSymbolsCleared() const { return m_bigSymbolsCleared; }
    /// The first free spin's big wild, as (reel, anchor row), for the reel to draw.
    std::optional<std::pair<int, int>> placedBigWild() const { return m_placedBigWild; }
    /// The reel that the standing big wild covers, which runs no anticipation.
    std::optional<int> reelWithoutAnticipation() const { return m_reelWithoutAnticipation; }

    // The spin that stopped, for the screen.

    const std::vector<MatrixPos>& symbolStore() const { return m_symbolStore; }
    const std::vector<int>& fullBigColStore() const { return m_fullBigColStore; }
    /// The anchors (lowest cells) of the big wilds that stand after the spin.
    const std::vector<MatrixPos>& bigWildStore() const { return m_bigWildStore; }
    int enumTypeStore() const { return m_enumTypeStore; }
    const std::vector<MatrixPos>& nextBigWildPos() const { return m_nextBigWildPos; }
    int bigWildType() const { return m_bigWildType; }
    bool bigWildPlaced() const { return m_fsBigWildStart; }

private:
    static void replaceOneValidToOther(Spin& spin, int type);
    void normalSpinFunc(Spin& spin);
    void firstInFreeSpin(Spin& spin);
    static void initNextBigWild(Spin& spin);
    void judgeChangeBigWildCol(Spin& spin);
    /// Makes the partner likely on the reel; gives the anchor the big wild would take there, if one stands.
    static std::optional<MatrixPos> getOneColPosBySymbolType(Spin& spin, int reel, int type);
    static void coverWithWild(Spin& spin, const MatrixPos& anchor);

    std::vector<int> m_bigStarts;
    std::vector<int> m_wildTypes;
    std::vector<MatrixPos> m_changeWildPos;
    std::vector<int> m_fullBigCol;
    std::vector<MatrixPos> m_nextBigWildPos;
    bool m_fsBigWildStart = false;
    int m_bigWildType = kNoKind;
    bool m_bigSymbolsCleared = false;
    std::optional<std::pair<int, int>> m_placedBigWild;
    std::optional<int> m_reelWithoutAnticipation;
    /// The grid as last priced while the spin was drawn.
    std::optional<SymbolGrid> m_pricedGrid;

    std::vector<MatrixPos> m_symbolStore;
    std::vector<int> m_fullBigColStore;
    std::vector<MatrixPos> m_bigWildStore;
    int m_enumTypeStore = kNoKind;
};
