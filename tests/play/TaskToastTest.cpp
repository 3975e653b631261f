// The toast of a completed daily task on a machine drops in under the top bar and rests clear of every cell
// of the reels, on the widest window and the narrowest alike, whatever the machine's grid.

#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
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

TEST_P(TaskToastTest, RestsUnderTheTopBarClearOfEveryCell) {
    options.window = GetParam().size;
    ASSERT_TRUE(openMachine(GetParam().machine));
    TaskDateManager::getInstance()->updateTaskData("task_free_spin");
    screen().events().offerTaskTip();
    auto* toast = find<TaskTip>();
    ASSERT_TRUE(toast);
    wait(1);
    ASSERT_TRUE(find<TaskTip>()) << "it is still up when it has come to rest";
    for (const engine::Node* part : findAll<engine::Node>({}, toast)) {
        if (!part->isShown() || part->size().isEmpty()) {
            continue;
        }
        const engine::Rect bounds = part->worldBounds();
        EXPECT_LE(bounds.maxY(), GetParam().size.height) << "on the window: " << part->name();
        for (int reel = 0; reel < machine::reelConfig().getReelColumnNum(); ++reel) {
            EXPECT_FALSE(bounds.intersects(screen().reelUnit(reel)->worldBounds()))
                << part->name() << " lies on reel " << reel;
        }
    }
}

// Three rows and four, on the design's window and on the narrowest.
const Window kWindows[] = {
    {"Pharaoh", engine::kDesignSize},
    {"Pharaoh", {1024, 768}},
    {"WolfTotem", engine::kDesignSize},
    {"WolfTotem", {1024, 768}},
};

INSTANTIATE_TEST_SUITE_P(Machines, TaskToastTest, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<Window>& info) {
                             return std::string(info.param.machine) +
                                    std::to_string(static_cast<int>(info.param.size.width));
                         });

} // namespace
