/*
 * Supplies the drawing, painting and bounds check behind a held column.
 */
#include "themes/common/HeldColumnRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

namespace rulekit {

void HeldColumn::updateFromRow(Spin& spin, std::span<const int> row) {
    // The draw waits inside the lambda, so a spin that needs no new column uses no random number.
    update(spin, [&] { return Draw::weightedAfterFirst(spin.random, row); });
}

void HeldColumn::cover(SymbolGrid& grid, TAG_SYMBOL_TYPE type) const {
    if (held()) {
        fillReel(grid, m_column, type);
    }
}

void HeldColumn::hold(int column, int reels) {
    if (column >= 0 && column < reels) {
        m_column = column;
        m_chosenNow = true;
    }
}

} // namespace rulekit
