/*
 * A round moves through fixed steps: choose when the rules offer several pick counts, then deal,
 * then pick and land in strict alternation until it is over. Calls out of turn are refused without
 * changing anything, so callers can test the result instead of tracking the state. Picking books
 * the prize and spends the pick, while landing works out the win and decides whether play goes on.
 * The random player runs the same steps as a screen would, so both share one set of rules.
 */
#include "themes/pickboard/PointBoardRules.h"

#include "engine/core/Random.h"
#include "state/AmountText.h"

#include <algorithm>
#include <numeric>

namespace PointBoard {

// Draws without putting back, so a number listed twice in the rules is hidden twice. With choices
// 5, 8, 10 and draws 1, 0, 0 the holders get 8, 5, 10.
std::vector<int> hideChoices(const Rules& rules, engine::Random& random) {
    std::vector<int> left = rules.pickChoices;
    std::vector<int> hidden;
    while (!left.empty()) {
        const auto taken = left.begin() + random.below(left.size());
        hidden.push_back(*taken);
        left.erase(taken);
    }
    return hidden;
}

std::string betText(const Rules& rules, std::int64_t bet) {
    constexpr std::int64_t kMillion = 1'000'000;
    // The division drops the remainder: with a limit of 1,000,000 a bet of 2,500,000 reads "2M",
    // while a bet equal to the limit is still written in full.
    if (rules.betInMillionsAbove > 0 && bet > rules.betInMillionsAbove) {
        return std::to_string(bet / kMillion) + "M";
    }
    return AmountText::changeNumToString(bet);
}

// The rules are held by reference, so they must outlive the round.
Round::Round(const Rules& rules, std::int64_t bet) : m_rules(rules), m_bet(bet) {}

bool Round::choose(int picks) {
    if (!m_rules.choosesPicks() || m_chosen || std::ranges::count(m_rules.pickChoices, picks) == 0) {
        return false;
    }
    m_chosen = true;
    m_picksLeft = picks;
    return true;
}

bool Round::deal(engine::Random& random) {
    if (dealt() || m_rules.prizes.empty() || (m_rules.choosesPicks() && !m_chosen)) {
        return false;
    }
    // An empty list of choices gives no picks, and the round is then over as soon as it is dealt.
    if (!m_rules.choosesPicks()) {
        m_picksLeft = m_rules.pickChoices.empty() ? 0 : m_rules.pickChoices.front();
    }
    // Each place from the second on swaps with one drawn among it and those before it; the prizes are then
    // handed out in the listed order.
    std::vector<int> order(m_rules.prizes.size());
    std::iota(order.begin(), order.end(), 0);
    // The draw includes the place itself, so a prize may stay where it is; leaving that out would
    // make some orders impossible.
    for (std::size_t place = 1; place < order.size(); ++place) {
        std::swap(order[place], order[static_cast<std::size_t>(random.below(place + 1))]);
    }
    m_places.assign(m_rules.prizes.size(), Prize{});
    m_dealtAs.assign(m_rules.prizes.size(), 0);
    // An entry of the order is a place and its index a prize: order 2, 0, 1 puts the first prize
    // in place 2, and the places' deal indexes become 1, 2, 0.
    for (std::size_t index = 0; index < order.size(); ++index) {
        m_places[static_cast<std::size_t>(order[index])] = m_rules.prizes[index];
        m_dealtAs[static_cast<std::size_t>(order[index])] = static_cast<int>(index);
    }
    m_opened.assign(m_places.size(), false);
    m_over = m_picksLeft <= 0;
    return true;
}

std::optional<Prize> Round::pick(int place) {
    // The dealt and range checks come before opened(), which throws on a place outside the board.
    if (!dealt() || m_inFlight || m_over || m_picksLeft <= 0 || place < 0 || place >= places() ||
        opened(place)) {
        return std::nullopt;
    }
    const Prize prize = prizeAt(place);
    m_opened[static_cast<std::size_t>(place)] = true;
    --m_picksLeft;
    m_pendingPicks = 0;
    switch (prize.kind) {
    case PrizeKind::Points:
        m_points += prize.value;
        break;
    case PrizeKind::Multiplier:
        // Multiplier prizes add to a multiplier that starts at 1: prizes of 2 and 3 make it 6, not
        // 7 or more by multiplying.
        m_multiplier += prize.value;
        break;
    case PrizeKind::ExtraPicks:
        m_pendingPicks = prize.value;
        break;
    }
    m_inFlight = true;
    return prize;
}

Landing Round::land() {
    Landing landing;
    if (!m_inFlight) {
        return landing;
    }
    m_inFlight = false;
    // Added before the end is judged: a last pick that finds 2 extra picks goes from 0 left to 2,
    // and the round continues.
    if (m_pendingPicks > 0) {
        m_picksLeft += m_pendingPicks;
        m_pendingPicks = 0;
        landing.extraPicksAdded = true;
    }
    const std::int64_t before = m_total;
    // Worked out afresh from the sums, so a late multiplier also raises earlier points: 10 points
    // at bet 100 pay 1,000, and 3,000 once the multiplier is 3. A multiplier found before any
    // points leaves the total at 0.
    m_total = m_points * m_bet * m_multiplier;
    landing.totalGrew = m_total > before;
    // A row with more picks than prizes ends with the board, not with a pick that can find nothing.
    const bool boardEmpty = std::ranges::find(m_opened, false) == m_opened.end();
    m_over = m_picksLeft <= 0 || boardEmpty;
    landing.over = m_over;
    return landing;
}

std::int64_t playAtRandom(const Rules& rules, std::int64_t bet, engine::Random& random) {
    Round round(rules, bet);
    if (rules.choosesPicks()) {
        const std::vector<int> hidden = hideChoices(rules, random);
        round.choose(hidden[static_cast<std::size_t>(random.below(hidden.size()))]);
    }
    round.deal(random);
    std::vector<int> closed(static_cast<std::size_t>(round.places()));
    std::iota(closed.begin(), closed.end(), 0);
    // Each pick must land before the next, since pick() refuses while one is in flight. Places
    // leave the list as they are opened, so no draw is wasted; with no prizes the list is empty
    // and the win is 0.
    while (!round.over() && !closed.empty()) {
        const auto taken = closed.begin() + random.below(closed.size());
        round.pick(*taken);
        closed.erase(taken);
        round.land();
    }
    return round.total();
}

} // namespace PointBoard
