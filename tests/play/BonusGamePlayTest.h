#pragma once

// What the tests that play bonus games share: the balance, the bets and the figures that a game writes read
// as numbers, what the player gained since the game was entered, and draws that deal a game's tables in a
// known order.

#include "engine/scene/Scene.h"
#include "machine/MachineServices.h"
#include "tests/support/GameTest.h"

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

class BonusGamePlayTest : public GameTest {
protected:
    /// A figure as the game writes it, grouped or not; -1 where it writes none.
    static std::int64_t numberIn(std::string text) {
        std::erase(text, ',');
        return text.empty() ? -1 : std::stoll(text);
    }

    static std::int64_t coins() { return numberIn(machine::gameState().getTotalCoinNum()); }
    static std::int64_t lineBet() { return machine::gameState().getLineBetNum(); }
    static std::int64_t totalBet() { return lineBet() * machine::reelConfig().getGameLineNum(); }
    std::int64_t gained() const { return coins() - m_coinsBefore; }

    /// Every table is then dealt in the order in which it is listed: a deal draws each place again while it
    /// is dealt already, so draws of 0 find none after the first, and each place falls to the first left once
    /// the redraws run out.
    void dealInOrder() { scriptDraws(std::vector<std::uint32_t>(kZerosForListedDeals, 0)); }
    /// The same for a pick-until-bomb board of so many places, which draws places of its whole table: they
    /// come 0, 1, 2 and on.
    void dealPlacesInOrder(int places) {
        std::vector<std::uint32_t> draws(static_cast<std::size_t>(places));
        std::iota(draws.begin(), draws.end(), 0U);
        draws.resize(200, 0);
        scriptDraws(draws);
    }

    /// The machine's scene, which the game returns to, and the balance as the game was entered.
    engine::WeakPtr<engine::Scene> m_machineScene;
    std::int64_t m_coinsBefore = 0;

private:
    /// Enough draws of 0 for the deals of a test, each slot of which takes as many as a redraw may.
    static constexpr std::size_t kZerosForListedDeals = 100000;
};
