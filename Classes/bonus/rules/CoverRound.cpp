/*
 * Deals all four rows at construction, then scores one pick per row until a fail.
 */
#include "bonus/rules/CoverRound.h"

#include "bonus/rules/Dealing.h"

#include <numeric>

CoverRound::CoverRound(const CoverRules& rules) : m_rules(rules) {
    for (int row = 0; row < CoverRules::kRows; ++row) {
        m_rows[row] = drawnFromThoseLeft(rules.values[row]);
    }
}

int CoverRound::pick(int cover) {
    const int row = m_pickCount++;
    const int picked = value(row, cover);
    if (picked == CoverRules::kFail) {
        m_hasFailed = true;
        m_noFail = row > 0 && !m_rules.countsEveryFail;
    } else if (m_rules.topCollectsRow && isTop(row, cover)) {
        // A row of 1, 1, 1, 1, 2, 2 and 6 adds 14 - 6 = 8, while the caller still gets 6 back.
        m_picked += std::reduce(m_rows[row].begin(), m_rows[row].end()) - picked;
    } else {
        m_picked += picked;
    }
    return picked;
}
