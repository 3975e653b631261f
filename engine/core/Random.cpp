/*
 * Seeds the streams and serves the scripted values that go before the generated ones.
 */
#include "engine/core/Random.h"

#include "engine/core/Registry.h"

#include <random>

namespace engine {
namespace {

// A type of its own gets its own registry entry, apart from the game's stream.
struct DecorationStream : Random {};

} // namespace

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

// The script must not be empty.
std::uint32_t Random::nextScripted() {
    const std::uint32_t scripted = m_script.front();
    m_script.pop_front();
    return scripted;
}

// With 3 scripted values and a count of 5, returns 2.
std::uint64_t Random::skipScripted(std::uint64_t count) {
    for (; count > 0 && !m_script.empty(); --count) {
        m_script.pop_front();
    }
    return count;
}

} // namespace engine
