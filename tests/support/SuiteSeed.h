#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

/// The seed that a fixture plays at: the one that GAME_TEST_SEED names, or else the fixture's own, so that
/// one run of the suites plays every fixture at another draw. A test that seeds its own stream keeps its
/// seed. Header-only, as the rules' test program links none of the game's test helpers.
inline std::uint64_t suiteSeed(std::uint64_t fixtures) {
    constexpr const char* kVariable = "GAME_TEST_SEED";
    const char* value = std::getenv(kVariable);
    if (value == nullptr) {
        return fixtures;
    }
    const std::string_view text(value);
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        ADD_FAILURE() << kVariable << " is not a whole number: \"" << text << '"';
        return fixtures;
    }
    return seed;
}
