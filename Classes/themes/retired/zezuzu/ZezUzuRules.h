#pragma once

#include "outcome/SpinRules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class Random;
}

/// ZezUzu's rules. Every spin that wins is followed by a free respin in which each cell that took no part in
/// a win stays as it was, frozen, while the winning cells are drawn anew; the chain goes on while the respins
/// win. A bonus symbol that lands is moved to one reel drawn by weight, which turns into a big wild.
class ZezUzuRules : public SpinRules {
public:
    /// The bonus reel turns into a big wild.
    static constexpr auto kBigWildReel = EFFECT_THEME_87;
    /// The cells that won nothing freeze, and the respin starts.
    static constexpr auto kFreeze = EFFECT_THEME_88;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    // The steps of `drawn` and `stopped`, each handed only what it reads and writes of the spin, for a game
    // that prices the grid itself between them.

    /// The draw's rewrite: on a respin the drawn wilds go and the frozen cells show the kept grid again, and
    /// a bonus symbol that landed moves to the reel drawn for it.
    void rewriteDrawn(SymbolGrid& grid, engine::Random& random, const CsvLevelsInfo& level) {
        redrawRespin(grid, random);
        moveBonus(grid, random, level);
    }
    /// The rewrite's first steps: the spin has no bonus yet, and a respin's drawn wilds go while its frozen
    /// cells show the kept grid again.
    void redrawRespin(SymbolGrid& grid, engine::Random& random);
    /// The rewrite's last: a bonus symbol that landed moves to the reel drawn for it by the level's weights.
    /// Nothing where the grid shows none.
    void moveBonus(SymbolGrid& grid, engine::Random& random, const CsvLevelsInfo& level);
    /// The draw's end, once the rewritten grid was priced if it changed: the stop need not price again the
    /// grid priced now, or by the game where pricing again would give the spin back as it stands.
    void keepDrawn(const SymbolGrid& grid, bool standsAsPriced);
    /// The stop's rewrite: the bonus's reel turns wild.
    void rewriteStopped(SymbolGrid& grid);
    /// Whether the stop prices the grid again: unless it is the one kept as priced while drawn, and the spin
    /// awards no free spins (the game may have raised the award since, which a pricing puts back).
    bool stopPricesAgain(const SymbolGrid& grid, bool awardsFreeSpins) const {
        return !m_pricedGrid || grid != *m_pricedGrid || awardsFreeSpins;
    }
    /// The stop once the grid is priced: a win freezes the cells that won nothing for the respin, and the
    /// bonus's reel shows its big wild. Gives the effects that it queues, in their order.
    std::span<const SymbolLinkTypeTag> settleStop(const SymbolGrid& grid, std::span<const LineInfoTag> wins);
    /// Whether the stop of the grid that the draw kept as priced, for a game that knows it still stands,
    /// neither rewrites nor prices it: no bonus's reel turns wild, and the spin awards no free spins.
    bool stopsAsPriced(bool awardsFreeSpins) const {
        return m_pricedGrid && m_bonusPos.x < 0 && !awardsFreeSpins;
    }
    /// The stop of such a spin, on the grid kept as priced: all that it takes of the spin is its wins. Gives
    /// the effects that it queues, in their order.
    std::span<const SymbolLinkTypeTag> stoppedAsPriced(std::span<const LineInfoTag> wins);
    /// A respin writes the frozen cells back over the drawn grid and prices it again.
    bool pricesDrawnGridAgain() const override { return m_repeatNext; }

    /// The stopped spin's bonus cell becomes the one the screen shows.
    void present() { m_bonusPosStore = m_bonusPos; }

    /// Whether the next draw keeps the cells that won nothing.
    bool repeatsNext() const { return m_repeatNext; }
    /// The cells of a winning line, reel by reel, then the wilds that their reels' winning wilds carry along.
    const std::vector<MatrixPos>& inLinePos() const;
    /// The other cells of the stopped window, reel by reel: those that freeze.
    const std::vector<MatrixPos>& getNotInLinePos() const;
    const MatrixPos& getBonusPosStore() const { return m_bonusPosStore; }
    void setBonusPosStore(const MatrixPos& cell) { m_bonusPosStore = cell; }

private:
    /// The respin's draw: the drawn wilds go, and every cell that won nothing shows the kept grid again.
    void repeatValidSymbolToNextData(SymbolGrid& grid, engine::Random& random) const;
    /// Sorts the stopped grid's cells into those of a winning line (with the wilds of their reels that join
    /// them) and the others.
    void JudgeAllPosIsInLine(const SymbolGrid& grid, std::span<const LineInfoTag> wins);
    /// Keeps the whole grid of the winning spin for the respin.
    void setVecValidSymbolInfo(const SymbolGrid& grid) { m_keptGrid = grid; }

    static constexpr MatrixPos kNoCell{.x = -1, .y = -1};

    /// Lists the cells of the bits below, once a spin, when they are first asked for: the respin itself
    /// reads only the bits.
    void listCells() const;

    MatrixPos m_bonusPosStore = kNoCell;
    MatrixPos m_bonusPos = kNoCell;
    /// A bit for each cell of the window: those the stopped reels show, those of a winning line, and the
    /// wilds carried along with them.
    std::uint64_t m_shownCells = 0;
    std::uint64_t m_winningCells = 0;
    std::uint64_t m_carriedCells = 0;
    /// The cells of a winning line or carried along.
    std::uint64_t m_inLineCells = 0;
    mutable bool m_listed = true;
    mutable std::vector<MatrixPos> m_inLinePos;
    mutable std::vector<MatrixPos> m_notInLinePos;
    bool m_repeatNext = false;
    /// The effects that the last stop queued: the freeze, the big wild, or both.
    std::array<SymbolLinkTypeTag, 2> m_stopEffects{};
    std::optional<SymbolGrid> m_keptGrid;
    /// The grid as last priced while drawn, which the stop need not price again.
    std::optional<SymbolGrid> m_pricedGrid;
};
