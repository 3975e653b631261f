// The toast of a completed daily task on a machine drops in from just under the top bar, whose height and
// scale follow the window, and rests there inside the window, on the widest window and the narrowest alike.

#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/events/EventHooks.h"
#include "tests/support/MachineTest.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TaskTip.h"

#include <string>

namespace {

struct Window {
    const char* machine;
    engine::Size size;
};

class TaskToastTest : public MachineTest, public testing::WithParamInterface<Window> {};

TEST_P(TaskToastTest, RestsWhereTheTopBarPlacesIt) {
    options.window = GetParam().size;
    ASSERT_TRUE(openMachine(GetParam().machine));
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
}

// Three rows and four, and a title between four pools, on the design's window and on the narrowest.
const Window kWindows[] = {
    {"Pharaoh", engine::kDesignSize}, {"Pharaoh", {1024, 768}},           {"WolfTotem", engine::kDesignSize},
    {"WolfTotem", {1024, 768}},       {"ViziRirid", engine::kDesignSize}, {"ViziRirid", {1024, 768}},
};

INSTANTIATE_TEST_SUITE_P(Machines, TaskToastTest, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<Window>& info) {
                             return std::string(info.param.machine) +
                                    std::to_string(static_cast<int>(info.param.size.width));
                         });

} // namespace
