#pragma once

#include "engine/core/Geometry.h"
#include "lines/SymbolLinkType.h"
#include "state/MatrixPos.h"
#include "tables/SymbolType.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

/// One win. It pays the rate of (symbolType, matchCount) times lineMultiplier times the bet per line.
struct LineInfoTag {
    TAG_SYMBOL_TYPE symbolType = SYMBOL_SCORE_9;
    SymbolLinkTypeTag effectType =
        EFFECT_IDLE;   ///< Idle for a plain win; else five of a kind, free spin, bonus.
    int lineIndex = 0; ///< Place in the pay lines in use, not the line's number.
    int matchCount = 0;
    int lineMultiplier = 1;
    std::vector<engine::Vec2> linePoints; ///< The centre of the line's cell on every reel.
    std::vector<MatrixPos> winCells;

    /// Points match when both coordinates differ by less than the float epsilon.
    bool PointIsEqual(const std::vector<engine::Vec2>& points) const {
        return std::ranges::equal(linePoints, points, [](engine::Vec2 a, engine::Vec2 b) {
            constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
            return std::abs(a.x - b.x) < kEpsilon && std::abs(a.y - b.y) < kEpsilon;
        });
    }
    bool POSIsEqual(const std::vector<MatrixPos>& cells) const { return winCells == cells; }

    /// The match count takes no part.
    bool operator==(const LineInfoTag& other) const {
        return symbolType == other.symbolType && effectType == other.effectType &&
               lineIndex == other.lineIndex && lineMultiplier == other.lineMultiplier &&
               PointIsEqual(other.linePoints) && POSIsEqual(other.winCells);
    }
};
