/*
 * Decides in two phases which cells of a spin turn wild. While the outcome is drawn, it caps the
 * wilds, lists them as zombies and picks a neighbour for each to bite; once the reels have
 * stopped, it writes the bitten cells as wilds and fills the record for the screen. Between the
 * phases the choice lives in members: m_vecChangeWildPos runs parallel to m_vecWildPos, with
 * kNoPos for a zombie that bites nothing. So drawn() must have run for the same spin before
 * stopped().
 */
#include "themes/zombie/ZombieRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

namespace {

/// Rows from the bottom, and within a row reels from the left.
bool sortUpZombie(const MatrixPos& a, const MatrixPos& b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
}

} // namespace

// ---- While the outcome is drawn.

void ZombieRules::drawn(Spin& spin) {
    m_mapWildNeighbour.clear();
    m_vecWildPos.clear();
    m_vecChangeWildPos.clear();
    m_haveWild = false;

    SymbolGrid& grid = spin.grid;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int reel = 0; reel < grid.reels(); ++reel) {
            const MatrixPos cell{.x = row, .y = reel};
            // A shorter reel has no cell in the upper rows, so its height is tested before the
            // cell is read.
            if (row >= grid.rowsOn(reel) || grid.at(cell) != SYMBOL_WILD) {
                continue;
            }
            m_haveWild = true;
            if (std::ssize(m_vecWildPos) < kMostZombies) {
                m_vecWildPos.push_back(cell);
            } else {
                // The two low bits give 0 to 3, so a wild past the third becomes one of the types
                // 5 to 8. The scan starts at the bottom row, so the lowest three stay.
                grid.put(cell, 5 + static_cast<int>(Draw::raw(spin.random) & 3U));
            }
        }
    }
    // The cap is already applied: with three wilds kept elsewhere, the middle makes a fourth
    // zombie.
    if (spin.mode.inFreeSpins && grid.contains(kMiddle) && grid.at(kMiddle) != SYMBOL_WILD) {
        grid.put(kMiddle, SYMBOL_WILD);
        m_haveWild = true;
        m_vecWildPos.push_back(kMiddle);
        // A zombie's index here becomes its map key and its turn to bite, so the middle must be
        // sorted in before the neighbours are gathered.
        std::ranges::sort(m_vecWildPos, sortUpZombie);
    }
    if (m_haveWild) {
        setChangeWildPos(spin);
        if (spin.mode.inFreeSpins) {
            chooseBites(spin, {{SYMBOL_SCORE_9}, {SYMBOL_SCORE_8, SYMBOL_SCORE_7}});
        } else {
            chooseBites(spin, {{SYMBOL_SCORE_9, SYMBOL_SCORE_8, SYMBOL_SCORE_7}});
        }
    }
    // The bitten cells turn wild only when the reels stop.
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

void ZombieRules::setChangeWildPos(const Spin& spin) {
    m_vecUsedReel.clear();
    m_mapWildNeighbour.clear();
    for (int zombie = 0; zombie < std::ssize(m_vecWildPos); ++zombie) {
        const MatrixPos& cell = m_vecWildPos[static_cast<std::size_t>(zombie)];
        // All lists are gathered before the first bite, so two zombies may share a cell;
        // chooseBites() sorts that out.
        m_mapWildNeighbour[zombie] =
            spin.mode.inFreeSpins ? getFSWildMatrixPos(spin, cell) : getWildMatrixPos(spin, cell);
    }
}

std::vector<MatrixPos> ZombieRules::getWildMatrixPos(const Spin& spin, const MatrixPos& zombie) const {
    // Clockwise from the cell below, reel by reel as in the machine's own order.
    const int reel = zombie.y;
    const int row = zombie.x;
    const MatrixPos around[] = {
        {.x = row - 1, .y = reel},     {.x = row - 1, .y = reel + 1}, {.x = row, .y = reel + 1},
        {.x = row + 1, .y = reel + 1}, {.x = row + 1, .y = reel},     {.x = row + 1, .y = reel - 1},
        {.x = row, .y = reel - 1},     {.x = row - 1, .y = reel - 1},
    };
    const bool awardsFreeSpins = spin.effects.contains(EFFECT_FREE_SPIN);
    std::vector<MatrixPos> neighbours;
    for (const MatrixPos& cell : around) {
        // The reel is tested first because rowsOn() needs one that exists. A zombie at row 0, reel
        // 0 keeps three of the eight cells.
        if (cell.y < 0 || cell.y >= spin.grid.reels() || cell.x < 0 || cell.x >= spin.grid.rowsOn(cell.y)) {
            continue;
        }
        const TAG_SYMBOL_TYPE type = spin.grid.at(cell);
        if (type == SYMBOL_WILD || (awardsFreeSpins && type == SYMBOL_SCATTER)) {
            continue;
        }
        neighbours.push_back(cell);
    }
    return neighbours;
}

