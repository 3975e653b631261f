#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <vector>

/// Vezuriz's rules: in free spins the lantern cell (the top row of the middle reel) spreads its symbol. A
/// scatter or bonus symbol that lands there is moved to a reel that shows none of its kind; the symbol left
/// in the lantern is written into a drawn number of ordinary cells (every other cell of it is given another
/// pay symbol first), and when the reels stop every cell of it turns wild. A wild in the lantern spreads
/// wilds that double the lines through them; the lantern's own wild doubles nothing. Outside free spins
/// nothing changes.
class VezurizRules : public SpinRules {
public:
    /// The lantern's symbol turns wild on every cell that holds it.
    static constexpr auto kChangeWilds = EFFECT_THEME_88;
    static constexpr MatrixPos kLanternCell{.x = 3, .y = 2};
    /// What a spread wild multiplies its lines by.
    static constexpr int kSpreadWildMultiplier = 2;
    /// The lantern symbol of a spin without one.
    static constexpr TAG_SYMBOL_TYPE kNoLantern = 12;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// Hands this spin's cells and lantern symbol to the screen.
    void preStoreEffectDate();

    /// The cells turned wild on the last stopped spin, for the screen.
    std::vector<MatrixPos> getvecChangePosStore() const { return m_vecChangePosStore; }
    void setvecChangePosStore(std::vector<MatrixPos> cells) { m_vecChangePosStore = std::move(cells); }
    /// The lantern symbol of the last stopped spin.
    TAG_SYMBOL_TYPE getenumType() const { return m_enumTypeStore; }
    void setenumType(TAG_SYMBOL_TYPE type) { m_enumTypeStore = type; }

    /// The cells to turn wild on the spin being drawn, and its lantern symbol.
    const std::vector<MatrixPos>& changeCells() const { return m_vecChangePos; }
    TAG_SYMBOL_TYPE lanternSymbol() const { return m_enumType; }

private:
    /// Moves a scatter or bonus symbol out of the lantern, to a reel without one of its kind, on a cell that
    /// holds no `avoid`. When every reel shows one already, the lantern's is given a pay symbol.
    static void moveOutOfLantern(Spin& spin, TAG_SYMBOL_TYPE type, TAG_SYMBOL_TYPE avoid);
    void spreadLantern(Spin& spin);

    std::vector<MatrixPos> m_vecChangePosStore;
    TAG_SYMBOL_TYPE m_enumTypeStore = kNoLantern;
    std::vector<MatrixPos> m_vecChangePos;
    TAG_SYMBOL_TYPE m_enumType = kNoLantern;
};
