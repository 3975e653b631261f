// A seed plays one game, reel for reel, whenever it is played. The tournaments go on by the clock: they tick
// while the game runs and catch up at its start on the time that it was closed, so how much they draw depends
// on when the game runs and how long its frames stall; so does which reminders a lobby visit finds due,
// whether the daily bonus still has the day's segment to draw, which sale the hour offers and whether the
// holiday slot has a spin to turn. They draw from sources of their own, and the reels, features and rewards
// of the game's taps stay those of its seed.

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "lines/ResultGrid.h"
#include "minigames/ActivityDataManager.h"
#include "minigames/ActivityLayer.h"
#include "minigames/ActivitySpinNode.h"
#include "rewards/DailyBonusLayer.h"
#include "rewards/DailyBonusRoulette.h"
#include "state/DataCenter.h"
#include "store/CatalogueSaleLayer.h"
#include "store/LimitTimeSaleLayer.h"
#include "store/SalesManager.h"
#include "tables/CsvUtil.h"
#include "tests/support/MachineTest.h"
#include "tools/driver/TempFolder.h"
#include "tournaments/TournamentChance.h"
#include "util/HourlyBonusTime.h"
#include "util/TimeUtil.h"

#include <filesystem>

namespace {

class SeedReplayTest : public MachineTest {
protected:
    /// Points the next start at a copy of the profile `stored`, made in `copy`, `away` seconds after
    /// `closed`, so that each course resumes the same stored game.
    void resumeACopy(const std::string& stored, const TempFolder& copy, std::int64_t closed,
                     std::int64_t away) {
        std::filesystem::copy(stored, copy.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        options.profile = copy.path();
        options.startTime = closed + away;
    }
};

/// The symbols of the window, reel by reel.
std::string shownSymbols() {
    std::string symbols;
    for (const MatrixPos& cell : grid::byReel()) {
        symbols += std::to_string(grid::at(cell)) + ' ';
    }
    return symbols;
}

TEST_F(SeedReplayTest, TheReelsOfASeedStayWhateverTheTournamentsCaughtUpOn) {
    prepare();
    const std::string machine = CsvUtil::sharedCsvUtil()->loadTournamentValue().front().vecLevelName.front();
    kill();
    // The tournaments' rows, stored at noon: each later start catches them up on the time since.
    ASSERT_TRUE(start());
    wait(5);
    quit();
    const std::int64_t closed = options.startTime;

    struct Course {
        std::int64_t away; ///< Seconds that the game stayed closed.
        int stall;         ///< Seconds that the wall clock moves on, frames standing still, before each spin.
        std::vector<std::string> reels{};
        std::uint32_t nextDraw = 0;
        std::uint32_t nextTournamentDraw = 0;
    };
    // A minute later, in the day's busy hours; and thirteen hours on, at night, when fewer robots join and
    // each cycle of the day between has ended, with stalls that each bring a tick of every tournament.
    std::array courses{Course{.away = 60, .stall = 0}, Course{.away = 13 * 3600 + 7 * 60, .stall = 40}};
    const std::string stored = profile();
    std::array<TempFolder, courses.size()> copies;
    for (std::size_t course = 0; course < courses.size(); ++course) {
        SCOPED_TRACE(course);
        Course& played = courses[course];
        resumeACopy(stored, copies[course], closed, played.away);
        ASSERT_TRUE(openMachine(machine));
        drawNoScatters();
        drawNoBonus();
        ASSERT_TRUE(waitUntilIdle());
        for (int spin = 0; spin < 4; ++spin) {
            skipTime(played.stall);
            step();
            pressSpin();
            ASSERT_TRUE(waitUntilIdle()) << describe();
            played.reels.push_back(shownSymbols());
        }
        played.nextDraw = engine::rng().peek(0);
        played.nextTournamentDraw = TournamentChance::source().peek(0);
        quit();
    }
    // Where their own source stands tells how much the tournaments drew; the count of robots does not, as
    // two catch-ups can draw different crowds that come to the same number.
    ASSERT_NE(courses[0].nextTournamentDraw, courses[1].nextTournamentDraw)
        << "the tournaments caught up on the same";
    EXPECT_EQ(courses[0].reels, courses[1].reels);
    EXPECT_EQ(courses[0].nextDraw, courses[1].nextDraw) << "the game's source stands elsewhere";
}

// Which reminders a lobby visit finds due hangs on the clock: how long ago each kind was shown, whether the
// hourly bonus is ready. A visit a minute after the last and one four hours on choose among other kinds, and
// take other draws for it, yet leave the game's source where the other left it.
TEST_F(SeedReplayTest, ALobbyVisitLeavesTheGamesDrawsWhateverRemindersAreDue) {
    ASSERT_TRUE(start());
    wait(8); // the visit's reminders, one after another
    // Every kind was shown as the game closed, and the hourly bonus collected: a minute on, none is due; four
    // hours on, the bonus and the day's open tasks at least.
    engine::Settings& settings = engine::Settings::shared();
    const std::int64_t now = TimeUtil::getCurrentTime();
    for (const char* key : {"remind_box_bonus_wheel_new", "remind_box_hourly_bonus", "remind_box_facebook",
                            "remind_box_tournament", "remind_box_task", "remind_box_scratch_card",
                            "remind_box_piggy", "remind_box_inbox"}) {
        settings.setInt64(key, now);
    }
    settings.setInt64(HourlyBonusTime::kLastCollectedKey, now);
    quit();
    const std::int64_t closed = options.startTime;

    struct Course {
        std::int64_t away; ///< Seconds that the game stayed closed.
        std::uint32_t nextDraw = 0;
        std::uint32_t nextReminderDraw = 0;
    };
    std::array courses{Course{.away = 60}, Course{.away = 4 * 3600 + 10 * 60}};
    const std::string stored = profile();
    std::array<TempFolder, courses.size()> copies;
    for (std::size_t course = 0; course < courses.size(); ++course) {
        SCOPED_TRACE(course);
        Course& played = courses[course];
        resumeACopy(stored, copies[course], closed, played.away);
        ASSERT_TRUE(start());
        wait(8);
        played.nextDraw = engine::rng().peek(0);
        played.nextReminderDraw = TournamentChance::reminders().peek(0);
        quit();
    }
    ASSERT_NE(courses[0].nextReminderDraw, courses[1].nextReminderDraw) << "the visits drew alike";
    EXPECT_EQ(courses[0].nextDraw, courses[1].nextDraw) << "the game's source stands elsewhere";
}

// The daily bonus opens on the day's first visit to the lobby and its wheel draws the day's segment; a visit
// later that day finds it collected. The visit after midnight and the one before it leave the game's source
// where the other left it: the segment comes from the wheel's own.
TEST_F(SeedReplayTest, TheDailyWheelsNewSegmentLeavesTheGamesDraws) {
    ASSERT_TRUE(start());
    engine::Settings& settings = engine::Settings::shared();
    // Collected at 23:00 on the day before the one that the courses start on.
    const std::int64_t lateEvening = TimeUtil::getTimeByFormatedString("2027-03-09") + 23 * 3600;
    settings.setInt64(DailyBonusLayer::kLastCollectKey, lateEvening);
    settings.setInt64(SegmentRoulette::kSpinTimeKey, lateEvening);
    settings.setInt(SegmentRoulette::kSpinIndexKey, 4);
    quit();

    struct Course {
        std::int64_t away; ///< Seconds after the collect.
        bool opensTheBonus;
        std::uint32_t nextDraw = 0;
        std::uint32_t nextWheelDraw = 0;
    };
    std::array courses{Course{.away = 30 * 60, .opensTheBonus = false},
                       Course{.away = 90 * 60, .opensTheBonus = true}};
    const std::string stored = profile();
    std::array<TempFolder, courses.size()> copies;
    for (std::size_t course = 0; course < courses.size(); ++course) {
        SCOPED_TRACE(course);
        Course& played = courses[course];
        resumeACopy(stored, copies[course], lateEvening, played.away);
        ASSERT_TRUE(start());
        ASSERT_EQ(waitFor<DailyBonusLayer>(2) != nullptr, played.opensTheBonus);
        wait(15); // the wheel spins by itself; without it the lobby's greetings come
        ASSERT_EQ(engine::Settings::shared().getInt64(SegmentRoulette::kSpinTimeKey) != lateEvening,
                  played.opensTheBonus);
        played.nextDraw = engine::rng().peek(0);
        played.nextWheelDraw = DailyBonusRoulette::chance().peek(0);
        quit();
    }
    ASSERT_NE(courses[0].nextWheelDraw, courses[1].nextWheelDraw)
        << "the wheel drew on both days, or neither";
    EXPECT_EQ(courses[0].nextDraw, courses[1].nextDraw) << "the game's source stands elsewhere";
}

// Which sale the sale button opens hangs on the hour: the limited sale in its window, the one-time offer
// outside it. Each popup draws its goods, its pictures and the key of its report from the sales' own source,
// so the spins after it meet the draws that they would have met at any other hour.
TEST_F(SeedReplayTest, ASalePopupLeavesTheGamesDrawsWhicheverSaleTheHourOffers) {
    ASSERT_TRUE(start());
    wait(15);
    SalesManager& sales = *SalesManager::getInstance();
    const auto openAndClose = [&](bool limited) {
        SCOPED_TRACE(limited);
        const std::uint32_t nextDraw = engine::rng().peek(0);
        const std::uint32_t nextSaleDraw = SalesManager::chance().peek(0);
        sales.updateSalesInfoBy(SaleTrigger::kSaleButton);
        ASSERT_TRUE(CatalogueSaleLayer::openPendingSale(scene()));
        wait(1);
        CatalogueSaleLayer* popup = limited ? static_cast<CatalogueSaleLayer*>(find<LimitTimeSaleLayer>())
                                            : find<OneTimePurchaseLayer>();
        ASSERT_TRUE(popup) << "another sale opened";
        EXPECT_NE(SalesManager::chance().peek(0), nextSaleDraw) << "the popup drew nothing";
        EXPECT_EQ(engine::rng().peek(0), nextDraw) << "the popup drew from the game's source";
        popup->removeFromParent();
        wait(1);
    };
    ASSERT_TRUE(sales.getHaveLimitSale());
    openAndClose(true);
    skipTime(3 * 3600 / 2); // past its window, into its pause
    ASSERT_FALSE(sales.getHaveLimitSale());
    openAndClose(false);
}

// The holiday slot is open on the week of its dates and gives one free spin a day. A press of its spin button
// late in the evening finds the day's spin taken and turns nothing; the same press after midnight turns the
// reels, which draw their symbols and the minutes that they give. Either leaves the game's source where the
// other left it.
TEST_F(SeedReplayTest, TheHolidaySlotsSpinLeavesTheGamesDrawsWhicheverDayItIs) {
    const auto holiday = [] { return DataCenter::SharedDataCenter()->getActivityDataManager(); };
    ASSERT_TRUE(start());
    holiday()->downloadActivitZip();
    ASSERT_TRUE(
        waitUntil([] { return engine::Settings::shared().getBool(ActivityDataManager::kUnpackedKey); }));
    const std::int64_t lateEvening = TimeUtil::getTimeByFormatedString("2017-12-22 23:00:00");
    engine::Settings::shared().setInt64(ActivityDataManager::kLastSpinTimeKey, lateEvening);
    engine::Settings::shared().setInt(ActivityDataManager::kSpinTimesKey, 0);
    quit();
    const std::int64_t closed = options.startTime;

    struct Course {
        std::int64_t later; ///< Seconds after the day's spin.
        bool spins;
        std::uint32_t nextDraw = 0;
        std::uint32_t nextHolidayDraw = 0;
    };
    std::array courses{Course{.later = 30 * 60, .spins = false}, Course{.later = 90 * 60, .spins = true}};
    const std::string stored = profile();
    std::array<TempFolder, courses.size()> copies;
    for (std::size_t course = 0; course < courses.size(); ++course) {
        SCOPED_TRACE(course);
        Course& played = courses[course];
        resumeACopy(stored, copies[course], closed, 0);
        ASSERT_TRUE(start());
        setTime(lateEvening + played.later);
        show(ActivityLayer::createScene());
        wait(1);
        ASSERT_EQ(holiday()->isFreeSpin(), played.spins);
        tap(find<ActivitySpinNode>());
        ASSERT_EQ(find<ActivityLayer>()->isSpinning(), played.spins);
        wait(4); // past the third reel's draw
        played.nextDraw = engine::rng().peek(0);
        played.nextHolidayDraw = ActivityDataManager::chance().peek(0);
        quit();
    }
    ASSERT_NE(courses[0].nextHolidayDraw, courses[1].nextHolidayDraw)
        << "the slot drew on both days, or neither";
    EXPECT_EQ(courses[0].nextDraw, courses[1].nextDraw) << "the game's source stands elsewhere";
}

} // namespace
