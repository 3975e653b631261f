/*
 * Draws a whole round up front, so that picking just uses up lists and needs no further random
 * numbers.
 */
#include "themes/dodozader/DodozadERBonusRules.h"

#include "tables/CsvLevelsInfo.h"
#include "util/Draw.h"

#include <algorithm>

namespace DodozadERBonusRules {

Round Round::draw(const CsvLevelsInfo& level, engine::Random& random) {
    // The clamp turns a draw of 0 into 1 pick and a draw of 15 into 12.
    const int picks = std::clamp(Draw::weightedAfterFirst(random, level.vecRandomOneSymbolType), 1, kItems);
    std::vector<int> values;
    for (int pick = 0; pick < picks; ++pick) {
        values.push_back(Draw::weightedAfterFirst(random, level.vecRandomBounsGameRase));
    }
    std::vector<int> decoys;
    for (int item = 0; item < kItems; ++item) {
        decoys.push_back(Draw::below(random, kDecoyMost) + 1);
    }
    return Round(std::move(values), std::move(decoys));
}

Round::Round(std::vector<int> values, std::vector<int> decoys)
    : m_pending(std::move(values)), m_decoys(std::move(decoys)) {}

void Round::pick() {
    if (m_pending.empty()) {
        return;
    }
    m_multiplier += m_pending.front();
    m_pending.erase(m_pending.begin());
    // One decoy goes with each pick, which keeps one for each item not picked: 12 drawn and 4
    // picks leave 8.
    if (!m_decoys.empty()) {
        m_decoys.erase(m_decoys.begin());
    }
}

int Round::takeDecoy() {
    if (m_decoys.empty()) {
        return 1;
    }
    const int decoy = m_decoys.front();
    m_decoys.erase(m_decoys.begin());
    return decoy;
}

} // namespace DodozadERBonusRules
