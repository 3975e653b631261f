/*
 * Decides where special scatters and special bonuses land, and what a stopped spin sets off. While
 * the window is being built, drawn picks a chain or a harmless placement, puts the scatters down
 * first and then the bonuses around them. Once the reels stand, stopped reads the presented
 * record, queues the effects and gathers the round's wilds. The scatter cells and the working
 * record belong to one spin, while m_fsWildPos lives on through a free-spin round and is both read
 * and extended by its spins.
 */
#include "themes/dodozader/DodozadERRules.h"

#include "themes/common/CellRules.h"

#include <algorithm>

namespace {

/// Every cell not in `taken`, reel by reel, rows upward.
std::vector<MatrixPos> cellsOutside(const SymbolGrid& grid,
                                    std::initializer_list<const std::vector<MatrixPos>*> taken) {
    // Drawn from several times a spin, so the cells are walked in place rather than listed reel by reel.
    std::vector<MatrixPos> cells;
    cells.reserve(static_cast<std::size_t>(grid.reels() * grid.rows()));
    for (int reel = 0; reel < grid.reels(); ++reel) {
        for (int row = 0; row < grid.rowsOn(reel); ++row) {
            // In a MatrixPos x is the row and y the reel, so the adjacency tests in this code
            // compare y.
            const MatrixPos cell{.x = row, .y = reel};
            if (std::ranges::none_of(taken, [&](const auto* list) {
                    return (std::ranges::find(*list, cell) != list->end());
                })) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

// The wild tag travels in showValue, which stopped reads to choose the round's wilds. Bonuses pass
// false.
specialSymbolRaseInfo recordOf(const MatrixPos& cell, bool tag) {
    return {.pos = cell, .value = 1, .isJackpot = false, .showValue = tag};
}

} // namespace

bool DodozadERRules::drawTag(Spin& spin) const {
    return Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneBoolTag) != 0;
}

void DodozadERRules::drawn(Spin& spin) {
    // A paid spin forgets the last round's wilds before its specials land, also where nothing showed the
    // round's end to empty the list; a bought repeat keeps them.
    if (!spin.mode.inFreeSpins && !m_repeatRound) {
        m_fsWildPos.clear();
    }
    if (spin.grid.shows(SYMBOL_SCATTER)) {
        // Lines are evaluated here for the replaced symbols and once more at the end of drawn,
        // because the specials placed in between change the window again.
        rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER);
        spin.evaluateLines();
        spin.reelRuns = ReelRuns::FromScatters;
    }
    m_specials.restart();
    const int count = Draw::weightedAfterFirst(spin.random, spin.mode.inFreeSpins
                                                                ? spin.level.vecRandomSpecialSymbolProbFree
                                                                : spin.level.vecRandomSpecialSymbolProb);
    // The drawn count only chooses the path when it reaches five: 4 gives a normal placement, 5 or
    // 9 a trigger, whose number of scatters randomAppearFS draws anew.
    if (count < kChain) {
        randomNotAppearFS(spin, count);
    } else {
        m_specials.working().isTrigger = true;
        randomAppearFS(spin);
    }
    // Must follow the scatter placement, since it keeps off the cells in m_scatterPos, which both
    // branches fill.
    randomBouns(spin);
    spin.respins.specials = m_specials.working().scatters;
    spin.evaluateLines();
}

void DodozadERRules::randomAppearFS(Spin& spin) {
    m_scatterPos.clear();
    const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb) + kChain;
    for (int placed = 0; placed < count; ++placed) {
        const bool tag = drawTag(spin);
        // The first on a row of the first reel; each next drawn among the cells not taken yet, again until it
        // stands beside a reel that the chain holds. A window with no such cell left ends the chain there.
        std::optional<MatrixPos> cell;
        if (m_scatterPos.empty()) {
            cell = MatrixPos{.x = Draw::below(spin.random, spin.grid.rowsOn(0)), .y = 0};
        } else {
            cell = rulekit::drawFitting(
                spin.random, cellsOutside(spin.grid, {&m_scatterPos}), [&](const MatrixPos& candidate) {
                    // With reels 0 and 1 held, a cell on reel 0, 1 or 2 fits and one on reel 3
                    // does not, so the chain never skips a reel.
                    return std::ranges::any_of(m_scatterPos, [&](const MatrixPos& held) {
                        return std::abs(held.y - candidate.y) <= 1;
                    });
                });
        }
        if (!cell) {
            break;
        }
        m_scatterPos.push_back(*cell);
        spin.grid.put(*cell, kSpecialScatter);
        m_specials.working().scatters.push_back(recordOf(*cell, tag));
    }
}

