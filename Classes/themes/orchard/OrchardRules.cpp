#include "themes/orchard/OrchardRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

struct WildKind {
    int multiple;
    bool addsSpins;
};

/// In the order of the level table's "random_one_symbol_rase".
constexpr WildKind kSpecialWildKinds[] = {
    {1, false}, {2, false}, {3, false}, {5, false}, {8, false}, {10, false}, {2, true}, {3, true},
};

/// The wilds that the reels show, reel by reel from the bottom up as `SymbolGrid::holding` lists them,
/// written over `cells` in its own memory: every spin asks.
void listWilds(const SymbolGrid& grid, std::vector<MatrixPos>& cells) {
    cells.clear();
    for (int reel = 0; reel < grid.reels(); ++reel) {
        for (int row = 0; row < grid.rowsOn(reel); ++row) {
            if (grid.at({row, reel}) == SYMBOL_WILD) {
                cells.push_back({row, reel});
            }
        }
    }
}

} // namespace

bool orchardFsWildStc::addsSpins() const {
    return kSpecialWildKinds[type].addsSpins;
}

void OrchardRules::setWildInfo(int kind, orchardFsWildStc& record) {
    record.type = kind >= 0 && kind < std::ssize(kSpecialWildKinds) ? kind : 0;
    const WildKind& looks = kSpecialWildKinds[record.type];
    record.multiple = looks.multiple;
    record.ccbiName = looks.addsSpins ? fmt::format("Socre_OrchardNew_Wild_fs_{}.ccbi", looks.multiple)
                                      : fmt::format("Socre_OrchardNew_Wild_x{}.ccbi", looks.multiple);
}

// ---- While the outcome is drawn.

void OrchardRules::drawn(Spin& spin) {
    spin.multipliedWilds.clear();
    m_specialWilds.clear();
    drawJackpotGame(spin);
    if (spin.mode.isFree()) {
        drawSpecialWilds(spin);
        placeSpecialWilds(spin);
    }
    // The game priced the grid as it was drawn, with no wild multiplied: a spin that these draws left as it
    // was is priced once.
    m_rewritten = !spin.multipliedWilds.empty() || spin.grid.anyWritten();
}

void OrchardRules::drawJackpotGame(Spin& spin) {
    m_jackpotGame = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolNum) != 0;
    m_tookBigWin = std::exchange(spin.bigWinOwed, false);
    m_jackpotGame |= m_tookBigWin;
    if (m_jackpotGame && !spin.grid.shows(SYMBOL_WILD)) {
        spin.grid.putAll(Draw::sample(spin.random, rulekit::ordinaryCells(spin.grid), 1), SYMBOL_WILD);
    }
}

void OrchardRules::drawSpecialWilds(Spin& spin) {
    // The drawn wilds give way to the special ones.
    for (const MatrixPos& cell : spin.grid.holding({SYMBOL_WILD})) {
        spin.grid.put(cell, SYMBOL_SCORE_9 + Draw::below(spin.random, kPaySymbolCount));
    }
    std::vector<MatrixPos> free = rulekit::ordinaryCells(spin.grid);
    const int count = std::max(Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb),
                               m_jackpotGame ? 1 : 0);
    while (std::ssize(m_specialWilds) < count && !free.empty()) {
        orchardFsWildStc record{.pos = Draw::take(spin.random, free)};
        setWildInfo(Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolRase), record);
        m_specialWilds.push_back(std::move(record));
    }
    std::ranges::stable_sort(m_specialWilds, std::greater{},
                             [](const orchardFsWildStc& wild) { return wild.pos.y; });
}

void OrchardRules::placeSpecialWilds(Spin& spin) {
    m_spinsAdded = 0;
    for (const orchardFsWildStc& wild : m_specialWilds) {
        if (wild.addsSpins()) {
            m_spinsAdded += wild.multiple;
        } else {
            spin.multipliedWilds.push_back({wild.pos.x, wild.pos.y, wild.multiple});
        }
        spin.grid.put(wild.pos, SYMBOL_WILD);
    }
    // The round is about to count its last spin down, and would end unless more are announced.
    if (spin.freeSpins.left == 1 && m_spinsAdded > 0) {
        spin.freeSpins.awarded += m_spinsAdded;
    }
}

// ---- When the reels have stopped.

void OrchardRules::stopped(Spin& spin) {
    if (std::exchange(m_rewritten, false)) {
        spin.evaluateLines();
    }
    if (spin.mode.isFree()) {
        spin.freeSpins.left += std::exchange(m_spinsAdded, 0);
        if (!m_specialWilds.empty()) {
            spin.effects.add(kSpecialWilds);
        }
    }
    listWilds(spin.grid, m_wilds);
    if (!m_wilds.empty()) {
        spin.effects.add(kWildsFlyToTree);
    }
    if (std::exchange(m_jackpotGame, false)) {
        spin.effects.add(kJackpotGame);
    }
    present();
}

void OrchardRules::present() {
    m_presentedWilds = m_wilds;
    m_presentedSpecialWilds = m_specialWilds;
}
