/*
 * Publishes each drawn spin's rule lists to the shared cell lists and reads them back. One swap
 * serves both ways, since turning a cell twice restores it: row 1, reel 3 is stored as 3, 1.
 */
#include "themes/zazaro/GameModeZazaro.h"

#include "state/DataCenter.h"

std::vector<MatrixPos> GameModeZazaro::turned(const std::vector<MatrixPos>& cells) {
    std::vector<MatrixPos> other;
    other.reserve(cells.size());
    for (const MatrixPos& cell : cells) {
        other.push_back({.x = cell.y, .y = cell.x});
    }
    return other;
}

std::vector<MatrixPos> GameModeZazaro::readCells(std::string_view key) {
    return turned(DataCenter::SharedDataCenter()->findMatrixPosVecForKey(key));
}

void GameModeZazaro::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    // Copied after the base call, so that the lists belong to the spin just drawn.
    DataCenter& state = *DataCenter::SharedDataCenter();
    state.addMapForMatrixPos(kBonusSymbolPos, turned(rules().bonusSymbolPos()));
    state.addMapForMatrixPos(kChangeSymbolPos, turned(rules().changeSymbolPos()));
    state.addMapForMatrixPos(kMagnifierPos, turned(rules().magnifierPos()));
}
