/*
 * Opens the quest's popups one by one over an empty scene and checks what they show, pay and leave
 * behind. The fixture loads either the first quest or the regular one and brings levels to the
 * point where a reward waits, which is where the reward popups take over. Coins are compared
 * before and after, so a reward paid twice or not at all would show. The lottery's popups are
 * driven by the result kept in the settings: above zero is a win, -1 a lost draw whose offer is
 * owed, and 0 nothing to show.
 */
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "quests/QuestCollectCoin.h"
#include "quests/QuestCompletedLayer.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEntryPopups.h"
#include "quests/QuestLottoPopups.h"
#include "state/DataCenter.h"
#include "store/SalesManager.h"
#include "store/StoreMessages.h"
#include "tests/support/MachineTest.h"
#include "tools/standin/StandinServer.h"
#include "util/SceneManage.h"

#include <array>
#include <filesystem>
#include <fmt/format.h>

namespace {

class QuestPopups : public GameTest {
public:
    // With regular set, the first quest is marked as completed after the launch but before the
    // quest's data is set up, so the regular quest is loaded without a restart.
    void begin(bool regular = false) {
        launch();
        if (regular) {
            engine::Settings::shared().setBool(QuestDataManager::kCompletedFirstQuestKey, true);
        }
        for (const eSceneId id : {eSceneId::Lobby, eSceneId::Machine, eSceneId::QuestMap}) {
            SceneManage::registerScene(id, [] { return engine::create<engine::Scene>(); });
        }
        ASSERT_TRUE(waitUntil([] {
            quest().initQuestData();
            return quest().isLoaded() && quest().getHaveQuestActivity();
        }));
        show();
    }
    static QuestDataManager& quest() { return *QuestDataManager::getInstance(); }
    // Meets every task of the current level and ends with setCurrQuestID, so the level is left
    // waiting for its reward, as the popups expect.
    static void meetCurrentTasks() {
        const Quest_Info& level = *quest().currentLevel();
        DataCenter::SharedDataCenter()->setCurrLevelCsvName(level.levelName);
        for (const Quest_Task_Info& task : level.tasks) {
            quest().updateTaskInfo(task.taskName, task.needNum);
        }
        quest().setCurrQuestID();
    }
    static void collectAllButTheLast() {
        // With four levels the loop collects those at index 0, 1 and 2 and stops at 3, whose tasks
        // are then met but whose reward is left for the popup.
        while (quest().getQuestIndex() + 1 < quest().getTotalQuestNum()) {
            meetCurrentTasks();
            quest().collectReward();
            quest().setCurrQuestID();
        }
        meetCurrentTasks();
    }
};

TEST_F(QuestPopups, ALevelRewardCountsUpSkipsOnATouchAndPaysOnceToOpenTheNextLevel) {
    begin();
    meetCurrentTasks();
    // Read before the popup opens: collecting moves the quest to the next level, and this level's
    // reward could not be asked for afterwards.
    const std::int64_t reward = quest().getRewardNum();
    const std::int64_t before = MachineTest::coins();
    // A purchase kind left from the store does not turn the coins' burst into the gems'.
    DataCenter::SharedDataCenter()->purchase.buyKind = static_cast<BuyKind>(3);
    DataCenter::SharedDataCenter()->purchase.buyGoodsType = 0;
    std::vector<int> bursts;
    engine::Object listener;
    // The listener records the kind of each burst, so that a second one, or one of another kind,
    // would show in the list.
    listener.observe(StoreMessage::kBalanceEffect,
                     [&](const engine::Payload& kind) { bursts.push_back(kind.asInt(0)); });
    ASSERT_TRUE(QuestCollectCoin::open(scene()));
    wait(1.0f);
    EXPECT_EQ(textOf("coin_num"), "0") << "the count waits a moment after the coins roll in";
    wait(0.2f);
    const std::string midway = textOf("coin_num");
    EXPECT_NE(midway, DataCenter::changeNumToString(reward)) << "still counting";
    // Until the button shows, its place says what a tap does, so the panel's foot is not left empty.
    EXPECT_TRUE(shows("TAP TO SKIP")) << describe();
    EXPECT_FALSE(shows("COLLECT"));
    // The tap lands away from the button, since a touch elsewhere also ends the count. The full
    // reward must stand there at the next step.
    tap(engine::Vec2{100, 100});
    step();
    EXPECT_EQ(textOf("coin_num"), DataCenter::changeNumToString(reward));
    wait(0.5f);
    EXPECT_FALSE(shows("TAP TO SKIP"));
    ASSERT_TRUE(tapLabel("COLLECT")) << describe();
    step();
    EXPECT_FALSE(find<QuestCollectCoin>());
    EXPECT_EQ(MachineTest::coins(), before + reward);
    EXPECT_THAT(bursts, testing::ElementsAre(0)) << "one burst, on the coins";
    EXPECT_EQ(quest().getQuestIndex(), 1);
    EXPECT_EQ(quest().getLevelStatusByID(0), static_cast<int>(QuestLevelStatus::Collected));
    EXPECT_EQ(quest().getLevelStatusByID(1), static_cast<int>(QuestLevelStatus::Current));
}

// The first quest has no lottery and no difficulty to choose, so its last reward pays the coins
// and ends there, with no request sent and no choice opened.
TEST_F(QuestPopups, TheFirstQuestsFinalRewardNeitherSendsTicketsNorOffersAChoice) {
    begin();
    collectAllButTheLast();
    const std::int64_t reward = quest().getRewardNum();
    const std::int64_t before = MachineTest::coins();
    ASSERT_TRUE(QuestCompletedLayer::open(scene()));
    wait(1);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    EXPECT_EQ(MachineTest::coins(), before + reward);
    EXPECT_TRUE(quest().isFinished());
    EXPECT_FALSE(find<QuestChooseLayer>());
    EXPECT_TRUE(server().requests("/support/v3/quest/finish").empty());
}

TEST_F(QuestPopups, ARegularQuestsFinalRewardSendsItsTicketsAndOffersTheNextTrail) {
    begin(true);
    ASSERT_TRUE(quest().chooseDifficulty());
    quest().setDifficulty("hard");
    collectAllButTheLast();
    ASSERT_TRUE(QuestCompletedLayer::open(scene()));
    wait(1);
    // The hard trail pays 20 tickets. The popup shows the same number that the request carries
    // after the tap.
    EXPECT_EQ(textOf("labLottoNum"), "20");
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    const std::vector<standin::Request> sent = server().requests("/support/v3/quest/finish");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json()["tickets"].asInt(), 20);
    ASSERT_TRUE(find<QuestChooseLayer>()) << "a finished quest is played again at a new difficulty";
    // The finished run's difficulty has been cleared, so the easy one can be chosen now and the
    // trail starts again at its first level.
    EXPECT_TRUE(quest().getDifficulty().empty());
    quest().setDifficulty("easy");
    EXPECT_EQ(quest().getDifficulty(), "easy");
    EXPECT_EQ(quest().getQuestIndex(), 0);
    EXPECT_EQ(quest().getLevelStatusByID(0), static_cast<int>(QuestLevelStatus::Current));
}

