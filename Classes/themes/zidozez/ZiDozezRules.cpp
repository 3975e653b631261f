#include "themes/zidozez/ZiDozezRules.h"

#include "util/Draw.h"

#include <algorithm>

void ZiDozezBigWinPlan::arm(engine::Random& random) {
    *this = {};
    const int first = Draw::below(random, 3);
    int second = Draw::below(random, 2);
    second += second >= first ? 1 : 0;
    at = {2 + first, 2 + second};
}

std::optional<TAG_SYMBOL_TYPE> ZiDozezBigWinPlan::force(int left, TAG_SYMBOL_TYPE drawn) {
    const auto entry = std::ranges::find(at, left);
    if (entry == at.end()) {
        return std::nullopt;
    }
    at.erase(entry);
    if (drawn == SYMBOL_SPECIAL_1) {
        specialDone = true;
        return std::nullopt;
    }
    if (drawn == SYMBOL_SCATTER) {
        scatterDone = true;
        return std::nullopt;
    }
    if (!scatterDone) {
        scatterDone = true;
        return SYMBOL_SCATTER;
    }
    if (!specialDone) {
        specialDone = true;
        return SYMBOL_BONUS;
    }
    return std::nullopt;
}

void ZiDozezRules::drawn(Spin& spin) {
    m_bigSpecial = freeWith(spin, SYMBOL_SPECIAL_1);
    LinkRules::drawn(spin);
    if (freeWith(spin, SYMBOL_SCATTER)) {
        if (spin.freeSpins.left == 1) {
            spin.freeSpins.awarded += kBigScatterSpins;
        }
        // The big scatter over the middle reels is no reason for the reels to wait.
        spin.reelRuns = ReelRuns::Kept;
    }
}

bool ZiDozezRules::starts(int specials) const {
    return LinkRules::starts(specials) || m_bigSpecial;
}

bool ZiDozezRules::endsInGrand(int total) const {
    return LinkRules::endsInGrand(total) || (m_bigSpecial && total >= row().specialsToStart);
}

std::vector<MatrixPos> ZiDozezRules::heldCells(const Spin& spin) const {
    std::vector<MatrixPos> cells;
    if (!spin.mode.inFreeSpins) {
        return cells;
    }
    for (int row = 0; row < spin.grid.rows(); ++row) {
        for (int reel = 1; reel + 1 < spin.grid.reels(); ++reel) {
            cells.push_back({.x = row, .y = reel});
        }
    }
    return cells;
}

void ZiDozezRules::afterSpecials(Spin& spin, int /*specials*/) {
    if (!spin.mode.inFreeSpins || m_bigSymbol.type == SYMBOL_NONE) {
        return;
    }
    for (int reel = 1; reel + 1 < spin.grid.reels(); ++reel) {
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            spin.grid.put({.x = row, .y = reel}, m_bigSymbol.type);
        }
    }
    spin.evaluateLines();
    // The last free spin of free spins that have won nothing, and award none, shows the big symbol on the
    // first reel as well.
    if (game().lastWin() == 0 && spin.freeSpins.left == 1 && spin.freeSpins.awarded == 0) {
        spin.grid.put({.x = Draw::below(spin.random, spin.grid.rowsOn(0)), .y = 0}, m_bigSymbol.type);
    }
}

void ZiDozezRules::stopping(Spin& spin) {
    if (freeWith(spin, SYMBOL_SCATTER)) {
        spin.evaluateLines();
        spin.freeSpins.left += kBigScatterSpins;
        spin.effects.add(kFreeSpinsAdded);
    }
}

void ZiDozezRules::afterLocking(Spin& /*spin*/) {
    if (!startsRound()) {
        return;
    }
    // Only a round that the big special started shows and pays it: one that six coins started has none,
    // whatever multiple was drawn last.
    m_roundBigSpecial = m_bigSpecial;
    m_roundMultiple = m_bigSymbol.multiple;
}

std::vector<LinkExtra> ZiDozezRules::roundExtras() const {
    if (!m_roundBigSpecial) {
        return {};
    }
    return {LinkExtra{.multiple = m_roundMultiple}};
}
