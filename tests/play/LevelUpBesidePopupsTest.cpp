// A level-up's banner beside the popups of the spin that reached the level: it stays under those laid over
// it, such as the offer to double a win, which asks the player to choose within seconds while the banner goes
// by by itself. (Those laid beneath it, which it stands over clear of their buttons, are the bars' tests.)

#include "engine/io/Settings.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "rewards/DoubleWinCoinVideo.h"
#include "rewards/LevelUp.h"
#include "state/DataCenter.h"
#include "tests/support/MachineTest.h"

#include <string>

using namespace machine;

namespace {

class LevelUpBesidePopupsTest : public MachineTest {
protected:
    /// Reaches a new level on the spin that has just started: what a spin that fills the level's bar queues.
    static void reachALevel() {
        constexpr int kLevel = 2; // Neither it nor the next ends in 9, which opens the level's game.
        gameState().setCurrLevelIdx(kLevel, false);
        gameState().setLastLevel(kLevel);
        gameState().setCurrLevelIdx(kLevel + 1, false);
        lineLogic().addAnimationOrEffectType(EFFECT_LEVELUP);
    }

    /// Spins ordinary wins that each reach a new level, until the offer to double one comes with its banner.
    bool winUntilOfferedBesideABanner() {
        for (int spins = 0; spins < 12; ++spins) {
            startSpin({"01234", "00034", "11234"});
            reachALevel();
            if (waitUntil([this] { return find<DoubleWinCoinVideo>() != nullptr; }, 8)) {
                return find<LevelUp>() != nullptr;
            }
            if (!waitUntilIdle()) {
                return false;
            }
        }
        return false;
    }
};

// The offer to double a win stands over the banner of the level that its spin reached, for as long as the
// banner shows: the banner passed over the offer, across its countdown, on Alien Acres, Tractor Farm and
// every machine that makes the offer.
TEST_F(LevelUpBesidePopupsTest, TheOfferToDoubleAWinStandsOverTheBannerOfTheLevelItsSpinReached) {
    platform.videoReady = true;
    for (const char* key : {kPlainMachine, "Zaraz", "Zevo"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(openMachine(key));
        // The offer answered on the machine before is made again only later.
        engine::Settings::shared().setInt(DoubleWinCoinVideo::kTimesKey, 0);
        engine::Settings::shared().setInt64(DoubleWinCoinVideo::kNextTimeKey, 0);
        drawNoScatters();
        drawNoBonus();
        ASSERT_TRUE(winUntilOfferedBesideABanner()) << "wins of " << gameState().getLastWin();
        const auto* offer = find<DoubleWinCoinVideo>();
        int frames = 0;
        for (; frames < 300 && find<LevelUp>(); ++frames) {
            ASSERT_EQ(find<LevelUp>()->parent(), offer->parent());
            ASSERT_LT(find<LevelUp>()->zOrder(), offer->zOrder()) << "the banner stands over the offer";
            step();
        }
        EXPECT_GT(frames, 30) << "the banner came and went at once";
        EXPECT_FALSE(find<LevelUp>()) << "the banner stayed";
        EXPECT_TRUE(find<DoubleWinCoinVideo>()) << "the offer went with the banner";
        tapLabel("NO THANKS");
        ASSERT_TRUE(waitUntilIdle());
        // The next machine opens at the bet that the balance chooses. The balance grew by as many wins as the
        // offer took to come, which the draws decide; back at the start's, the next machine's rigged wins
        // stay within the offer's band of wins.
        setCoins(6'000'000);
        quit();
    }
}

} // namespace
