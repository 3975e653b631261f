#include "engine/io/Settings.h"
#include "minigames/ActivityButtonNode.h"
#include "minigames/ActivityDataManager.h"
#include "minigames/ActivityLayer.h"
#include "minigames/ActivitySlotReelNode.h"
#include "minigames/ActivitySpinNode.h"
#include "minigames/HolidayBurst.h"
#include "minigames/HolidayReward.h"
#include "minigames/HolidayRewardTip.h"
#include "minigames/LobbyMiniGames.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "tables/VipInfoManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/Spoil.h"
#include "tools/standin/StandinServer.h"
#include "util/NumAddAndSub.h"
#include "util/TimeUtil.h"

namespace {

class Holiday : public GameTest {
public:
    static engine::Settings& settings() { return engine::Settings::shared(); }
    static ActivityDataManager& holiday() {
        return *DataCenter::SharedDataCenter()->getActivityDataManager();
    }
    // The total as a number, so that a test can add the expected prize to it.
    static std::int64_t coins() {
        return NumAddAndSub::toInt64(DataCenter::SharedDataCenter()->getTotalCoinNum());
    }
    static std::int64_t gems() { return DataCenter::SharedDataCenter()->getTotalDiamondNum(); }

    /// Starts on a day of the holiday week, with the event's archive in place.
    void begin() {
        // The clock is set after the start and before the download, so everything that follows
        // happens inside the event. A failed ASSERT leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(start());
        setTime(TimeUtil::getTimeByFormatedString("2017-12-22 18:30:00"));
        holiday().downloadActivitZip();
        ASSERT_TRUE(waitUntil([] { return settings().getBool(ActivityDataManager::kUnpackedKey); }));
    }
    void openHoliday() {
        show(ActivityLayer::createScene());
        wait(1);
    }
    /// Presses spin, and collects every boxed prize until the spin is over.
    void spinAndCollect() {
        spin();
        collect();
    }
    // The screen must report the spin at once: collect() takes a screen that is not spinning as
    // the end, and would return before any prize came.
    void spin() {
        ASSERT_TRUE(tap(find<ActivitySpinNode>()));
        EXPECT_TRUE(find<ActivityLayer>()->isSpinning());
    }
    // Each pass waits for a popup or for the end of the spin, whichever is first, and there are at
    // most three passes, as there are three reels. Coins and gems pay in bursts without a popup,
    // so the first spin needs only one COLLECT, for the golden egg.
    void collect() {
        for (int prizes = 0;
             prizes < 3 &&
             waitUntil([&] { return find<HolidayReward>() || !find<ActivityLayer>()->isSpinning(); }, 20);
             ++prizes) {
            if (!find<HolidayReward>()) {
                break;
            }
            // Gives the popup time to come in before its button is pressed.
            wait(0.5f);
            ASSERT_TRUE(tapLabel("COLLECT")) << describe();
        }
        // The spin may run on after the last COLLECT, so its end is awaited here before a test
        // reads the balances.
        EXPECT_TRUE(waitUntil([&] { return !find<ActivityLayer>()->isSpinning(); }, 20));
    }
};

TEST_F(Holiday, TheDailyFreeSpinShowsAndPaysWhatWasDrawn) {
    begin();
    openHoliday();
    const std::int64_t coinsBefore = coins();
    const std::int64_t gemsBefore = gems();
    const UserDataCenter& user = *UserDataCenter::ShareUserDataCenter();
    // Worked out before the spin, from level and points together, because the golden egg's 200
    // points can also raise the level.
    const VipStanding standing =
        VipInfoManager::getInstance()->addPoints({user.getVipLevel(), user.getVipPoints()}, 200);
    ASSERT_TRUE(holiday().isFreeSpin());

    spin();
    // The coins and the gems are paid first, each burst saying on its reel what it pays; the golden egg's
    // popup follows.
    ASSERT_TRUE(waitUntil([&] { return find<HolidayCoin>() && find<HolidayGems>(); }, 20));
    EXPECT_EQ(textOf("lab_amount", find<HolidayCoin>()), "+15,000,000");
    EXPECT_EQ(textOf("lab_amount", find<HolidayGems>()), "+8");
    EXPECT_FALSE(find<HolidayReward>());
    collect();
    const auto payRow = [&](int reel) { return find<ActivityLayer>()->reel(reel)->payRowPicture(); };
    EXPECT_EQ(payRow(0), "holiday_symbol0.png") << "each reel stops on its drawn symbol";
    EXPECT_EQ(payRow(1), "holiday_symbol3.png");
    EXPECT_EQ(payRow(2), "holiday_symbol1.png");
    // 15,000,000 from the coin symbol and 8,000,000 from the golden egg.
    EXPECT_EQ(coins(), coinsBefore + 15'000'000 + 8'000'000);
    EXPECT_EQ(gems(), gemsBefore + 8);
    // The golden egg's single wheel spin is kept in the settings.
    EXPECT_EQ(settings().getInt("haveMultipWheelNum"), 1);
    EXPECT_EQ((VipStanding{user.getVipLevel(), user.getVipPoints()}), standing) << "the golden egg's points";
    EXPECT_EQ(textOf("coin_num"), DataCenter::changeNumToString(coins()));
    EXPECT_FALSE(holiday().isFreeSpin());
    // Paid prizes leave the list, so the next spin starts with an empty one.
    EXPECT_EQ(holiday().getCurrVecRewardInfoSize(), 0);
    EXPECT_FALSE(find<ActivitySpinNode>()->isEnabled()) << "no spin is left today";

    // The result of the tap does not matter here; what counts is that no spin starts.
    tap(find<ActivitySpinNode>());
    wait(1);
    EXPECT_FALSE(find<ActivityLayer>()->isSpinning());

    // From the 22nd this leads to the 23rd, which is still inside the event.
    skipTime(TimeUtil::kSecondsPerDay);
    openHoliday();
    EXPECT_TRUE(holiday().isFreeSpin()) << "a new day, a new free spin";
}

TEST_F(Holiday, BoughtSpinsCarryVipPointsAndLastBeyondLeaving) {
    begin();
    // Two spins are already there, so the purchase of 15 must add to them and reach 17, not
    // replace them.
    settings().setInt(ActivityDataManager::kSpinTimesKey, 2);
    openHoliday();
    // Points and level are read before the purchase, as the starting point for the standing
    // expected after it.
    const int vipBefore = UserDataCenter::ShareUserDataCenter()->getVipPoints();
    const int levelBefore = UserDataCenter::ShareUserDataCenter()->getVipLevel();
    ASSERT_TRUE(tapLabel("$19.99"));
    platform.finishPurchase();
    // Long enough for the bar to finish running up to the new points, which is checked below.
    wait(6);
    EXPECT_EQ(settings().getInt(ActivityDataManager::kSpinTimesKey), 17);
    EXPECT_EQ(textOf("spin_times"), "17");
    const VipStanding standing = VipInfoManager::getInstance()->addPoints({levelBefore, vipBefore}, 2000);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getVipPoints(), standing.points);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getVipLevel(), standing.level);
    const HolidayVipBar& bar = find<ActivityLayer>()->vipBar();
    EXPECT_EQ((VipStanding{bar.level(), bar.points()}), standing) << "the bar has caught up with the points";
    EXPECT_EQ(textOf("vip_level"), std::to_string(standing.level));
    const std::vector<engine::Json> records = server().reports("ipadverify");
    ASSERT_EQ(records.size(), 1u);
    // The report gives the price in cents: $19.99 becomes 1999.
    EXPECT_EQ(records[0]["price"].asInt(), 1999);
    EXPECT_EQ(records[0]["buyType"].asString(), "activeBuy");
    EXPECT_FALSE(find<ActivityLayer>()->isSpinning());

    // Leaving with spins left brings up a question first; LEAVE closes the screen and must not
    // cost any of the 17 spins.
    ASSERT_TRUE(tapMember("back"));
    wait(1);
    ASSERT_NE(find<HolidayRewardTip>(), nullptr) << "spins are left";
    ASSERT_TRUE(tapLabel("LEAVE"));
    EXPECT_TRUE(waitUntil([&] { return !find<ActivityLayer>(); }, 5));
    EXPECT_EQ(settings().getInt(ActivityDataManager::kSpinTimesKey), 17);
}