// The easy trail pays one ticket: "1 TICKET", where the others say "5 TICKETS" and "20 TICKETS".
TEST_F(QuestPopups, EachTrailCountsItsTicketsInTheSingularOrThePlural) {
    begin(true);
    auto* choice = QuestChooseLayer::open(scene());
    ASSERT_TRUE(choice);
    wait(1);
    // The cards are numbered from 0 in the order easy, normal, hard, so the index here is also the
    // number in the labels' names.
    constexpr std::array<std::pair<const char*, const char*>, 3> kTrails{
        {{"1", "TICKET"}, {"5", "TICKETS"}, {"20", "TICKETS"}}};
    for (std::size_t trail = 0; trail < kTrails.size(); ++trail) {
        EXPECT_EQ(textOf(fmt::format("labCard_{}", trail), choice), kTrails[trail].first) << trail;
        EXPECT_EQ(textOf(fmt::format("labCardWord_{}", trail), choice), kTrails[trail].second) << trail;
    }
}

TEST_F(QuestPopups, TheLotteryWinPaysOnce) {
    begin(true);
    engine::Settings::shared().setInt64(QuestDataManager::kLottoRewardKey, 1'250'000);
    const std::int64_t before = MachineTest::coins();
    ASSERT_TRUE(QuestLottery::showResult(scene()));
    wait(1);
    EXPECT_TRUE(shows("1,250,000"));
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    EXPECT_EQ(MachineTest::coins(), before + 1'250'000);
    // Collecting used up the kept result, so there is nothing to show a second time and the coins
    // stay as they were.
    EXPECT_FALSE(QuestLottery::showResult(scene()));
    EXPECT_EQ(MachineTest::coins(), before + 1'250'000);
}

