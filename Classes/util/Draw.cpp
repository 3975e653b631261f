/*
 * Turns raw random values into bounded numbers, chances, weighted positions and sets of different
 * numbers. Weighted draws and ranges go through below64, which keeps their sums in 64 bits. Each
 * value taken advances the source, so an added or dropped draw shifts the later ones.
 */
#include "util/Draw.h"

#include <limits>
#include <numeric>

#include "engine/core/Random.h"

namespace Draw {

engine::Random& source() {
    return engine::rng();
}

uint32_t raw() {
    return raw(source());
}

uint32_t raw(engine::Random& from) {
    return from.next();
}

int below(int64_t bound) {
    return below(source(), bound);
}

int below(engine::Random& from, int64_t bound) {
    return from.below(bound);
}

int64_t below64(int64_t bound) {
    return below64(source(), bound);
}

int64_t below64(engine::Random& from, int64_t bound) {
    if (bound <= 0) {
        return 0;
    }
    uint64_t value = raw(from);
    if (bound > std::numeric_limits<uint32_t>::max()) {
        // The first value drawn becomes the high half.
        value = value << 32 | raw(from);
    }
    return static_cast<int64_t>(value % static_cast<uint64_t>(bound));
}

int between(int low, int high) {
    // Widening before the subtraction keeps the full int range from overflowing. For 3 to 5 the
    // bound is 3, giving 3 plus 0, 1 or 2.
    return static_cast<int>(low + below64(int64_t{high} - low + 1));
}

double fraction() {
    // Dividing by 2^32 keeps even the largest value below 1.
    return raw() / (std::numeric_limits<uint32_t>::max() + 1.0);
}

bool chance(int hits, int outOf) {
    return below(outOf) < hits;
}

bool percent(int hits) {
    return chance(hits, 100);
}

int weighted(std::span<const int> weights) {
    return weighted(source(), weights);
}

int weighted(engine::Random& from, std::span<const int> weights) {
    const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
    if (total <= 0) {
        return 0;
    }
    // With weights 2, 0, 3 a draw of 2 falls to 0, stays 0, then reaches -3: position 2. A zero
    // weight is never chosen.
    int64_t left = below64(from, total);
    for (size_t position = 0; position < weights.size(); ++position) {
        left -= weights[position];
        if (left < 0) {
            return static_cast<int>(position);
        }
    }
    return 0;
}

int weighted(std::initializer_list<int> weights) {
    return weighted(std::span(weights.begin(), weights.size()));
}

int weightedAfterFirst(std::span<const int> list) {
    return weightedAfterFirst(source(), list);
}

int weightedAfterFirst(engine::Random& from, std::span<const int> list) {
    // Taking subspan(1) of an empty list would be undefined.
    return list.empty() ? 0 : weighted(from, list.subspan(1));
}

std::vector<int> distinct(int count, int bound) {
    // A negative bound would otherwise become a huge size.
    std::vector<int> all(static_cast<size_t>(std::max(bound, 0)));
    std::iota(all.begin(), all.end(), 0);
    return sample(std::move(all), count);
}

} // namespace Draw
