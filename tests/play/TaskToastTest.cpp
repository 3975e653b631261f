// The toast of a completed daily task on a machine drops in from just under the top bar, whose height and
// scale follow the window, and rests there inside the window and clear of the machine's title, on the widest
// window and the narrowest alike.

#include "engine/scene/DrawnArea.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/events/EventHooks.h"
#include "tests/support/MachineTest.h"
#include "tests/support/Pixels.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TaskTip.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

struct Window {
    const char* machine;
    engine::Size size;
};

/// How far apart two colours' channels must lie, added up, for a change to be seen.
constexpr int kSeenDifference = 24;
/// The rows of the scene that show between the toast's foot and the title's rim, so that the two stand apart.
constexpr int kClearRows = 2;
/// Game time that covers what a machine plays as it opens.
constexpr float kOpening = 2;

class TaskToastTest : public MachineTest, public testing::WithParamInterface<Window> {};

TEST_P(TaskToastTest, RestsWhereTheTopBarPlacesIt) {
    options.window = GetParam().size;
    ASSERT_TRUE(openMachine(GetParam().machine));
    // A task is done at the end of a spin, once what plays as the machine opens (a greeting round the pools,
    // say) has played.
    wait(kOpening);
    TaskDateManager::getInstance()->updateTaskData("task_free_spin");
    screen().events().offerTaskTip();
    auto* toast = find<TaskTip>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->parent(), &machine::rootLayer());
    EXPECT_EQ(toast->zOrder(), 128);
    // 60 points of the bar's own scale over its foot: y = window height + s x 60 - h x s, with s the bar's
    // vertical scale and h the height of its box.
    const engine::Node& bar = *screen().nodes().m_spriteShotTop;
    const float s = bar.scaleY();
    const float h = bar.bounds().size.height;
    const engine::Vec2 place{GetParam().size.width * 0.5f, GetParam().size.height + s * 60 - h * s};
    EXPECT_FLOAT_EQ(toast->position().x, place.x);
    EXPECT_FLOAT_EQ(toast->position().y, place.y);
    wait(1);
    ASSERT_TRUE(find<TaskTip>()) << "it is still up when it has come to rest";
    EXPECT_FLOAT_EQ(toast->position().x, place.x) << "nothing moves it once placed";
    EXPECT_FLOAT_EQ(toast->position().y, place.y) << "nothing moves it once placed";
    for (const engine::Node* part : findAll<engine::Node>({}, toast)) {
        if (part->isShown() && !part->size().isEmpty()) {
            EXPECT_LE(part->worldBounds().maxY(), GetParam().size.height)
                << "in the window: " << part->name();
        }
    }
    // Rested, it hangs in the band between the bar and the machine's title, clear of the rim of the title's
    // banner: the scene is drawn with the toast, without it, and without the title too, and compared over the
    // columns that the toast spans.
    engine::Node* header = screen().nodes().m_header.get();
    const auto spans = engine::drawnArea(toast);
    const auto surface = openWindowSurface();
    ASSERT_TRUE(header && spans);
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    const engine::Image shown = drawScene(*surface);
    toast->setVisible(false);
    const engine::Image bare = drawScene(*surface);
    header->setVisible(false);
    const engine::Image untitled = drawScene(*surface);
    const auto seen = [](engine::Color one, engine::Color other) {
        return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) >
               kSeenDifference;
    };
    int foot = -1;
    std::map<int, int> titleTops; // Row: the columns whose title starts there.
    for (int column = static_cast<int>(spans->minX()); column < static_cast<int>(spans->maxX()); ++column) {
        std::optional<int> titleTop;
        for (int row = 0; row < shown.height(); ++row) {
            if (seen(shown.pixel(column, row), bare.pixel(column, row))) {
                foot = std::max(foot, row);
            }
            if (!titleTop && seen(bare.pixel(column, row), untitled.pixel(column, row))) {
                titleTop = row;
            }
        }
        if (titleTop) {
            ++titleTops[*titleTop];
        }
    }
    ASSERT_GE(foot, 0);
    ASSERT_FALSE(titleTops.empty()) << "a title under the toast";
    // The banner's rim is the row where most columns meet the title: a sparkle or a mascot that stands above
    // it may pass behind the toast.
    const int rim =
        std::ranges::max_element(titleTops, {}, [](const auto& row) { return row.second; })->first;
    EXPECT_GE(rim - foot - 1, kClearRows) << "its foot on row " << foot << ", the title's rim on row " << rim;
}

