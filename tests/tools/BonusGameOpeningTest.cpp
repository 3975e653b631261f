#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "state/AmountText.h"
#include "tests/support/MachineTest.h"
#include "tests/support/TapSeed.h"
#include "tools/dev/ScreenTable.h"

#include <string>

namespace {

/// A bonus game that the developer tools open over its machine, with no spin before it.
class BonusGameOpeningTest : public MachineTest, public testing::WithParamInterface<const char*> {};

// Coming back from the game, the machine counts what it paid into the top bar, as it does in play, where the
// bar went on showing the balance from before the game until the next spin. A classic bonus game, a pick
// board, a machine's own game and one that no spin opens are each opened by the tools in their own way.
TEST_P(BonusGameOpeningTest, TheTopBarShowsTheSavedBalanceOnTheGamesReturn) {
    constexpr float kLongestGame = 120;
    // The table reads the pack's catalogue.
    prepare();
    const ScreenTable screens = ScreenTable::all();
    kill();
    const Screen* opened = screens.find(GetParam());
    ASSERT_TRUE(opened);
    ASSERT_TRUE(opened->bringUp(*this));
    const engine::Scene* game = scene();
    const std::int64_t before = coins();
    // A purchase that the taps start on the way back, as the multiplier wheel's offer, is answered by the
    // host between taps.
    engine::Random whim(tapSeed());
    ASSERT_TRUE(tapAtRandomUntil(
        whim, [&] { return scene() != game && find<GameMainLayer>() != nullptr; }, kLongestGame))
        << describe();
    ASSERT_TRUE(waitUntilIdle()) << describe();
    wait(3);
    EXPECT_GT(coins(), before);
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(screen().nodes().m_labelTotalCoin->text(), AmountText::changeNumToString(savedCoins()));
}

INSTANTIATE_TEST_SUITE_P(Tools, BonusGameOpeningTest,
                         testing::Values("bonus/CrockGold", "pickboard/Zaraz", "zevo/roulette",
                                         "retired/sun-climb", "retired/zuza-take-or-try"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, '/', '_');
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
