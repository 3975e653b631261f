#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/HeldColumnRules.h"

#include <vector>

/// Zuverev's rules. In every free spin the fifth reel is all wild under one big wild, and a drawn number of
/// ordinary cells land as the second symbol, which turn wild at the stop.
class ZuverevRules : public SpinRules {
public:
    /// The big wild over the fifth reel, and the marked cells that turn wild.
    static constexpr auto kChangeToWild = EFFECT_THEME_88;
    /// The reel that free spins hold wild.
    static constexpr int kWildReel = 4;
    /// The symbol that marks the cells which turn wild.
    static constexpr TAG_SYMBOL_TYPE kSpecial = SYMBOL_SCORE_8;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's marked cells become the ones the screen shows.
    void preStoreEffectDate() { m_specialStore = m_special; }

    /// A copy of the marked cells of the spin that stopped.
    std::vector<MatrixPos> getSpecialSymbolPosStore() const { return m_specialStore; }
    void setSpecialSymbolPosStore(std::vector<MatrixPos> cells) { m_specialStore = std::move(cells); }
    /// The marked cells of the spin in hand.
    const std::vector<MatrixPos>& currentSpecialPos() const { return m_special; }

    /// Whether a round of free spins holds the fifth reel: from its first free spin on.
    bool fixedReel() const { return m_column.held(); }
    /// The reel that the outcome control holds for the spin in hand: the fifth on a round's first free spin.
    int outcomeFixedReel() const { return m_column.outcomeFixedReel(); }
    /// The reel that runs no long anticipation in the spin in hand: the held one after the round's first
    /// spin.
    int quietReel() const { return m_column.held() && !m_column.chosenThisSpin() ? kWildReel : -1; }

private:
    /// Marks a drawn number of ordinary cells with the special symbol, none of them twice.
    void initSpecialSymbolPos(Spin& spin);

    std::vector<MatrixPos> m_specialStore;
    rulekit::HeldColumn m_column;
    std::vector<MatrixPos> m_special;
};
