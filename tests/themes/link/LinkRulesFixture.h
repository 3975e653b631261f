#pragma once

// A link round played as plain functions of spins that the test writes: no profile, scene or saved game.

#include "themes/link/LinkRules.h"

#include "engine/core/Random.h"
#include "tests/support/SuiteSeed.h"
#include "tests/themes/common/SpinFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <type_traits>

namespace linktest {

/// A 3x5 grid that pays nothing on the three straight lines.
inline SymbolGrid losingGrid() {
    SymbolGrid grid(3, 5);
    const std::array<std::array<int, 5>, 3> rows{{{1, 2, 6, 7, 8}, {3, 4, 6, 7, 8}, {5, 2, 6, 7, 8}}};
    for (const MatrixPos& cell : grid.cells()) {
        grid.put(cell, rows[cell.x][cell.y]);
    }
    grid.settle();
    return grid;
}

inline constexpr LineTypeTag kBottom{.lineNo = 1, .rowOnReel = {0, 0, 0, 0, 0}};
inline constexpr LineTypeTag kMiddle{.lineNo = 2, .rowOnReel = {1, 1, 1, 1, 1}};
inline constexpr LineTypeTag kTop{.lineNo = 3, .rowOnReel = {2, 2, 2, 2, 2}};

/// A bet of 100 and four pools that a reset starts again from 10.
class TestGame final : public LinkGame {
public:
    std::int64_t totalBet() const override { return 100; }
    std::int64_t lastWin() const override { return win; }
    std::vector<LineTypeTag> payLines() const override { return {kBottom, kMiddle, kTop}; }
    std::int64_t pool(JACKPOT_TYPE tier, bool reset) override {
        if (tier < JACKPOT_MINI || tier > JACKPOT_GRAND) {
            return 0;
        }
        const std::int64_t amount = pools[tier];
        if (reset) {
            pools[tier] = 10;
            ++resets;
        }
        return amount;
    }

    TAG_SYMBOL_TYPE bigSymbol() const override { return big; }
    int bigCoinMultiple() const override { return multiple; }

    std::array<std::int64_t, 4> pools{1000, 2000, 3000, 4000};
    int resets = 0;
    std::int64_t win = 0;
    /// The free spins' big symbol, and a big coin's multiple.
    TAG_SYMBOL_TYPE big = SYMBOL_NONE;
    int multiple = 5;
};

/// What a stop left: its grid, its queue and the round.
struct Stop {
    SymbolGrid grid;
    EffectQueue effects;
    RespinRound respins;
    ReelRuns reelRuns;
    std::vector<LineInfoTag> wins;
    FreeSpinCounts freeSpins;
};

/// Plays spins on `Rules`: the core over the fixture's own row, or a machine's rules made from the game.
template <class Rules = LinkRules>
class LinkRulesFixture : public testing::Test {
public:
    LinkRulesFixture() {
        m_level.vecRandomOneSymbolRase = always(1); // every special is worth twice the bet
        m_level.vecRandomOneSymbolRaseFreespin = always(1);
        m_level.vecRandomChangeSymbolProb = always(1);
    }

    /// Draws and stops one spin, as the game plays it: a respin's counter is lowered between the two.
    Stop play(SpinKind kind = SpinKind::Paid) {
        const bool free = kind == SpinKind::Free || m_inFreeSpins;
        SymbolGrid grid = m_grid;
        grid.putAll(m_scatters, SYMBOL_SCATTER);
        grid.settle();
        Spin spin{.grid = grid,
                  .level = m_level,
                  .levelData = m_levelData,
                  .random = m_random,
                  .lines = m_lines,
                  .mode = {.kind = kind, .inFreeSpins = free},
                  .freeSpins = {.left = m_freeSpinsLeft, .awarded = m_freeSpinsAwarded},
                  .respins = m_round,
                  .bigWinOwed = m_bigWinOwed};
        m_rules.drawn(spin);
        m_drawn = spin.grid;
        m_awardedAtDraw = spin.freeSpins.awarded;
        spin.effects.clear();
        if (spin.respins.left > 0 && m_rules.phase() == LinkRules::Phase::Respinning) {
            --spin.respins.left;
        }
        spin.effects.add(m_queuedAtStop);
        m_rules.stopped(spin);
        m_round = spin.respins;
        m_bigWinOwed = spin.bigWinOwed;
        return {spin.grid, spin.effects, spin.respins, spin.reelRuns, spin.wins, spin.freeSpins};
    }

    /// Plays respins until the round ends, at most `limit`.
    Stop playRound(int limit = 40) {
        Stop last = play(SpinKind::Respin);
        while (m_rules.roundRunning() && --limit > 0) {
            last = play(SpinKind::Respin);
        }
        return last;
    }

    CsvLevelsInfo m_level;
    engine::Random m_random{suiteSeed(11)};
    TestGame m_game;
    LinkRow m_row;
    Rules m_rules = make();
    RespinRound m_round;
    int m_freeSpinsLeft = 0;
    /// The free spins that the drawn grid's scatters award, as the outcome control found them.
    int m_freeSpinsAwarded = 0;
    bool m_inFreeSpins = false;
    bool m_bigWinOwed = false;
    SymbolLinkTypeTag m_queuedAtStop = EFFECT_THEME_2;
    std::vector<MatrixPos> m_scatters;
    /// The grid that the outcome control draws, before the rules.
    SymbolGrid m_grid = losingGrid();
    /// The grid as the rules left it for the reels, before the stop.
    SymbolGrid m_drawn{3, 5};
    int m_awardedAtDraw = 0;
    PayLineEvaluator m_lines{{kBottom, kMiddle, kTop}};

private:
    Rules make() {
        if constexpr (std::is_constructible_v<Rules, const LinkRow&, LinkGame&>) {
            return Rules{m_row, m_game};
        } else {
            return Rules{m_game};
        }
    }

    engine::Json m_levelData;
};

} // namespace linktest
