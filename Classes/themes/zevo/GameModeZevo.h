#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zevo/ZevoRules.h"

/// Zevo's rules in play: `ZevoRules` over the game's spin.
class GameModeZevo : public GameModeWith<ZevoRules> {
public:
    /// The spin on screen's wild cells, row by row in the order the rows were drawn.
    std::vector<MatrixPos> getVecChangeToWild() const { return rules().presented().wildCells; }
    /// The spin on screen's moving rows, in drawing order.
    std::vector<int> getVecMoveRows() const { return rules().presented().rows; }
    /// The spin on screen's bonus cells.
    std::vector<MatrixPos> getVecMatrixBonusSymbolPos() const { return rules().presented().bonusCells; }
};
