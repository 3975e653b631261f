#include "bonus/rules/CardPairRound.h"

#include "util/Draw.h"

#include <numeric>

int CardPairRound::rows() const {
    return static_cast<int>(2 * m_rules.levels[m_levelIndex].size()) / CardPairRules::kColumns;
}

std::vector<int> CardPairRound::randomZerodTypeID() const {
    const std::vector<int>& pairs = m_rules.levels[m_levelIndex];
    std::vector<int> unfinished(pairs.size());
    std::iota(unfinished.begin(), unfinished.end(), 0);
    std::vector<int> timesDealt(pairs.size());

    // Every pair with a card left is equally likely, whether it has one left or two.
    std::vector<int> types;
    while (!unfinished.empty()) {
        const int pair = Draw::pick(unfinished);
        types.push_back(pairs[pair]);
        if (++timesDealt[pair] == 2) {
            std::erase(unfinished, pair);
        }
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
