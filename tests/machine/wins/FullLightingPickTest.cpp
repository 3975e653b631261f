// The pick of three boxes that a fully lit window gives: the box picked holds the machine's reward, the other
// two a decoy each, and only the first box touched counts.
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "machine/wins/FullLightingRewardLayer.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/support/MachineTest.h"
#include "tests/support/TouchesBeneath.h"

#include <string>

using namespace machine;

namespace {

class FullLightingPickTest : public MachineTest {
public:
    void SetUp() override {
        MachineTest::SetUp();
        ASSERT_TRUE(openMachine("VevivOzovivezu"));
        // The last weight is a stand-in: the grand decoy weighs what the smallest does, 10 of 80.
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& row) {
            row.vecRandomFullLightingRewardProb = {0, 10, 10, 10, 10, 10, 10, 10, 999};
        });
    }

    static std::string lineCounts(int count) {
        return std::to_string(count * CsvUtil::sharedCsvUtil()->getLineTotalNum());
    }
    std::string labelOf(int box) const { return textOf(fmt::format("rewardlabel{}", box)); }
};

// Draws of 80 and 79 of the 80 that the weights add up to: the 30 decoy and the grand one. Taken as the row
// stands, with its last weight, 80 would draw the grand decoy.
TEST_F(FullLightingPickTest, ThePickedBoxHoldsTheRewardAndTheOthersTwoDecoysInTheirOrder) {
    const struct {
        int reward;
        const char* box;
        std::string shown[3];
    } cases[] = {
        {5, "touch_sprite2", {lineCounts(30), lineCounts(5), "GRAND"}},
        {0, "touch_sprite1", {"GRAND", lineCounts(30), "GRAND"}},
        {-3, "touch_sprite3", {lineCounts(30), "GRAND", "GRAND"}},
    };
    for (const auto& [reward, box, shown] : cases) {
        SCOPED_TRACE(box);
        FullLightingRewardLayer* popup = FullLightingRewardLayer::create(&screen(), reward);
        ASSERT_TRUE(popup);
        rootLayer().addChild(popup, 200);
        wait(0.5f);
        // The machine has decided the reward; the decoys are look alone, and leave the game's stream be.
        engine::Random::decoration().script({80, 79});
        const std::uint32_t next = engine::rng().peek(0);
        ASSERT_TRUE(tapMember(box));
        for (int each = 1; each <= 3; ++each) {
            EXPECT_EQ(labelOf(each), shown[each - 1]) << each;
        }
        EXPECT_EQ(engine::Random::decoration().scriptedLeft(), 0u) << "two draws, one a decoy";
        EXPECT_EQ(engine::rng().peek(0), next) << "the decoys drew from the game's stream";
        popup->removeFromParent();
        wait(0.1f);
    }
}

// Before the pick the popup takes every touch, and one beside the boxes picks nothing; after it, touches go
// through to what lies beneath, and a second box touched changes nothing.
TEST_F(FullLightingPickTest, OnlyTheFirstBoxTouchedCountsAndAMissIsSwallowed) {
    FullLightingRewardLayer* popup = FullLightingRewardLayer::create(&screen(), 5);
    ASSERT_TRUE(popup);
    rootLayer().addChild(popup, 200);
    wait(0.5f);
    const engine::RefPtr<TouchesBeneath> beneath = scene()->add<TouchesBeneath>();
    beneath->enableTouches(popup->touchPriority() + 1, false);
    const std::string before[] = {labelOf(1), labelOf(2), labelOf(3)};

    tap(engine::Vec2{2, 2});
    EXPECT_EQ(beneath->touches, 0) << "a miss is swallowed";
    for (int each = 1; each <= 3; ++each) {
        EXPECT_EQ(labelOf(each), before[each - 1]) << "a miss picks nothing";
    }

    engine::Random::decoration().script({0, 0});
    ASSERT_TRUE(tapMember("touch_sprite3"));
    EXPECT_EQ(labelOf(3), lineCounts(5));
    const std::string picked[] = {labelOf(1), labelOf(2), labelOf(3)};
    const int touchesBefore = beneath->touches;
    // Decoys that a second touch drew would read "GRAND".
    engine::Random::decoration().script({79, 79});
    const std::uint32_t next = engine::rng().peek(0);
    ASSERT_TRUE(tapMember("touch_sprite1"));
    EXPECT_GT(beneath->touches, touchesBefore) << "the touch after the pick passes";
    for (int each = 1; each <= 3; ++each) {
        EXPECT_EQ(labelOf(each), picked[each - 1]) << "a second touch picks nothing";
    }
    EXPECT_EQ(engine::rng().peek(0), next) << "and draws nothing";
    engine::Random::decoration().clearScript();
    beneath->removeFromParent();
}

} // namespace
