/*
 * Tests widgets whose pictures, numbers and timelines are changed by name after they were built
 * from a layout. The fixture writes two pictures of different sizes, registers one of them as a
 * named frame, and generates the widget layouts. As the sizes differ, the size of a part tells how
 * a reload treated it.
 */
#include "engine/io/Files.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "reels/ReelTags.h"
#include "reels/SpecialSymbolNode.h"
#include "reels/SpecialSymbolUnit.h"
#include "tests/support/GameTest.h"

namespace {

class SpecialSymbols : public PreparedGameTest {
public:
    SpecialSymbols() {
        engine::Image(4, 6).savePng(profile() + "small.png");
        engine::Image(10, 20).savePng(profile() + "big.png");
        engine::Files::shared().contentChanged();
        // The frame has a name of its own and no file, so a reload by this name has to go through
        // the frame cache.
        engine::FrameCache::get().add("sheet_frame", engine::Picture::named("big.png"));
    }

    /// A widget whose third picture is given by `thirdType`.
    void writeWidget(const std::string& name, const std::string& thirdType) const {
        // The text goes through fmt::format, so literal braces are doubled; the one single pair
        // takes thirdType. The plain layout below is written as it stands and needs no doubling.
        engine::Files::writeFile(profile() + name + ".ccbi", fmt::format(R"({{
            "root": {{"type": "layer", "class": "special_symbol", "size": [120, 120], "children": [
                {{"type": "sprite", "member": "sprite1", "picture": "small.png"}},
                {{"type": "sprite", "member": "sprite2", "picture": "small.png"}},
                {{"type": "{}", "member": "sprite3", "picture": "small.png"}},
                {{"type": "sprite", "member": "touch_sprite", "picture": "small.png"}},
                {{"type": "text", "member": "lable1", "text": "0"}},
                {{"type": "text", "member": "lable2", "text": "0"}}]}},
            "timelines": {{"open": {{"duration": 9}}}}}})",
                                                                         thirdType));
        engine::Files::writeFile(profile() + "Widget_Plain.ccbi",
                                 R"({"root": {}, "timelines": {"open": {"duration": 9}}})");
        engine::Files::shared().contentChanged();
    }

    engine::Sprite* part(const char* name, engine::Node* unit) const {
        return find<engine::Sprite>(name, unit);
    }
};

TEST_F(SpecialSymbols, AWidgetChangesItsPicturesAndNumbersInPlace) {
    writeWidget("Widget_Test", "sprite");
    SpecialSymbolUnit* unit = SpecialSymbolUnit::create("Widget_Test");
    ASSERT_TRUE(unit);
    scene()->addChild(unit);
    EXPECT_EQ(unit->getTouchSprite(), part("touch_sprite", unit));

    unit->reloadLable1(-42);
    // The second label groups its digits by thousands.
    unit->reloadLable2(1234567);
    EXPECT_EQ(find<engine::Label>("lable1", unit)->text(), "-42");
    EXPECT_EQ(find<engine::Label>("lable2", unit)->text(), "1,234,567");

    // The first picture takes the new one's size; the others keep theirs, unless they are given a frame.
    unit->reloadSprite1("big.png");
    unit->reloadSprite2("big.png");
    unit->reloadSprite3("sheet_frame");
    EXPECT_EQ(part("sprite1", unit)->size(), engine::Size(10, 20));
    EXPECT_EQ(part("sprite2", unit)->size(), engine::Size(4, 6));
    EXPECT_EQ(part("sprite3", unit)->size(), engine::Size(10, 20));
    // Going back to small.png, which is 4 by 6, leaves the part at 10 by 20: unlike reloadSprite1,
    // resetSprite1 does not take over the picture's size.
    unit->resetSprite1("small.png");
    EXPECT_EQ(part("sprite1", unit)->size(), engine::Size(10, 20));

    // The timeline lasts far longer than the test, so it is still running when it is asked for.
    unit->playAnim("open");
    EXPECT_EQ(unit->runningTimeline(), "open");

    SpecialSymbolNode* node = SpecialSymbolNode::create("Widget_Plain");
    scene()->addChild(node);
    node->playAnim("open");
    // An unknown timeline must leave the running one alone. The node keeps its layout as a child
    // under VALID_SYMBOL_TAG, which is where the timeline is looked up.
    node->playAnim("missing");
    EXPECT_EQ(node->child(VALID_SYMBOL_TAG)->runningTimeline(), "open");
}

TEST_F(SpecialSymbols, APartOfTheWrongKindIsAFaultAndStaysUnbound) {
    writeWidget("Widget_Mistyped", "node");
    // The expectation is set before create, because the parts are bound while the widget is being
    // built.
    expectFault("sprite3");
    SpecialSymbolUnit* unit = SpecialSymbolUnit::create("Widget_Mistyped");
    ASSERT_TRUE(unit);
    // The widget is created in spite of the fault, and a reload of the part that was not bound has
    // to pass without harm.
    unit->reloadSprite3("big.png");
    unit->reloadSprite2("big.png");
    EXPECT_EQ(part("sprite2", unit)->size(), engine::Size(4, 6));
}

} // namespace