// Leaves the grid untouched, so the caller can throw a placement away and draw another without
// undoing anything.
std::vector<specialSymbolRaseInfo> DodozadERRules::randomNotScatterPos(Spin& spin, int drawn) const {
    // Each placement draws its own extra count, so that a redraw may also land fewer of them.
    const int count = drawn + Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
    std::vector<MatrixPos> freeCells = cellsOutside(spin.grid, {&m_fsWildPos});
    std::vector<specialSymbolRaseInfo> placed;
    // No more than the cells left free by the round's wilds.
    for (int index = 0; index < count && !freeCells.empty(); ++index) {
        const bool tag = drawTag(spin);
        placed.push_back(recordOf(Draw::take(spin.random, freeCells), tag));
    }
    return placed;
}

void DodozadERRules::randomNotAppearFS(Spin& spin, int drawn) {
    std::vector<specialSymbolRaseInfo> placed = randomNotScatterPos(spin, drawn);
    const auto cellsOf = [](const std::vector<specialSymbolRaseInfo>& records) {
        std::vector<MatrixPos> cells;
        for (const specialSymbolRaseInfo& record : records) {
            cells.push_back(record.pos);
        }
        return cells;
    };
    const bool onFirstReel =
        std::ranges::any_of(placed, [](const auto& record) { return record.pos.y == 0; });
    // Fewer than five cells cannot make a run, and a placement with none on the first reel is kept
    // even if it runs. isTrigger stays false on this path, so stopped awards nothing for it.
    if (placed.size() >= static_cast<std::size_t>(kChain) && onFirstReel) {
        // Drawn again until they make no run; a window where every draw runs keeps four of them.
        int redraws = 0;
        while (isNotCanScatterPlay(cellsOf(placed)) && redraws++ < Draw::kMaxRedraws) {
            placed = randomNotScatterPos(spin, drawn);
        }
        // The last permitted redraw may still run, hence the second test. Four records are too few
        // for a run of five.
        if (isNotCanScatterPlay(cellsOf(placed))) {
            placed.resize(kChain - 1);
        }
    }
    m_scatterPos = cellsOf(placed);
    for (const specialSymbolRaseInfo& record : placed) {
        spin.grid.put(record.pos, kSpecialScatter);
    }
    m_specials.working().scatters = std::move(placed);
}

// Counts cells, not reels: after sorting, a cell on the same or the next reel extends the run and
// a gap restarts it. Reels 0, 0, 1, 2, 2 reach five and return true; 0, 0, 1, 3, 4 reach three,
// restart and return false. An empty list returns false.
bool DodozadERRules::isNotCanScatterPlay(std::vector<MatrixPos> cells) {
    std::ranges::sort(
        cells, [](const MatrixPos& a, const MatrixPos& b) { return a.y != b.y ? a.y < b.y : a.x > b.x; });
    int run = 1;
    for (std::size_t index = 1; index < cells.size(); ++index) {
        const int step = cells[index].y - cells[index - 1].y;
        run = step == 0 || step == 1 ? run + 1 : 1;
        if (run >= kChain) {
            return true;
        }
    }
    return false;
}

bool DodozadERRules::isCanScatterPlay(const SymbolGrid& grid) {
    return isNotCanScatterPlay(grid.holding({kSpecialScatter}));
}

