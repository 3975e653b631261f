#include "bonus/rules/PickRound.h"

#include "util/Draw.h"

namespace {

/// The table in the order its places are first drawn: each draw is a place of the whole table (the value
/// modulo its size), drawn again while it has come before. Every order is as likely. Should the draws keep
/// missing, the places still hidden follow in the table's order.
std::vector<int> dealByPlaces(const std::vector<int>& table) {
    std::vector<bool> taken(table.size(), false);
    std::vector<int> dealt;
    dealt.reserve(table.size());
    for (int redraws = 0; dealt.size() < table.size() && redraws < Draw::kMaxRedraws;) {
        const auto place = static_cast<std::size_t>(Draw::below(std::ssize(table)));
        if (taken[place]) {
            ++redraws;
            continue;
        }
        taken[place] = true;
        dealt.push_back(table[place]);
    }
    for (std::size_t place = 0; place < table.size() && dealt.size() < table.size(); ++place) {
        if (!taken[place]) {
            dealt.push_back(table[place]);
        }
    }
    return dealt;
}

} // namespace

PickRound::PickRound(const PickRules& rules, int lines)
    : m_values(dealByPlaces(rules.values)), m_bombsToEnd(rules.bombsToEnd), m_lines(lines) {}

void PickRound::open(int item) {
    m_found += m_values[item];
    if (m_values[item] == PickRules::kBomb) {
        m_bombs.push_back(item);
    }
}
