#pragma once

#include "lines/SymbolGrid.h"
#include "state/MatrixPos.h"
#include "tables/SymbolType.h"

#include <initializer_list>
#include <vector>

using Cells = std::vector<MatrixPos>;

/// The result grid of the machine in play, as the rules read and write it. A cell outside the window
/// reads as `SYMBOL_UNKNOWN` and takes no writes.
namespace grid {

int reels();
/// The rows of the tallest reel.
int rows();
int rowsOn(int reel);
bool contains(const MatrixPos& cell);

TAG_SYMBOL_TYPE at(const MatrixPos& cell);
engine::Vec2 centreOf(const MatrixPos& cell);
bool shows(TAG_SYMBOL_TYPE type);
bool reelShows(int reel, TAG_SYMBOL_TYPE type);

void put(const MatrixPos& cell, TAG_SYMBOL_TYPE type);
void putAll(const Cells& cells, TAG_SYMBOL_TYPE type);
void fillReel(int reel, TAG_SYMBOL_TYPE type);
/// Fills every reel that one of the cells lies on.
void fillReelsOf(const Cells& cells, TAG_SYMBOL_TYPE type);

/// Gives each of the cells the type that one call of `draw` returns. False when there are none.
template <class Draw>
bool redraw(const Cells& cells, Draw draw) {
    for (const MatrixPos& cell : cells) {
        put(cell, draw());
    }
    return !cells.empty();
}

/// The window reel by reel, each from the bottom up.
Cells byReel();
/// The window row by row from the bottom, each from the left.
Cells byRow();
/// Like `byReel`, without the cells that a short reel lacks.
Cells visible();
Cells ofReel(int reel);
/// 0 to the last reel.
std::vector<int> reelList();

/// Those of the cells that hold one of the types, or none of them, in their order.
Cells holding(Cells cells, std::initializer_list<TAG_SYMBOL_TYPE> types);
Cells notHolding(Cells cells, std::initializer_list<TAG_SYMBOL_TYPE> types);
Cells offReel(Cells cells, int reel);
Cells except(Cells cells, const Cells& leftOut);

/// The grid as a value, for rules that take it so.
SymbolGrid value();
/// Writes the cells that were written in `changed` back to the grid.
void writeBack(const SymbolGrid& changed);

/// Every cell, reel by reel.
std::vector<ValidSymbolTag> snapshot();
/// Adds every cell to `saved`, in the order of `snapshot`, in the list's own memory.
void appendSnapshot(std::vector<ValidSymbolTag>& saved);
/// Writes a snapshot's symbols back, moved `shift` reels to the right.
void restore(const std::vector<ValidSymbolTag>& saved, int shift = 0);

} // namespace grid
