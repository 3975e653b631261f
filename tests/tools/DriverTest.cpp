#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "tests/support/GameTest.h"
#include "tools/standin/StandinServer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using DriverTest = PreparedGameTest;

TEST_F(DriverTest, ARestartKeepsTheProfileAndTheTime) {
    engine::Settings::shared().setInt("mark", 7);
    wait(3);
    ASSERT_TRUE(restart());
    EXPECT_EQ(scene(), nullptr);
    EXPECT_EQ(engine::Settings::shared().getInt("mark"), 7);
    EXPECT_EQ(engine::Clock::get().now(), kDefaultStartTime + 3);
}

TEST_F(DriverTest, ARequestIsAnsweredInTheNextFrameUnlessItIsStalledAndOnceTheStallIsLifted) {
    int answers = 0;
    const auto ask = [&] {
        engine::Http::shared().get(server().origin() + "/any",
                                   [&](const engine::HttpResponse&) { ++answers; });
        step();
    };
    ask();
    EXPECT_EQ(answers, 1);
    server().setFault(standin::Server::Fault::Stall);
    ask();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(server().stalledCount(), 1);

    // Lifting the stall lets its request go at once, though the server's worker may wake later: the next
    // frame waits for the answer.
    server().setFault(standin::Server::Fault::None);
    EXPECT_EQ(server().stalledCount(), 0);
    step();
    EXPECT_EQ(answers, 2);
}

TEST_F(DriverTest, UnexpectedFaultsAndMissingExpectedOnesAreFailures) {
    expectFault("announced");
    expectFault("absent");
    engine::log::fault("an announced fault");
    engine::log::fault("a surprise");
    engine::log::error("no content fault");
    EXPECT_THAT(takeFailures(), ElementsAre("a surprise", HasSubstr("absent")));
}

} // namespace
