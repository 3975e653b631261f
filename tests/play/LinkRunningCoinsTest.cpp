// A link machine's coin reads its value from the moment it runs in, in a round as outside one: no coin of a
// respin passes or lands as an empty plate.

#include "reels/ReelParts.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/effects/LinkCells.h"
#include "state/Config.h"
#include "tests/play/LinkMachineTest.h"

using namespace machine;

namespace {

class LinkRunningCoinsTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {
protected:
    /// A value stands on the coin's label, on a node hung there, or over the coin as a layer of its own.
    static bool readsAValue(const SymbolSpriteUnit& coin) {
        const auto hasText = [](const SymbolSpriteUnit* value) { return !value->valueText().empty(); };
        const engine::Node* anchor = coin.layoutChild(ReelTag::kValueLabel);
        return !LinkCells::shownValue(coin).empty() ||
               (anchor && std::ranges::any_of(anchor->childrenOf<SymbolSpriteUnit>(), hasText)) ||
               std::ranges::any_of(coin.childrenOf<SymbolSpriteUnit>(), hasText);
    }

    /// Notes what each coin reads as it runs through the reels: the bare ones by their layouts.
    static void noteRunningCoins(int& seen, std::vector<std::string>& bare) {
        for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
            for (const auto& node : screen().reelLayer(reel)->parts().feed.nodes()) {
                if (node->symbolType() != SYMBOL_SPECIAL_1) {
                    continue;
                }
                ++seen;
                if (!readsAValue(*node)) {
                    bare.push_back(node->getCCBName());
                }
            }
        }
    }
};

TEST_P(LinkRunningCoinsTest, ARespinsCoinsReadTheirValuesAsTheyRunIn) {
    open(GetParam());
    planRound(6, 10, 1);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkRules().phase() == LinkRules::Phase::Respinning; }, 60));
    landCoins(0);
    int seen = 0;
    std::vector<std::string> bare;
    ASSERT_TRUE(waitUntil(
        [&] {
            noteRunningCoins(seen, bare);
            return linkRules().phase() != LinkRules::Phase::Respinning;
        },
        120));
    EXPECT_GT(seen, 0);
    EXPECT_THAT(bare, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkRunningCoinsTest,
                         testing::Values("ViziRirid", "VevivOzovivezu", "VedavoDeduvu", "RiduzUvuda",
                                         "DudorEderav", "RidEzore", "RorovadArurozav", "ZiDozez",
                                         "VuvedIveru", "RuzeZirur"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
