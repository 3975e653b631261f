// A killed child cannot clean up after itself: what its game and its stand-in made in TMPDIR, the throwaway
// profile and the dated copies of an event's archive, must go with it.

#include "tools/driver/KillRuns.h"
#include "tests/tools/TmpdirAt.h"
#include "tools/driver/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Four kills: a machine's spins, and then the random tapper from the lobby, whose event downloads have the
// stand-in make dated copies.
TEST(KillRunsTest, LeavesNothingInTmpdir) {
    const TempFolder scratch;
    KillReport report;
    {
        const TmpdirAt tmpdir(scratch.path());
        report = killAtRandom({.kills = 4, .seed = 1});
    }
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_THAT(namesIn(scratch.path()), testing::IsEmpty());
}

} // namespace
