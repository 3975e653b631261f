#include "engine/core/Clock.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ClockTest = EngineTest;

// Held, the wall clock moves only when it is set or moved on, while the frames go on counting game time: what
// reads the wall clock meets the same time however many frames pass between two moves.
TEST_F(ClockTest, AHeldWallClockMovesOnlyWhenMovedOn) {
    Clock& clock = Clock::get();
    clock.setNow(1'700'000'000);
    step(30);
    const std::int64_t heldAt = clock.nowMicros();
    clock.holdWallClock();
    const double gameTime = clock.runSeconds();
    step(120);
    EXPECT_EQ(clock.nowMicros(), heldAt);
    EXPECT_DOUBLE_EQ(clock.runSeconds(), gameTime + 2);
    clock.advance(5);
    step(60);
    EXPECT_EQ(clock.nowMicros(), heldAt + 5'000'000);
    clock.setNow(1'800'000'000);
    step(60);
    EXPECT_EQ(clock.now(), 1'800'000'000);
}

} // namespace
} // namespace engine
