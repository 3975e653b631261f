#pragma once

#include <cstddef>
#include <optional>
#include <span>

/// Whether a count taken at every moment of rest grows over a run. What comes and goes (a win on show, a
/// panel) leaves the usual low count alone, and so does a rest that holds less than usual for a moment,
/// reels whose strips were cut short say: the low tenth of the last quarter is held against the first's.
struct PileUp {
    std::size_t early = 0;
    std::size_t late = 0;
};

/// The early and late counts when the late one exceeds the early one by more than `slack`; nothing for a run
/// too short to tell.
std::optional<PileUp> findPileUp(std::span<const std::size_t> counts, std::size_t slack);
