#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "tests/support/EngineTest.h"

#include <ctime>
#include <limits>

namespace engine {
namespace {

using testing::ElementsAre;

using LifetimeTest = EngineTest;
using NotificationTest = EngineTest;
using ServiceTest = EngineTest;

TEST_F(LifetimeTest, ANewObjectLivesToTheEndOfTheFrameUnlessHeld) {
    const WeakPtr<Node> dropped = create<Node>();
    RefPtr<Node> held = create<Node>();
    const WeakPtr<Node> watcher = held;
    EXPECT_TRUE(dropped);
    step();
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(watcher);
    held.reset();
    EXPECT_FALSE(watcher);
}

TEST_F(LifetimeTest, CreateHandsArgumentsToInitAndGivesNullWhenItFails) {
    struct Card : Node {
        bool init(int value) { return (rank = value) > 0; }
        int rank = 0;
    };
    EXPECT_EQ(create<Card>(7)->rank, 7);
    EXPECT_EQ(create<Card>(0), nullptr);
}

TEST_F(LifetimeTest, AHandlerMayRemoveItsOwnNodeAndGoOn) {
    const WeakPtr<Node> node = add();
    bool survived = false;
    node->after(0, [&] {
        node->removeFromParent();
        node->removeFromParent();
        survived = node != nullptr;
    });
    step();
    EXPECT_TRUE(survived);
    EXPECT_FALSE(node);
}

TEST_F(ServiceTest, TheRegistryAllowsNestedCreationAndDestroysInReverse) {
    struct Journal {
        std::vector<std::string>* lines = nullptr;
    };
    struct Inner {
        ~Inner() { Registry::get<Journal>().lines->push_back("inner"); }
    };
    struct Outer {
        Outer() {
            Registry::get<Inner>();
            EXPECT_EQ(&Registry::get<Outer>(), this);
        }
        ~Outer() { Registry::get<Journal>().lines->push_back("outer"); }
    };
    std::vector<std::string> lines;
    Registry::get<Journal>().lines = &lines;
    Registry::get<Outer>();
    endRun();
    EXPECT_THAT(lines, ElementsAre("outer", "inner"));
    EXPECT_EQ(Registry::find<Outer>(), nullptr);
}

TEST_F(ServiceTest, TheVirtualClockMovesWithFramesInItsOwnZone) {
    Clock& clock = Clock::get();
    clock.setUtcOffset(13 * 3600);
    wait(2);
    skipTime(60);
    EXPECT_EQ(clock.now(), kDefaultStartTime + 62);
    EXPECT_EQ(clock.localTime().tm_mday, 16);
    EXPECT_EQ(clock.localTime().tm_hour, 1);
    EXPECT_EQ(clock.fromLocalTime(clock.localTime()), clock.now());
}

// A damaged saved time may lie anywhere in 64 bits: in a zone of its own the clock reads it as the system's
// zone does, past every calendar, and never adds its offset past the limit.
TEST_F(ServiceTest, AFixedZoneReadsATimeAtTheLimitsAsTheSystemZoneDoes) {
    Clock& clock = Clock::get();
    for (const std::int64_t seconds :
         {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        std::tm system{};
        const auto time = static_cast<std::time_t>(seconds);
        localtime_r(&time, &system);
        for (const int offset : {13 * 3600, -11 * 3600}) {
            SCOPED_TRACE(::testing::Message() << seconds << " at " << offset);
            clock.setUtcOffset(offset);
            const std::tm fields = clock.localTime(seconds);
            EXPECT_EQ(fields.tm_year, system.tm_year);
            EXPECT_EQ(fields.tm_yday, system.tm_yday);
            EXPECT_EQ(fields.tm_gmtoff, offset);
        }
    }
}

TEST_F(ServiceTest, ScriptedAndDecorativeDrawsLeaveTheSeededStreamAlone) {
    Random twin(5);
    rng().seed(5);
    scriptDraws({13, 2});
    Random::decoration().next();
    EXPECT_EQ(rng().below(10), 3);
    EXPECT_EQ(rng().below(0), 0);
    EXPECT_EQ(rng().between(-1, 5), 1);
    EXPECT_EQ(rng().next(), twin.next());
}

TEST_F(ServiceTest, AValueAheadIsReadWithoutTakingItAndASkipTakesAsManyDrawsAsCalls) {
    Random walked(11);
    Random skipped(11);
    std::vector<std::uint32_t> ahead;
    for (std::uint64_t k = 0; k < 5; ++k) {
        ahead.push_back(skipped.peek(k));
    }
    std::vector<std::uint32_t> drawn;
    for (int k = 0; k < 5; ++k) {
        drawn.push_back(walked.next());
    }
    EXPECT_EQ(ahead, drawn);
    // A reader from a place ahead gives the same values in order, and leaves the stream where it was.
    Random::Ahead reader = skipped.ahead(2);
    EXPECT_EQ((std::vector<std::uint32_t>{reader.next(), reader.next(), reader.next()}),
              std::vector<std::uint32_t>(drawn.begin() + 2, drawn.end()));
    EXPECT_EQ(skipped.peek(0), drawn.front());
    skipped.skip(5);
    EXPECT_EQ(skipped.next(), walked.next());

    // A reader looks further ahead and passes values unmixed; the stream then takes what it read.
    Random taker(11);
    Random::Ahead passer = taker.ahead(1);
    EXPECT_EQ(passer.peek(2), drawn[3]);
    passer.pass(2);
    EXPECT_EQ(passer.next(), drawn[3]);
    EXPECT_EQ(taker.peek(0), drawn[0]);
    taker.takeUpTo(passer);
    EXPECT_EQ(taker.next(), drawn[4]);

    // Scripted values are taken first, then the stream's own.
    skipped.script({7, 8});
    skipped.skip(3);
    walked.next();
    EXPECT_EQ(skipped.scriptedLeft(), 0u);
    EXPECT_EQ(skipped.next(), walked.next());
    skipped.script({7, 8, 9});
    skipped.skip(2);
    EXPECT_EQ(skipped.next(), 9u);
    EXPECT_EQ(skipped.next(), walked.next());
}
TEST_F(NotificationTest, PayloadsTellNothingFromZeroAndPostsNest) {
    Object observer;
    std::vector<std::string> heard;
    observer.observe("n", [&](const Payload& payload) {
        if (const auto* text = payload.as<Boxed<std::string>>()) {
            post("n", -4);
            heard.push_back(text->value);
        } else {
            heard.push_back(payload.isEmpty() ? "nothing" : std::to_string(payload.asInt()));
        }
    });
    post("n");
    post("n", 0);
    post("n", box<std::string>("outer"));
    EXPECT_THAT(heard, ElementsAre("nothing", "0", "-4", "outer"));
}

TEST_F(NotificationTest, ObserversRemovedDestroyedOrAddedDuringAPostAreNotCalled) {
    Object first, removed, added;
    auto destroyed = std::make_unique<Object>();
    std::string heard;
    first.observe("n", [&] {
        heard += 'f';
        removed.unobserve("n");
        destroyed.reset();
        added.observe("n", [&] { heard += 'a'; });
    });
    removed.observe("n", [&] { heard += 'r'; });
    destroyed->observe("n", [&] { heard += 'd'; });
    post("n");
    post("n");
    EXPECT_EQ(heard, "ffa");
    EXPECT_EQ(Notifications::get().observerCount(), 2U);
}

TEST_F(NotificationTest, ALoneObserverOutlivesItsOwnCallAndOneThatItAddsWaits) {
    auto alone = std::make_unique<Object>();
    Object added;
    std::string heard;
    alone->observe("n", [&, kept = std::make_shared<std::string>("kept")] {
        alone.reset();
        heard += *kept;
        added.observe("n", [&] { heard += 'a'; });
    });
    post("n");
    post("n");
    EXPECT_EQ(heard, "kepta");
}

// A key made before anything observes its name reaches those who observe it later, as the name does: in the
// order they came, without one removed or added during the post, and posts nest across both forms.
TEST_F(NotificationTest, APostByKeyReachesWhomAPostOfItsNameWould) {
    Notifications& notifications = Notifications::get();
    const Notifications::Key key = notifications.key("n");
    post(key);
    EXPECT_EQ(notifications.observerCount(), 0U);

    Object first, removed, added;
    std::string heard;
    first.observe("n", [&](const Payload& payload) {
        heard += payload.isEmpty() ? "f" : std::to_string(payload.asInt());
        removed.unobserve("n");
        added.observe("n", [&] { heard += 'a'; });
        if (payload.isEmpty()) {
            post("n", 7);
        }
    });
    removed.observe("n", [&] { heard += 'r'; });
    first.observe("m", [&] { heard += 'm'; });
    post(key);
    post(notifications.key("n"), 0);
    EXPECT_EQ(heard, "f7a0a");
    EXPECT_EQ(notifications.observerCount(), 3U);

    // A key and its name reach one list, however many keys are made of it.
    added.unobserve("n");
    first.unobserve("n");
    post(key);
    post("n");
    EXPECT_EQ(heard, "f7a0a");
}

// A key outlives the notifications that made it when a run ends and the next begins while its poster is kept,
// as a test that quits and starts again may keep a screen: posting by it reaches whom its name would in the
// new run, and touches nothing of the old one.
TEST_F(NotificationTest, AKeyOfAnEndedRunPostsAsItsNameDoesInTheNext) {
    const Notifications::Key key = Notifications::get().key("n");
    Object early;
    early.observe("n", [] {});
    Registry::erase<Notifications>();

    Object late;
    int heard = 0;
    int misheard = 0;
    late.observe("m", [&] { ++misheard; });
    late.observe("n", [&] { ++heard; });
    post(key);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(misheard, 0);
    const Notifications::Key fresh = Notifications::get().key("n");
    late.unobserve("n");
    post(key);
    post(fresh);
    EXPECT_EQ(heard, 1);
}

// An observer that goes may take with it what its handlers hold, and that may observe many names anew while
// the observer's own are being removed: none of its handlers is left, and the new ones are heard.
TEST_F(NotificationTest, AHandlerWhoseEndObservesManyNamesLeavesNothingOfTheObserverThatWent) {
    Object late;
    std::string heard;
    struct ObservesAsItGoes {
        Object& late;
        std::string& heard;
        ~ObservesAsItGoes() {
            for (int name = 0; name < 200; ++name) {
                late.observe("late-" + std::to_string(name), [&heard = heard] { heard += 'l'; });
            }
        }
    };
    auto going = std::make_unique<Object>();
    for (int name = 0; name < 20; ++name) {
        going->observe("n-" + std::to_string(name), [&] { heard += 'g'; });
    }
    going->observe("n-last", [held = std::make_shared<ObservesAsItGoes>(ObservesAsItGoes{late, heard})] {});
    going.reset();
    for (int name = 0; name < 20; ++name) {
        post("n-" + std::to_string(name));
    }
    post("n-last");
    post("late-0");
    post("late-199");
    EXPECT_EQ(heard, "ll");
    EXPECT_EQ(Notifications::get().observerCount(), 200U);
}

} // namespace
} // namespace engine
