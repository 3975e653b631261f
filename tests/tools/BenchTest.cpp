// `./dev bench`: the figures of play are taken over the moments that their names promise, in one game.

#include "tools/dev/bench/Bench.h"
#include "engine/core/Registry.h"
#include "lobby/MachineGate.h"
#include "machine/screen/GameMainLayer.h"
#include "tests/support/GameTest.h"
#include "tools/driver/Soak.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr char kMachine[] = "OrchardNew";

using BenchTest = GameTest;

/// A machine opened from its lobby tile: the tap's own work is the first frame's, and the frames run until
/// the machine is in play, past those in which its screen is built but the transition still shows. The wait
/// is the wall clock over them all, the transition's timers and fades included; the overrun only what frames
/// took past their sixtieth of a second. The one in the pack and a fetched one.
TEST_F(BenchTest, OpeningAMachineIsTimedFromTheTapToItsFirstFrameInPlay) {
    for (const std::string machine : {kMachine, "ViziRirid"}) {
        SCOPED_TRACE(machine);
        // As a player's earlier visit did, a first game fetches and unpacks the machine.
        ASSERT_TRUE(startMachine(machine));
        quit();
        options.machine.clear();
        ASSERT_TRUE(start());
        wait(2);

        constexpr double kTapWork = 40;
        constexpr double kFrame = 1000.0 / 60;
        int frames = 0;
        int builtAt = 0;
        int inPlayAt = 0;
        // Counts the frames as they end, beside the run's own count.
        const auto watch = [&] {
            ++frames;
            builtAt = builtAt == 0 && GameMainLayer::Instance() ? frames : builtAt;
            inPlayAt = inPlayAt == 0 && isInPlay(eSceneId::Machine) ? frames : inPlayAt;
        };
        present = watch;
        const auto started = std::chrono::steady_clock::now();
        const std::optional<MachineOpening> opening = openFromTheLobby(*this, machine, nullptr, [&] {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kTapWork));
        });
        const double outside =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        present = {};
        ASSERT_TRUE(opening.has_value());
        const FrameRun& run = opening->frames;
        EXPECT_TRUE(isInPlay(eSceneId::Machine));
        EXPECT_EQ(run.frames, frames);
        EXPECT_EQ(run.frames, inPlayAt) << "the run goes on past the first frame in play";
        EXPECT_GE(run.longestMilliseconds, kTapWork);
        EXPECT_GE(run.lateMilliseconds, kTapWork - kFrame);
        // The screen is built as the last fade starts, and shows from its middle: a second of frames.
        ASSERT_GT(builtAt, 0);
        EXPECT_GE(run.frames - builtAt, 30);
        // Paced at 60 a second, every frame fills its sixtieth at the least, and a late one its own time; the
        // wait is the wall clock from the tap to that first frame in play, so no more than the clock read
        // around the whole opening. (How far past the frames' own time it runs is the sleeps' slack, which a
        // loaded machine stretches at will, so it is no bound.)
        EXPECT_GE(run.wallMilliseconds, (run.frames - 1) * kFrame + kTapWork);
        EXPECT_GE(run.wallMilliseconds, (run.frames - 1) * kFrame + run.lateMilliseconds);
        EXPECT_LE(run.wallMilliseconds, outside);
        quit();
    }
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

/// `memory_after_machines` is read at the lobby after each machine of one player's game: each opened from the
/// lobby, played, and left for the lobby again, which is in play at the reading, the machine's screen gone.
TEST_F(BenchTest, MachinesVisitedInTurnAreEachReadAtTheLobbyAfterThem) {
    ASSERT_TRUE(start());
    const std::vector<std::string> machines{kMachine, "ViziRirid"};
    std::vector<std::string> read;
    EXPECT_TRUE(visitMachinesFromTheLobby(*this, machines, 12, [&](const SoakReport& report) {
        read.push_back(report.key);
        EXPECT_GE(report.spins, 12);
        EXPECT_TRUE(isInPlay(eSceneId::Lobby));
        EXPECT_EQ(GameMainLayer::Instance(), nullptr);
    }));
    EXPECT_EQ(read, machines);
}

/// `memory_growth` is the growth of what the game holds: a block held is counted whole, and freeing blocks
/// takes off what they held, however many of their pages the heap keeps resident between the blocks still
/// held.
TEST(HeldMemoryTest, CountsWhatIsHeldRatherThanWhatTheHeapKeeps) {
    // Small enough to be served from the heap rather than given a mapping of their own.
    constexpr std::size_t kBlock = 32 * 1024;
    constexpr std::size_t kBlocks = 1024;
    constexpr double kMegabytes = static_cast<double>(kBlock * kBlocks) / (1024 * 1024);
    const double before = heldMegabytes();
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(kBlock);
        std::memset(block.get(), 1, kBlock);
    }
    const double holding = heldMegabytes();
    const double resident = residentMegabytes();
    EXPECT_NEAR(holding - before, kMegabytes, 1);
    for (std::size_t block = 0; block < kBlocks; block += 2) {
        blocks[block].reset();
    }
    EXPECT_NEAR(holding - heldMegabytes(), kMegabytes / 2, 1);
    EXPECT_GT(residentMegabytes(), resident - kMegabytes / 4) << "the heap gave the pages back after all";
}

} // namespace
