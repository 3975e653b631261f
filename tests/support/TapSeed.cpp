#include "tests/support/TapSeed.h"

#include <charconv>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string_view>

namespace {

constexpr const char* kSeedVariable = "TAP_TEST_SEED";

} // namespace

std::uint64_t tapSeed() {
    std::uint64_t seed = std::random_device{}();
    if (const char* value = std::getenv(kSeedVariable)) {
        const std::string_view text(value);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            ADD_FAILURE() << kSeedVariable << " is not a whole number: \"" << text << '"';
        }
    }
    std::cout << "the seed of these taps is " << seed << " (" << kSeedVariable << '=' << seed
              << " taps them again)\n";
    return seed;
}
