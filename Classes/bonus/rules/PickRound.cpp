/*
 * Deals the values once at construction, then sums the opened items and notes the bombs among
 * them.
 */
#include "bonus/rules/PickRound.h"

#include "bonus/rules/Dealing.h"

PickRound::PickRound(const PickRules& rules, int lines)
    : m_values(dealt(rules.values)), m_bombsToEnd(rules.bombsToEnd), m_lines(lines) {}

void PickRound::open(int item) {
    m_found += m_values[item];
    if (m_values[item] == PickRules::kBomb) {
        m_bombs.push_back(item);
    }
}
