#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace engine {
class Random;
}

/// Every kind of random draw that the game makes, over the engine's one source of chance.
///
/// A bounded draw is the next 32-bit value modulo the bound, so a test that scripts the source with small
/// numbers gets exactly those. Nothing to choose from (a bound of 0, an empty or zero-sum list) gives 0 and
/// consumes no value.
///
/// Each draw has a form that takes the source to draw from, for rules that are handed theirs as part of a
/// spin; the forms without one draw from the game's source.
namespace Draw {

/// The game's one source of chance.
engine::Random& source();

/// How often a "draw again until it fits" loop may go round.
inline constexpr int kMaxRedraws = 1000;

/// The next 32-bit value of the source.
uint32_t raw();
uint32_t raw(engine::Random& from);

/// 0 to bound - 1.
int below(int64_t bound);
int below(engine::Random& from, int64_t bound);

/// 0 to bound - 1, for amounts. A bound beyond 32 bits takes two values.
int64_t below64(int64_t bound);
int64_t below64(engine::Random& from, int64_t bound);

/// low to high, both included; low when high is smaller.
int between(int low, int high);

/// 0 (included) to 1 (excluded).
double fraction();

/// True `hits` times out of `outOf`: below(outOf) < hits.
bool chance(int hits, int outOf);

/// True `hits` times out of a hundred.
bool percent(int hits);

/// The position of the first weight whose running sum exceeds a draw below the total.
int weighted(std::span<const int> weights);
int weighted(std::initializer_list<int> weights);
int weighted(engine::Random& from, std::span<const int> weights);

/// The same over a level table's weight list, whose first number is not a weight: the list's second number
/// is position 0.
int weightedAfterFirst(std::span<const int> list);
int weightedAfterFirst(engine::Random& from, std::span<const int> list);

/// `count` different numbers below `bound`, in the order drawn; all of them when there are fewer.
std::vector<int> distinct(int count, int bound);

/// One element; a default-made one from an empty list.
template <class List>
auto pick(engine::Random& from, const List& list) -> std::remove_cvref_t<decltype(list[0])> {
    if (std::empty(list)) {
        return {};
    }
    return list[below(from, std::ssize(list))];
}
template <class List>
auto pick(const List& list) -> std::remove_cvref_t<decltype(list[0])> {
    return pick(source(), list);
}

/// Removes one element and returns it; the rest keep their order. A default-made one from an empty list.
template <class T>
T take(engine::Random& from, std::vector<T>& list) {
    if (list.empty()) {
        return T{};
    }
    const auto chosen = list.begin() + below(from, std::ssize(list));
    T value = std::move(*chosen);
    list.erase(chosen);
    return value;
}
template <class T>
T take(std::vector<T>& list) {
    return take(source(), list);
}

/// Up to `count` elements without replacement, in the order drawn.
template <class T>
std::vector<T> sample(engine::Random& from, std::vector<T> list, int count) {
    std::vector<T> chosen;
    while (std::ssize(chosen) < count && !list.empty()) {
        chosen.push_back(take(from, list));
    }
    return chosen;
}
template <class T>
std::vector<T> sample(std::vector<T> list, int count) {
    return sample(source(), std::move(list), count);
}

/// Makes every order equally likely, as the standard library's shuffle of old did: each position from the
/// second on is swapped with one drawn at or before it, so the same draws give the same order.
template <class List>
void shuffle(engine::Random& from, List&& list) {
    const auto size = std::ssize(list);
    for (auto i = decltype(size){1}; i < size; ++i) {
        std::swap(list[i], list[below(from, i + 1)]);
    }
}
template <class List>
void shuffle(List&& list) {
    shuffle(source(), list);
}

/// Swaps each position in turn with one drawn from the whole list. Slightly uneven; the odds of the features
/// that use it were tuned with it.
template <class List>
void shuffleBySweep(List&& list) {
    const auto size = std::ssize(list);
    for (auto i = decltype(size){0}; i < size; ++i) {
        std::swap(list[i], list[below(size)]);
    }
}

/// Swaps two drawn positions, once for each element. Uneven as well: elements tend to stay where they are.
template <class List>
void shuffleByPairs(List&& list) {
    const auto size = std::ssize(list);
    for (auto i = decltype(size){0}; i < size; ++i) {
        const int first = below(size);
        const int second = below(size);
        std::swap(list[first], list[second]);
    }
}

/// Draws until `accept` likes the value. After `maxTries` the last value stands, so no table can hang a spin.
template <class DrawOne, class Accept>
auto until(DrawOne drawOne, Accept accept, int maxTries = kMaxRedraws) {
    auto value = drawOne();
    for (int tries = 1; tries < maxTries && !accept(value); ++tries) {
        value = drawOne();
    }
    return value;
}

} // namespace Draw
