// The whole app played by random taps, with days passing, trips to the background and a server that fails.
// A failure names the seed and the step: `./dev tap --seed S --steps N` plays up to it again.

#include "tools/driver/RandomTapper.h"

#include "app/RetiredMachines.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/TapSeed.h"
#include "tools/standin/StandinServer.h"
#include "util/SceneManage.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

using testing::HasSubstr;

namespace {

constexpr int kSteps = 800;

/// Each at a fresh seed, which the test prints.
struct Run {
    engine::Size window;
    bool hostileReplies = false;

    friend void PrintTo(const Run& run, std::ostream* out) {
        *out << run.window.width << "x" << run.window.height
             << (run.hostileReplies ? " with hostile replies" : "");
    }
};

class RandomTapperTest : public GameTest, public testing::WithParamInterface<Run> {};

TEST_P(RandomTapperTest, PlaysWithoutACrashAHangOrALostCoin) {
    options.keepsRequests = false;
    options.window = GetParam().window;
    const TapperReport report = tapAtRandom(*this, tapSeed(), kSteps, {}, GetParam().hostileReplies);
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_EQ(report.steps, kSteps);
    // It goes past the lobby.
    EXPECT_GE(report.visited.size(), 8U) << report.toJson();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapperTest,
                         testing::Values(Run{engine::kDesignSize}, Run{engine::kDesignSize}, Run{{1024, 768}},
                                         Run{engine::kDesignSize, true}));

using RandomTapperChecks = GameTest;

TEST_F(RandomTapperChecks, FindACoinFigureThatIsNoNumberAndAGameThatEnds) {
    ASSERT_TRUE(start());
    engine::Label* figure = find<engine::Label>("coin_num_font");
    ASSERT_TRUE(figure);
    figure->setText("1,2O0");
    TapperReport report = tapAtRandom(*this, 1, 5);
    ASSERT_EQ(report.failures.size(), 1U);
    EXPECT_THAT(report.failures[0], HasSubstr("seed 1 step 0: the coin figure reads \"1,2O0\""));

    engine::director().end();
    report = tapAtRandom(*this, 1, 5);
    ASSERT_EQ(report.failures.size(), 1U);
    EXPECT_THAT(report.failures[0], HasSubstr("the game ended by itself"));
}

TEST_F(RandomTapperChecks, FindsAShieldThatStays) {
    ASSERT_TRUE(start());
    // It stays in front of everything, the quit dialog too.
    struct Shield : engine::Layer {
        Shield() {
            setSize(engine::visibleSize());
            scheduleUpdate();
        }
        void update(float) override {
            setTouchEnabled(false);
            enableTouches(std::numeric_limits<int>::min());
        }
        bool onTouchBegan(const engine::Touch&) override { return true; }
    };
    scene()->add<Shield>();
    const TapperReport report = tapAtRandom(*this, 2, 2000);
    ASSERT_EQ(report.failures.size(), 1U) << report.toJson();
    EXPECT_THAT(report.failures[0], HasSubstr("nothing changed in 300 moves"));
}

TEST_F(RandomTapperChecks, GiveAScreenThatTakesEveryTouchAndShowsNothingToTouchAMinute) {
    ASSERT_TRUE(start());
    // It swallows every touch from a place off the window, so that nothing on the window can be touched.
    struct Cover : engine::Layer {
        Cover() {
            setSize(engine::visibleSize());
            setPosition(engine::Vec2{engine::visibleSize().width, 0});
            enableTouches(std::numeric_limits<int>::min());
        }
        bool onTouchBegan(const engine::Touch&) override { return true; }
    };
    scene()->add<Cover>();
    const double from = engine::Clock::get().runSeconds();
    const std::optional<std::string> failure = waitForSomethingToTouch(*this);
    ASSERT_TRUE(failure);
    EXPECT_THAT(*failure, HasSubstr("nothing could be touched for 60 seconds"));
    EXPECT_NEAR(engine::Clock::get().runSeconds() - from, 60, 1);
}

TEST_F(RandomTapperChecks, MeetEveryMachineAsOftenWhateverTheLobbyShowsFirst) {
    options.keepsRequests = false;
    const TapperReport report = tapAtRandom(*this, 12, 3000);
    ASSERT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    // A round holds every machine of the catalogue that is not retired, and nothing else.
    std::istringstream catalogue(
        engine::Files::readFile(packFolder() + "resources/machines.txt").value_or(""));
    int live = 0;
    for (std::string key; catalogue >> key;) {
        live += std::ranges::count(retiredMachines(), key, &RetiredMachine::levelKey) == 0 ? 1 : 0;
    }
    EXPECT_EQ(report.liveMachines, live);
    // No machine is played twice before every other has been played once, though the lobby shows its
    // first few machines at every visit.
    for (const auto& [machine, count] : report.machines) {
        EXPECT_LE(count, report.machineRounds + 1) << machine << " in " << report.toJson();
    }
    // The starts after quitting go into machines past the lobby's first world, which a new player reaches
    // seldom and has locked.
    constexpr int kWorld = 33;
    const auto pastTheFirstWorld = std::ranges::count_if(report.machines, [](const auto& played) {
        const int place = LevelInfoManager::SharedLevelInfoManager()->getLevelIndexByName(played.first);
        return place < 0 || place > kWorld;
    });
    EXPECT_GE(pastTheFirstWorld, 3) << report.toJson();
}

// A start straight into a machine that cannot be fetched gives way to the lobby, and is made again at once
// from a server that works: were it left for the round's next turn, a third of those starts would give way in
// a run with hostile replies, and the run would end short of a round of every machine.
TEST_F(RandomTapperChecks, StartAgainAtOnceIntoAMachineThatGaveWayToTheLobby) {
    options.keepsRequests = false;
    // The first download of each machine fails. Held by the hook, which outlives this body with the server.
    struct Refusals {
        std::mutex lock;
        std::set<std::string> paths;
    };
    server().changeReplies(
        [refusals = std::make_shared<Refusals>()](const standin::Request& request, standin::Reply& reply) {
            const std::scoped_lock held(refusals->lock);
            if (request.path.starts_with("/SlotOrchard/") && request.path.ends_with(".zip") &&
                refusals->paths.insert(request.path).second) {
                reply = standin::Reply(500);
            }
        });
    std::string aimedAt;
    int starts = 0;
    const TapperReport report = tapAtRandom(*this, 12, 3000, [&] {
        if (std::exchange(aimedAt, options.machine) == options.machine || options.machine.empty()) {
            return;
        }
        ++starts;
        EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::Machine) << options.machine;
        EXPECT_EQ(DataCenter::SharedDataCenter()->getcurrLevelCvsName(), options.machine);
    });
    ASSERT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_GE(starts, 3) << report.toJson();
    EXPECT_GT(report.gaveWay, 0) << report.toJson();
}

