#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/HeldColumnRules.h"

#include <vector>

/// Duvuzi's rules. In the base game a bonus symbol puts one wild on each of a drawn number of reels, which
/// turn into big wilds at the stop. A round of free spins holds one drawn column wild on every spin, and
/// each free spin shows a drawn number of the third symbol, which turn wild at the stop.
class DuvuziRules : public SpinRules {
public:
    /// The bonus symbol's reels turn into big wilds.
    static constexpr auto kBigWilds = EFFECT_THEME_111;
    /// The held column's big wild, and the sevens that turn wild.
    static constexpr auto kHeldColumn = EFFECT_THEME_112;
    /// The symbol that free spins show and turn wild.
    static constexpr TAG_SYMBOL_TYPE kSeven = SYMBOL_SCORE_7;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's cells become the ones the screen shows.
    void present();

    /// The reel that the outcome control holds for the spin in hand: the held column on the first free spin
    /// of a round, else none.
    int outcomeFixedReel() const { return m_fixCol.outcomeFixedReel(); }

    const MatrixPos& getposBonus() const { return m_bonusStore; }
    void setposBonus(const MatrixPos& cell) { m_bonusStore = cell; }
    const std::vector<MatrixPos>& getvecPosWildStore() const { return m_wildStore; }
    void setvecPosWildStore(std::vector<MatrixPos> cells) { m_wildStore = std::move(cells); }
    /// The spin in hand's wild cells, one a reel.
    const std::vector<MatrixPos>& getvecPosWild() const { return m_wild; }
    void setvecPosWild(std::vector<MatrixPos> cells) { m_wild = std::move(cells); }
    const std::vector<MatrixPos>& getvecScore7() const { return m_score7Store; }
    void setvecScore7(std::vector<MatrixPos> cells) { m_score7Store = std::move(cells); }
    int getFixColStore() const { return m_fixColStore; }
    void setFixColStore(int column) { m_fixColStore = column; }
    /// The column held through the round of free spins in play, -1 outside one.
    int getFixCol() const { return m_fixCol.column(); }
    void setFixCol(int column) { m_fixCol.set(column); }
    const std::vector<MatrixPos>& currentSevens() const { return m_score7; }

private:
    /// A bonus symbol's wilds: one on a drawn row of each drawn reel.
    void initVecWildPos(Spin& spin);
    /// A free spin's held column and sevens.
    void drawFreeSpin(Spin& spin);

    MatrixPos m_bonusStore{};
    std::vector<MatrixPos> m_wildStore;
    std::vector<MatrixPos> m_wild;
    std::vector<MatrixPos> m_score7Store;
    int m_fixColStore = 0;
    rulekit::HeldColumn m_fixCol;
    MatrixPos m_bonusPos{.x = -1, .y = -1};
    std::vector<MatrixPos> m_score7;
    /// Whether the spin in hand is a free one, as it was drawn.
    bool m_freeSpin = false;
};