std::vector<MatrixPos> ZombieRules::getFSWildMatrixPos(const Spin& spin, const MatrixPos& zombie) {
    std::vector<MatrixPos> neighbours = getWildMatrixPos(spin, zombie);
    std::erase_if(neighbours, [&](const MatrixPos& cell) {
        if (spin.grid.at(cell) != SYMBOL_SCORE_9) {
            return false;
        }
        // The first girl kept claims her reel. A second girl there, or the same girl seen by a
        // later zombie, is dropped from the list.
        if (std::ranges::find(m_vecUsedReel, cell.y) != m_vecUsedReel.end()) {
            return true;
        }
        m_vecUsedReel.push_back(cell.y);
        return false;
    });
    return neighbours;
}

void ZombieRules::chooseBites(Spin& spin, const std::vector<std::vector<TAG_SYMBOL_TYPE>>& groups) {
    m_vecChangeWildPos.clear();
    // The map runs in key order and each pass adds exactly one entry, which keeps the bites
    // parallel to the zombies.
    for (const auto& [zombie, neighbours] : m_mapWildNeighbour) {
        if (neighbours.empty()) {
            m_vecChangeWildPos.push_back(kNoPos);
            continue;
        }
        bool bit = false;
        for (const std::vector<TAG_SYMBOL_TYPE>& types : groups) {
            std::vector<MatrixPos> group;
            for (const MatrixPos& cell : neighbours) {
                if (std::ranges::find(types, spin.grid.at(cell)) != types.end()) {
                    group.push_back(cell);
                }
            }
            // A group whose cells are all bitten already counts as empty, and the next group gets
            // its turn.
            setUniqueVec(group);
            if (!group.empty()) {
                setWildPos(spin, group);
                bit = true;
                break;
            }
        }
        if (bit) {
            continue;
        }
        std::vector<MatrixPos> rest = neighbours;
        setUniqueVec(rest);
        if (rest.empty()) {
            m_vecChangeWildPos.push_back(kNoPos);
        } else {
            setWildPos(spin, rest);
        }
    }
}

void ZombieRules::setWildPos(Spin& spin, const std::vector<MatrixPos>& cells) {
    if (!cells.empty()) {
        m_vecChangeWildPos.push_back(Draw::pick(spin.random, cells));
    }
}

void ZombieRules::setUniqueVec(std::vector<MatrixPos>& cells) const {
    std::erase_if(cells, [this](const MatrixPos& cell) { return holds(m_vecChangeWildPos, cell); });
}

// ---- When the reels have stopped.

void ZombieRules::stopped(Spin& spin) {
    m_isInFreeSpin = false;
    m_shown = {};
    if (!m_haveWild) {
        return;
    }
    if (spin.mode.inFreeSpins) {
        // m_vecUsedReel still holds the reels claimed while the spin was drawn; girls there stay
        // unless bitten.
        for (const MatrixPos& girl : spin.grid.holding({SYMBOL_SCORE_9})) {
            if (std::ranges::find(m_vecUsedReel, girl.y) == m_vecUsedReel.end()) {
                spin.grid.put(girl, SYMBOL_WILD);
            }
        }
    }
    std::vector<TAG_SYMBOL_TYPE> bittenTypes;
    // The types must be read before the next loop overwrites them. An entry of kNoPos is read too,
    // so that the lists keep the same length.
    for (const MatrixPos& cell : m_vecChangeWildPos) {
        bittenTypes.push_back(spin.grid.at(cell));
    }
    for (const MatrixPos& cell : m_vecChangeWildPos) {
        if (cell != kNoPos) {
            spin.grid.put(cell, SYMBOL_WILD);
        }
    }
    repeatAddEffect(spin);
    m_isInFreeSpin = spin.mode.inFreeSpins;
    spin.effects.add(kBite);
    m_shown = {.zombies = m_vecWildPos,
               .bitten = m_vecChangeWildPos,
               .bittenTypes = std::move(bittenTypes),
               .inFreeSpins = m_isInFreeSpin};
}
