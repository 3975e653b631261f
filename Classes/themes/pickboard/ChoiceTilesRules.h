#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Random;
}

/// The choice-then-tiles bonus of the pick-board machines, as plain rules. The player first makes a choice,
/// which sets how many tiles may be opened and what the tiles are worth; each opened tile adds its value to a
/// sum, and the win is the bet times the sum once the picks have run out. A machine's game is a row of
/// numbers.
namespace ChoiceTiles {

struct Rules {
    /// The picks of each choice, in the order of the choice's holders.
    std::vector<int> picks;
    /// What each of the tiles' places in the deal is worth after each choice: one row a choice, or one row
    /// for all. The deal lays the places over the board's tiles in a random order.
    std::vector<std::vector<int>> values;
    /// How the deal is drawn: each place in turn draws the tile it goes to, or each tile in turn draws its
    /// place; either draws again while what it drew is taken.
    enum class Deal { PlacesDrawTiles, TilesDrawPlaces };
    Deal deal = Deal::PlacesDrawTiles;

    int tiles() const { return values.empty() ? 0 : static_cast<int>(values.front().size()); }
};

class Round {
public:
    /// `bet` is what the sum multiplies.
    Round(const Rules& rules, std::int64_t bet);

    /// Lays the places over the tiles in a random order.
    void deal(engine::Random& random);
    /// Takes the choice, once; false for another choice, or one that is not among the rules'.
    bool choose(int choice);
    /// Opens a tile: gives its value, or nothing before the deal and the choice, once the picks are spent, or
    /// for a tile that is open already or not on the board.
    std::optional<int> pick(int tile);

    bool dealt() const { return !m_places.empty(); }
    bool chosen() const { return m_choice >= 0; }
    int choice() const { return m_choice; }
    bool over() const { return chosen() && m_picksLeft == 0; }
    int picksLeft() const { return m_picksLeft; }
    bool opened(int tile) const { return m_opened.at(static_cast<std::size_t>(tile)); }
    /// A tile's value under the choice; 0 before.
    int valueAt(int tile) const;
    /// The place of the deal that lies on a tile; -1 before the deal.
    int placeOf(int tile) const {
        return dealt() && tile >= 0 && tile < std::ssize(m_places) ? m_places[static_cast<std::size_t>(tile)]
                                                                   : -1;
    }
    std::int64_t bet() const { return m_bet; }
    std::int64_t sum() const { return m_sum; }
    std::int64_t win() const { return m_bet * m_sum; }

private:
    const Rules& m_rules;
    std::int64_t m_bet;
    std::vector<int> m_places;
    std::vector<bool> m_opened;
    int m_choice = -1;
    int m_picksLeft = 0;
    std::int64_t m_sum = 0;
};

} // namespace ChoiceTiles
