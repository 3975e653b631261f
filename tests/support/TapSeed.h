#pragma once

#include <cstdint>

/// The seed of a test's random taps: a fresh one each run, or the one that TAP_TEST_SEED names, so that a
/// run that failed taps again as it did. It is printed at each call.
std::uint64_t tapSeed();

/// The seed of a test's kill runs, the same way: fresh each run, or KILL_TEST_SEED's, and printed.
std::uint64_t killSeed();

/// The seed of a test's soak, the same way: fresh each run, or SOAK_TEST_SEED's, and printed.
std::uint64_t soakSeed();

/// The seed of a test's return runs, the same way: fresh each run, or RTP_TEST_SEED's, and printed.
std::uint64_t rtpSeed();
