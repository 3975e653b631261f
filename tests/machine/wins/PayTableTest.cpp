// A machine's pay table: one page at a time, and round and round through the pages its machine has.
#include "machine/MachineServices.h"
#include "machine/wins/PayTableLayer.h"
#include "tests/support/MachineTest.h"

#include <string>
#include <vector>

using namespace machine;

namespace {

using PayTableTest = MachineTest;

// The pages shown after opening, then after pressing previous once and next as many times as there are pages
// and one more: the first, the last, then every page in order, the first again and the second.
TEST_F(PayTableTest, PreviousAndNextTurnRoundThroughEveryPageOfTheMachine) {
    const struct {
        const char* machine;
        int pages;
    } cases[] = {{"OrchardNew", 5}, {"Vuzid", 7}};
    for (const auto& [key, pages] : cases) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(openMachine(key));
        PayTableLayer* table = PayTableLayer::open(&rootLayer(), themeName());
        ASSERT_TRUE(table);
        wait(0.5f);
        const auto shownPages = [this, table] {
            std::vector<int> shown;
            for (int page = 1; page <= 7; ++page) {
                if (const engine::Node* node = find(fmt::format("node{}", page), table);
                    node && node->isVisible()) {
                    shown.push_back(page);
                }
            }
            return shown;
        };
        const auto press = [this, table](int turn) {
            for (const auto& button : find("menu", table)->children()) {
                if (button->tag() == turn) {
                    return tap(button.get());
                }
            }
            return false;
        };
        std::vector<std::vector<int>> seen{shownPages()};
        ASSERT_TRUE(press(-1));
        seen.push_back(shownPages());
        for (int turn = 0; turn <= pages + 1; ++turn) {
            ASSERT_TRUE(press(1));
            seen.push_back(shownPages());
        }
        std::vector<std::vector<int>> expected{{1}, {pages}, {1}};
        for (int page = 2; page <= pages; ++page) {
            expected.push_back({page});
        }
        expected.push_back({1});
        expected.push_back({2});
        EXPECT_EQ(seen, expected);
        ASSERT_TRUE(press(0));
        wait(0.5f);
        EXPECT_FALSE(find<PayTableLayer>()) << "the close button";
        quit();
    }
}

} // namespace
