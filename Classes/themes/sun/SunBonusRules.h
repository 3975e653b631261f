#pragma once

#include <array>
#include <vector>

/// The machine's bonus game: a card a stage. Each paying card adds its value to what was reached and opens
/// the next stage; an end card keeps what was reached; a paying card in the last stage also opens the chest.
/// In bets per line.
namespace SunBonusRules {

struct Card {
    int kind; ///< 0 ends the game.
    int value;
};

inline constexpr int kEnd = 0;
inline constexpr int kChest = 400;
/// What an end card pays when it ends a climb that has won nothing.
inline constexpr int kNothingWon = 3;
/// The chest's multiplier is drawn from these.
inline constexpr std::array<int, 4> kChests{kChest, kChest, kChest, kChest};
inline const std::array<std::vector<Card>, 4> kStages{{{{1, 190}, {2, 40}, {2, 50}, {2, 45}, {2, 55}},
                                                       {{1, 140}, {2, 75}, {2, 65}, {kEnd, 0}},
                                                       {{2, 150}, {2, 90}, {kEnd, 0}},
                                                       {{2, 220}, {kEnd, 0}}}};

/// What opening a card adds to the climb: a paying card its value, an end card nothing unless nothing has
/// been won yet. The chest comes on top of the last stage's paying card.
constexpr int pointsFor(const Card& card, bool hasWon) {
    if (card.kind == kEnd) {
        return hasWon ? 0 : kNothingWon;
    }
    return card.value;
}

} // namespace SunBonusRules