// Asked for one machine, play starts in it and every start into a machine after quitting goes into it, so
// that a run meets that machine as often as a round meets every machine.
TEST_F(RandomTapperChecks, StartInTheOneMachineAskedForEachTime) {
    options.keepsRequests = false;
    const std::string asked = "Pharaoh";
    std::set<std::string> startedInto;
    const TapperReport report = tapAtRandom(
        *this, tapSeed(), kSteps,
        [&] {
            if (!options.machine.empty()) {
                startedInto.insert(options.machine);
            }
        },
        false, asked);
    ASSERT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_EQ(startedInto, std::set<std::string>{asked}) << report.toJson();
    EXPECT_EQ(report.liveMachines, 1);
    ASSERT_TRUE(report.machines.contains(asked)) << report.toJson();
}

/// The course of a run: its report, and after each move the frame that it reached, the balance and how many
/// places take touches.
struct Course {
    TapperReport report;
    std::vector<std::string> trail;
};

/// After which move two trails part, and how; empty when they are one.
std::string firstParting(const std::vector<std::string>& one, const std::vector<std::string>& other) {
    const auto [mine, theirs] = std::ranges::mismatch(one, other);
    if (mine == one.end() && theirs == other.end()) {
        return {};
    }
    return fmt::format("after move {}: {} against {}", mine - one.begin(),
                       mine == one.end() ? "the end" : *mine, theirs == other.end() ? "the end" : *theirs);
}