// A count below none comes only from a damaged settings file: it holds no spin, and a purchase adds to none.
// Bought spins are kept as the purchase's payment is, so a settings file turned to garbage keeps them.
TEST_F(Holiday, BoughtSpinsStartFromNoneAndOutlastASettingsFileTurnedToGarbage) {
    begin();
    // The pack of three must end at 3; added to the stored count as it stands, it would give -7.
    settings().setInt(ActivityDataManager::kSpinTimesKey, -10);
    openHoliday();
    ASSERT_TRUE(tapLabel("$4.99"));
    platform.finishPurchase();
    wait(6);
    EXPECT_EQ(settings().getInt(ActivityDataManager::kSpinTimesKey), 3);
    EXPECT_EQ(textOf("spin_times"), "3");

    // The file is spoilt between the kill and the next start, so that the new run is the one that
    // reads the damage.
    kill();
    ASSERT_TRUE(garbleSettings(profile()));
    ASSERT_TRUE(start());
    // Shows that the damage was noticed, so the 3 below cannot have come from the spoilt file.
    EXPECT_TRUE(settings().keptAside());
    EXPECT_EQ(settings().getInt(ActivityDataManager::kSpinTimesKey), 3);
}

TEST_F(Holiday, TheLobbyButtonFetchesTheEventThenOpensItAndGoesWhenTheWeekEnds) {
    ASSERT_TRUE(start());
    show();
    EXPECT_EQ(LobbyMiniGames::addHolidayButton(scene()), nullptr) << "outside the week";
    // Two seconds before the end of the window, which the countdown shows as 00:00:02.
    setTime(TimeUtil::getTimeByFormatedString("2017-12-25 23:59:58"));
    auto* button = dynamic_cast<ActivityButtonNode*>(LobbyMiniGames::addHolidayButton(scene()));
    ASSERT_NE(button, nullptr);
    // Lets the button update its pictures and its countdown before they are read.
    step();
    EXPECT_TRUE(find<engine::Sprite>("free")->isVisible()) << "today's free spin";
    EXPECT_FALSE(find<engine::Label>("spins")->isVisible());
    EXPECT_EQ(textOf("time"), "00:00:02");

    // The same picture does two things: while the archive is missing a tap fetches it, and once it
    // is unpacked a tap opens the event. The mark disappears in between.
    ASSERT_TRUE(tap(find<engine::Sprite>("mark_spr")));
    EXPECT_TRUE(holiday().getDownloadOngoing());
    ASSERT_TRUE(waitUntil([] { return settings().getBool(ActivityDataManager::kUnpackedKey); }));
    step(2);
    EXPECT_FALSE(find<engine::Node>("mark_node")->isVisible());
    ASSERT_TRUE(tap(find<engine::Sprite>("mark_spr")));
    EXPECT_NE(waitFor<ActivityLayer>(5), nullptr);

    show();
    LobbyMiniGames::addHolidayButton(scene());
    // At most two seconds of the event were left, so it ends within these three and no button may
    // remain.
    wait(3);
    EXPECT_EQ(find<ActivityButtonNode>(), nullptr) << "the week is over";
}

} // namespace
