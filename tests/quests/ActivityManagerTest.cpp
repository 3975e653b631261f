/*
 * Feeds quest and event documents to the store as JSON files in the player's profile and reads
 * back what its tables hold. A document goes through write() and parseJsonData(), which either
 * stores it, scaled by the bracket of the player's average bet, or returns false and leaves the
 * last one; stored() tells which. The average bet lies in the settings, so it has to be set before
 * the parse. Bet brackets outlive the document that brought them, and some tests build on that.
 * The last tests turn to the event gate: an event's dates, its status to the second and its
 * folder.
 */
#include "quests/ActivityManager.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "quests/EventGate.h"
#include "tests/support/GameTest.h"
#include "util/TimeUtil.h"

using engine::Json;

namespace {

// The constructor prepares the game, so the profile folder and the tables are there before a test
// body writes its first file.
class ActivityStore : public PreparedGameTest {
public:
    ActivityStore() { prepare(); }

    static ActivityManager& store() { return *ActivityManager::getInstance(); }

    // The coin target comes first and the spin target second; the tests reach them by index as
    // taskInfo[0] and taskInfo[1].
    static Json level(std::int64_t reward, std::int64_t winNeed, std::int64_t spinNeed) {
        return Json::object(
            {{"levelName", "OrchardNew"},
             {"reward", reward},
             {"taskInfo", Json::array({Json::object({{"taskName", "WinCoin"}, {"needNum", winNeed}}),
                                       Json::object({{"taskName", "Spin"}, {"needNum", spinNeed}})})}});
    }
    // Each difficulty gets the same single level, worth 1,000,000 with both targets at 7, so a
    // scaled number reads directly as its factor. Without "hard" the document is incomplete and
    // must be refused.
    static Json quest(Json brackets, bool withHard = true) {
        Json document = Json::object({{"activityType", "Quest"}, {"difficulty", std::move(brackets)}});
        for (const char* difficulty : {"easy", "normal", "hard"}) {
            // The string_view makes this compare the text; two plain char pointers would be
            // compared by address.
            if (withHard || std::string_view(difficulty) != "hard") {
                document.set(difficulty, Json::object({{"levelInfo", Json::array({level(1'000'000, 7, 7)})},
                                                       {"tickests", 3}}));
            }
        }
        return document;
    }
    // The factor counts in ten-thousandths: 10'000 leaves a number as it is and 15'000 makes it
    // one and a half times as large.
    static Json bracket(std::int64_t bet, int factor) {
        return Json::object({{"bet", bet}, {"difficult", factor}});
    }
    // Writing under the same name replaces the earlier file. The path is returned to be passed
    // straight to the parser.
    std::string write(const Json& document, const char* name = "Quest") {
        const std::string path = profile() + name + ".json";
        engine::Files::writeFile(path, document.dump());
        return path;
    }
    // Stores the average together with the number of spins it covers; below 30 spins the average
    // isn't used, whatever its size.
    static void averageBet(std::int64_t bet, int spins) {
        engine::Settings::shared().setInt64("last_xx_spin_average_bets", bet);
        engine::Settings::shared().setInt("spin_times_4_average_bets", spins);
    }
    // Reads the table again at each call. Where no document can be parsed the result is an empty
    // Json, so the comparison fails instead of the test crashing.
    static Json stored() {
        return Json::parse(store().getTableInfo(ActivityManager::kInfoTable, "Quest")).value_or(Json());
    }
};

// The bracket is the first whose bet isn't below the average, counted from 1. So 4,999 and 5,000
// take the second and 5,001 the third, while 90,000, past the last bet, counts as 4 and keeps the
// last factor. Scaled targets drop their fraction: 7 at 1.5 is 10.5 and becomes 10.
TEST_F(ActivityStore, TheAverageBetChoosesTheBracketThatScalesRewardsAndCoinTargets) {
    struct Case {
        std::int64_t average;
        int spins;
        int bracket;
        std::int64_t reward;
        std::int64_t winNeed;
    };
    // Brackets: 1,000 at 1.0, 5,000 at 1.5, 20,000 at 2.0.
    for (const Case& row : {Case{5'000, 30, 2, 1'500'000, 10}, Case{4'999, 30, 2, 1'500'000, 10},
                            Case{5'001, 30, 3, 2'000'000, 14}, Case{50'000, 29, 1, 1'000'000, 7},
                            Case{0, 100, 1, 1'000'000, 7}, Case{90'000, 30, 4, 2'000'000, 14}}) {
        // The average of 50,000 over 29 spins shows the spin limit: it would lie past the last
        // bracket but gets the first.
        averageBet(row.average, row.spins);
        // The brackets are listed out of order on purpose: the expected numbers hold only if they
        // are ranked by bet and not by their place in the list.
        ASSERT_TRUE(store().parseJsonData(
            write(quest(
                Json::array({bracket(5'000, 15'000), bracket(1'000, 10'000), bracket(20'000, 20'000)}))),
            "Quest"));
        const Json document = stored();
        SCOPED_TRACE(row.average);
        EXPECT_EQ(document["difficultyLevel"].asInt(), row.bracket);
        const Json& level = document["hard"]["levelInfo"][0];
        EXPECT_EQ(level["reward"].asInt64(), row.reward);
        EXPECT_EQ(level["taskInfo"][0]["needNum"].asInt64(), row.winNeed);
        EXPECT_EQ(level["taskInfo"][1]["needNum"].asInt64(), 7) << "only coin targets scale";
    }
}

// An average of 9,000 falls under the bracket at 10,000. That bracket arrives first with 1.5 in a
// refused document and then with 3.0 in a good one.
TEST_F(ActivityStore, ABetKeepsTheFactorFirstReadAndWithoutBracketsNothingScales) {
    averageBet(9'000, 40);
    ASSERT_TRUE(store().parseJsonData(write(quest(Json::array())), "Quest"));
    EXPECT_EQ(stored()["difficultyLevel"].asInt(), 1);
    EXPECT_EQ(stored()["easy"]["levelInfo"][0]["reward"].asInt64(), 1'000'000);

    // The refusal keeps the stored levels, but the document's bracket has been taken in by then.
    EXPECT_FALSE(store().parseJsonData(write(quest(Json::array({bracket(10'000, 15'000)}), false)), "Quest"))
        << "a document without every difficulty is refused";
    EXPECT_EQ(stored()["easy"]["levelInfo"][0]["reward"].asInt64(), 1'000'000) << "and leaves the old one";
    // At the new factor of 3.0 the reward would be 3,000,000; 1,500,000 shows that the factor
    // first read for a bet stands.
    ASSERT_TRUE(store().parseJsonData(write(quest(Json::array({bracket(10'000, 30'000)}))), "Quest"));
    EXPECT_EQ(stored()["easy"]["levelInfo"][0]["reward"].asInt64(), 1'500'000)
        << "the refused document's bracket was kept";
}

// A server's numbers are its own, but not past what can be paid: a reward or target below nothing, or one
// that the bracket's factor takes past a count, refuses the document, which leaves the last good one; and a
// bracket whose factor is below nothing is passed over.
TEST_F(ActivityStore, AQuestThatCannotBePaidIsRefusedAndLeavesTheLastOne) {
    // The average of 50,000 falls under the bracket at 100,000, whose factor of 4 makes the reward
    // 4,000,000. The bracket stays known, so the cases below are scaled by 4 too, though their own
    // lists are empty.
    averageBet(50'000, 40);
    ASSERT_TRUE(store().parseJsonData(write(quest(Json::array({bracket(100'000, 40'000)}))), "Quest"));
    const std::int64_t reward = stored()["normal"]["levelInfo"][0]["reward"].asInt64();
    EXPECT_EQ(reward, 4'000'000);
    struct Case {
        std::int64_t reward, winNeed, spinNeed;
    };
    // Times 4, 2^61 becomes 2^63, one more than a signed 64-bit number holds, and 2^62 becomes
    // 2^64. The other three cases are below zero before any scaling.
    for (const Case& row : {Case{std::int64_t{1} << 61, 7, 7}, Case{-1'000, 7, 7},
                            Case{1'000, std::int64_t{1} << 62, 7}, Case{1'000, -7, 7}, Case{1'000, 7, -1}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", row.reward, row.winNeed, row.spinNeed));
        Json document = quest(Json::array());
        // Replaces "normal" alone; easy and hard stay payable, so one bad level is enough to
        // refuse the whole document.
        document.set("normal",
                     Json::object({{"levelInfo", Json::array({level(row.reward, row.winNeed, row.spinNeed)})},
                                   {"tickests", 3}}));
        EXPECT_FALSE(store().parseJsonData(write(document), "Quest"));
        EXPECT_TRUE(logged("cannot be paid; refused"));
        EXPECT_EQ(stored()["normal"]["levelInfo"][0]["reward"].asInt64(), reward);
    }
    // This document is accepted: a negative factor costs just its own bracket, which must then be
    // missing from the map kept by bet.
    ASSERT_TRUE(store().parseJsonData(write(quest(Json::array({bracket(200'000, -30'000)}))), "Quest"));
    EXPECT_TRUE(logged("has a factor of -30000; passed over"));
    EXPECT_FALSE(store().betBrackets().contains(200'000));
}

// Every number of a level is a number. A target read as nothing would be met before play and pay the
// level's reward, as would a level whose tasks are no list, so each of these refuses the document.
TEST_F(ActivityStore, AQuestWhoseLevelsHoldTextsForNumbersOrNoListOfTasksIsRefused) {
    // A good document goes in first, so that after each refusal there is one to find unchanged. It
    // has no brackets, so its numbers stay as written.
    ASSERT_TRUE(store().parseJsonData(write(quest(Json::array())), "Quest"));
    // Takes a level that would pass and swaps its tasks for the one given, so the refusal can be
    // put down to that task.
    const auto withTask = [](Json task) {
        Json spoilt = level(1'000, 7, 7);
        spoilt.set("taskInfo", Json::array({std::move(task)}));
        return spoilt;
    };
    struct Case {
        const char* how;
        Json level;
    };
    // The near misses matter most: "500" as a text and true as a flag could both be converted to a
    // number, and must not be.
    const Case cases[] = {
        {"a target in a text", withTask(Json::object({{"taskName", "Spin"}, {"needNum", "500"}}))},
        {"a target that is a flag", withTask(Json::object({{"taskName", "Spin"}, {"needNum", true}}))},
        {"a target left out", withTask(Json::object({{"taskName", "Spin"}}))},
        {"a task that is a text", withTask("Spin")},
        {"a task that is a list", withTask(Json::array({"Spin", 5}))},
        {"tasks that are an object", level(1'000, 7, 7).set("taskInfo", Json::object({{"needNum", 5}}))},
        {"a reward in a text", level(1'000, 7, 7).set("reward", "1000000")},
        {"a reward that is an object", level(1'000, 7, 7).set("reward", Json::object({{"coins", 5}}))},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.how);
        Json document = quest(Json::array());
        // Set under "easy", the difficulty read back below: 7 and 1,000,000 can come only from the
        // good document, since the spoilt levels ask or pay something else or hold no such number.
        document.set("easy", Json::object({{"levelInfo", Json::array({row.level})}, {"tickests", 3}}));
        EXPECT_FALSE(store().parseJsonData(write(document), "Quest"));
        EXPECT_TRUE(logged("cannot be paid; refused"));
        EXPECT_EQ(stored()["easy"]["levelInfo"][0]["taskInfo"][0]["needNum"].asInt64(), 7);
        EXPECT_EQ(stored()["easy"]["levelInfo"][0]["reward"].asInt64(), 1'000'000);
    }
}

// Storing a document, even an identical one, puts its progress back to an empty object, so a
// player's standing doesn't carry over.
TEST_F(ActivityStore, StoringADocumentResetsItsProgressAndQuotesCannotEscape) {
    ASSERT_TRUE(store().parseJsonData(write(quest(Json::array())), "Quest"));
    // The apostrophe would end an SQL text if it were pasted into the statement as it is; the
    // value must come back character for character.
    store().updateDatabase(ActivityManager::kProgressTable, "Quest", R"({"difficulty":"it's"})");
    EXPECT_EQ(store().getTableInfo(ActivityManager::kProgressTable, "Quest"), R"({"difficulty":"it's"})");
    ASSERT_TRUE(store().parseJsonData(write(quest(Json::array())), "Quest"));
    EXPECT_EQ(store().getTableInfo(ActivityManager::kProgressTable, "Quest"), "{}");

    // The row is filed under the document's own activityType, apostrophe included, and not under
    // the event name handed to the parser.
    const Json collect = Json::object({{"activityType", "Collect'Activity"}, {"maxCollectNum", 30}});
    ASSERT_TRUE(store().parseJsonData(write(collect, "CollectActivity"), ActivityManager::kCollectEvent));
    EXPECT_EQ(store().getTableInfo(ActivityManager::kInfoTable, "Collect'Activity"), collect.dump());
    EXPECT_FALSE(store().selectTableByKey(ActivityManager::kInfoTable, "Missing"));

    EXPECT_FALSE(store().parseJsonData(profile() + "nothing.json", "Quest"));
    // This file is valid JSON, but a list where an object is needed, so it's refused just as the
    // file that doesn't exist.
    engine::Files::writeFile(profile() + "broken.json", "[1, 2]");
    EXPECT_FALSE(store().parseJsonData(profile() + "broken.json", ActivityManager::kCollectEvent));
}

// "0" and "7" are counted in days from the midnight before the event is first met: met on 5 March
// at 15:00, it runs from 5 March 00:00 to 12 March 00:00.
TEST_F(ActivityStore, AnEventWithoutDatesStartsAtTheMidnightOfTheDayItIsMetAndKeepsThem) {
    setTime(TimeUtil::getTimeByFormatedString("2024-03-05 15:00:00"));
    const Json document = Json::object({{"startTime", "0"}, {"endTime", "7"}});
    EventWindow window{.key = "Quest", .atEnd = EventStatus::Unavailable};
    EventGate::readDates(document, window);
    EXPECT_EQ(TimeUtil::getFormatedTimeString(window.start), "2024-03-05 00:00:00");
    EXPECT_EQ(TimeUtil::getFormatedTimeString(window.end), "2024-03-12 00:00:00");

    // Three days later a new window with the same key must get the old dates; worked out afresh,
    // the start would be 8 March.
    skipTime(3 * TimeUtil::kSecondsPerDay);
    EventWindow later{.key = "Quest"};
    EventGate::readDates(document, later);
    EXPECT_EQ(later.start, window.start);
    EXPECT_EQ(later.end, window.end);
}

TEST_F(ActivityStore, QuestAndCollectEventDifferOnlyAtTheLastSecond) {
    const std::int64_t end = TimeUtil::getTimeByFormatedString("2025-01-20 00:00:00");
    // One day long and open from level 5. The second window is a copy that differs in atEnd alone,
    // so a differing answer can come from nothing else.
    EventWindow quest{.key = "Quest",
                      .start = end - 86'400,
                      .end = end,
                      .levelLimit = 5,
                      .atEnd = EventStatus::Unavailable};
    EventWindow collect = quest;
    collect.atEnd = EventStatus::Ended;
    struct Case {
        std::int64_t now;
        int level;
        EventStatus quest;
        EventStatus collect;
        const char* left;
    };
    // The start second already runs, the end second gives atEnd, and from the next second both
    // have ended. Level 4 is turned away even while the event runs. With 86,400 seconds or more
    // left the text is a count of days including the one in progress, so exactly one day reads
    // "2"; a second less reads as a clock, which stops at zero.
    for (const Case& row : {
             Case{end - 86'401, 5, EventStatus::Announced, EventStatus::Announced, "2"},
             Case{end - 86'400, 5, EventStatus::Running, EventStatus::Running, "2"},
             Case{end - 86'399, 5, EventStatus::Running, EventStatus::Running, "23:59:59"},
             Case{end - 1, 4, EventStatus::Unavailable, EventStatus::Unavailable, "00:00:01"},
             Case{end, 5, EventStatus::Unavailable, EventStatus::Ended, "00:00:00"},
             Case{end + 1, 5, EventStatus::Ended, EventStatus::Ended, "00:00:00"},
         }) {
        setTime(row.now);
        SCOPED_TRACE(row.now - end);
        EXPECT_EQ(EventGate::status(quest, row.level), row.quest);
        EXPECT_EQ(EventGate::status(collect, row.level), row.collect);
        EXPECT_EQ(EventGate::leftTime(quest), row.left);
    }
    // The clock and level would make the event run here, so the answer comes from the required
    // version alone.
    setTime(end - 100);
    quest.supportVersion = "999.0.0";
    EXPECT_EQ(EventGate::status(quest, 5), EventStatus::NeedsNewerApp);
}

// A folder is taken once it exists in the profile. Offering it again still succeeds but must not
// add the path twice.
TEST_F(ActivityStore, AnEventFolderBecomesASearchPathOnce) {
    EXPECT_FALSE(EventGate::offerFolder("Quest"));
    ASSERT_TRUE(engine::Files::makeFolders(profile() + "Quest"));
    EXPECT_TRUE(EventGate::offerFolder("Quest"));
    EXPECT_TRUE(EventGate::offerFolder("Quest"));
    const std::vector<std::string> paths = engine::Files::shared().searchPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), profile() + "Quest/"), 1);
    // A name that climbs out of the profile is turned down, although a folder called Quest exists
    // by now.
    EXPECT_FALSE(EventGate::offerFolder("../Quest"));
}

} // namespace
