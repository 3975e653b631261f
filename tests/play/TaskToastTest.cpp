// The toast of a completed daily task on a machine drops in under the top bar and rests clear of the
// machine's title and pools, on the widest window and the narrowest alike. Where the window leaves a strip
// between the bar and the title, it rests there, clear of every cell of the reels too.

#include "engine/scene/DrawnArea.h"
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
    /// The window leaves a strip above the title.
    bool clearOfReels;
};

class TaskToastTest : public MachineTest, public testing::WithParamInterface<Window> {};

TEST_P(TaskToastTest, RestsUnderTheTopBarClearOfTheTitleAndPools) {
    options.window = GetParam().size;
    ASSERT_TRUE(openMachine(GetParam().machine));
    TaskDateManager::getInstance()->updateTaskData("task_free_spin");
    screen().events().offerTaskTip();
    auto* toast = find<TaskTip>();
    ASSERT_TRUE(toast);
    wait(1);
    ASSERT_TRUE(find<TaskTip>()) << "it is still up when it has come to rest";
    const ScreenNodes& nodes = screen().nodes();
    // The bar's own picture: the tournament's panel hangs from it.
    const engine::Rect bar = nodes.m_spriteShotTop->worldBounds();
    const auto header = engine::drawnArea(nodes.m_header.get());
    const auto pools = engine::drawnArea(nodes.m_jackpotLayer.get());
    ASSERT_TRUE(header);
    for (const engine::Node* part : findAll<engine::Node>({}, toast)) {
        if (!part->isShown() || part->size().isEmpty()) {
            continue;
        }
        const engine::Rect bounds = part->worldBounds();
        EXPECT_LE(bounds.maxY(), bar.minY()) << "under the bar: " << part->name();
        EXPECT_FALSE(bounds.intersects(*header)) << part->name() << " lies on the title";
        if (pools) {
            EXPECT_FALSE(bounds.intersects(*pools)) << part->name() << " lies on the pools";
        }
        for (int reel = 0; GetParam().clearOfReels && reel < machine::reelConfig().getReelColumnNum();
             ++reel) {
            EXPECT_FALSE(bounds.intersects(screen().reelUnit(reel)->worldBounds()))
                << part->name() << " lies on reel " << reel;
        }
    }
}

// Three rows and four, and a title between four pools, on the design's window and on the narrowest.
const Window kWindows[] = {
    {"Pharaoh", engine::kDesignSize, false},   {"Pharaoh", {1024, 768}, true},
    {"WolfTotem", engine::kDesignSize, false}, {"WolfTotem", {1024, 768}, true},
    {"ViziRirid", engine::kDesignSize, false}, {"ViziRirid", {1024, 768}, false},
};

INSTANTIATE_TEST_SUITE_P(Machines, TaskToastTest, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<Window>& info) {
                             return std::string(info.param.machine) +
                                    std::to_string(static_cast<int>(info.param.size.width));
                         });

} // namespace