// A lost draw's offer whose files are not on the device yet cannot open: the draw's result is kept, so that
// the offer still comes, once, on a later visit to the lobby.
TEST_F(QuestPopups, ALostDrawsOfferThatCannotOpenYetComesOnALaterVisit) {
    begin(true);
    const std::string folder = engine::Files::shared().writablePath() + QuestLottoSaleLayer::kSaleName;
    // The sale must be known and its folder unpacked before the folder is moved away, or a
    // download still under way could bring it back.
    ASSERT_TRUE(waitUntil([&] {
        return SalesManager::getInstance()->getSaleInfoForTypeExist(QuestLottoSaleLayer::kSaleName) &&
               std::filesystem::is_directory(folder);
    }));
    engine::Settings& settings = engine::Settings::shared();
    settings.setInt64(QuestDataManager::kLottoRewardKey, -1);
    // Renaming the folder hides the files while the sale itself stays known, which is the state of
    // an offer not yet on the device.
    std::filesystem::rename(folder, folder + ".away");
    // The missing layout is reported as a fault, so it is announced beforehand as one that belongs
    // to this test.
    expectFault("Orchard_QuestLottoSaleLayer.ccbi is missing");
    EXPECT_FALSE(QuestLottery::showResult(scene()));
    EXPECT_FALSE(find<QuestLottoSaleLayer>());
    EXPECT_EQ(settings.getInt64(QuestDataManager::kLottoRewardKey), -1) << "the offer is still owed";

    std::filesystem::rename(folder + ".away", folder);
    ASSERT_TRUE(QuestLottery::showResult(scene()));
    EXPECT_TRUE(find<QuestLottoSaleLayer>());
    // The result is cleared only now that the offer has opened, so it does not come again on the
    // next visit.
    EXPECT_EQ(settings.getInt64(QuestDataManager::kLottoRewardKey), 0);
}

TEST_F(QuestPopups, TheLotterySaysHowToEarnAFirstTicket) {
    begin(true);
    for (const int tickets : {0, 25}) {
        engine::Settings::shared().setInt(QuestDataManager::kTotalTicketsKey, tickets);
        QuestLottoLayer::open(scene());
        wait(1);
        EXPECT_EQ(textOf("labLottoNum"), std::to_string(tickets));
        EXPECT_EQ(find("node_no_tickets")->isVisible(), tickets == 0) << tickets;
        // The layer is taken away before the next round opens its own, so that each search finds
        // the one just opened.
        find<QuestLottoLayer>()->removeFromParent();
        step();
    }
}

} // namespace

namespace {

// Adds a window size as the parameter to the popups' fixture, so the same test runs once for each
// window listed at the end.
class QuestLotterySale : public QuestPopups, public testing::WithParamInterface<engine::Size> {};

TEST_P(QuestLotterySale, TheOfferAfterALostDrawStandsInTheMiddleOfTheWindow) {
    options.window = GetParam();
    begin(true);
    ASSERT_TRUE(waitUntil(
        [] { return SalesManager::getInstance()->getSaleInfoForTypeExist(QuestLottoSaleLayer::kSaleName); }));
    // A kept result of -1 stands for a lost draw, which makes showResult open the offer instead of
    // a win.
    engine::Settings::shared().setInt64(QuestDataManager::kLottoRewardKey, -1);
    ASSERT_TRUE(QuestLottery::showResult(scene()));
    wait(1);
    const engine::Node* panel = find("panel", find<QuestLottoSaleLayer>());
    ASSERT_NE(panel, nullptr);
    // The middle should be at 685 by 384 on the 1370 by 768 window, and at 512 by 384 on the 1024
    // by 768 one. The height is given more room than the width because of the ribbon.
    const engine::Vec2 middle = panel->worldBounds().center();
    EXPECT_NEAR(middle.x, GetParam().width / 2, 2);
    EXPECT_NEAR(middle.y, GetParam().height / 2, 20) << "the title's ribbon stands above the panel";
}

// The design's own size and a narrower 4:3 window: a panel placed for the design's width alone
// would miss the middle of the second.
INSTANTIATE_TEST_SUITE_P(Windows, QuestLotterySale,
                         testing::Values(engine::Size{1370, 768}, engine::Size{1024, 768}));

} // namespace
