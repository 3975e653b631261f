/*
 * Deals the tiles and keeps the count of one round: deal fills m_places, choose sets the picks,
 * and each accepted pick adds the value that valueAt finds through m_places and the choice. Both
 * steps must come before the first pick, in either order. The rules are held by reference and must
 * outlive the round.
 */
#include "themes/pickboard/ChoiceTilesRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

#include <numeric>

namespace ChoiceTiles {

Round::Round(const Rules& rules, std::int64_t bet)
    : m_rules(rules), m_bet(bet), m_opened(static_cast<std::size_t>(rules.tiles()), false) {}

void Round::deal(engine::Random& random) {
    const int tiles = m_rules.tiles();
    std::vector<int> order(static_cast<std::size_t>(tiles));
    std::iota(order.begin(), order.end(), 0);
    // Each draw below the board's size is drawn again while what it names is taken already.
    std::vector<int> drawn;
    for (int each = 0; each < tiles; ++each) {
        // Fewer than `tiles` numbers are taken at each pass, so a free one is left to find.
        drawn.push_back(*rulekit::drawFitting(random, order, [&](int candidate) {
            return std::ranges::find(drawn, candidate) == drawn.end();
        }));
    }
    // Draws of 2, 0, 1 give places {2, 0, 1} here, but {1, 2, 0} below, where place 0 went to tile
    // 2.
    if (m_rules.deal == Rules::Deal::TilesDrawPlaces) {
        m_places = std::move(drawn);
        return;
    }
    // The n-th place drawn its tile: that tile holds place n.
    m_places.assign(static_cast<std::size_t>(tiles), 0);
    for (int place = 0; place < tiles; ++place) {
        m_places[static_cast<std::size_t>(drawn[static_cast<std::size_t>(place)])] = place;
    }
}

bool Round::choose(int choice) {
    if (chosen() || choice < 0 || choice >= std::ssize(m_rules.picks)) {
        return false;
    }
    m_choice = choice;
    m_picksLeft = m_rules.picks[static_cast<std::size_t>(choice)];
    return true;
}

int Round::valueAt(int tile) const {
    if (!chosen() || !dealt() || tile < 0 || tile >= std::ssize(m_places)) {
        return 0;
    }
    // A single row of values serves every choice.
    const auto& row = m_rules.values[m_rules.values.size() == 1 ? 0 : static_cast<std::size_t>(m_choice)];
    return row[static_cast<std::size_t>(m_places[static_cast<std::size_t>(tile)])];
}

std::optional<int> Round::pick(int tile) {
    if (!dealt() || !chosen() || m_picksLeft == 0 || tile < 0 || tile >= std::ssize(m_places) ||
        m_opened[static_cast<std::size_t>(tile)]) {
        return std::nullopt;
    }
    m_opened[static_cast<std::size_t>(tile)] = true;
    --m_picksLeft;
    const int value = valueAt(tile);
    m_sum += value;
    return value;
}

} // namespace ChoiceTiles
