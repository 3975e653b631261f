#pragma once

#include "outcome/SpinRules.h"

#include <vector>

/// Voltaic's rules. A bonus symbol that lands plants a drawn number of the best pay symbol on the reels,
/// which its discharge turns wild at the stop. Scatters carry a value of 1 or 2: the spin that starts free
/// spins gives their sum (never 3), and in free spins the machine plants valued scatters whose sum adds to
/// the spins left.
class VoltaicRules : public SpinRules {
public:
    /// The bonus's discharge turns the planted symbols wild.
    static constexpr auto kChangeToWild = EFFECT_THEME_87;
    /// The scatters show their values.
    static constexpr auto kScatterValues = EFFECT_THEME_88;
    /// The symbol that a bonus plants.
    static constexpr TAG_SYMBOL_TYPE kPlanted = SYMBOL_SCORE_9;

    struct ValuedScatter {
        MatrixPos cell;
        int value = 1;
        bool operator==(const ValuedScatter&) const = default;
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's cells and award become the ones the screen shows.
    void present();

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<MatrixPos>& getVecSymbol9Pos() const { return m_plantedStore; }
    const MatrixPos& getBonusPos() const { return m_bonusPosStore; }
    const std::vector<ValuedScatter>& getVecSymbolScatterPos() const { return m_scattersStore; }
    int getNextFreeSpinTimeStore() const { return m_awardStore; }

private:
    /// The scatters' values: of the award's scatters, or of those planted in free spins.
    void calcScatter(Spin& spin);
    /// The bonus symbol's plant of the best pay symbol.
    void calcNormalBonus(Spin& spin);
    void giveValues(Spin& spin);

    static constexpr MatrixPos kNoCell{.x = -1, .y = -1};

    MatrixPos m_bonusPos = kNoCell;
    MatrixPos m_bonusPosStore = kNoCell;
    std::vector<MatrixPos> m_planted;
    std::vector<MatrixPos> m_plantedStore;
    std::vector<ValuedScatter> m_scatters;
    std::vector<ValuedScatter> m_scattersStore;
    int m_award = 0;
    int m_awardStore = 0;
};
