/*
 * Gives each kind of random test a seed, drawn anew at each call unless its environment variable
 * names one, and prints it, so a test that needs one seed throughout calls once and keeps the
 * number.
 */
#include "tests/support/TapSeed.h"

#include <charconv>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string_view>

namespace {

/// A fresh seed, or the one that `variable` names; printed with how to replay it.
std::uint64_t seedOf(const char* variable, std::string_view saysWhat, std::string_view replays) {
    std::uint64_t seed = std::random_device{}();
    if (const char* value = std::getenv(variable)) {
        const std::string_view text(value);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
        // from_chars stops at the first character that is no digit, so "12x" reads as 12 and is
        // caught by the end pointer. The failure does not stop the test, which goes on with the
        // seed it has.
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            ADD_FAILURE() << variable << " is not a whole number: \"" << text << '"';
        }
    }
    std::cout << "the seed of " << saysWhat << " is " << seed << " (" << variable << '=' << seed << ' '
              << replays << ")\n";
    return seed;
}

} // namespace

std::uint64_t tapSeed() {
    return seedOf("TAP_TEST_SEED", "these taps", "taps them again");
}

std::uint64_t killSeed() {
    return seedOf("KILL_TEST_SEED", "these kills", "kills them again");
}

std::uint64_t soakSeed() {
    return seedOf("SOAK_TEST_SEED", "this soak", "plays it again");
}

std::uint64_t rtpSeed() {
    return seedOf("RTP_TEST_SEED", "this return run", "plays it again");
}
