// The lights that wins and landings throw over the reels: each goes out again and leaves its symbol as it
// was.
#include "engine/scene/Sprite.h"
#include "machine/screen/GameMainLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tests/support/MachineTest.h"

namespace {

using WinShowTest = MachineTest;

/// The nodes of a layout that light what lies under them, and that are drawn now.
int shownLights(const engine::Node& node, bool underShown = true) {
    const bool shown = underShown && node.isVisible();
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    int count = shown && sprite && sprite->blend() != engine::Blend::Normal ? 1 : 0;
    for (const engine::RefPtr<engine::Node>& child : node.children()) {
        count += shownLights(*child, shown);
    }
    return count;
}

// A scatter or bonus that lands throws a burst of light and punches out of its cell; once the landing has
// played it is back at its size with no light left over it, also when the reels stop it again before the end.
TEST_F(WinShowTest, ALandingFlashesAndLeavesTheSymbolAtRest) {
    ASSERT_TRUE(openMachine());
    for (const char* kind : {"Scatter", "Bonus"}) {
        SCOPED_TRACE(kind);
        SymbolSpriteUnit* symbol =
            SymbolSpriteUnit::createWithName(fmt::format("Socre_{}_{}", kPlainMachine, kind));
        screen().addChild(symbol);
        engine::Node* layout = symbol->getFirstNode();
        ASSERT_TRUE(layout);
        EXPECT_EQ(shownLights(*layout), 0) << "a symbol at rest draws only its face";

        symbol->runAnimation(ANIM_BULING);
        wait(0.1f);
        EXPECT_GT(shownLights(*layout), 0);
        const engine::Node& face = *layout->children().front();
        EXPECT_GT(face.scale(), 1.1f);
        wait(0.5f);
        EXPECT_EQ(shownLights(*layout), 0);
        EXPECT_FLOAT_EQ(face.scale(), 1.0f);

        symbol->runAnimation(ANIM_BULING);
        wait(0.1f);
        symbol->runAnimation(ANIM_IDLE);
        step();
        EXPECT_EQ(shownLights(*layout), 0) << "a landing cut short leaves no light behind";
    }
}

} // namespace
