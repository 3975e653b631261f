// The free-spin bar's effect (112) of Mermaid's Pearls, Olympus Bolts and Lotus Storm: three to five scatters
// that award no free spins still hand the queue on, so that the spin ends. In free spins the bar leaves the
// pools in view.

#include "engine/scene/DrawnArea.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "machine/screen/ScreenNodes.h"
#include "tests/play/LinkMachineTest.h"
#include "tests/support/Pixels.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace machine;

namespace {

class LinkFreeSpinBarTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(LinkFreeSpinBarTest, TheBarsEffectOutsideFreeSpinsHandsTheQueueOn) {
    open(GetParam());
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_FALSE(gameState().freeSpin.isInFreeSpin);
    playEffects({LinkRules::kFreeSpinBar});
    EXPECT_TRUE(waitUntilIdle(5)) << "the queue goes on without free spins";
}

/// The machines whose free spins' bar stands in the header, over the title between the pools.
class BoltFreeSpinBarTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(BoltFreeSpinBarTest, TheFreeSpinsBarLeavesThePoolsInView) {
    open(GetParam());
    const engine::Node* header = screen().nodes().m_header.get();
    ASSERT_TRUE(header);
    const auto pools = findAll<engine::Node>({}, const_cast<engine::Node*>(header));
    const auto panel =
        std::ranges::find_if(pools, [](const engine::Node* node) { return node->tag() == 106; });
    ASSERT_NE(panel, pools.end()) << "the pools' panel";
    // Each pool's plate and amount, one by one, as they stand before free spins: the title stands in a gap
    // between them. A rim that free spins light round the whole panel frames the bar too.
    std::vector<const engine::Node*> plates;
    for (const engine::Node* piece : findAll<engine::Node>({}, *panel)) {
        if ((dynamic_cast<const engine::Sprite*>(piece) || dynamic_cast<const engine::Label*>(piece)) &&
            engine::drawnArea(piece)) {
            plates.push_back(piece);
        }
    }
    ASSERT_TRUE(enterFreeSpins()) << describe();
    const engine::Node* bar = find("winMoney");
    ASSERT_TRUE(bar && !bar->children().empty()) << "the bar opens with the free spins";
    const auto barArea = engine::drawnArea(bar);
    ASSERT_TRUE(barArea) << "the bar is on show";
    int pieces = 0;
    for (const engine::Node* piece : plates) {
        const auto area = engine::drawnArea(piece);
        if (!area) {
            continue;
        }
        ++pieces;
        EXPECT_FALSE(area->intersects(*barArea))
            << "the bar from " << barArea->minX() << " to " << barArea->maxX() << " across, "
            << barArea->minY() << " to " << barArea->maxY() << " up, over a piece of the pools from "
            << area->minX() << " to " << area->maxX() << ", " << area->minY() << " to " << area->maxY();
    }
    EXPECT_GT(pieces, 0) << "the pools stay on show in free spins";
}

// The round's bar on the frame's rail names its respins and its win in words that read on a narrow window,
// where the frame shrinks: they stood under 12 pixels at 1024 by 768.
TEST_P(BoltFreeSpinBarTest, TheRoundsBarReadsOnANarrowWindow) {
    options.window = {1024, 768};
    open(GetParam());
    planRound(6, 6, 0);
    pressSpin();
    constexpr int kRespinsLeftTag = 100;
    const auto respinsLeft = [this]() -> engine::Label* {
        for (engine::Label* label : findAll<engine::Label>()) {
            if (label->tag() == kRespinsLeftTag && label->isShown()) {
                return label;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return linkRules().phase() != LinkRules::Phase::Base && respinsLeft(); }, 30))
        << describe();
    auto captions = findAll<engine::Label>({}, respinsLeft()->parent());
    std::erase_if(captions, [](const engine::Label* label) {
        return label->text() != "RESPINS" && label->text() != "WIN";
    });
    EXPECT_EQ(expectEachWordLegible(captions).size(), 2u);
}

// The free spins' bar counts down from the total to none: its words name the count as the spins left, where
// "FREE SPINS 2 OF 8" read as the second of eight. Its words keep apart in the header's room, on a wide and
// on a narrow window.
TEST_P(BoltFreeSpinBarTest, TheFreeSpinsBarNamesItsCountAsTheSpinsLeft) {
    for (const engine::Size window : {engine::kDesignSize, engine::Size{1024, 768}}) {
        SCOPED_TRACE(window.width);
        options.window = window;
        open(GetParam());
        ASSERT_TRUE(enterFreeSpins()) << describe();
        engine::Node* bar = find("winMoney");
        ASSERT_TRUE(bar);
        std::vector<const engine::Label*> words;
        for (const engine::Label* label : findAll<engine::Label>({}, bar)) {
            if (label->isShown() && !label->text().empty()) {
                words.push_back(label);
            }
        }
        EXPECT_TRUE(std::ranges::any_of(words, [](const engine::Label* label) {
            return label->text().find("LEFT") != std::string::npos;
        })) << "the count reads as spins played";
        for (std::size_t first = 0; first < words.size(); ++first) {
            for (std::size_t second = first + 1; second < words.size(); ++second) {
                const auto one = engine::drawnArea(words[first]);
                const auto other = engine::drawnArea(words[second]);
                EXPECT_FALSE(one && other && one->intersects(*other))
                    << words[first]->text() << " runs into " << words[second]->text();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkFreeSpinBarTest,
                         testing::Values("RorovadArurozav", "VuvedIveru", "RuzeZirur"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(LinkBoltScreens, BoltFreeSpinBarTest, testing::Values("VuvedIveru", "RuzeZirur"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
