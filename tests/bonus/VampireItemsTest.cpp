/*
 * Drives the treasure and escape-way items as a game would: a host layer holds them, the tests
 * pass touch points to checkPoint, and the host records the values that the items post. Posting
 * comes after an animation, so a test waits between the touch and the check. The recorded lists
 * show both what was posted and how often.
 */
#include "bonus/doors/VampireItems.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

namespace {

/// What a treasure-and-ways game would be: it lays out the items, hands them the touches and hears what they
/// post.
class ItemHost : public engine::Layer {
public:
    bool init() override {
        // Values are appended in order of arrival, so a second post of the same item would show as
        // an extra entry.
        observe(VampireTreasure::kOpened,
                [this](const engine::Payload& coins) { treasures.push_back(coins.asInt(-1)); });
        observe(VampireEscapeWay::kChosen,
                [this](const engine::Payload& way) { percentages.push_back(way.asInt(-1)); });
        return true;
    }

    template <class Item>
    Item* place(Item* item, engine::Vec2 position) {
        item->setPosition(position);
        addChild(item);
        return item;
    }

    std::vector<int> treasures;
    std::vector<int> percentages;
};

class VampireItemsTest : public EngineTest {
protected:
    // Every test gets a host of its own, whose lists start empty.
    void SetUp() override { host = add<ItemHost>(); }

    static engine::Vec2 middleOf(const BonusItem& item) { return item.touchArea()->worldBounds().center(); }
    // A point 5 to the right of the touch area at half its height, so only the horizontal bound
    // can reject it.
    static engine::Vec2 outside(const BonusItem& item) {
        const engine::Rect area = item.touchArea()->worldBounds();
        return area.origin + engine::Vec2{area.size.width + 5, area.size.height / 2};
    }
    static std::string pictureOf(const engine::Node* node) {
        // The cast gives null for a null node as well as for one that is no sprite, so a missing
        // picture fails the comparison and does not crash the test.
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite ? sprite->pictureName() : "";
    }

    ItemHost* host = nullptr;
};

TEST_F(VampireItemsTest, APickedWayBreaksAndPostsItsPercentageOnce) {
    // 0 is among them because a door that changes nothing must still post.
    for (const int percentage : {40, 0, -60}) {
        VampireEscapeWay* way = host->place(VampireEscapeWay::create(), {400, 300});
        ASSERT_TRUE(way);
        way->initDisplayFrame(2);
        way->setPercentage(percentage);
        // A miss must leave the way open to the real pick that follows.
        EXPECT_FALSE(way->checkPoint(outside(*way)));
        EXPECT_TRUE(way->isSelectable());
        EXPECT_TRUE(way->checkPoint(middleOf(*way)));
        EXPECT_FALSE(way->checkPoint(middleOf(*way))) << "a way is picked once";
        EXPECT_FALSE(way->isSelectable());
        EXPECT_EQ(way->zOrder(), BonusItem::kZPicked);
        wait(1);
        EXPECT_TRUE(host->percentages.empty()) << "it posts once it has broken";
        wait(3);
        EXPECT_EQ(host->percentages, std::vector<int>{percentage});
        EXPECT_EQ(pictureOf(way->touchArea()), "vampire_game_way2_2.png");
        // The next way stands at the same position, so this one is removed and its post forgotten
        // first.
        host->percentages.clear();
        way->removeFromParent();
    }
}

TEST_F(VampireItemsTest, OnlyMinusTwentyAndMinusFortyHavePicturesOfTheirOwn) {
    VampireEscapeWay* way = host->place(VampireEscapeWay::create(), {400, 300});
    ASSERT_TRUE(way);
    // Looks the sprite up anew at each call, so it also holds if setPercentage puts another node
    // in its place.
    const auto shown = [&] { return pictureOf(find<engine::Sprite>("percentage", way)); };
    // The sign is lost for 60, where both directions share one picture, while 20 and -20 differ
    // only by an underscore in the name.
    const std::pair<int, const char*> cases[] = {{-20, "vampire_Percentage_20.png"},
                                                 {-40, "vampire_Percentage_40.png"},
                                                 {-60, "vampire_Percentage60.png"},
                                                 {60, "vampire_Percentage60.png"},
                                                 {20, "vampire_Percentage20.png"}};
    for (const auto& [percentage, picture] : cases) {
        way->setPercentage(percentage);
        EXPECT_EQ(shown(), picture) << percentage;
    }
}

TEST_F(VampireItemsTest, AnUnpickedWayIsRevealedWithoutPosting) {
    VampireEscapeWay* way = host->place(VampireEscapeWay::create(), {400, 300});
    ASSERT_TRUE(way);
    way->initDisplayFrame(3);
    way->setPercentage(-20);
    // With a number the call chooses which way is drawn; without one it reveals the way, which
    // ends on the same kind of broken picture as a pick but stays selectable.
    way->initDisplayFrame();
    wait(3);
    EXPECT_TRUE(host->percentages.empty());
    EXPECT_TRUE(way->isSelectable());
    EXPECT_EQ(pictureOf(way->touchArea()), "vampire_game_way3_2.png");
}

TEST_F(VampireItemsTest, APickedTreasureShowsItsCoinsAndPostsThem) {
    VampireTreasure* treasure = host->place(VampireTreasure::create(), {400, 500});
    // A second treasure shows that opening one neither locks nor posts the other.
    VampireTreasure* other = host->place(VampireTreasure::create(), {800, 500});
    ASSERT_TRUE(treasure && other);
    treasure->setCoinNum(300);
    other->setCoinNum(600);
    EXPECT_FALSE(treasure->checkPoint(outside(*treasure)));
    EXPECT_TRUE(treasure->checkPoint(middleOf(*treasure)));
    EXPECT_FALSE(treasure->checkPoint(middleOf(*treasure)));
    wait(2);
    EXPECT_EQ(host->treasures, std::vector<int>{300});
    EXPECT_TRUE(other->isSelectable());
    EXPECT_TRUE(other->checkPoint(middleOf(*other)));
    wait(2);
    // The first treasure's 300 still stands alone before the second's 600, though it was touched
    // twice.
    EXPECT_EQ(host->treasures, (std::vector<int>{300, 600}));
}

} // namespace
