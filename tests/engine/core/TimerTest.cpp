#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Scheduler.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the frames, counted from its creation, in which it is called.
struct Ticks {
    void tick() { frames.push_back(Clock::get().frame() - born); }

    std::int64_t born = Clock::get().frame();
    std::vector<std::int64_t> frames;
};

struct Ticker : Node, Ticks {};

class TimerTest : public EngineTest {
protected:
    RefPtr<Ticker> m_node = add<Ticker>();
};

TEST_F(TimerTest, APendingOneShotKeepsItsFirstTime) {
    m_node->scheduleOnce(&Ticker::tick, 0.1f);
    step(3);
    m_node->scheduleOnce(&Ticker::tick, 0.1f);
    wait(1);
    EXPECT_THAT(m_node->frames, ElementsAre(6));
}

TEST_F(TimerTest, AOneShotCanScheduleItselfAnewButNeverForTheSameFrame) {
    std::function<void()> again = [&] {
        m_node->tick();
        m_node->scheduleOnce("again", -1, again);
    };
    m_node->run(act::call([&] { m_node->scheduleOnce("again", 0, again); }));
    step(4);
    EXPECT_THAT(m_node->frames, ElementsAre(2, 3, 4));
}

TEST_F(TimerTest, ARepeatingTimerScheduledAgainKeepsItsElapsedTimeAndCount) {
    m_node->schedule(&Ticker::tick, 1, 2);
    step(20);
    m_node->schedule(&Ticker::tick, 0.5f);
    wait(5);
    EXPECT_THAT(m_node->frames, ElementsAre(30, 60, 90));
}

TEST_F(TimerTest, ShortIntervalsFireOnceAFrameAndOddOnesKeepTheirRate) {
    Ticks odd;
    m_node->schedule(&Ticker::tick, 0.001f);
    m_node->schedule(&odd, &Ticks::tick, 0.025f);
    wait(1);
    EXPECT_EQ(m_node->frames.size(), 60U);
    EXPECT_EQ(odd.frames.size(), 40U);
}

TEST_F(TimerTest, OneShotAndRepeatingAreSeparateAndCancelledTogether) {
    Ticks collaborator;
    m_node->schedule(&Ticker::tick, 0.1f);
    m_node->scheduleOnce(&Ticker::tick, 0.05f);
    m_node->scheduleOnce(&collaborator, &Ticks::tick, 0.2f);
    step(7);
    m_node->scheduleOnce(&Ticker::tick, 0.05f);
    m_node->unschedule(&Ticker::tick);
    wait(1);
    EXPECT_THAT(m_node->frames, ElementsAre(3, 6));
    EXPECT_THAT(collaborator.frames, ElementsAre(12));
}

TEST_F(TimerTest, AFrameRunsQueueActionsUpdatesAndThenTimersInTheirOrder) {
    struct Updater : Node {
        void update(float) override { *order += 'u'; }
        std::string* order = nullptr;
    };
    std::string order;
    auto* other = add<Updater>();
    other->order = &order;
    m_node->after(0, [&] { order += '1'; });
    other->after(0, [&] { order += '2'; });
    m_node->after(0, [&] { order += '3'; });
    other->scheduleUpdate();
    m_node->run(act::call([&] { order += 'a'; }));
    MainQueue::get().post([&] { order += 'q'; });
    step();
    EXPECT_EQ(order, "qau123");
}

TEST_F(TimerTest, ExitPausesStoppingActionsDoesNothingAndCleanUpCancels) {
    m_node->schedule(&Ticker::tick, 0.1f);
    step(2);
    m_node->removeFromParent(Cleanup::No);
    step(100);
    scene()->addChild(m_node);
    m_node->stopAllActions();
    step(5);
    m_node->removeFromParent();
    scene()->addChild(m_node);
    wait(1);
    EXPECT_THAT(m_node->frames, ElementsAre(106));
}

TEST_F(TimerTest, TimersWaitForTheirNodeToEnterAndCleanUpHasAHook) {
    struct Cleaned : Ticker {
        void onCleanup() override { ++cleanups; }
        int cleanups = 0;
    };
    const RefPtr<Cleaned> node = create<Cleaned>();
    node->scheduleOnce(&Ticker::tick, 0);
    node->schedule("again", 0.5f, [&] { node->tick(); });
    step(10);
    scene()->addChild(node);
    wait(0.5f);
    EXPECT_THAT(node->frames, ElementsAre(11, 40));
    node->removeFromParent();
    EXPECT_EQ(node->cleanups, 1);
    scene()->addChild(node);
    wait(2);
    EXPECT_THAT(node->frames, ElementsAre(11, 40));
}

TEST_F(TimerTest, CountsWhatHasBeenPendingForAWhileAChainOfOneShotsFromItsFirst) {
    std::function<void()> again = [&] { m_node->after(0.5f, again); };
    again();
    m_node->schedule(&Ticker::tick, 0.5f);
    const RefPtr<Ticker> other = add<Ticker>();
    // A one-shot of another owner, scheduled from inside the chain, starts its own count.
    m_node->after(1.5f, [&] { other->after(5, [] {}); });
    m_node->after(2.5f, [] {});
    wait(2);
    EXPECT_EQ(Scheduler::get().timerCount(), 4U);
    EXPECT_EQ(Scheduler::get().timerCount(kFramesPerSecond), 3U)
        << "the chain, and the timers set at the start";
    EXPECT_EQ(Scheduler::get().timerCount(2 * kFramesPerSecond), 3U);
    EXPECT_EQ(Scheduler::get().timerCount(2 * kFramesPerSecond + 1), 0U);
}

TEST_F(TimerTest, OwnersOutsideAnySceneKeepTheirTimersUntilDestroyed) {
    Ticks ticks;
    auto plain = std::make_unique<Object>();
    plain->schedule(&ticks, &Ticks::tick, 1);
    const RefPtr<Ticker> byHand = create<Ticker>();
    byHand->enter();
    byHand->scheduleOnce(&Ticker::tick, 1);
    m_node->scheduleOnce(&Ticker::tick, 1);
    show();
    wait(1);
    plain.reset();
    wait(2);
    EXPECT_THAT(ticks.frames, ElementsAre(60));
    EXPECT_THAT(byHand->frames, ElementsAre(60));
    EXPECT_THAT(m_node->frames, IsEmpty());
    EXPECT_EQ(Scheduler::get().timerCount(), 0U);
}

} // namespace
} // namespace engine
