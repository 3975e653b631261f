/*
 * Checks which workers BackgroundWork::busyBeside names as still busy when the requests with the
 * given marks are held back. A worker drops out if it is idle, or if it waits on at least one
 * request and all of those are held.
 */
#include "engine/core/BackgroundWork.h"

#include <gmock/gmock.h>

namespace {

using engine::BackgroundWork;
using Marks = BackgroundWork::Marks;
using testing::ElementsAre;
using testing::IsEmpty;

struct Worker {
    bool idle = true;
    Marks waitsOn;
    // Both callbacks read this object's fields at the time of asking, through this, so a Worker
    // must not be copied or moved.
    BackgroundWork work{"worker", [this] { return idle; }, [this] { return waitsOn; }};
};

TEST(BackgroundWorkTest, IsSettledOnlyWhenEveryBusyWorkerWaitsOnHeldRequestsAlone) {
    struct Case {
        bool idle;
        Marks waitsOn;
        Marks held;
        bool settled;
    };
    const Case cases[] = {
        {true, {}, {}, true},
        {false, {7}, {}, false},
        {false, {7}, {7}, true},
        {false, {7, 8}, {7}, false},
        // A held request whose sender gave up on it stands for no other.
        {false, {8}, {7}, false},
        {false, {8}, {7, 8}, true},
        // Busy with work of its own, as a download that unpacks.
        {false, {}, {7}, false},
    };
    for (const Case& test : cases) {
        // busyBeside is static and takes no worker, so each Worker must be gone before the next
        // case, or a busy one would count there too.
        Worker worker{test.idle, test.waitsOn};
        EXPECT_EQ(BackgroundWork::busyBeside(test.held).empty(), test.settled)
            << testing::PrintToString(test.waitsOn) << " held " << testing::PrintToString(test.held);
    }
}

TEST(BackgroundWorkTest, AWorkerWithoutRequestsIsBusyUntilIdle) {
    bool idle = false;
    // Without a list of marks, holding 7 excuses nothing; only idle counts.
    const BackgroundWork saving("saving", [&] { return idle; });
    EXPECT_THAT(BackgroundWork::busyBeside({7}), ElementsAre("saving"));
    idle = true;
    EXPECT_THAT(BackgroundWork::busyBeside({7}), IsEmpty());
}

} // namespace
