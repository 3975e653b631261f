#include "engine/core/Random.h"

#include "engine/core/Registry.h"

#include <random>

namespace engine {
namespace {

struct DecorationStream : Random {};

} // namespace

Random& Random::get() {
    return Registry::get<Random>();
}

Random& Random::decoration() {
    return Registry::get<DecorationStream>();
}

Random::Random() {
    std::random_device system;
    seed(std::uint64_t{system()} << 32 | system());
}

void Random::seed(std::uint64_t value) {
    m_state = value;
}

std::uint32_t Random::next() {
    if (!m_script.empty()) {
        const std::uint32_t scripted = m_script.front();
        m_script.pop_front();
        return scripted;
    }
    // SplitMix64: any seed is a good one, and neighbouring seeds give unrelated streams.
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

} // namespace engine
