/*
 * Finds a machine's row by its level key and runs the factory that suits the bet.
 */
#include "state/BonusGameTable.h"

#include "engine/core/Registry.h"

BonusGameTable* BonusGameTable::shared() {
    return &engine::Registry::get<BonusGameTable>();
}

engine::Scene* BonusGameTable::create(std::string_view levelKey, bool jackpotBet) const {
    const auto found = m_rows.find(levelKey);
    if (found == m_rows.end()) {
        return nullptr;
    }
    const Row& row = found->second;
    // A machine without a jackpot game plays its usual one at the jackpot bet too. With only a
    // jackpot game, it gets null below that bet.
    const Factory& factory = jackpotBet && row.jackpotGame ? row.jackpotGame : row.game;
    return factory ? factory() : nullptr;
}

bool BonusGameTable::has(std::string_view levelKey) const {
    const auto found = m_rows.find(levelKey);
    return found != m_rows.end() && found->second.game;
}
