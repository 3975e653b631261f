/*
 * Finds bonus symbols as a spin is drawn, or may add one in free spins, then picks the cells that
 * will turn wild. Outside free spins these come from a two-by-two window with the most changeable
 * cells. The choice is kept in member lists between two calls: `drawn` fills them and prices the
 * grid without the wilds, and `stopped` writes the wilds and queues the magnifier. So `drawn` must
 * run before `stopped` for each spin.
 */
#include "themes/zazaro/ZazaroRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

namespace {

constexpr int kWindowReels = 4;
constexpr int kWindowRows = 2;

} // namespace

ZazaroRules::ZazaroRules() {
    initCross();
}

// Window 5 has reel 5 % 4 = 1 and row 5 / 4 = 1, so it covers rows 1 and 2 on reels 1 and 2. The
// cells run round the square, and the screen's paths rely on that order.
void ZazaroRules::initCross() {
    m_vecCross.clear();
    for (int window = 0; window < kWindows; ++window) {
        const int reel = window % kWindowReels;
        const int row = window / kWindowReels;
        m_vecCross.push_back({MatrixPos{.x = row + 1, .y = reel}, MatrixPos{.x = row, .y = reel},
                              MatrixPos{.x = row, .y = reel + 1}, MatrixPos{.x = row + 1, .y = reel + 1}});
    }
    static_assert(kWindows == kWindowReels * kWindowRows);
}

bool ZazaroRules::isChangeable(TAG_SYMBOL_TYPE type) {
    return type != SYMBOL_SCATTER && type != SYMBOL_BONUS && type != SYMBOL_WILD;
}

int ZazaroRules::changeableIn(const SymbolGrid& grid, const Window& window) const {
    return static_cast<int>(std::ranges::count_if(
        window, [&grid](const MatrixPos& cell) { return isChangeable(grid.at(cell)); }));
}

int ZazaroRules::getMaxWildCount(const SymbolGrid& grid) const {
    int most = 0;
    for (const Window& window : m_vecCross) {
        most = std::max(most, changeableIn(grid, window));
    }
    return most;
}

// With counts 2, 4, 3, 4, 1, 0, 2, 4 the most is 4, and window 1, 3 or 7 is drawn. If no window
// has a changeable cell, all of them match with 0.
int ZazaroRules::setCross(Spin& spin) {
    m_vecCrossCandidate.clear();
    m_vecMagnifierPos.clear();
    const int most = getMaxWildCount(spin.grid);
    // One of the windows with the most changeable cells, each as likely; one always has them.
    const int chosen =
        drawBelowFitting(spin.random, kWindows, [&](int window) {
            return changeableIn(spin.grid, m_vecCross[static_cast<std::size_t>(window)]) == most;
        }).value_or(0);
    const Window& window = m_vecCross[static_cast<std::size_t>(chosen)];
    m_vecMagnifierPos.assign(window.begin(), window.end());
    m_vecCrossCandidate = m_vecMagnifierPos;
    return most;
}

// Capped by `most`, so `setWild` is never asked for more cells than its window can change: a draw
// of 3 with 2 changeable gives at most 2.
int ZazaroRules::getChangeNum(Spin& spin, int most) const {
    const int drawn =
        drawAgainstFirst(spin.random, spin.mode.inFreeSpins ? spin.level.vecSymbolChangeToWildProb
                                                            : spin.level.vecSymbolChangeWildProb);
    return std::min({drawn, kMostWilds, most});
}

// The caller only tests for a result above 0; a draw that yields nothing counts as 0.
int ZazaroRules::getFSBouns(Spin& spin) {
    return drawWeightedAfterFirstFitting(spin.random, spin.level.vecFsBonusProb,
                                         [](int /*position*/) { return true; })
        .value_or(0);
}

void ZazaroRules::setWild(Spin& spin) {
    const int most = setCross(spin);
    const int count = getChangeNum(spin, most);
    // The window stays set even with no wild to give, so the magnifier still has somewhere to
    // search.
    if (count <= 0) {
        return;
    }
    // Each cell is drawn among the window's candidates, again while it cannot change; the window holds at
    // least `count` that can.
    for (int taken = 0; taken < count; ++taken) {
        const std::optional<MatrixPos> cell =
            drawFitting(spin.random, m_vecCrossCandidate,
                        [&](const MatrixPos& each) { return isChangeable(spin.grid.at(each)); });
        if (!cell) {
            break;
        }
        // The grid is not written until the stop, so a taken cell still looks changeable; only
        // leaving the candidates keeps it from being drawn twice.
        std::erase(m_vecCrossCandidate, *cell);
        m_vecChangeSymbolPos.push_back(*cell);
    }
}

// ---- While the outcome is drawn.

void ZazaroRules::drawn(Spin& spin) {
    m_vecBonusSymbolPos.clear();
    m_vecCrossCandidate.clear();
    m_vecChangeSymbolPos.clear();
    m_vecFsBonusCandidate.clear();
    setHaveBouns(false);
    for (int row = 0; row < spin.grid.rows(); ++row) {
        for (int reel = 0; reel < spin.grid.reels(); ++reel) {
            // Reels may differ in height, so cells above a shorter reel are skipped before the
            // grid is read.
            if (row >= spin.grid.rowsOn(reel)) {
                continue;
            }
            const MatrixPos cell{.x = row, .y = reel};
            const TAG_SYMBOL_TYPE type = spin.grid.at(cell);
            if (type == SYMBOL_BONUS) {
                setHaveBouns(true);
                m_vecBonusSymbolPos.push_back(cell);
            }
            if (spin.mode.inFreeSpins && isChangeable(type)) {
                m_vecFsBonusCandidate.push_back(cell);
            }
        }
    }
    // The order matters: the bonus draw is made only in a free spin without a bonus, and before
    // the candidates are tested, so moving it would shift later random draws.
    if (!getHaveBouns() && spin.mode.inFreeSpins && getFSBouns(spin) > 0 && !m_vecFsBonusCandidate.empty()) {
        setHaveBouns(true);
        const MatrixPos cell = Draw::pick(spin.random, m_vecFsBonusCandidate);
        m_vecBonusSymbolPos.push_back(cell);
        // Written before the wilds are chosen, so the new bonus cell no longer counts as
        // changeable.
        spin.grid.put(cell, SYMBOL_BONUS);
    }
    if (getHaveBouns()) {
        if (spin.mode.inFreeSpins) {
            setFSWild(spin);
        } else {
            setWild(spin);
        }
    } else {
        // Drops the window of an earlier spin, which the clearing at the top leaves alone.
        m_vecMagnifierPos.clear();
    }
    // The wilds wait for the stop; the grid prices as it stands, an added bonus symbol with it.
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

// ---- When the reels have stopped.

void ZazaroRules::stopped(Spin& spin) {
    // The flag set in `drawn` decides here, so a spin without a bonus keeps its grid and queues no
    // magnifier.
    if (!getHaveBouns()) {
        return;
    }
    for (const MatrixPos& cell : m_vecChangeSymbolPos) {
        spin.grid.put(cell, SYMBOL_WILD);
    }
    // Called once the wilds are in the grid, and before the magnifier joins the effects.
    repeatAddEffect(spin);
    spin.effects.add(kMagnifier);
}
