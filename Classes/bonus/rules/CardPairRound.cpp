#include "bonus/rules/CardPairRound.h"

#include "util/Draw.h"

#include <algorithm>

int CardPairRound::rows() const {
    return static_cast<int>(2 * m_rules.levels[m_levelIndex].size()) / CardPairRules::kColumns;
}

std::vector<int> CardPairRound::randomZerodTypeID() const {
    const std::vector<int>& pairs = m_rules.levels[m_levelIndex];
    const auto ids = std::ssize(pairs);
    std::vector<int> timesDealt(pairs.size());

    // Each card draws an id of the whole level, again while that id has both its cards, so that every id with
    // a card left is equally likely.
    std::vector<int> types;
    while (std::ssize(types) < 2 * ids) {
        auto id = static_cast<std::size_t>(Draw::below(ids));
        for (int tries = 1; timesDealt[id] == 2 && tries < Draw::kMaxRedraws; ++tries) {
            id = static_cast<std::size_t>(Draw::below(ids));
        }
        if (timesDealt[id] == 2) {
            // Past the bound the first id with a card left is dealt, so that no run of draws holds the deal
            // up.
            id = static_cast<std::size_t>(
                std::ranges::find_if(timesDealt, [](int dealt) { return dealt < 2; }) - timesDealt.begin());
        }
        ++timesDealt[id];
        types.push_back(pairs[id]);
    }
    return types;
}

CardPairRound::Turn CardPairRound::turn(int type) {
    m_turnedType = type;
    if (std::ranges::find(m_turned, type) == m_turned.end()) {
        m_turned.push_back(type);
        return Turn::NoPair;
    }
    if (type != CardPairRules::kHigherWin) {
        return Turn::Won;
    }
    m_turned.clear();
    ++m_levelIndex;
    return Turn::NextLevel;
}
