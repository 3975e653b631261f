// `./dev bench`: the figures of play are taken over the moments that their names promise, in one game.

#include "tools/dev/bench/Bench.h"
#include "engine/core/Registry.h"
#include "lobby/MachineGate.h"
#include "machine/screen/GameMainLayer.h"
#include "tests/support/GameTest.h"
#include "tools/driver/Soak.h"

#include <chrono>
#include <thread>

namespace {

constexpr char kMachine[] = "OrchardNew";

using BenchTest = GameTest;

/// A machine opened from its lobby tile: the tap's own work is the first frame's, and the frames run until
/// the machine is in play, past those in which its screen is built but the transition still shows.
TEST_F(BenchTest, OpeningAMachineIsTimedFromTheTapToItsFirstFrameInPlay) {
    // As a player's earlier visit did, a first game fetches and unpacks the machine.
    ASSERT_TRUE(startMachine(kMachine));
    quit();
    options.machine.clear();
    ASSERT_TRUE(start());
    wait(2);
    const MachineGate gate = MachineGate::lobby();
    int tag = 1;
    while (tag <= gate.lastTag() && gate.levelKey(tag) != kMachine) {
        ++tag;
    }
    ASSERT_LE(tag, gate.lastTag());

    constexpr auto kTapWork = std::chrono::milliseconds(40);
    int frames = 0;
    int builtAt = 0;
    const FrameRun run = playFrames(
        *this,
        [&] {
            gate.enter(tag);
            std::this_thread::sleep_for(kTapWork);
        },
        [&] {
            ++frames;
            builtAt = builtAt == 0 && GameMainLayer::Instance() ? frames : builtAt;
            return isInPlay(eSceneId::Machine);
        },
        false);
    EXPECT_TRUE(isInPlay(eSceneId::Machine));
    EXPECT_EQ(run.frames, frames);
    EXPECT_GE(run.longestMilliseconds, 40);
    EXPECT_GE(run.lateMilliseconds, 40 - 1000.0 / 60);
    // The screen is built as the fade into it starts, and shows from its middle: a second of frames.
    ASSERT_GT(builtAt, 0);
    EXPECT_GE(run.frames - builtAt, 30);
}

/// The memory figures read the machine after so many spins of one player's game: each soak goes back to the
/// lobby, and the machine is opened from there, not by a game launched again on it.
TEST_F(BenchTest, SoaksOfOneGameAreReadInTheMachineOpenedAgainFromTheLobby) {
    struct SameGame {};
    ASSERT_TRUE(start());
    engine::Registry::get<SameGame>();
    int readings = 0;
    EXPECT_TRUE(soakInOneGame(*this, kMachine, {12, 12}, [&](const SoakReport& report) {
        ++readings;
        EXPECT_GE(report.spins, 12);
        EXPECT_NE(engine::Registry::find<SameGame>(), nullptr) << "the game was launched again";
        EXPECT_TRUE(isInPlay(eSceneId::Machine));
    }));
    EXPECT_EQ(readings, 2);
}

} // namespace
