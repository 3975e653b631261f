#pragma once

#include <cstdint>

/// The seed of a test's random taps: a fresh one each run, or the one that TAP_TEST_SEED names, so that a
/// run that failed taps again as it did. It is printed at each call.
std::uint64_t tapSeed();
