#pragma once

#include "outcome/SpinRules.h"

#include <initializer_list>
#include <span>
#include <vector>

/// What the fixed-reel machines (Ravo, ZivUdo, Zivevozo, NilequeenNew) share of their rules. In free spins
/// one reel, the outcome control's fixed reel, is wild on every row of every spin, and the screen holds one
/// big wild over it for the whole round.
///
/// A wild reel would cover the scatters that award more free spins, or the bonus symbols that start the bonus
/// game. So a machine first moves them: when one stands on the fixed reel, every one is taken off the grid
/// and as many are set on one pay line away from it. Only then is the reel written wild; written first, it
/// would hide the very symbols that the move looks for.
///
/// The game hands the fixed reel in before each step and takes it back after (`FixedReelGameMode`), so that
/// rules may move it.
class FixedReelRules : public SpinRules {
public:
    /// The reel that free spins hold wild; -1 when none.
    int fixedReel() const { return m_fixedReel; }
    void setFixedReel(int reel) { m_fixedReel = reel; }

protected:
    /// When a symbol of `type` stands on the fixed reel, takes every one off the grid and sets as many on one
    /// pay line away from it. Gives whether they were taken off; the caller prices the grid again.
    bool moveOffFixedReel(Spin& spin, TAG_SYMBOL_TYPE type) const;
    /// Writes the wild over every row of the fixed reel.
    void coverFixedReel(Spin& spin) const;
    /// As the reels stop: writes the wild over each list of cells, then over the fixed reel where
    /// `coverReel`, and prices the grid again if a cell turned.
    void turnWild(Spin& spin, std::initializer_list<const std::vector<MatrixPos>*> cells,
                  bool coverReel) const;
    /// The cells off the fixed reel that hold none of the types, reel by reel and each from the bottom up.
    std::vector<MatrixPos> cellsOffFixedReel(const SymbolGrid& grid,
                                             std::span<const TAG_SYMBOL_TYPE> excluded) const;
    bool onFixedReel(const MatrixPos& cell) const { return cell.y == m_fixedReel; }

private:
    int m_fixedReel = -1;
};