// Each task's words read at 14 pixels on the toast, beside its reward and clear of it, on the design's window
// and on the narrowest: the longest, RANKED TOP 10 OF ANY TOURNAMENT, shrank to 13.6 into its room.
TEST_P(TaskToastTest, EveryTasksWordsReadBesideItsReward) {
    options.window = GetParam().size;
    ASSERT_TRUE(openMachine(GetParam().machine));
    wait(kOpening);
    TaskDateManager::getInstance()->updateTaskData("task_free_spin");
    screen().events().offerTaskTip();
    auto* toast = find<TaskTip>();
    ASSERT_TRUE(toast);
    wait(1);
    auto* words = find<engine::Label>("task_description", toast);
    const engine::Node* reward = find("coin_num", toast);
    ASSERT_TRUE(words && reward);
    const engine::Node* coin = nullptr;
    for (const engine::Sprite* sprite : findAll<engine::Sprite>({}, toast)) {
        if (sprite->pictureName().find("coin") != std::string::npos) {
            coin = sprite;
        }
    }
    for (int index = 0; index < static_cast<int>(kDailyTasks.size()); ++index) {
        toast->initUIByID(index);
        SCOPED_TRACE(words->text());
        EXPECT_GE(letterPixels(*words), 14);
        const float end = coin ? coin->worldBounds().minX() : reward->worldBounds().minX();
        EXPECT_LT(words->worldBounds().maxX(), end) << "the words reach the reward";
    }
}

// The reward reads inside the strip's rounded right end, clear of its rim: it ended 3 pixels inside the rim,
// where the end's curve meets the tops and feet of its figures.
TEST_P(TaskToastTest, RewardStandsClearOfTheStripsEnd) {
    options.window = GetParam().size;
    ASSERT_TRUE(openMachine(GetParam().machine));
    wait(kOpening);
    TaskDateManager::getInstance()->updateTaskData("task_free_spin");
    screen().events().offerTaskTip();
    auto* toast = find<TaskTip>();
    ASSERT_TRUE(toast);
    wait(1);
    const engine::Node* reward = find("coin_num", toast);
    const engine::Sprite* strip = nullptr;
    for (const engine::Sprite* sprite : findAll<engine::Sprite>({}, toast)) {
        if (!strip || sprite->worldBounds().size.width > strip->worldBounds().size.width) {
            strip = sprite;
        }
    }
    ASSERT_TRUE(reward && strip);
    // The end is a half circle as high as the strip; a rim and a few pixels of air lie inside it.
    const engine::Rect end = strip->worldBounds();
    const float clearance = end.size.height * 0.5f + end.size.height * 0.35f;
    for (int index = 0; index < static_cast<int>(kDailyTasks.size()); ++index) {
        toast->initUIByID(index);
        EXPECT_GE(end.maxX() - reward->worldBounds().maxX(), clearance) << "task " << index;
    }
}

// Three rows and four, titles between four pools, one of them short and one between wide pools, a title over
// its pools in a row, a title over the line of what its pearls do, a title beside a collect bar, and a banner
// that stands high at the frame's corner, on the design's window and on the narrowest.
const Window kWindows[] = {
    {"Pharaoh", engine::kDesignSize},         {"Pharaoh", {1024, 768}},
    {"WolfTotem", engine::kDesignSize},       {"WolfTotem", {1024, 768}},
    {"ViziRirid", engine::kDesignSize},       {"ViziRirid", {1024, 768}},
    {"RuzeZirur", engine::kDesignSize},       {"RuzeZirur", {1024, 768}},
    {"VedavoDeduvu", engine::kDesignSize},    {"VedavoDeduvu", {1024, 768}},
    {"VevivOzovivezu", engine::kDesignSize},  {"VevivOzovivezu", {1024, 768}},
    {"RiduzUvuda", engine::kDesignSize},      {"RiduzUvuda", {1024, 768}},
    {"RorovadArurozav", engine::kDesignSize}, {"RorovadArurozav", {1024, 768}},
    {"DodozadER", engine::kDesignSize},       {"DodozadER", {1024, 768}},
    {"Rereri", engine::kDesignSize},          {"Rereri", {1024, 768}},
};

INSTANTIATE_TEST_SUITE_P(Machines, TaskToastTest, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<Window>& info) {
                             return std::string(info.param.machine) +
                                    std::to_string(static_cast<int>(info.param.size.width));
                         });

} // namespace