/// Plays a seed on a fresh profile and stand-in. A disturbed run has every request wait a few milliseconds
/// drawn at random before the stand-in looks at it, and every reply before it is sent, while busy threads
/// keep every processor loaded.
Course playCourse(std::uint64_t seed, int steps, bool disturbed) {
    Driver game;
    game.options.keepsRequests = false;
    std::vector<std::jthread> load;
    std::mutex delayMutex;
    std::minstd_rand delays(std::random_device{}());
    const auto holdBack = [&] {
        std::unique_lock lock(delayMutex);
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution(0, 10'000)(delays));
        lock.unlock();
        std::this_thread::sleep_for(delay);
    };
    if (disturbed) {
        game.server().onArrival([&](const standin::Request&) { holdBack(); });
        game.server().changeReplies([&](const standin::Request&, standin::Reply&) { holdBack(); });
        for (unsigned core = 0; core < std::max(2U, std::thread::hardware_concurrency()); ++core) {
            load.emplace_back([](const std::stop_token& stop) {
                std::atomic<unsigned> spins = 0;
                while (!stop.stop_requested()) {
                    spins.fetch_add(1, std::memory_order_relaxed);
                }
            });
        }
    }
    Course course;
    course.report = tapAtRandom(game, seed, steps, [&] {
        course.trail.push_back(fmt::format("frame {}, {} coins, {} to touch", engine::Clock::get().frame(),
                                           DataCenter::SharedDataCenter()->getTotalCoinNum(),
                                           game.tappables().size()));
    });
    return course;
}

// Equal seed and profile give an equal game, however late the server sees a request or answers it and however
// busy the machine: the driver waits for every request, download and save that is not held by a stall before
// each frame and after the last, telling the held ones by their marks, and again before it changes the
// clock, the background or the server's mood, since the host's answers run game code between frames; the
// replies that arrive together are taken in the order of their requests, and one that arrives while a frame
// runs waits for the next, however soon it comes; and a stall that is lifted lets go of what it held at once.
TEST(RandomTapperCourse, OneSeedPlaysOneGameUnderLoadAndLateReplies) {
    const std::uint64_t seed = tapSeed();
    // Long enough to quit and start again, and to meet the server's moods: a seed whose course of 2,500 steps
    // falls short of them plays a longer one, so that every seed's course holds them.
    constexpr int kCourseSteps = 2500;
    constexpr int kLongestCourse = 4 * kCourseSteps;
    const auto coversEnough = [](const Course& course) {
        return course.report.restarts >= 2 && course.report.moves.contains("server stalling");
    };
    int steps = kCourseSteps;
    Course quiet = playCourse(seed, steps, false);
    while (!coversEnough(quiet) && steps < kLongestCourse) {
        steps *= 2;
        quiet = playCourse(seed, steps, false);
    }
    const Course disturbed = playCourse(seed, steps, true);
    ASSERT_THAT(quiet.report.failures, testing::IsEmpty()) << quiet.report.toJson();
    EXPECT_EQ(disturbed.report.visited, quiet.report.visited) << disturbed.report.toJson();
    EXPECT_EQ(disturbed.report.moves, quiet.report.moves);
    EXPECT_EQ(disturbed.report.restarts, quiet.report.restarts);
    EXPECT_EQ(disturbed.report.failures, quiet.report.failures);
    EXPECT_EQ(firstParting(quiet.trail, disturbed.trail), "");
    EXPECT_GE(quiet.report.restarts, 2) << quiet.report.toJson();
    EXPECT_GE(quiet.report.moves.count("server stalling"), 1U) << quiet.report.toJson();
}

} // namespace
