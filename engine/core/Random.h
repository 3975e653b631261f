// The one source of chance: seeded from the system in play, seedable and scriptable in tests.
#pragma once

#include "engine/core/Registry.h"

#include <cstdint>
#include <deque>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    /// The game's stream. Inline, as are `next` and `below`: a spin draws some hundred values.
    static Random& get() { return Registry::get<Random>(); }
    /// A stream of its own for particles, shakes and the like, which so never shift the game's draws.
    static Random& decoration();

    Random();
    explicit Random(std::uint64_t value) { seed(value); }

    void seed(std::uint64_t value);
    /// Queues the next results of `next`. Each helper uses one draw; `below(n)` gives the scripted value
    /// modulo n.
    void script(const std::vector<std::uint32_t>& draws) {
        m_script.insert(m_script.end(), draws.begin(), draws.end());
    }
    void clearScript() { m_script.clear(); }
    std::size_t scriptedLeft() const { return m_script.size(); }
    bool scripted() const { return !m_script.empty(); }

    /// 32 random bits.
    std::uint32_t next() {
        if (!m_script.empty()) [[unlikely]] {
            return nextScripted();
        }
        return valueAt(m_state += kStep);
    }
    /// What `next` gives `ahead` calls from now (0: the next call), without taking it. A stream that holds a
    /// script gives its scripted values in order only, so this reads only a stream that holds none.
    std::uint32_t peek(std::uint64_t ahead) const { return valueAt(m_state + (ahead + 1) * kStep); }
    /// The values ahead of the stream in order, as `peek` gives them one by one, from `ahead` calls from now
    /// on: each for one step, where `peek` finds its place anew. A draw that reads hundreds ahead reads
    /// them so; the stream itself moves only by `skip` or `takeUpTo`.
    class Ahead {
    public:
        std::uint32_t next() { return valueAt(m_bits += kStep); }
        /// What `next` gives `ahead` calls from now, without reading it.
        std::uint32_t peek(std::uint64_t ahead) const { return valueAt(m_bits + (ahead + 1) * kStep); }
        /// Reads `count` values without mixing them.
        void pass(std::uint64_t count) { m_bits += count * kStep; }

    private:
        friend class Random;
        explicit Ahead(std::uint64_t bits) : m_bits(bits) {}
        std::uint64_t m_bits;
    };
    Ahead ahead(std::uint64_t from) const { return Ahead(m_state + from * kStep); }
    /// Takes every value that `read`, a reader of this stream, has read, as that many calls of `next` would:
    /// for a stream that holds no script, as one that holds a script is read in order only.
    void takeUpTo(const Ahead& read) { m_state = read.m_bits; }
    /// Takes `count` values at once, as that many calls of `next` would, the scripted ones first: a draw
    /// that lists hundreds of values to keep one makes only the one it keeps.
    void skip(std::uint64_t count) {
        if (!m_script.empty()) [[unlikely]] {
            count = skipScripted(count);
        }
        m_state += count * kStep;
    }
    /// 0 to `bound` - 1; 0, without a draw, when `bound` is not positive.
    template <class Int>
    int below(Int bound) {
        if (bound <= 0) {
            return 0;
        }
        const std::uint32_t value = next();
        // The value modulo a bound beyond 32 bits is the value; within them, a 32-bit division gives the
        // same remainder for less.
        if (static_cast<std::uint64_t>(bound) > std::numeric_limits<std::uint32_t>::max()) {
            return static_cast<int>(value);
        }
        return static_cast<int>(value % static_cast<std::uint32_t>(bound));
    }
    /// `low` to `high`, both included.
    int between(int low, int high) { return low + below(std::int64_t{high} - low + 1); }
    /// From 0 up to, but not including, 1.
    float unit() { return static_cast<float>(next() >> 8) / (1 << 24); }
    float uniform(float low, float high) { return low + (high - low) * unit(); }
    bool percent(int chance) { return below(100) < chance; }

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return list[static_cast<std::size_t>(below(std::size(list)))];
    }
    template <class List>
    void shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left) {
            std::swap(list[left - 1], list[static_cast<std::size_t>(below(left))]);
        }
    }

private:
    // SplitMix64: any seed is a good one, and neighbouring seeds give unrelated streams. Each value is a
    // mix of the state at its place in the stream alone, so a value ahead can be read without those before.
    static constexpr std::uint64_t kStep = 0x9e3779b97f4a7c15;
    static std::uint32_t valueAt(std::uint64_t bits) {
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
    }
    std::uint32_t nextScripted();
    /// Takes up to `count` scripted values; hands back how many more are left to take.
    std::uint64_t skipScripted(std::uint64_t count);

    std::uint64_t m_state = 0;
    std::deque<std::uint32_t> m_script;
};

/// Short for `Random::get()`: `engine::rng().below(5)`.
inline Random& rng() {
    return Random::get();
}

} // namespace engine
