#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Random;
}

/// The point-board bonus of the pick-board machines, as plain rules. A board of hidden prizes (points,
/// multiplier steps and extra picks) is picked until the picks run out; four boards show the bet, the points,
/// the multiplier and the win, which is points x bet x multiplier. A machine's game is a row of numbers.
namespace PointBoard {

enum class PrizeKind { Points = 0, Multiplier = 1, ExtraPicks = 2 };

struct Prize {
    PrizeKind kind;
    int value;

    bool operator==(const Prize&) const = default;
};

struct Rules {
    /// Dealt to the board's places in a random order.
    std::vector<Prize> prizes;
    /// The numbers of picks that the player's first choice hides, one behind each of its holders. A single
    /// number means there is no choice: the game starts with that many picks.
    std::vector<int> pickChoices;
    /// A bet above this is shown in whole millions with "M"; 0 shows every bet in full.
    std::int64_t betInMillionsAbove = 0;

    bool choosesPicks() const { return pickChoices.size() > 1; }
};

/// What a pick's landing did, for the boards to show.
struct Landing {
    bool extraPicksAdded = false;
    bool totalGrew = false;
    bool over = false;
};

/// The numbers of picks behind the choice's holders, in their order: each holder takes one of the numbers
/// left.
std::vector<int> hideChoices(const Rules& rules, engine::Random& random);

/// The bet board's text.
std::string betText(const Rules& rules, std::int64_t bet);

/// One game of the board. A pick costs a pick at once; its prize counts when it lands on its board, and an
/// extra-picks prize adds its picks only then, so the game cannot end on one. The game ends when a landing
/// leaves no pick, or no prize, to take.
class Round {
public:
    /// `bet` is the bet per line that the win multiplies.
    Round(const Rules& rules, std::int64_t bet);

    /// The player's first choice; false (and nothing changes) unless the game waits for it and `picks` is one
    /// of its numbers.
    bool choose(int picks);
    /// Hides the prizes in the board's places. A game without a choice takes its picks here; one with a
    /// choice deals only once it has been made.
    bool deal(engine::Random& random);

    /// Opens a place. Nothing (and no pick is spent) before the deal, while the last pick has not landed,
    /// once the game is over, or for a place that is opened or not on the board.
    std::optional<Prize> pick(int place);
    /// The last pick arrives at its board. Nothing happens when no pick is on its way.
    Landing land();

    bool dealt() const { return !m_places.empty(); }
    bool inFlight() const { return m_inFlight; }
    bool over() const { return m_over; }
    int picksLeft() const { return m_picksLeft; }
    int places() const { return static_cast<int>(m_rules.prizes.size()); }
    /// The prize hidden at a place; only after the deal.
    const Prize& prizeAt(int place) const { return m_places.at(static_cast<std::size_t>(place)); }
    /// Where a place came in the deal: the index in the row's prizes of the one that it was given.
    int dealtAs(int place) const { return m_dealtAs.at(static_cast<std::size_t>(place)); }
    bool opened(int place) const { return m_opened.at(static_cast<std::size_t>(place)); }

    std::int64_t bet() const { return m_bet; }
    std::int64_t points() const { return m_points; }
    std::int64_t multiplier() const { return m_multiplier; }
    /// The win: points x bet x multiplier as of the last landing.
    std::int64_t total() const { return m_total; }

private:
    const Rules& m_rules;
    std::int64_t m_bet;
    std::vector<Prize> m_places;
    std::vector<int> m_dealtAs;
    std::vector<bool> m_opened;
    std::int64_t m_points = 0;
    std::int64_t m_multiplier = 1;
    std::int64_t m_total = 0;
    int m_picksLeft = 0;
    int m_pendingPicks = 0;
    bool m_chosen = false;
    bool m_inFlight = false;
    bool m_over = false;
};

/// A whole game played by a player who chooses and picks at random: the win, for the return-to-player run.
std::int64_t playAtRandom(const Rules& rules, std::int64_t bet, engine::Random& random);

} // namespace PointBoard
