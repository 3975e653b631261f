/*
 * Decides in two stages where the men stand and what they do. The draw records the moons, clears
 * the men that came with the grid and places new ones, then pays the lines again if a symbol
 * changed. The stop turns the reels of the recorded men wild and adds their effect. The list of
 * men links the two stages and is emptied at the start of each draw, while the owed big win is
 * remembered from spin to spin.
 */
#include "themes/zadavivadiz/WerewolfRules.h"

#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <utility>

using namespace rulekit;

// ---- While the outcome is drawn.

const rulekit::ForcedBigWin WerewolfRules::kBigWin = [] {
    using namespace rulekit;
    using namespace rulekit::cell;
    constexpr int Bonus = SYMBOL_BONUS;
    return rulekit::ForcedBigWin{
        .first = {.rows = {{{1, kR, kR, kR, kR}, {kR, 1, 1, 1, Bonus}, {kR, kR, kR, 1, 1}}}},
        .second = {.rows = {{{kR, kR, kR, 1, 1}, {kR, 1, 1, 1, kR}, {1, kR, kR, kR, Bonus}}}},
        .ranges = {.random = SymbolRange{2, 7}},
        .runsCountBonus = true,
    };
}();

// The flag latches: once a spin has owed the win it stays true, whatever later spins say, until
// drawn clears it.
bool WerewolfRules::getIsInBigWin(const Spin& spin) {
    m_isInBigWin = m_isInBigWin || spin.bigWinOwed;
    return m_isInBigWin;
}

void WerewolfRules::addBigWinOneTimes(Spin& spin) {
    writeForcedBigWin(spin, kBigWin);
}

int WerewolfRules::getExistBonusChangeBigWild(Spin& spin) {
    return drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb);
}

void WerewolfRules::drawn(Spin& spin) {
    getIsInBigWin(spin);
    m_isHaveBonus = false;
    m_isChangedSymbol = false;
    m_men.clear();
    m_bonuses.clear();
    if (m_isInBigWin) {
        addBigWinOneTimes(spin);
    }

    SymbolGrid& grid = spin.grid;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int reel = 0; reel < grid.reels(); ++reel) {
            if (row < grid.rowsOn(reel) && grid.at({.x = row, .y = reel}) == SYMBOL_BONUS) {
                m_bonuses.push_back({.x = row, .y = reel});
                m_isHaveBonus = true;
            }
        }
    }
    // Without a moon the grid keeps its own symbols, and a remembered big win stays remembered.
    if (!m_isHaveBonus) {
        return;
    }
    // Men stand only where this spin puts them.
    for (const MatrixPos& cell : grid.holding({kMan})) {
        // The mask keeps the low three bits, 0 to 7, and adding 1 gives a symbol from 1 to 8. A
        // raw draw of 13 gives 5 and so symbol 6.
        grid.put(cell, static_cast<int>(Draw::raw(spin.random) & 7U) + 1);
        m_isChangedSymbol = true;
    }
    // A spin that awards free spins gets no men, though the old ones are already gone. An owed big
    // win then stays latched for a later spin.
    if (spin.freeSpins.awarded < 1) {
        const bool forced = std::exchange(m_isInBigWin, false);
        int count = getExistBonusChangeBigWild(spin);
        if (forced) {
            // The spin's own mark must go together with the latch, or getIsInBigWin would set the
            // latch again from it.
            spin.bigWinOwed = false;
            count = kBigWinMen;
        }
        placeMen(spin, count, forced);
    }
    if (m_isChangedSymbol) {
        // The lines pay the grid that the reels show.
        spin.evaluateLines();
        spin.reelRuns = ReelRuns::FromScattersAndBonus;
    }
}

void WerewolfRules::placeMen(Spin& spin, int count, bool forced) {
    std::vector<int> reels;
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        if (!(forced && reel == kBigWinFreeReel)) {
            reels.push_back(reel);
        }
    }
    const auto moonless = [&](int reel) { return !spin.grid.reelShows(reel, SYMBOL_BONUS); };
    // Each man takes one reel from the list and one from the count, so the margin between them
    // stays the same. Two men on five reels pass as 5 over 2, then 4 over 1, and the loop ends at
    // 0.
    while (count > 0 && std::ssize(reels) > count && std::ranges::any_of(reels, moonless)) {
        // Each try draws a reel and a row; a reel with a moon is drawn again. With no moonless reel left, no
        // man stands.
        std::optional<int> reel;
        int row = 0;
        for (int tries = 0; !reel && tries < Draw::kMaxRedraws; ++tries) {
            const int drawn = reels[static_cast<std::size_t>(Draw::below(spin.random, std::ssize(reels)))];
            row = Draw::below(spin.random, spin.grid.rowsOn(drawn));
            if (moonless(drawn)) {
                reel = drawn;
            }
        }
        // When the tries run out, the reel is drawn straight from the moonless ones. The loop
        // condition has just found at least one, so there is something to draw from.
        if (!reel) {
            reel = drawAmongFitting(spin.random, reels, moonless);
            row = Draw::below(spin.random, spin.grid.rowsOn(*reel));
        }
        std::erase(reels, *reel);
        const MatrixPos man{.x = row, .y = *reel};
        spin.grid.put(man, kMan);
        m_men.push_back(man);
        m_isChangedSymbol = true;
        --count;
    }
}

// ---- When the reels have stopped.

void WerewolfRules::stopped(Spin& spin) {
    if (!m_men.empty()) {
        std::vector<int> reels;
        for (const MatrixPos& man : m_men) {
            reels.push_back(man.y);
        }
        // The wild reels go into the grid before the effects are worked out, so that step sees the
        // big wilds.
        wildReels(spin.grid, reels);
        repeatAddEffect(spin);
        spin.effects.add(kWerewolves);
    }
    spin.effects.remove(EFFECT_BONUS);
}
