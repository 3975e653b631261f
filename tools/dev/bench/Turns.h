// Two loops' rates read in turns in one process: a block of one, then a block of the other, round after
// round. A load that comes and goes slows both alike within a round, so that the share of one in the other
// does not follow the load from moment to moment, as two readings apart in time do.
#pragma once

#include <functional>
#include <vector>

namespace turns {

/// A loop to time: `run(count)` goes round it `count` times. A block of it is `perBlock` times round.
struct Loop {
    std::function<void(long)> run;
    long perBlock = 1;
};

struct Rates {
    /// The median of each loop's blocks, in times round a second of the clock.
    double first = 0;
    double second = 0;

    /// The second's rate as a share of the first's; 0 where the first did not run.
    double share() const { return first > 0 ? second / first : 0; }
};

/// `rounds` rounds of a block of `first` and then one of `second`, each block timed by `seconds`, a clock
/// that reads seconds.
Rates inTurns(const Loop& first, const Loop& second, int rounds, const std::function<double()>& seconds);

/// The middle value, or the mean of the two middle ones; 0 of none.
double median(std::vector<double> values);

} // namespace turns
