#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "quests/ActivityManager.h"
#include "quests/QuestDataManager.h"
#include "state/DataCenter.h"
#include "state/SqliteDataCenter.h"
#include "tests/support/GameTest.h"
#include "tools/standin/StandinServer.h"
#include "util/SceneManage.h"
#include "util/TimeUtil.h"

using engine::Json;
using standin::Reply;
using Fault = standin::Server::Fault;

namespace {

// Requests are picked out by these paths, and the server's answers and faults are set for them.
constexpr const char* kFinishPath = "/support/v3/quest/finish";
constexpr const char* kLotteryPath = "/support/v3/quest/drawLottery";

/// The game launched on the sample pack, with empty scenes for the lobby and the machine, so that only the
/// quest's own code acts on it.
class QuestModel : public GameTest {
public:
    void begin() {
        launch();
        for (const eSceneId id : {eSceneId::Lobby, eSceneId::Machine}) {
            SceneManage::registerScene(id, [] { return engine::create<engine::Scene>(); });
        }
        // As the lobby does each time it is built, until the event tables and archives are in.
        ASSERT_TRUE(waitUntil([] {
            quest().initQuestData();
            return quest().isLoaded();
        })) << "the quest archives arrive";
    }
    // The first launch only makes the settings available for writing. The flag is read when the
    // quest is set up, so the game is stopped and started again with it in place.
    void beginRegularQuest() {
        launch();
        settings().setBool(QuestDataManager::kCompletedFirstQuestKey, true);
        kill();
        begin();
    }
    // A restart drops what was only in memory, so what a test reads afterwards came from storage.
    // The machine being played has to be set again too.
    void again() {
        kill();
        begin();
    }
    static engine::Settings& settings() { return engine::Settings::shared(); }
    static QuestDataManager& quest() { return *QuestDataManager::getInstance(); }
    static void playOn(const Quest_Info& level) {
        DataCenter::SharedDataCenter()->setCurrLevelCsvName(level.levelName);
    }
    // Reports exactly the need of each task of the current level, on that level's machine. There
    // must be a current level, so this is not for a finished quest.
    static void meetTasks() {
        const Quest_Info& level = *quest().currentLevel();
        playOn(level);
        for (const Quest_Task_Info& task : level.tasks) {
            quest().updateTaskInfo(task.taskName, task.needNum);
        }
    }
    /// Plays every level to its end and collects its reward, as the map's popups do.
    static void finishEveryLevel() {
        // Each round takes one level through its states: tasks met, waiting for its reward,
        // collected, and on to the next. Without the last setCurrQuestID the same level would stay
        // current.
        while (!quest().isFinished()) {
            meetTasks();
            quest().setCurrQuestID();
            quest().collectReward();
            quest().setCurrQuestID();
        }
    }
};

TEST_F(QuestModel, TheFirstQuestOpensOnTheDayItIsMetAtNormalAndKeepsItsDates) {
    // The clock is set before the launch, since the quest takes its dates from the day it is first
    // met. Met at 15:00, it starts at midnight of that same day and ends seven days after.
    setTime(TimeUtil::getTimeByFormatedString("2025-01-15 15:00:00"));
    begin();
    ASSERT_TRUE(quest().isLoaded());
    EXPECT_EQ(quest().getQuestFolderName(), "FirstQuest");
    EXPECT_EQ(quest().getDifficulty(), "normal");
    EXPECT_EQ(quest().getTotalQuestNum(), 4);
    EXPECT_EQ(quest().getQuestStatus(), EventStatus::Running);
    EXPECT_TRUE(quest().getHaveQuestActivity());
    EXPECT_EQ(settings().getString("FirstQuest_Auto_Start"), "2025-01-15 00:00:00");
    EXPECT_EQ(settings().getString("FirstQuest_Auto_End"), "2025-01-22 00:00:00");
    // A day begun counts as a whole one: from 15:00 on the 15th to midnight on the 22nd is 6 days
    // and 9 hours, shown as 7. Three days later 3 days and 9 hours are left, shown as 4.
    EXPECT_EQ(quest().getLeftTime(), "7");
    EXPECT_EQ(quest().getLevelStatusByID(0), static_cast<int>(QuestLevelStatus::Current));
    EXPECT_EQ(quest().getLevelStatusByID(1), static_cast<int>(QuestLevelStatus::Ahead));
    // The quest has four levels, so index 9 is past the end and gives 0 instead of a level's
    // status.
    EXPECT_EQ(quest().getLevelStatusByID(9), 0);

    skipTime(3 * TimeUtil::kSecondsPerDay);
    again();
    EXPECT_EQ(settings().getString("FirstQuest_Auto_End"), "2025-01-22 00:00:00");
    EXPECT_EQ(quest().getLeftTime(), "4");
}

TEST_F(QuestModel, CountsOnlyOnTheLevelsMachineAndKeepsProgressOverARestart) {
    begin();
    // A copy, not a reference: the restart below loads the quest's data anew, and the level's name
    // is still needed after it.
    const Quest_Info level = *quest().currentLevel();
    ASSERT_EQ(level.tasks.size(), 1u);
    DataCenter::SharedDataCenter()->setCurrLevelCsvName("Candy");
    EXPECT_FALSE(quest().isTaskLevel());
    playOn(level);
    ASSERT_TRUE(quest().isTaskLevel());

    std::vector<int> posted;
    engine::RefPtr<engine::Object> observer = engine::create<engine::Object>();
    // The message carries the index of the task that counted, so the list shows both how many
    // reports counted and for which task.
    observer->observe(QuestDataManager::kMsgTaskCounted,
                      [&](const engine::Payload& index) { posted.push_back(index.asInt()); });
    quest().updateTaskInfo("Spin", 3);
    quest().updateTaskInfo("WinCoin", 1'000);
    EXPECT_EQ(posted, std::vector<int>{0}) << "only the task of that name";
    EXPECT_FALSE(quest().getIsCompleted());

    again();
    ASSERT_EQ(quest().currentLevel()->tasks[0].progress, 3);
    playOn(level);
    // The 3 kept from before the restart and these 10 would make 13, but the count stops at the
    // need of 5.
    quest().updateTaskInfo("Spin", 10);
    EXPECT_EQ(quest().currentLevel()->tasks[0].progress, 5) << "stops at the need";
    EXPECT_TRUE(quest().getIsCompleted());
    // The task is already met, so this further spin must not send a second report.
    quest().updateTaskInfo("Spin", 1);
    step(); // the report travels over HTTP, which settles before a frame
    EXPECT_EQ(server().reports("finishquest").size(), 1u) << "met once";

    quest().setCurrQuestID();
    EXPECT_EQ(quest().getLevelStatusByID(0), static_cast<int>(QuestLevelStatus::RewardWaiting));
    const std::int64_t reward = quest().getRewardNum();
    EXPECT_GT(reward, 0);
    quest().collectReward();
    quest().setCurrQuestID();
    EXPECT_EQ(quest().getQuestIndex(), 1);

    again();
    EXPECT_EQ(quest().getLevelStatusByID(0), static_cast<int>(QuestLevelStatus::Collected));
    EXPECT_EQ(quest().getLevelStatusByID(1), static_cast<int>(QuestLevelStatus::Current));
    EXPECT_EQ(quest().getQuestIndex(), 1);
}

// Progress is only ever updated in place: with its row lost from the table, what is counted after must
// still be kept.
TEST_F(QuestModel, ProgressWhoseRowWasLostIsKeptAgain) {
    begin();
    const Quest_Info level = *quest().currentLevel();
    playOn(level);
    quest().updateTaskInfo("Spin", 3);
    // The row is deleted behind the running quest's back, so only the restart shows the loss:
    // progress reads 0 and not 3.
    SqliteDataCenter::getInstance()->deleteData({"delete from activity_progress"});
    again();
    ASSERT_EQ(quest().currentLevel()->tasks[0].progress, 0) << "what the lost row held is gone";
    playOn(level);
    quest().updateTaskInfo("Spin", 2);
    again();
    EXPECT_EQ(quest().getDifficulty(), "normal");
    EXPECT_EQ(quest().currentLevel()->tasks[0].progress, 2);
}

// A stored progress that names a difficulty the quest has not was damaged: it starts again, where the quest
// stood with no level to play and no difficulty to choose in its place.
TEST_F(QuestModel, ProgressOfADifficultyTheQuestHasNotStartsAgain) {
    begin();
    // Two kinds of damage: a difficulty by a name that the quest does not have, and one that is a
    // number instead of a text. Each is written over whatever progress the round before left.
    for (const char* damaged :
         {R"({"difficulty":"insane","insane":{"levelInfo":[]}})", R"({"difficulty":5})"}) {
        SCOPED_TRACE(damaged);
        ActivityManager::getInstance()->updateDatabase(ActivityManager::kProgressTable, "FirstQuest",
                                                       damaged);
        again();
        EXPECT_EQ(quest().getDifficulty(), "normal");
        EXPECT_EQ(quest().getTotalQuestNum(), 4);
        EXPECT_TRUE(logged("names a difficulty"));
        ASSERT_TRUE(quest().currentLevel());
        playOn(*quest().currentLevel());
        quest().updateTaskInfo("Spin", 2);
        again();
        ASSERT_TRUE(quest().currentLevel());
        EXPECT_EQ(quest().currentLevel()->tasks[0].progress, 2) << "what is counted after it is kept";
    }
}

TEST_F(QuestModel, FinishingTheFirstQuestHandsOverToTheRegularOneAtTheNextStart) {
    begin();
    finishEveryLevel();
    EXPECT_EQ(quest().getQuestStatus(), EventStatus::Finished);
    EXPECT_FALSE(quest().getHaveQuestActivity()) << "the introductory quest is over";
    EXPECT_TRUE(settings().getBool(QuestDataManager::kCompletedFirstQuestKey));
    EXPECT_FALSE(engine::Files::isFolder(profile() + "FirstQuest"));
    EXPECT_TRUE(server().requests(kFinishPath).empty()) << "it has no lottery";

    // The regular quest does not follow within the same run: the first one ends without an
    // activity, and the new one is picked at the next start.
    again();
    EXPECT_EQ(quest().getQuestFolderName(), "Quest");
    EXPECT_TRUE(quest().getDifficulty().empty());
    EXPECT_TRUE(quest().chooseDifficulty());
    // One reward for each of the three difficulties, known before any is chosen.
    EXPECT_EQ(quest().getRewardCoin().size(), 3u);
    quest().setDifficulty("hard");
    quest().setDifficulty("easy");
    EXPECT_EQ(quest().getDifficulty(), "hard") << "the first choice stands";
    EXPECT_FALSE(quest().chooseDifficulty());
    EXPECT_EQ(quest().getTotalQuestNum(), 8);
    EXPECT_EQ(settings().getString(QuestDataManager::kQuestNameKey), "Harvest Trail");
}

// Three quests are finished, worth 5, 20 and 20 tickets. The first upload fails and the second is
// refused, so the waiting count grows from 5 to 25, and the third upload carries all 45. The total
// gains each quest's tickets once, however often they are sent.
TEST_F(QuestModel, UnconfirmedTicketsAreSentAgainButCountedOnce) {
    beginRegularQuest();
    quest().setDifficulty("normal");
    finishEveryLevel();

    server().setFault(Fault::Fail, kFinishPath);
    quest().uploadData(QuestDataManager::kUploadTicketsTag);
    wait(0.5f);
    EXPECT_EQ(settings().getInt(QuestDataManager::kUploadTicketsKey), 5) << "waits for its confirmation";
    EXPECT_EQ(settings().getInt(QuestDataManager::kTotalTicketsKey), 5);

    // A well-formed refusal is no confirmation either.
    server().setFault(Fault::None);
    server().answer(kFinishPath, Json::object({{"code", 1}}));
    // A difficulty once chosen stands, so the next round begins with chooseDifficulty before it
    // sets another.
    ASSERT_TRUE(quest().chooseDifficulty());
    quest().setDifficulty("hard");
    finishEveryLevel();
    quest().uploadData(QuestDataManager::kUploadTicketsTag);
    wait(0.5f);
    EXPECT_EQ(settings().getInt(QuestDataManager::kUploadTicketsKey), 25) << "a refusal dropped the tickets";

    server().answer(kFinishPath, Json::object({{"code", 0}}));
    ASSERT_TRUE(quest().chooseDifficulty());
    quest().setDifficulty("hard");
    finishEveryLevel();
    quest().uploadData(QuestDataManager::kUploadTicketsTag);
    wait(0.5f);
    const std::vector<standin::Request> sent = server().requests(kFinishPath);
    // One request for each upload, the failed and the refused one included.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent.back().json()["tickets"].asInt(), 45) << "the unconfirmed ones go along";
    EXPECT_EQ(sent.back().json()["questName"].asString(), "Harvest Trail");
    EXPECT_EQ(settings().getInt(QuestDataManager::kUploadTicketsKey), 0);
    EXPECT_EQ(settings().getInt(QuestDataManager::kTotalTicketsKey), 45) << "and count only once";
}

TEST_F(QuestModel, DamagedTicketCountsNeitherWrapNorHoldBackTheNextQuests) {
    constexpr int kMost = std::numeric_limits<int>::max();
    struct Case {
        int waiting;
        int total;
        int sent;
    };
    // The normal quest earns 5 tickets. A count below none would be sent below none, and refused for ever.
    beginRegularQuest();
    // In the first case the -100 waiting counts as none, so just the 5 earned are sent. In the
    // second, 5 more would pass the largest int, so the count stops there instead of wrapping
    // below zero.
    for (const Case c : {Case{-100, -7, 5}, Case{kMost - 1, kMost - 2, kMost}}) {
        settings().setInt(QuestDataManager::kUploadTicketsKey, c.waiting);
        settings().setInt(QuestDataManager::kTotalTicketsKey, c.total);
        quest().chooseDifficulty();
        quest().setDifficulty("normal");
        finishEveryLevel();
        quest().uploadData(QuestDataManager::kUploadTicketsTag);
        wait(0.5f);
        ASSERT_FALSE(server().requests(kFinishPath).empty());
        // Read as 64 bits, so that a sum beyond the range of int would show as such.
        EXPECT_EQ(server().requests(kFinishPath).back().json()["tickets"].asInt64(), c.sent) << c.waiting;
        EXPECT_EQ(settings().getInt(QuestDataManager::kUploadTicketsKey), 0) << "taken, " << c.waiting;
        EXPECT_GE(settings().getInt(QuestDataManager::kTotalTicketsKey), 5) << c.total;
    }
}

TEST_F(QuestModel, TheLotteryIsAskedForADayAfterTheEndUntilItIsAnswered) {
    beginRegularQuest();
    const std::int64_t end = TimeUtil::getTimeByFormatedString(settings().getString("Quest_Auto_End"));
    // The draw is asked for 90,000 seconds after the end, which is a day of 86,400 and an hour of
    // 3,600. One second before that, no request may go out.
    setTime(end + 89'999);
    EXPECT_EQ(quest().getQuestStatus(), EventStatus::Ended);
    wait(0.5f);
    EXPECT_TRUE(server().requests(kLotteryPath).empty());

    // Here answered is whether the draw counts as settled, and result is the prize kept for the
    // player. A draw that paid nothing is kept as -1, to tell it from 0, where there is no result
    // to show.
    struct Case {
        Reply reply;
        bool answered;
        std::int64_t result;
    };
    for (const Case& row :
         {Case{Reply(200, "<html>"), false, 0}, Case{Reply(500), false, 0},
          Case{Json::object({{"code", 3}}), true, 0},
          Case{Json::object({{"code", 0}, {"coin", 0}}), true, -1},
          // A prize that the record cannot take is no answer either.
          Case{Json::object({{"code", 0}, {"coin", std::numeric_limits<std::int64_t>::max()}}), false, 0},
          Case{Json::object({{"code", 0}, {"coin", 1e30}}), false, 0},
          Case{Json::object({{"code", 0}, {"coin", 1'250'000}}), true, 1'250'000}}) {
        // Both values are cleared for each row, because a settled draw is not asked for again.
        settings().setBool(QuestDataManager::kAwardFlagKey, false);
        settings().setInt64(QuestDataManager::kLottoRewardKey, 0);
        server().answer(kLotteryPath, row.reply);
        setTime(end + 90'000);
        EXPECT_EQ(quest().getQuestStatus(), EventStatus::Ended);
        wait(0.5f);
        SCOPED_TRACE(row.reply.body);
        EXPECT_EQ(settings().getBool(QuestDataManager::kAwardFlagKey), row.answered);
        EXPECT_EQ(settings().getInt64(QuestDataManager::kLottoRewardKey), row.result);
    }
    // The last row was answered and its flag still stands, so reading the status again must send
    // nothing.
    const std::size_t asked = server().requests(kLotteryPath).size();
    EXPECT_EQ(quest().getQuestStatus(), EventStatus::Ended);
    wait(0.5f);
    EXPECT_EQ(server().requests(kLotteryPath).size(), asked) << "answered once, asked no more";

    // The hostile stand-in's prizes, each one that no lottery can pay, are no answer.
    server().setFault(Fault::Hostile);
    for (int each = 0; each < 5; ++each) {
        settings().setBool(QuestDataManager::kAwardFlagKey, false);
        settings().setInt64(QuestDataManager::kLottoRewardKey, 0);
        setTime(end + 90'000 + each);
        EXPECT_EQ(quest().getQuestStatus(), EventStatus::Ended);
        wait(0.5f);
        EXPECT_FALSE(settings().getBool(QuestDataManager::kAwardFlagKey)) << each;
        EXPECT_EQ(settings().getInt64(QuestDataManager::kLottoRewardKey), 0) << each;
    }
    // Five rounds sent five requests: an answer that was not accepted leaves the draw open, and it
    // is asked for again.
    EXPECT_EQ(server().requests(kLotteryPath).size(), asked + 5);
}

} // namespace
