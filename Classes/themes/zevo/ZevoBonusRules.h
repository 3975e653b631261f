#pragma once

#include <array>
#include <vector>

namespace engine {
class Random;
}

/// The animal bonus as numbers: a roulette of nine segments (tags 101 to 109), three of each animal, lands
/// one segment a spin and puts its animal on the next free place of its row; the first row of three wins
/// its multiple of the total bet. The whole round is drawn when the bonus opens.
namespace ZevoBonusRules {

/// The kinds, by a segment tag's (tag - 101) % 3.
enum Kind { Cattle = 0, Pig = 1, Sheep = 2 };
inline constexpr int kKinds = 3;
inline constexpr int kFirstTag = 101;
inline constexpr int kSegments = 9;

/// The multiple of the total bet that each kind wins, by kind.
inline constexpr std::array kMultipliers{12, 4, 8};

inline constexpr int kindOf(int tag) {
    return (tag - kFirstTag) % kKinds;
}

struct Round {
    int winner = Cattle;
    int multiplier = 0;
    /// The segment tags the roulette lands on, in order: the winner's third last, no other kind three times.
    std::vector<int> landings;
};

/// The winner (each kind a third), two of its tags and up to two of every other kind's, shuffled, and then
/// the winner's third tag.
Round draw(engine::Random& random);
/// The same round with the winner fixed.
Round randomSymbolOrder(engine::Random& random, int winner);

/// The places (0 to 8) of the landings when the rows go to the kinds by their first landing rather than by
/// kind: the first kind to land takes places 0 to 2, the next 3 to 5, the last 6 to 8. -1 for a landing past
/// its row's third.
std::vector<int> placesByFirstLanding(const std::vector<int>& landings);

/// The turn in degrees that brings the segment at `offset` from the pointer under it: five full turns and
/// the angle between the two, by the quarter the segment lies in.
double turnFor(double dx, double dy);

} // namespace ZevoBonusRules
