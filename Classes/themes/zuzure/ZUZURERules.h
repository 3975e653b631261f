#pragma once

#include "outcome/SpinRules.h"
#include "state/MatrixPos.h"

#include <vector>

/// ZUZURE's rules. A bonus symbol turns left, right or down, and when the reels stop every cell from it to
/// the window's edge that way becomes a wild (87); a spin that awards free spins moves the bonus until its
/// path is clear of scatters. In free spins the pay symbol of the centre cell is the tag symbol: its other
/// cells are replaced, a drawn number of others take it, and at the stop they and the centre become wilds
/// (86).
class ZUZURERules : public SpinRules {
public:
    static constexpr auto kRainbow = EFFECT_THEME_86;
    static constexpr auto kBonusTurn = EFFECT_THEME_87;

    enum Direction { kLeft = 0, kRight = 1, kBottom = 2, kNone = 3 };
    /// The centre cell: row 1 of reel 2.
    static constexpr MatrixPos kCentre{.x = 1, .y = 2};

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// A direction that keeps the path inside the window and not empty, each allowed one as likely.
    static int changeBonusRotateDir(engine::Random& random, const SymbolGrid& grid, const MatrixPos& bonus);
    /// The cells from the bonus to the window's edge in a direction, nearest first.
    static std::vector<MatrixPos> pathOf(const SymbolGrid& grid, const MatrixPos& bonus, int direction);

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<MatrixPos>& getVecChangeWildPos() const { return m_stored.path; }
    const std::vector<MatrixPos>& getVecChangePos() const { return m_stored.tags; }
    const std::vector<MatrixPos>& getVecBonusPos() const { return m_stored.bonuses; }
    int getBonusDir() const { return m_stored.direction; }
    int getPreNewOrderColStore() const { return m_stored.bonusReel; }
    /// The reel of the bonus of the spin being drawn, -1 without one.
    int getPreNewOrderCol() const { return m_working.bonusReel; }
    TAG_SYMBOL_TYPE getEnumChangeType() const { return SYMBOL_WILD; }

private:
    struct Cells {
        std::vector<MatrixPos> path;
        std::vector<MatrixPos> tags;
        std::vector<MatrixPos> bonuses;
        int bonusReel = -1;
        int direction = kNone;
    };

    bool moveScatterPos(Spin& spin);
    void ctrlChoiceSymbolCount(Spin& spin);

    Cells m_working;
    Cells m_stored;
};
