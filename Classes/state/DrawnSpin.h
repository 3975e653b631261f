#pragma once

#include "state/MatrixPos.h"
#include "tables/SymbolType.h"

#include <vector>

/// What the draw of the spin in hand decided, as the game state and the pay lines read it. The outcome
/// control stands above both, so the rules hand it in (`FeatureCalls::drawnSpin`); a run without it has drawn
/// nothing, and each answer is the empty one.
class DrawnSpin {
public:
    /// The outcome control's draw, or nothing drawn.
    static const DrawnSpin& current();

    /// The reels of a machine whose height changes with the bet are the tall ones.
    virtual bool isTallReel() const = 0;
    /// The multiplier of a wild on that cell.
    virtual int getStructWildMulti(int row, int reel) const = 0;
    /// Whether a wild may multiply at all: when not, the multiplier of every cell is 1.
    virtual bool multipliesWilds() const = 0;
    /// The kind of the big symbol that the draw placed.
    virtual TAG_SYMBOL_TYPE getRandomBigSymbolType() const = 0;
    /// The reels on which a scatter may land, read in place: the reels' marks ask it of every spin drawn.
    virtual const std::vector<int>& getScatterShowCol() const = 0;
    /// Whether the draw kept an earlier grid to move its symbols on.
    virtual bool hasValidSymbolInfo() const = 0;
    virtual std::vector<int> getChangeReelIdx() const = 0;
    /// How many multiplying wilds the draw changed.
    virtual int changedMultiWildCount() const = 0;
    virtual std::vector<MatrixPos> getVecBonusPos() const = 0;
    virtual std::vector<MatrixPos> getVecScatterPos() const = 0;
    virtual std::vector<MatrixPos> getVecNeedFixSymbolPos() const = 0;
    virtual std::vector<MatrixPos> getVecFreeSpinFirstFixSymbol() const = 0;
    virtual std::vector<MatrixPos> getVecFreeSpinRandomWildPos() const = 0;
    virtual std::vector<MatrixPos> getVecRandomWildPos() const = 0;
    /// The spins in hand are reward spins.
    virtual bool getIsRewardAutoSpin() const = 0;

protected:
    DrawnSpin() = default;
    DrawnSpin(const DrawnSpin&) = default;
    DrawnSpin& operator=(const DrawnSpin&) = default;
    ~DrawnSpin() = default;
};
