/*
 * Splits the last win at a round's first spin into the part already paid, which is booked, and the
 * part still owed, which stays.
 */
#include "machine/freespins/RoundEntryWin.h"

#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/SpinState.h"

#include <algorithm>
#include <string>
#include <utility>

using namespace machine;

void RoundEntryWin::enter() {
    gameState().freeSpin.isFirstFreeSpin = true;
    m_paid = gameState().lastWinCoins();
    ResultSteps::takePaidAheadOfRound();
}

void RoundEntryWin::addPaid(std::int64_t coins) {
    if (m_paid) {
        *m_paid += coins;
    }
}

void RoundEntryWin::open(VisitStats& stats) {
    if (!std::exchange(gameState().freeSpin.isFirstFreeSpin, false)) {
        return;
    }
    const std::int64_t won = gameState().lastWinCoins();
    const std::int64_t ahead = ResultSteps::takePaidAheadOfRound();
    const std::optional<std::int64_t> atEntry = std::exchange(m_paid, std::nullopt);
    // If 500 is won, with 300 at entry and 100 paid ahead, 400 is booked and 100 stays; the cap
    // keeps that rest from going negative.
    const std::int64_t paid = atEntry ? std::min(won, *atEntry + ahead) : won;
    stats.m_strSpinTotal = std::to_string(paid);
    gameState().cleanLastWin();
    gameState().addLastWin(won - paid);
}