void DodozadERRules::randomBouns(Spin& spin) {
    std::vector<MatrixPos> freeCells = cellsOutside(spin.grid, {&m_fsWildPos, &m_scatterPos});
    if (!getIsUnlockTopCollect(spin)) {
        return;
    }
    // The cap matters because each bonus uses up one free cell, and the picks below need a cell to
    // choose from.
    const int count =
        std::min(Draw::weightedAfterFirst(spin.random, spin.level.vecRandomInrsSpecialSymbolProb),
                 static_cast<int>(freeCells.size()));
    std::vector<MatrixPos> front;
    std::ranges::copy_if(freeCells, std::back_inserter(front),
                         [](const MatrixPos& cell) { return cell.y <= 2; });
    const int showCol = Draw::weightedAfterFirst(spin.random, spin.level.vecSymbolShowCol);
    std::vector<int> columns{0, 1, 2};
    int preferred = Draw::pick(spin.random, columns);
    for (int placed = 0; placed < count; ++placed) {
        MatrixPos cell;
        // Up to three bonuses are spread over all free cells. Larger counts fill the front reels
        // only when showCol is 0, and spill over to the other cells once the front is full.
        if (count <= 3 || showCol != 0 || front.empty()) {
            cell = Draw::pick(spin.random, freeCells);
        } else {
            // Fill one of the first three reels from the bottom before the next is started.
            const auto onPreferred = [&] {
                return std::ranges::find_if(front,
                                            [&](const MatrixPos& held) { return held.y == preferred; });
            };
            // The preferred reel has run out of cells. With three free cells on each front reel
            // and five bonuses, three fill the first choice and two start another reel.
            if (onPreferred() == front.end()) {
                preferred = rulekit::drawFitting(spin.random, columns, [&](int reel) {
                                return std::ranges::any_of(
                                    front, [&](const MatrixPos& held) { return held.y == reel; });
                            }).value_or(front.front().y);
            }
            const auto found = onPreferred();
            cell = *found;
            front.erase(found);
            std::erase(columns, preferred);
        }
        spin.grid.put(cell, kSpecialBonus);
        std::erase(freeCells, cell);
        m_specials.working().bonuses.push_back(recordOf(cell, false));
    }
}

void DodozadERRules::stopped(Spin& spin) {
    m_specials.present();
    const Specials& specials = m_specials.presented();
    if (spin.mode.inFreeSpins) {
        // The wilds are laid before this spin's own tagged scatters join the list below, so those
        // are first laid on the next free spin.
        spin.grid.putAll(m_fsWildPos, SYMBOL_WILD);
        rulekit::repeatAddEffect(spin);
    }
    if (!specials.bonuses.empty()) {
        spin.effects.add(kCollect);
    }
    if (specials.isTrigger) {
        if (spin.mode.inFreeSpins) {
            spin.effects.add(kTriggerInFreeSpins);
        } else if (!m_repeatRound) {
            // Counts the scatters really placed, as the chain may have ended early: five give 5
            // spins, seven give (7 - 4) * 5 = 15.
            spin.freeSpins.awarded = (static_cast<int>(specials.scatters.size()) - 4) * kSpinsEachScatter;
            spin.effects.add(kTrigger);
        }
        for (const specialSymbolRaseInfo& record : specials.scatters) {
            // A trigger inside free spins may tag a cell that is already wild; the check keeps
            // each cell in the list once.
            if (record.showValue && !rulekit::holds(m_fsWildPos, record.pos)) {
                m_fsWildPos.push_back(record.pos);
            }
        }
    }
    if (spin.mode.inFreeSpins) {
        spin.effects.add(kFreeSpinPlayed);
    }
}

// Leaves m_fsWildPos alone, so the round's wilds outlast this reset.
void DodozadERRules::resetNextProData(Spin& spin) {
    m_specials.restart();
    m_scatterPos.clear();
    for (const SymbolLinkTypeTag effect :
         {EFFECT_FREE_SPIN, kFreeSpinPlayed, kTrigger, EFFECT_THEME_68, EFFECT_THEME_103}) {
        spin.effects.remove(effect);
    }
}
