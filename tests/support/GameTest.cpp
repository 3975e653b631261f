#include "tests/support/GameTest.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace {

constexpr const char* kSeedVariable = "GAME_TEST_SEED";

} // namespace

GameTest::GameTest() {
    endRun(); // a test without a fixture may have left entries in the Registry
    // A test holds at any draw; the suites play at seed 1 unless this names another, and a test that sets its
    // own seed keeps it.
    if (const char* value = std::getenv(kSeedVariable)) {
        const std::string_view text(value);
        std::uint64_t seed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            ADD_FAILURE() << kSeedVariable << " is not a whole number: \"" << text << '"';
        } else {
            options.seed = seed;
        }
    }
}

GameTest::~GameTest() {
    kill();
    for (const std::string& failure : takeFailures()) {
        ADD_FAILURE() << failure;
    }
}

PreparedGameTest::PreparedGameTest() {
    options.online = false;
    prepare();
    show();
}
