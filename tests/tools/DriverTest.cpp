#include "dialogs/SwallowTouchLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Random.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "machine/wins/BigWinBuyLayer.h"
#include "machine/wins/BigWinEnhance.h"
#include "tests/support/MachineTest.h"
#include "tools/standin/StandinServer.h"

#include <chrono>
#include <functional>
#include <thread>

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

TEST_F(DriverTest, AStallHoldsAsManyRequestsAsTheGameHasUnderWayAndTheFramesGoOn) {
    // More than a fixed pool of server threads would take: each held request keeps one.
    constexpr int kRequests = 48;
    int answers = 0;
    server().setFault(standin::Server::Fault::Stall);
    for (int request = 0; request < kRequests; ++request) {
        engine::Http::shared().get(server().origin() + "/any/" + std::to_string(request),
                                   [&](const engine::HttpResponse&) { ++answers; });
    }
    // A frame that waited on the stall would give up at the settling limit and end the game; how long the
    // requests take to reach the server is the machine's load, not the game's.
    step();
    EXPECT_FALSE(engine::director().hasEnded()) << "the frame waited on the stall";
    EXPECT_EQ(server().stalledCount(), kRequests);
    EXPECT_EQ(answers, 0);

    server().setFault(standin::Server::Fault::None);
    step();
    EXPECT_EQ(answers, kRequests);
}

TEST_F(DriverTest, AStallLiftedAndLaidAgainBeforeAFrameHasLetGoOfWhatItHeld) {
    std::vector<int> statuses;
    server().setFault(standin::Server::Fault::Stall);
    engine::Http::shared().get(server().origin() + "/any", [&](const engine::HttpResponse& response) {
        statuses.push_back(response.status);
    });
    step();
    ASSERT_EQ(server().stalledCount(), 1);
    // As the random tapper changes the server's mood twice between two frames: whether the held request's
    // worker woke in between must not decide whether it is answered.
    server().setFault(standin::Server::Fault::None);
    server().setFault(standin::Server::Fault::Stall);
    EXPECT_EQ(server().stalledCount(), 0);
    step();
    EXPECT_THAT(statuses, ElementsAre(500));
}

TEST_F(DriverTest, ARequestGivenUpOnWhileHeldHidesNoOtherFromTheWait) {
    server().setFault(standin::Server::Fault::Stall);
    // The stand-in sees each request a while after it is sent, as on a busy machine.
    server().onArrival(
        [](const standin::Request&) { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    const engine::Http::RequestId givenUp = engine::Http::shared().get(server().origin() + "/any");
    step();
    engine::Http::shared().cancel(givenUp);
    std::vector<int> statuses;
    engine::Http::shared().get(server().origin() + "/any", [&](const engine::HttpResponse& response) {
        statuses.push_back(response.status);
    });
    step();
    // The server still holds the one given up on, and the frame waited until it held the new one too.
    EXPECT_EQ(server().stalledCount(), 2);
    server().setFault(standin::Server::Fault::None);
    step();
    EXPECT_THAT(statuses, ElementsAre(500));
}

// Also before a wait whose condition holds at once ends, as one for the receipt that a purchase's answer
// shows there and then: the test reads the server's requests next.
TEST_F(DriverTest, WhatWasSentBetweenFramesHasArrivedBeforeTheClockOrTheBackgroundChangesOrAWaitEnds) {
    // The stand-in sees each request a while after it is sent, as on a busy machine.
    server().onArrival(
        [](const standin::Request&) { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"skipTime", [this] { skipTime(60); }},
        {"setTime", [this] { setTime(kDefaultStartTime + 3600); }},
        {"enterBackground", [this] { enterBackground(); }},
        {"enterForeground", [this] { enterForeground(); }},
        {"waitUntil", [this] { waitUntil([] { return true; }); }},
    };
    for (const auto& [name, change] : changes) {
        server().forgetRequests();
        // As a purchase's answer from the host does: game code that runs outside a frame, and sends.
        engine::Http::shared().get(server().origin() + "/late");
        change();
        EXPECT_EQ(server().requests("/late").size(), 1U) << name;
    }
}

TEST_F(DriverTest, ARequestSentWhileAFrameRunsIsAnsweredInTheNextFrameHoweverSoonItsReplyComes) {
    std::vector<std::int64_t> answered;
    const auto note = [&](const engine::HttpResponse&) { answered.push_back(engine::Clock::get().frame()); };
    // Its answer is handed over as the next frame runs, after what the main thread itself was handed.
    engine::Http::shared().get(server().origin() + "/first", note);
    settle();
    std::int64_t sent = 0;
    engine::MainQueue::get().post([&] {
        sent = engine::Clock::get().frame();
        engine::Http::shared().get(server().origin() + "/second", note);
        ASSERT_TRUE(engine::Http::shared().waitUntilIdle(10));
    });
    step(2);
    EXPECT_THAT(answered, ElementsAre(sent, sent + 1));
}

TEST_F(DriverTest, UnexpectedFaultsAndMissingExpectedOnesAreFailures) {
    expectFault("announced");
    expectFault("absent");
    engine::log::fault("an announced fault");
    engine::log::fault("a surprise");
    engine::log::error("no content fault");
    EXPECT_THAT(takeFailures(), ElementsAre("a surprise", HasSubstr("absent")));
}

// A purchase that a random tap starts waits behind its shield for the store, which a player's host always
// answers: random taps let the host answer between taps, and play on.
using RandomTapsTest = MachineTest;

TEST_F(RandomTapsTest, TheHostAnswersAPurchaseThatATapStartedAndItsShieldGoes) {
    ASSERT_TRUE(openMachine());
    startSpin({"00000", "00000", "00000"});
    ASSERT_TRUE(waitFor<BigAndMegaLayer>(30));
    wait(1);
    tap(engine::screenCenter() + engine::Vec2{0, 200});
    ASSERT_TRUE(tapLabel("MULTIPLY") && waitFor<BigWinEnhance>(3));
    wait(1);
    ASSERT_TRUE(tapLabel("SPIN") && waitFor<BigWinBuyLayer>(3));
    wait(1);
    ASSERT_TRUE(tapMember("labCost"));
    ASSERT_TRUE(find<SwallowTouchLayer>());
    ASSERT_EQ(platform.count("buy"), 1);
    engine::Random whim(1);
    EXPECT_TRUE(tapAtRandomUntil(
        whim, [this] { return find<SwallowTouchLayer>() == nullptr; }, 5))
        << describe();
    EXPECT_EQ(platform.count("buy"), 0) << "answered once, and forgotten";
}

} // namespace
