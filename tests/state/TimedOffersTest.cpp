/*
 * Tests the offers that depend on the clock: the sale window, the respin and double experience
 * boosts, the one-time machine passes and the trial machine, and then the piggy bank. Most steps
 * set a stored time or grant, move the clock with skipTime and read what is left. A boost is
 * stored as its end beside the time of its last extension, and the tests call the conversion from
 * the old start-time form before granting one. Later cases put damaged values straight into the
 * settings store, past the setters.
 */
#include "engine/core/Registry.h"
#include "state/LevelInfoManager.h"
#include "state/PiggySizes.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"
#include "tables/CsvUtil.h"
#include "tables/download/DownloadedTables.h"
#include "tests/state/StateTest.h"

namespace {

using Offers = StateTest;

TEST_F(Offers, TheSaleWindowCountsDown) {
    DataCenter::setSaleTime();
    // The window is 900 seconds: after 55, 845 are left, which is 14:05. At exactly 900 the text
    // changes to haveNoTime.
    skipTime(55);
    EXPECT_EQ(DataCenter::getSaleLeftTime(), "14:05");
    skipTime(844);
    EXPECT_EQ(DataCenter::getSaleLeftTime(), "0:01");
    skipTime(1);
    EXPECT_EQ(DataCenter::getSaleLeftTime(), "haveNoTime");
    skipTime(-1000);
    EXPECT_EQ(DataCenter::getSaleLeftTime(), "60:40");
}

TEST_F(Offers, ABoostIsExtendedWhileItRunsAndStartedAfreshOnceOver) {
    DataCenter::changeOldRespinToNewRespin();
    DataCenter::setRepeatTime(3600);
    skipTime(600);
    DataCenter::setRepeatTime(3600);
    // 3,000 seconds were left of the first grant, and the second adds 3,600 to its end.
    EXPECT_EQ(DataCenter::getRepeatTime(), 6600);
    // One second back puts the clock before the last extension. That counts as a clock set back,
    // and the boost reads 0.
    skipTime(-1);
    EXPECT_EQ(DataCenter::getRepeatTime(), 0);
    // By now the extended end has passed, so the 60 seconds count from the present and not from
    // the old end.
    skipTime(kDay);
    DataCenter::setRepeatTime(60);
    EXPECT_EQ(DataCenter::getRepeatTime(), 60);
}

TEST_F(Offers, ABoostStaysWithinWhatTheDeviceKeepsAndADamagedOneIsOver) {
    DataCenter::changeOldRespinToNewRespin();
    DataCenter::changeOldDoubleToNewDouble();
    const std::int64_t now = DataCenter::getCurrSystemTime();

    // The longest grant, twice, runs its whole length.
    for (int grant = 0; grant < 2; ++grant) {
        DataCenter::setRepeatTime(std::numeric_limits<int>::max());
        DataCenter::setDoubleExpTime(std::numeric_limits<int>::max());
    }
    // The sum, 4,294,967,294, does not fit an int, so it is worked out in 64 bits.
    EXPECT_EQ(DataCenter::getRepeatTime(), 2 * std::int64_t{std::numeric_limits<int>::max()});
    EXPECT_EQ(DataCenter::getDoubleExpTime(), 2 * std::int64_t{std::numeric_limits<int>::max()});

    // Ends that the device cannot have stored were damaged: the boost is over, and double experience goes
    // off.
    for (const std::int64_t end :
         {std::numeric_limits<std::int64_t>::max(), RecordBounds::kLatestDeviceTime + 1,
          std::numeric_limits<std::int64_t>::min()}) {
        settings().setInt64(DataCenter::kRepeatTimeKey, end);
        settings().setInt64(DataCenter::kDoubleExpTimeKey, end);
        // Switched on first, so that the check below proves that adjustIsDoubleExp turned it off.
        DataCenter::setIsDoubleExp(true);
        DataCenter::adjustIsDoubleExp();
        EXPECT_LT(DataCenter::getRepeatTime(), 0) << end;
        EXPECT_LT(DataCenter::getDoubleExpTime(), 0) << end;
        EXPECT_FALSE(DataCenter::getIsDoubleExp()) << end;
        DataCenter::setRepeatTime(60);
        EXPECT_EQ(DataCenter::getRepeatTime(), 60) << "a damaged end starts afresh, " << end;
    }

    // A damaged time of the last extension is no clock set back: the boost runs to its end.
    settings().setInt64(DataCenter::kRepeatTimeKey, now + 60);
    settings().setInt64(DataCenter::kDoubleExpTimeKey, now + 60);
    DataCenter::setIsDoubleExp(true);
    // Unlike a real clock set back, which gives 0, an extension time that the device could not
    // have kept is disregarded, and the full 60 seconds remain.
    for (const std::int64_t extendedAt :
         {std::numeric_limits<std::int64_t>::max(), RecordBounds::kLatestDeviceTime + 1, std::int64_t{-1}}) {
        settings().setInt64("start_respin_time", extendedAt);
        settings().setInt64("start_double_time", extendedAt);
        EXPECT_EQ(DataCenter::getRepeatTime(), 60) << extendedAt;
        DataCenter::adjustIsDoubleExp();
        EXPECT_TRUE(DataCenter::getIsDoubleExp()) << extendedAt;
    }

    // An old install's boost with a damaged length neither wraps nor runs on.
    settings().setBool("new_double_calculate", false);
    settings().setInt64(DataCenter::kDoubleExpTimeKey, now - 100);
    settings().setInt64("added_double_time", std::numeric_limits<std::int64_t>::max());
    EXPECT_LT(DataCenter::getDoubleExpTime(), 0);
}

// The hour of respins bought, and half an hour of double experience won, with the clock past January 2038;
// near the last time the device keeps, a grant stops there rather than wrap.
TEST_F(Offers, PastTheYear2038ABoostRunsItsLengthAndIsExtended) {
    DataCenter::changeOldRespinToNewRespin();
    DataCenter::changeOldDoubleToNewDouble();
    // Above 2,147,483,647, the last second that a signed 32-bit time can hold.
    setTime(2'240'000'000);
    DataCenter::setRepeatTime(3600);
    DataCenter::setDoubleExpTime(1800);
    EXPECT_EQ(DataCenter::getRepeatTime(), 3600);
    EXPECT_EQ(DataCenter::getDoubleExpTime(), 1800);
    DataCenter::adjustIsDoubleExp();
    EXPECT_TRUE(DataCenter::getIsDoubleExp());
    skipTime(600);
    DataCenter::setRepeatTime(3600);
    EXPECT_EQ(DataCenter::getRepeatTime(), 6600) << "extended from its end";
    skipTime(6600);
    EXPECT_EQ(DataCenter::getRepeatTime(), 0);

    // Ten seconds before the last time that is kept: the grant of 3,600 is cut to those 10.
    setTime(RecordBounds::kLatestDeviceTime - 10);
    DataCenter::setRepeatTime(3600);
    EXPECT_EQ(DataCenter::getRepeatTime(), 10);
}

// A boost granted within a payment reads as granted only once the payment is stored; granted twice there,
// as a bundle may, the second extends the first, and both switches go with it.
TEST_F(Offers, TwoGrantsOfABoostWithinOnePaymentAddUp) {
    DataCenter::changeOldRespinToNewRespin();
    DataCenter::changeOldDoubleToNewDouble();
    {
        // The payment lasts for this scope, and its grants reach the settings store when the scope
        // closes. Inside it getRepeatTime already counts them, 600 + 900 = 1,500, while the store
        // still reads 0.
        const RewardMarks::Paying paying({});
        DataCenter::setIsBuyRepeat(true);
        DataCenter::setRepeatTime(600);
        DataCenter::setRepeatTime(900);
        DataCenter::setDoubleExpTime(300);
        DataCenter::setDoubleExpTime(300);
        EXPECT_EQ(settings().getInt64("haveRepeatTime"), 0) << "not before the payment";
        EXPECT_EQ(DataCenter::getRepeatTime(), 1500);
    }
    EXPECT_EQ(DataCenter::getRepeatTime(), 1500);
    EXPECT_TRUE(DataCenter::getIsBuyRepeat());
    EXPECT_EQ(DataCenter::getDoubleExpTime(), 600);
    EXPECT_TRUE(DataCenter::getIsDoubleExp());
}

TEST_F(Offers, OldStartTimesAreConvertedOnce) {
    const std::int64_t now = DataCenter::getCurrSystemTime();
    // An old respin boost is a start with a fixed hour: begun 2,600 seconds ago, it ends 1,000
    // from now. Double experience brings its own length, and 300 - 100 leaves 200.
    settings().setInt64("haveRepeatTime", now - 2600);
    settings().setInt64("haveDoubleExpTime", now - 100);
    settings().setInt64("added_double_time", 300);
    // The second round stands for the next launch. Converting again would take the end for a start
    // and add the length once more.
    for (int start = 0; start < 2; ++start) {
        DataCenter::changeOldRespinToNewRespin();
        DataCenter::changeOldDoubleToNewDouble();
    }
    EXPECT_EQ(settings().getInt64("haveRepeatTime"), now + 1000);
    EXPECT_EQ(DataCenter::getDoubleExpTime(), 200);
}

TEST_F(Offers, DoubleExperienceLastsFromItsFirstSecondToItsEnd) {
    DataCenter::changeOldDoubleToNewDouble();
    DataCenter::setDoubleExpTime(100);
    DataCenter::adjustIsDoubleExp();
    EXPECT_TRUE(DataCenter::getIsDoubleExp());
    // The end itself no longer counts: at exactly 100 seconds the switch goes off.
    skipTime(100);
    DataCenter::adjustIsDoubleExp();
    EXPECT_FALSE(DataCenter::getIsDoubleExp());
}

TEST_F(Offers, AMachineHasOnePassAndTheNextWaitsThreeDays) {
    EXPECT_EQ(DataCenter::getLeftOneTimePassTime("Zeus"), 0);
    DataCenter::setOneTimesPassTime("Zeus");
    // A pass lasts one day, and its machine stays due while it runs.
    skipTime(kDay - 1);
    EXPECT_EQ(DataCenter::getLeftOneTimePassTime("Zeus"), 1);
    EXPECT_TRUE(DataCenter::isTrialMachineDue("Zeus"));
    skipTime(2 * kDay);
    // A second pass for the same machine is refused and does not restart the wait. Thor is still
    // held back one second short of three days after the first pass, and a day later it is due.
    DataCenter::setOneTimesPassTime("Zeus");
    EXPECT_EQ(DataCenter::getLeftOneTimePassTime("Zeus"), 0);
    EXPECT_FALSE(DataCenter::isTrialMachineDue("Thor"));
    skipTime(kDay);
    EXPECT_TRUE(DataCenter::isTrialMachineDue("Thor"));
}

TEST_F(Offers, TheTrialMachineShowsFromLevelFortyUntilItIsUnlockedOrOver) {
    // The 60 is the level at which the machine unlocks, and the trial is no longer shown from
    // there. The table must be filled before initDynamicLevelInfo reads it.
    CsvUtil::sharedCsvUtil()->downloadedTables().vecExperienceCsvInfo = {{"Zeus", 60, 1}};
    LevelInfoManager& catalogue = *LevelInfoManager::SharedLevelInfoManager();
    // The shown flag is worked out by updateVecLevelInfo, so the level has to be set before that
    // call and the flag read after it.
    const auto shownAt = [](int level) {
        data().setCurrLevelIdx(level, false);
        data().updateVecLevelInfo();
        return data().lobby.trialMachineShown;
    };
    catalogue.initDynamicLevelInfo();
    EXPECT_FALSE(shownAt(40));
    // Level 40 alone is not enough: the trial shows once this machine's flag is set as well.
    settings().setBool("experience_Zeus", true);
    EXPECT_FALSE(shownAt(39));
    EXPECT_TRUE(shownAt(40));
    EXPECT_EQ(data().lobby.trialMachineName, "Zeus");
    EXPECT_FALSE(shownAt(60));
    EXPECT_FALSE(catalogue.getIsOneTimePassLevel("Zeus"));

    catalogue.initDynamicLevelInfo();
    DataCenter::setOneTimesPassTime("Zeus");
    // Called for the update alone, which carries the pass over to the catalogue; the result is not
    // needed.
    shownAt(50);
    EXPECT_TRUE(catalogue.getIsOneTimePassLevel("Zeus"));
    skipTime(kDay);
    shownAt(50);
    EXPECT_FALSE(catalogue.getIsOneTimePassLevel("Zeus"));
}

TEST_F(Offers, ThePiggyBankFillsInHundredsUpToItsCapacity) {
    struct Case {
        const char* before;
        int breaks;
        std::int64_t bet;
        const char* after;
    };
    // Empty text counts as 0. 119,999,950 plus the 300 that this bet brings would pass 120,000,000
    // and stops there, while a bank already above its capacity is left as it is and not cut down.
    for (const Case& c : {Case{"", 0, 1250, "300"}, Case{"0", 9, 101'000, "3000"},
                          Case{"119999950", 0, 1250, "120000000"}, Case{"130000000", 0, 1250, "130000000"}}) {
        settings().setString(DataCenter::kPiggyCoinsKey, c.before);
        settings().setInt(DataCenter::kPiggyBreakTotalKey, c.breaks);
        DataCenter::fillPiggyBank(c.bet);
        EXPECT_EQ(settings().getString(DataCenter::kPiggyCoinsKey), c.after);
    }
}

TEST_F(Offers, ThePiggyBankCountsOnFromWhatTheStoreHoldsNow) {
    const auto saved = [] { return settings().getString(DataCenter::kPiggyCoinsKey); };
    settings().setString(DataCenter::kPiggyCoinsKey, "0");
    settings().setInt(DataCenter::kPiggyBreakTotalKey, 0);
    DataCenter::fillPiggyBank(1250);
    DataCenter::fillPiggyBank(1250);
    EXPECT_EQ(saved(), "600");

    // Breaking the bank writes the store alone.
    settings().setString(DataCenter::kPiggyCoinsKey, "1000");
    settings().setInt(DataCenter::kPiggyBreakTotalKey, 1);
    DataCenter::fillPiggyBank(1000);
    EXPECT_EQ(saved(), "1100");
    // This key picks the bank's size from kPiggySizes, whereas the fill cases above vary the break
    // total.
    settings().setInt(DataCenter::kPiggyBreakNumKey, 1);
    EXPECT_EQ(DataCenter::getPiggyCapacity(), kPiggySizes[1].capacity);

    // A store made after another, as a new run makes one, is read afresh.
    engine::Registry::emplace<engine::Settings>();
    DataCenter::fillPiggyBank(1250);
    EXPECT_EQ(saved(), "300");
    EXPECT_EQ(DataCenter::getPiggyCapacity(), kPiggySizes[0].capacity);
}

} // namespace
