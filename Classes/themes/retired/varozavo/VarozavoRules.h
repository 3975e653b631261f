#pragma once

#include "outcome/SpinRules.h"

#include <vector>

/// How a free spin's pair lies on its two reels.
enum TIGER_FREESPIN_BIG_WILD_TYPE {
    TIGER_PAIR_TOP_LEFT = 0, ///< The top symbol on the left reel, the next one on the right.
    TIGER_PAIR_TOP_RIGHT = 1,
    TIGER_PAIR_NONE = 2, ///< Before any pair.
};

/// Varozavo's rules. In the base game the tiger runs from a bonus symbol along its row to the first reel, and
/// every cell it passes turns wild. In a free spin that awards no more, a drawn pair of the two top symbols
/// side by side on two neighbouring reels turns both reels wild; no other such pair is left on the grid.
class VarozavoRules : public SpinRules {
public:
    /// The tiger's run.
    static constexpr auto kTigerRun = EFFECT_THEME_87;
    /// The pair's two reels turn into the halves of one big wild.
    static constexpr auto kBigWildPair = EFFECT_THEME_88;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's cells become the ones the screen shows.
    void present();

    const std::vector<MatrixPos>& changeWildPos() const { return m_changeWild; }
    const std::vector<MatrixPos>& pairCells() const { return m_pair; }

    // The spin that has stopped, for the screen; good until the next one stops.

    const MatrixPos& getBonusPosStore() const { return m_bonusPosStore; }
    void setBonusPosStore(const MatrixPos& cell) { m_bonusPosStore = cell; }
    const std::vector<MatrixPos>& getChangeWildPosStore() const { return m_changeWildStore; }
    void setChangeWildPosStore(std::vector<MatrixPos> cells) { m_changeWildStore = std::move(cells); }
    const std::vector<MatrixPos>& getSymbol9PosStore() const { return m_pairStore; }
    void setSymbol9PosStore(std::vector<MatrixPos> cells) { m_pairStore = std::move(cells); }
    TIGER_FREESPIN_BIG_WILD_TYPE getfreespinType() const { return m_pairTypeStore; }
    void setfreespinType(TIGER_FREESPIN_BIG_WILD_TYPE type) { m_pairTypeStore = type; }

private:
    static constexpr MatrixPos kNoCell{.x = -1, .y = -1};

    /// Gives every top symbol that has the next symbol beside it on its row another of the lower seven.
    static void breakPairs(Spin& spin);
    /// Places the free spin's pair, when the weights say so.
    void placePair(Spin& spin);

    MatrixPos m_bonusPosStore = kNoCell;
    std::vector<MatrixPos> m_changeWildStore;
    std::vector<MatrixPos> m_pairStore;
    MatrixPos m_bonusPos = kNoCell;
    std::vector<MatrixPos> m_changeWild;
    std::vector<MatrixPos> m_pair;
    TIGER_FREESPIN_BIG_WILD_TYPE m_pairType = TIGER_PAIR_NONE;
    TIGER_FREESPIN_BIG_WILD_TYPE m_pairTypeStore = TIGER_PAIR_NONE;
    /// Whether the spin in hand is a free one, as it was drawn.
    bool m_freeSpin = false;
};
