#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Random;
}
struct CsvLevelsInfo;

/// DodozadER's multiplier pick as numbers: the collected money times a multiplier that starts at 1, to which
/// each pick of the twelve items adds the next of a drawn list of values, until the list is used up. The
/// items left show decoy values of 1 to 5.
namespace DodozadERBonusRules {

inline constexpr int kItems = 12;
inline constexpr int kDecoyMost = 5;

class Round {
public:
    /// The picks' values from "random_bouns_game_rase" (each the drawn index), as many as
    /// "random_one_symbol_type" draws: at least one, and no more than the items, so that the board always
    /// reaches its result; and twelve decoys.
    static Round draw(const CsvLevelsInfo& level, engine::Random& random);
    Round(std::vector<int> values, std::vector<int> decoys);
    Round() = default;

    /// The value the next pick reveals, while any is left.
    const std::vector<int>& pending() const { return m_pending; }
    bool lastPending() const { return m_pending.size() == 1; }
    /// Reveals the next value and adds it to the multiplier; nothing when none is left.
    void pick();
    bool over() const { return m_pending.empty(); }
    int multiplier() const { return m_multiplier; }
    /// The next decoy for an unpicked item, taken off the list; 1 when none is left.
    int takeDecoy();

private:
    std::vector<int> m_pending;
    std::vector<int> m_decoys;
    int m_multiplier = 1;
};

} // namespace DodozadERBonusRules
