/*
 * Weighs the new balance against what was noted since the last close, names a difference it cannot
 * excuse, and restarts from that balance.
 */
#include "tools/driver/soak/CoinLedger.h"

void CoinLedger::noteWin(std::int64_t coins) {
    if (coins != 0) {
        m_won += coins;
        m_wins.push_back(coins);
    }
}

/// One win, or a round: the wins from some spin to the last.
bool CoinLedger::isRepeatedWin(std::int64_t credit) const {
    // Without forfeits, wins of 5, 7 and 3 make this 15, 10 and 3 in turn, so a credit of 15, 10,
    // 3, 5 or 7 is a repeat.
    std::int64_t fromHereOn = m_won;
    return std::ranges::any_of(m_wins, [&](std::int64_t win) {
        return credit == std::exchange(fromHereOn, fromHereOn - win) || credit == win;
    });
}

CoinLedger::Closing CoinLedger::close(std::int64_t balance) {
    const std::int64_t surplus = balance - (m_balance - m_bets + m_won + m_gifts + m_topUps);
    Closing closing{surplus + m_gifts, {}};
    if (surplus != 0 && !m_allowsAnything) {
        // A repeated win is a fault even where gifts are allowed: with 100 - 10 + 25 = 115 due,
        // 140 is one, while 135 passes as a gift.
        const char* problem = surplus < 0              ? "coins are missing"
                              : isRepeatedWin(surplus) ? "a win was paid twice"
                              : !m_allowsGifts         ? "coins came from nowhere"
                                                       : nullptr;
        if (problem) {
            closing = {m_gifts,
                       fmt::format("{}: {} - {} bet + {} won{}{} is not {}", problem, m_balance, m_bets,
                                   m_won, m_gifts ? fmt::format(" + {} given", m_gifts) : "",
                                   m_topUps ? fmt::format(" + {} topped up", m_topUps) : "", balance)};
        }
    }
    *this = CoinLedger(balance);
    return closing;
}
