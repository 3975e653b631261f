#include "themes/pickboard/ChoiceTilesRules.h"

#include "util/Draw.h"

#include <numeric>

namespace ChoiceTiles {

Round::Round(const Rules& rules, std::int64_t bet)
    : m_rules(rules), m_bet(bet), m_opened(static_cast<std::size_t>(rules.tiles()), false) {}

void Round::deal(engine::Random& random) {
    std::vector<int> places(static_cast<std::size_t>(m_rules.tiles()));
    std::iota(places.begin(), places.end(), 0);
    m_places = Draw::sample(random, std::move(places), m_rules.tiles());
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
