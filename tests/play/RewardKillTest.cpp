// A reward killed between its writes: whatever moment of the paid write the kill comes at, the next start has
// either neither its coins nor its mark, or both.

#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "rewards/DailyBonusLayer.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "state/UserDataCenter.h"
#include "tools/driver/Driver.h"
#include "tools/driver/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Moment = RewardMarks::Moment;

constexpr int kStopped = 42;
constexpr const char* kNoteFile = "kill-note.txt";

engine::Settings& settings() {
    return engine::Settings::shared();
}

std::int64_t balance() {
    return std::stoll(DataCenter::SharedDataCenter()->getTotalCoinNum());
}

/// Plays `play` in a child process on the profile, and ends it there, as SIGKILL would, when the paid write
/// reaches `moment`. `play` may note a number on the profile for the parent. True when it was stopped there.
template <class Play>
bool killedAt(const std::string& profile, Moment moment, Play play) {
    const pid_t child = fork();
    if (child == 0) {
        Driver game;
        game.options.profile = profile;
        game.options.sendsReports = false;
        game.options.keepsRequests = false;
        RewardMarks* marks = nullptr;
        const auto stopAt = [&] {
            marks = &RewardMarks::shared();
            marks->onMoment = [moment](Moment reached) {
                if (reached == moment) {
                    std::_Exit(kStopped);
                }
            };
        };
        play(game, stopAt);
        std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == kStopped;
}

void note(const std::string& profile, std::int64_t value) {
    engine::Files::writeFile(profile + kNoteFile, std::to_string(value));
}

std::int64_t noted(const std::string& profile) {
    return std::stoll(engine::Files::readFile(profile + kNoteFile).value_or("-1"));
}

class RewardKillTest : public testing::TestWithParam<Moment> {
protected:
    TempFolder m_profile;
};

TEST_P(RewardKillTest, TheDailyBonusIsPaidOnceWithItsStreak) {
    const std::string profile = m_profile.path();
    const bool stopped = killedAt(profile, GetParam(), [&](Driver& game, auto stopAt) {
        if (!game.start() || !game.waitFor<DailyBonusLayer>(2)) {
            return;
        }
        game.tapLabel("COLLECT");
        game.wait(15);
        std::string total = game.textOf("lab_totalwin");
        std::erase(total, ',');
        note(profile, balance() + std::stoll(total));
        stopAt();
        game.tapLabel("COLLECT");
        game.tapLabel("COLLECT");
        game.wait(2);
    });
    ASSERT_TRUE(stopped);
    const std::int64_t paid = noted(profile);
    ASSERT_GT(paid, 0);

    Driver game;
    game.options.profile = profile;
    ASSERT_TRUE(game.start());
    const bool offered = game.waitFor<DailyBonusLayer>(2);
    if (GetParam() == Moment::BeforePayment) {
        EXPECT_TRUE(offered) << "lost before it was paid, it is offered again";
        EXPECT_LT(balance(), paid);
        EXPECT_EQ(settings().getInt(DailyBonusLayer::kStreakKey), 0);
    } else {
        EXPECT_FALSE(offered) << "paid, it is not offered again that day";
        EXPECT_EQ(balance(), paid);
        EXPECT_EQ(settings().getInt(DailyBonusLayer::kStreakKey), 1);
        EXPECT_GT(settings().getInt64(DailyBonusLayer::kLastCollectKey), 0);
    }
}

std::string momentName(const testing::TestParamInfo<Moment>& info) {
    constexpr std::array kNames{"BeforePayment", "AfterPayment", "AfterMarks"};
    return kNames[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Moments, RewardKillTest,
                         testing::Values(Moment::BeforePayment, Moment::AfterPayment, Moment::AfterMarks),
                         momentName);

} // namespace
