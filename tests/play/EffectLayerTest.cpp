// The machines whose effects play on the layer over the reels ("npclayer") report a screen layout that has
// lost it, as they report any member they need, and play on without it.

#include "engine/io/Files.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Spoil.h"

#include <string>

using namespace machine;

namespace {

class EffectLayerTest : public FeatureTest, public testing::WithParamInterface<const char*> {};

TEST_P(EffectLayerTest, AScreenWithoutItsEffectLayerIsReportedAndPlaysOn) {
    ASSERT_TRUE(openMachine(GetParam()));
    const std::optional<KeptFile> kept =
        loseMemberOfDownload("GameScreen" + themeName() + ".ccbi", "npclayer", profile());
    ASSERT_TRUE(kept) << "the screen is the downloaded one and binds the layer";
    expectFault("npclayer");
    ASSERT_TRUE(restart());
    ASSERT_TRUE(GameMainLayer::Instance());
    EXPECT_EQ(screen().getNpcLayer(), nullptr);
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(playNextSpin(smallWinGrid()));
    ASSERT_TRUE(idlePastBigWins()) << describe();
    EXPECT_EQ(coins(), before + lastWin());
    engine::Files::writeFile(kept->path, kept->text);
}

// Shark Storm's own test plays its sharks without the layer.
INSTANTIATE_TEST_SUITE_P(Machines, EffectLayerTest, testing::Values("WoolBall", "Zombie", "WolfTotem"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
