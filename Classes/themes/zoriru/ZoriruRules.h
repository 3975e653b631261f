#pragma once

#include "outcome/SpinRules.h"

#include <vector>

/// Zoriru's rules. A paid spin that awards free spins chooses one of the six best pay symbols, which the
/// roulette shows (102) and lays as the first fixed unit on the middle reel's top cell. Through the free
/// spins every cell that shows the chosen symbol stays fixed: it shows the symbol on every later free spin of
/// the round, and the cells fixed on a spin are shown as they fix (38). The first paid spin after the round
/// lets them go.
class ZoriruRules : public SpinRules {
public:
    static constexpr auto kNewFixedCells = EFFECT_THEME_38;
    static constexpr auto kChoiceRoulette = EFFECT_THEME_102;
    /// The cell that the roulette's unit lands on, fixed from a round's start.
    static constexpr MatrixPos kFirstFixedCell{2, 2};
    /// How many pay symbols a big symbol on the first fixed cell's reel may turn into.
    static constexpr int kPaySymbols = 9;

    void beforeLines(Spin& spin) override;
    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// Weighted pick over "random_choice_symbol_prob", whose first number is the total: the place drawn.
    static int getRandomChoiceSymbol(Spin& spin);
    /// The pick as a symbol: 1 to 5 stay, anything else is 0.
    static int getChoiceSymbolType(Spin& spin);

    int choiceType() const { return m_choiceType; }
    void setChoiceType(int type) { m_choiceType = type; }

    /// Every fixed cell of the round in play (a cell may be listed twice), and those fixed by the spin in
    /// hand.
    const std::vector<MatrixPos>& fixedCells() const { return m_fixed; }
    const std::vector<MatrixPos>& newFixedCells() const { return m_new; }
    void setFixedCells(std::vector<MatrixPos> fixed, std::vector<MatrixPos> fresh) {
        m_fixed = std::move(fixed);
        m_new = std::move(fresh);
    }
    /// Lets every fixed cell go.
    void clearFixedCells() { setFixedCells({}, {}); }

    // What the game tells the rules before a step, and what `drawn` decided for it.

    /// The last pricing started a new round of free spins.
    void setRoundBegins(bool begins) { m_roundBegins = begins; }
    /// The slot mode's big symbol, or none.
    void setBigSymbolType(int type) { m_bigSymbolType = type; }
    /// `drawn` turned the big symbol of the first fixed cell's reel into pay symbols.
    bool bigSymbolCleared() const { return m_bigSymbolCleared; }

private:
    void fixChosenSymbol(Spin& spin);
    void writeForcedLine(Spin& spin);

    int m_choiceType = 0;
    std::vector<MatrixPos> m_fixed;
    std::vector<MatrixPos> m_new;
    bool m_roundBegins = false;
    int m_bigSymbolType = SYMBOL_NONE;
    bool m_bigSymbolCleared = false;
};
