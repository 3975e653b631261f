// The quests as a player meets them: the first quest played on its machines to its final reward, and a
// regular quest whose tickets reach the server and whose lottery pays once.

#include "app/MachineLauncher.h"
#include "dialogs/CoverLayer.h"
#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Label.h"
#include "lobby/NormalLevelLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "quests/QuestCollectCoin.h"
#include "quests/QuestCompletedLayer.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEntryPopups.h"
#include "quests/QuestLottoPopups.h"
#include "quests/QuestMapUI.h"
#include "quests/QuestRewardCoin.h"
#include "quests/QuestShowNode.h"
#include "quests/QuestTaskCompleted.h"
#include "quests/QuestTaskShow.h"
#include "quests/QuestTexts.h"
#include "rewards/DailyBonusLayer.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/support/MachineTest.h"
#include "tests/support/Pixels.h"
#include "tools/standin/StandinServer.h"
#include "util/BaseUtil.h"
#include "util/SceneManage.h"
#include "util/TimeUtil.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <iterator>
#include <optional>

using namespace machine;

namespace {

class QuestPlay : public MachineTest {
public:
    static QuestDataManager& quest() { return *QuestDataManager::getInstance(); }

    /// Starts in the lobby once the quest's archives are in, as a returning player who knows the game.
    bool begin() {
        CoverLayer::markGuideFinished();
        return start() && waitUntil([] {
                   quest().initQuestData();
                   return quest().isLoaded() && quest().getHaveQuestActivity();
               });
    }
    bool onMap() {
        return waitUntil([this] { return find<QuestMapUI>() && !engine::director().isChangingScene(); });
    }
    /// What the lobby's quest tile does.
    bool enterQuest() {
        QuestEntry::enterFromLobby(scene());
        return onMap();
    }
    NormalLevelLayer* tileOf(const Quest_Info& level) {
        for (NormalLevelLayer* tile : findAll<NormalLevelLayer>()) {
            if (tile->getLevelIdex() > 0 &&
                gameState().getCsvNameByTag(tile->getLevelIdex(), true, 5) == level.levelName) {
                return tile;
            }
        }
        return nullptr;
    }
    QuestRewardCoin* coinOf(int index) {
        for (QuestRewardCoin* coin : findAll<QuestRewardCoin>()) {
            if (coin->tag() == index) {
                return coin;
            }
        }
        return nullptr;
    }
    /// On the map: the finished level plays its completion, its coin waits, and a tap pays it.
    void collectOnMap() {
        const int index = quest().getQuestIndex();
        ASSERT_TRUE(waitUntil([index] { return quest().getLevelStatusByID(index) == 2; }, 5))
            << "the coin waits";
        wait(0.5f);
        QuestRewardCoin* coin = coinOf(index);
        ASSERT_TRUE(coin);
        // A finger lands anywhere on the coin, not on its very centre.
        constexpr engine::Vec2 kOffCentre{18, 14};
        tap(coin->worldPosition() + kOffCentre);
        const bool isLast = index + 1 == quest().getTotalQuestNum();
        if (isLast) {
            ASSERT_TRUE(waitFor<QuestCompletedLayer>(5)) << describe();
            m_finalPromisedTickets = shows("LOTTERY TICKETS");
        } else {
            ASSERT_TRUE(waitFor<QuestCollectCoin>(5)) << describe();
            wait(2);
        }
        wait(0.5f);
        ASSERT_TRUE(tapLabel("COLLECT")) << describe();
        wait(1);
    }
    /// Meets the current level's tasks as its machine would count them.
    static void meetLevelTasks() {
        const Quest_Info& level = *quest().currentLevel();
        gameState().setCurrLevelCsvName(level.levelName);
        for (const Quest_Task_Info& task : level.tasks) {
            quest().updateTaskInfo(task.taskName, task.needNum);
        }
    }
    /// Meets the current level's tasks and takes its reward without the map: the next level is to play.
    static void finishLevel() {
        meetLevelTasks();
        quest().setCurrQuestID();
        quest().collectReward();
        quest().setCurrQuestID();
    }
    /// Meets the current level's tasks, and collects it from the map.
    void playLevelAndCollect() {
        meetLevelTasks();
        SceneManage::switchThroughTransition(eSceneId::QuestMap);
        wait(1);
        ASSERT_TRUE(onMap());
        collectOnMap();
    }

    /// Whether the quest's final reward spoke of lottery tickets.
    bool m_finalPromisedTickets = false;
};

TEST_F(QuestPlay, TheFirstQuestIsPlayedToItsRewardAndKeptOverARestart) {
    ASSERT_TRUE(begin());
    ASSERT_EQ(quest().getQuestFolderName(), "FirstQuest");
    ASSERT_TRUE(enterQuest());
    EXPECT_TRUE(shows("7")) << "its days left";

    // The first level is played on its machine: the map opens it, and its spins count.
    const Quest_Info first = *quest().currentLevel();
    NormalLevelLayer* tile = tileOf(first);
    ASSERT_TRUE(tile);
    tap(tile);
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() && !engine::director().isChangingScene(); }));
    ASSERT_TRUE(waitFor<QuestTaskShow>(3)) << "the level is introduced";
    wait(0.5f);
    ASSERT_TRUE(tapLabel("LET'S GO!"));
    QuestShowNode* panel = find<QuestShowNode>();
    ASSERT_TRUE(panel) << "its tasks show";
    // The panel ends a little below the level's last task, with no empty panel under it.
    const int rows = std::min(QuestShowNode::kRows, static_cast<int>(first.tasks.size()));
    const engine::Node* face = find<engine::Node>("panel_face", panel);
    const engine::Node* lastGauge = find<engine::Node>(fmt::format("progress{}", rows), panel);
    ASSERT_TRUE(face && lastGauge);
    const float under = lastGauge->worldBounds().minY() - face->worldBounds().minY();
    EXPECT_GT(under, 0);
    EXPECT_LT(under, 30) << "points of panel under its last task";
    ASSERT_TRUE(waitUntilIdle());
    wait(5.5f);
    EXPECT_TRUE(panel->isFolded()) << "the panel folds away after the introduction";
    // Folded, the tab stands whole inside the window, and nothing of the panel shows beside it.
    const auto seen = [](const engine::Node* node) {
        float opacity = 1;
        for (; node; node = node->parent()) {
            opacity *= static_cast<float>(node->opacity()) / 255;
        }
        return opacity > 0.02f;
    };
    for (const engine::Label* words : findAll<engine::Label>({}, panel)) {
        if (words->isShown() && !words->text().empty() && words->text() != "QUEST" && seen(words)) {
            EXPECT_LE(words->worldBounds().maxX(), 0.5f) << words->text() << " peeks out of the folded panel";
        }
    }
    EXPECT_FALSE(seen(face) && face->worldBounds().maxX() > 0.5f) << "a strip of the folded panel shows";
    const std::vector<engine::Label*> labels = findAll<engine::Label>({}, panel);
    const auto tab =
        std::ranges::find_if(labels, [](const engine::Label* words) { return words->text() == "QUEST"; });
    ASSERT_NE(tab, labels.end());
    EXPECT_GE((*tab)->parent()->worldBounds().minX(), 0.0f) << "the folded tab is cut at the window's edge";
    const std::int64_t need = first.tasks[0].needNum;
    // The level plays Golden Orchard, whose tree may start its harvest on any spin: these spins start none,
    // so that no bonus game opens over the task's count.
    ASSERT_EQ(first.levelName, "OrchardNew");
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandomOneSymbolNum = {}; });
    for (std::int64_t spin = 0; spin < need; ++spin) {
        startSpin(losingGrid());
        ASSERT_TRUE(waitUntilIdle()) << "spin " << spin;
    }
    const engine::Node* met = find<engine::Node>("finish1");
    EXPECT_TRUE(met && met->isVisible()) << "the task shows as met";
    ASSERT_TRUE(waitFor<QuestTaskCompleted>(5));
    wait(0.5f);
    ASSERT_TRUE(tapLabel("COLLECT ON THE MAP"));
    ASSERT_TRUE(onMap()) << "the machine leads back to the map";

    const std::int64_t before = coins();
    const std::int64_t firstReward = first.reward;
    collectOnMap();
    EXPECT_EQ(coins(), before + firstReward);
    EXPECT_EQ(quest().getQuestIndex(), 1);

    // The rest of the trail, counted as its machines would count it.
    std::int64_t rewards = firstReward;
    while (!quest().isFinished()) {
        rewards += quest().getRewardNum();
        playLevelAndCollect();
    }
    EXPECT_EQ(coins(), before + rewards);
    EXPECT_TRUE(server().requests("/support/v3/quest/finish").empty()) << "the first quest has no lottery";
    EXPECT_FALSE(m_finalPromisedTickets) << "nor does its reward promise tickets";

    ASSERT_TRUE(restart());
    EXPECT_EQ(savedCoins(), before + rewards) << "kept over a restart";
    ASSERT_TRUE(waitUntil([] {
        quest().initQuestData();
        return quest().isLoaded();
    }));
    EXPECT_EQ(quest().getQuestStatus(), EventStatus::Finished);
    EXPECT_FALSE(quest().getHaveQuestActivity()) << "a finished first quest is over for good";
    EXPECT_TRUE(engine::Settings::shared().getBool(QuestDataManager::kCompletedFirstQuestKey));

    ASSERT_TRUE(restart());
    ASSERT_TRUE(waitUntil([] {
        quest().initQuestData();
        return quest().isLoaded();
    }));
    EXPECT_EQ(quest().getQuestFolderName(), "Quest") << "the regular quest follows";
}

// The level's introduction comes half a second after its machine came in, whatever the player's hands are
// doing: a spin tapped before it goes on under it.
TEST_F(QuestPlay, ALevelsIntroductionComesHalfASecondAfterItsMachineCameIn) {
    ASSERT_TRUE(begin());
    ASSERT_TRUE(enterQuest());
    NormalLevelLayer* tile = tileOf(*quest().currentLevel());
    ASSERT_TRUE(tile);
    tap(tile);
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() && !engine::director().isChangingScene(); }));

    EXPECT_FALSE(find<QuestTaskShow>()) << "the introduction came with the machine";
    const int spinsBefore = gameState().quest.questSpinCount;
    wait(0.1f);
    ASSERT_TRUE(tapMember("spin_button"));
    wait(0.25f);
    EXPECT_FALSE(find<QuestTaskShow>()) << "the introduction came before its half second";
    wait(0.25f);
    EXPECT_TRUE(find<QuestTaskShow>()) << "the introduction waited for the player's hands";
    EXPECT_EQ(gameState().quest.questSpinCount, spinsBefore + 1)
        << "the spin tapped before it was not played";
}

// A tap on SPIN while the introduction stands is not lost without a word: the introduction holds the machine,
// and its LET'S GO! button bounces at the tap. Once it is closed, SPIN spins.
TEST_F(QuestPlay, ASpinTapUnderTheIntroductionIsAnsweredByItsButton) {
    ASSERT_TRUE(begin());
    ASSERT_TRUE(enterQuest());
    NormalLevelLayer* tile = tileOf(*quest().currentLevel());
    ASSERT_TRUE(tile);
    tap(tile);
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() && !engine::director().isChangingScene(); }));
    ASSERT_TRUE(waitFor<QuestTaskShow>(3));
    wait(CustomerLayer::kArrivalSeconds + 0.5f);

    QuestTaskShow* introduction = find<QuestTaskShow>();
    ASSERT_TRUE(introduction && introduction->playButton());
    const std::int64_t before = coins();
    const int spinsBefore = gameState().quest.questSpinCount;
    ASSERT_TRUE(tapMember("spin_button"));
    EXPECT_TRUE(introduction->playButton()->hasAction(QuestTaskShow::kNudgeTag)) << "the tap went unanswered";
    wait(1);
    EXPECT_EQ(find<QuestTaskShow>(), introduction) << "the introduction holds the machine";
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(gameState().quest.questSpinCount, spinsBefore);
    EXPECT_FLOAT_EQ(introduction->playButton()->scale(), 1) << "the button settles at its own size";

    ASSERT_TRUE(tapLabel("LET'S GO!"));
    wait(0.5f);
    EXPECT_FALSE(find<QuestTaskShow>());
    // The spin loses and starts no harvest, whose big win or bonus game would hold the machine.
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandomOneSymbolNum = {}; });
    ASSERT_TRUE(tapMember("spin_button"));
    rig(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(gameState().quest.questSpinCount, spinsBefore + 1)
        << "SPIN spins once the introduction is closed";
}

// The quest's end keeps its machine's counters as the machine keeps them: opened again, the machine counts on
// from the bet total and the win total it had, not from each other's.
TEST_F(QuestPlay, TheCountersThatTheQuestsEndKeepsAreThoseItsMachineCountsOnFrom) {
    ASSERT_TRUE(begin());
    ASSERT_TRUE(enterQuest());
    QuestFields& counters = gameState().quest;
    counters.questSpinCount = 3;
    counters.questBetTotal = 360'000;
    counters.questWinTotal = 45'000;
    const std::int64_t now = TimeUtil::getCurrentTime();
    setTime(TimeUtil::getTimeByFormatedString(engine::Settings::shared().getString("FirstQuest_Auto_End")) +
            1);
    ASSERT_EQ(quest().getQuestStatus(), EventStatus::Ended);
    setTime(now);
    counters.questSpinCount = 0;
    counters.questBetTotal = 0;
    counters.questWinTotal = 0;

    NormalLevelLayer* tile = tileOf(*quest().currentLevel());
    ASSERT_TRUE(tile);
    tap(tile);
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() && !engine::director().isChangingScene(); }));
    EXPECT_EQ(counters.questSpinCount, 3);
    EXPECT_EQ(counters.questBetTotal, 360'000);
    EXPECT_EQ(counters.questWinTotal, 45'000);
}

class QuestPanelPlace : public QuestPlay, public testing::WithParamInterface<engine::Size> {
public:
    /// Whether the window leaves a column beside the machine's frame wide enough to read the panel in: only a
    /// wide one does, as 1280 by 800 leaves a column where the panel's words drew under 9 pixels.
    static bool roomBesideTheFrame() {
        const engine::Size window = GetParam();
        return window.width / window.height > 16.0f / 10 + 0.01f;
    }
    /// The frame as drawn: the posts at its sides and the cabinet behind it reach past its rim.
    std::vector<const engine::Node*> drawnFrame() {
        std::vector<const engine::Node*> parts{screen().nodes().m_spriteInvalidReel.get()};
        for (const char* name : {"machine_cabinet", "machine_post"}) {
            for (const engine::Node* part : findAll<engine::Node>(name)) {
                parts.push_back(part);
            }
        }
        return parts;
    }
    /// A panel to read, or, where the window leaves a slimmer column beside the frame as drawn, one that
    /// fills that column from its margin at the window's edge to its gap before the frame.
    float leastWidth() {
        constexpr float kReadable = 100, kMargin = 9, kGap = 6;
        if (!roomBesideTheFrame()) {
            return kReadable;
        }
        float frame = engine::visibleSize().width;
        for (const engine::Node* part : drawnFrame()) {
            frame = std::min(frame, part->worldBounds().minX());
        }
        return std::min(kReadable, frame - kMargin - kGap - 1);
    }
    /// Opens the current level's machine as the quest does, and closes the level's introduction with its
    /// LET'S GO! button: its task panel stands beside the machine.
    void playTheLevel() {
        quest().setIsQuestScene(true);
        gameState().setCurrLevelCsvName(quest().currentLevel()->levelName);
        MachineLauncher::open(quest().currentLevel()->levelName);
        ASSERT_TRUE(
            waitUntil([] { return GameMainLayer::Instance() && !engine::director().isChangingScene(); }));
        ASSERT_TRUE(waitFor<QuestTaskShow>(3));
        wait(0.5f);
        ASSERT_TRUE(tapLabel("LET'S GO!"));
        wait(0.5f);
    }
};

TEST_P(QuestPanelPlace, TheTaskPanelStandsLeftOfTheMachineUnderTheTournamentsBoxAndAboveTheBar) {
    options.window = GetParam();
    ASSERT_TRUE(begin());
    // The second level, whose machine holds a tournament: its box stands in the same corner.
    finishLevel();
    ASSERT_NO_FATAL_FAILURE(playTheLevel());
    const engine::Node* face = find<engine::Node>("panel_face");
    ASSERT_TRUE(face);
    const engine::Rect panel = face->worldBounds();
    // Shrunk where it must be, but still a panel to read: on a narrow window it stands over the frame's edge
    // rather than shrink into the slim column beside it.
    EXPECT_GE(panel.size.width, leastWidth());

    const ScreenNodes& nodes = screen().nodes();
    std::vector<const engine::Node*> clear{nodes.m_spriteReelUnit[0].get(), nodes.m_spriteShotTop.get(),
                                           nodes.m_spriteMiddleBg.get()};
    if (roomBesideTheFrame()) {
        std::ranges::copy(drawnFrame(), std::back_inserter(clear));
    }
    ASSERT_TRUE(nodes.m_nodeTournament && nodes.m_nodeTournament->isVisible())
        << "the level has a tournament";
    for (engine::Node* part : findAll<engine::Node>({}, nodes.m_nodeTournament.get())) {
        if (part->isVisible() && !part->size().isEmpty()) {
            clear.push_back(part);
        }
    }
    for (const engine::Node* other : clear) {
        EXPECT_FALSE(panel.intersects(other->worldBounds())) << other->name() << " is covered";
    }
}

// The first level's machine shows its pools beside its title, over the panel's column: the panel stands under
// them.
TEST_P(QuestPanelPlace, TheTaskPanelStandsUnderPoolsBesideTheTitle) {
    options.window = GetParam();
    ASSERT_TRUE(begin());
    ASSERT_NO_FATAL_FAILURE(playTheLevel());
    const engine::Node* face = find<engine::Node>("panel_face");
    const engine::Node* grand = find<engine::Node>("lab_grand");
    ASSERT_TRUE(face && grand && grand->parent());
    EXPECT_FALSE(face->worldBounds().intersects(grand->parent()->worldBounds()))
        << "the GRAND meter is covered";
    EXPECT_GE(face->worldBounds().size.width, leastWidth());
    if (roomBesideTheFrame()) {
        for (const engine::Node* part : drawnFrame()) {
            EXPECT_FALSE(face->worldBounds().intersects(part->worldBounds()))
                << part->name() << " is covered";
        }
    }
}

// Every word of the panel reads at 14 pixels, on 16:10 and 4:3 windows too: the tab's QUEST stood under 11
// pixels at 1024 by 768, and at 1280 by 800 the whole panel shrank under 9 into the slim column beside the
// frame; lettered at 22, the heading and the tasks came down to 13 at 1024.
TEST_P(QuestPanelPlace, EveryWordOfTheTaskPanelIsDrawnAtFourteenPixelsOrMore) {
    constexpr float kLetters = 14;
    options.window = GetParam();
    ASSERT_TRUE(begin());
    ASSERT_NO_FATAL_FAILURE(playTheLevel());
    auto* panel = find<QuestShowNode>();
    ASSERT_TRUE(panel);
    const auto words = expectEachWordLegible(findAll<engine::Label>({}, panel));
    EXPECT_GE(words.size(), 3u) << "the heading, the tab and a task";
    for (const engine::Label* word : words) {
        EXPECT_GE(letterPixels(*word), kLetters) << word->text();
    }

    // And so does every task of the pack's quests, the longest counts of a hard level too: a description that
    // one line cannot hold breaks onto a second, which stays on its card, where it shrank to fit one line.
    auto* description = find<engine::Label>("task_desc1", panel);
    const engine::Node* card = find<engine::Node>("word_bg1", panel);
    ASSERT_TRUE(description && card);
    description->setText("Ag");
    const float line = description->height();
    std::vector<std::string> texts{"Spin 80 times", "Win 24 times", "Land 2 big wins", "Play 40 free spins"};
    for (const Quest_Info& level : quest().getQuestInfo()) {
        for (const Quest_Task_Info& task : level.tasks) {
            texts.push_back(QuestTexts::description(task));
        }
    }
    for (const std::string& text : texts) {
        description->setText(text);
        // Its lines are broken at its width, not in its text: as many as its height holds.
        const float lines = std::ceil(description->height() / line - 0.01f);
        EXPECT_GE(letterPixels(*description) / lines, kLetters) << text;
        EXPECT_LE(lines, 2) << text;
        const engine::Rect words = description->worldBounds();
        const engine::Rect face = card->worldBounds();
        EXPECT_TRUE(words.minY() >= face.minY() && words.maxY() <= face.maxY() &&
                    words.minX() >= face.minX() && words.maxX() <= face.maxX())
            << text << " reaches out of its card";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, QuestPanelPlace,
                         testing::Values(engine::Size{1370, 768}, engine::Size{1024, 768},
                                         engine::Size{1280, 800}),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

class QuestMapView : public QuestPlay, public testing::WithParamInterface<engine::Size> {
public:
    /// The part of the view between the trees at its sides, in world points.
    struct Clearing {
        float from = 0;
        float to = 0;
    };
    /// Opens the map as the lobby's tile does and gives what its trees leave clear; none when the map does
    /// not open or lacks a tree.
    std::optional<Clearing> openMapClearing() {
        if (!enterQuest()) {
            return std::nullopt;
        }
        wait(1);
        const engine::Node* left = find("map_edge_left");
        const engine::Node* right = find("map_edge_right");
        if (!left || !right) {
            return std::nullopt;
        }
        return Clearing{.from = left->worldBounds().maxX(), .to = right->worldBounds().minX()};
    }
};

// The small words of the map's bars read at 14 pixels on a 4:3 window too, where the bar and the lottery's
// strip stand smaller: the sale's times came down to 13 there, as did the lottery's name, shrunk to its room.
TEST_P(QuestMapView, TheBarsSmallWordsReadAtFourteenPixels) {
    options.window = GetParam();
    ASSERT_TRUE(begin());
    ASSERT_TRUE(openMapClearing());
    std::vector<engine::Label*> words;
    for (const char* name : {"limit_sale_time", "sale_time_lab"}) {
        auto* time = find<engine::Label>(name);
        ASSERT_TRUE(time) << name;
        time->setText("01:59:59");
        words.push_back(time);
    }
    for (engine::Label* label : findAll<engine::Label>({}, find("node_lotto"))) {
        if (label->text().find("LOTTERY") != std::string::npos) {
            words.push_back(label);
        }
    }
    ASSERT_EQ(words.size(), 3u) << "the lottery's name";
    for (const engine::Label* label : words) {
        EXPECT_GE(letterPixels(*label), 14) << label->text();
    }
}

// The map opens on the start of its road with whole stops only: each one's tile and reward coin stand clear
// of the trees at the view's sides, or lie wholly beyond the view.
TEST_P(QuestMapView, TheFirstViewShowsWholeStopsClearOfTheEdgeTrees) {
    options.window = GetParam();
    ASSERT_TRUE(begin());
    const std::optional<Clearing> clearing = openMapClearing();
    ASSERT_TRUE(clearing);
    const float clearFrom = clearing->from, clearTo = clearing->to;
    const float window = engine::visibleSize().width;
    int whole = 0;
    for (std::size_t index = 0; index < quest().getQuestInfo().size(); ++index) {
        SCOPED_TRACE(index);
        const engine::Node* tile = find(fmt::format("Level_{}", index));
        const engine::Node* coin = find(fmt::format("coin_{}", index));
        ASSERT_TRUE(tile && coin);
        const auto tileArea = engine::drawnArea(tile), coinArea = engine::drawnArea(coin);
        ASSERT_TRUE(tileArea && coinArea);
        const float from = std::min(tileArea->minX(), coinArea->minX());
        const float to = std::max(tileArea->maxX(), coinArea->maxX());
        if (from >= window || to <= 0 || from >= clearTo) {
            continue; // Beyond the view, or wholly behind the trees at its right.
        }
        EXPECT_GE(from, clearFrom) << "behind the left trees";
        EXPECT_LE(to, clearTo) << "cut by the window or behind the right trees, from " << from << " to "
                               << to;
        ++whole;
    }
    EXPECT_GE(whole, 2);
}

// Centred on each level to play, the view shows the next level's board whole between the trees, its name
// with it, or leaves it wholly behind them: at 1024 it showed a sliver of the board, its name cut ("DOLPHI").
TEST_P(QuestMapView, CentredOnTheLevelToPlayTheNextBoardShowsWholeOrNotAtAll) {
    options.window = GetParam();
    ASSERT_TRUE(begin());
    const std::size_t levels = quest().getQuestInfo().size();
    for (std::size_t played = 0; played + 2 < levels; ++played) {
        finishLevel();
        const std::size_t current = played + 1;
        SCOPED_TRACE(fmt::format("level {} to play", current));
        const std::optional<Clearing> clearing = openMapClearing();
        ASSERT_TRUE(clearing);
        const float clearFrom = clearing->from, clearTo = clearing->to;
        engine::Node* next = find(fmt::format("Level_{}", current + 1));
        ASSERT_TRUE(next);
        const engine::Node* board = next->childCount() ? next->children().front().get() : nullptr;
        ASSERT_TRUE(board);
        const engine::Rect area = board->worldBounds();
        const auto name = engine::drawnArea(find("locked_stop_name", next));
        ASSERT_TRUE(name);
        if (area.minX() < clearTo) {
            EXPECT_GE(area.minX(), clearFrom);
            EXPECT_LE(area.maxX(), clearTo)
                << "the board of level " << current + 1 << " runs behind the trees at " << clearTo
                << ", from " << area.minX() << " to " << area.maxX();
            EXPECT_LE(name->maxX(), clearTo) << "its name is cut";
        }
        SceneManage::switchThroughTransition(eSceneId::Lobby);
        ASSERT_TRUE(waitUntil([] {
            return SceneManage::GetSceneIdCurr() == eSceneId::Lobby && !engine::director().isChangingScene();
        }));
    }
}

// The marker bobbing over the level to play stays under the lottery's bar on every stop's height: over the
// second stop it rose half under the bar.
TEST_P(QuestMapView, TheMarkerOverTheLevelToPlayStaysClearOfTheLotteryBar) {
    options.window = GetParam();
    ASSERT_TRUE(begin());
    // The first level done and its reward taken: the second, higher on the map, is the level to play.
    quest().updateTaskInfo("Spin", 5);
    quest().setCurrQuestID();
    quest().collectReward();
    quest().setCurrQuestID();
    ASSERT_TRUE(enterQuest());
    wait(1);
    const auto bar = engine::drawnArea(find("node_lotto"));
    ASSERT_TRUE(bar);
    int shown = 0;
    for (float seconds = 0; seconds < 1.2f; seconds += 0.1f) {
        for (const engine::Node* marker : findAll<engine::Node>("quest_marker")) {
            if (const auto area = engine::drawnArea(marker)) {
                ++shown;
                EXPECT_LE(area->maxY(), bar->minY()) << "under the bar at " << seconds;
            }
        }
        wait(0.1f);
    }
    EXPECT_GT(shown, 0) << "the level to play has its marker";
    const engine::Node* second = find("Level_1");
    ASSERT_TRUE(second);
    EXPECT_TRUE(find("quest_marker", const_cast<engine::Node*>(second))->isShown()) << "over the second stop";
}

// A locked stop says which machine it is: its name stands over the veil that dims the stop, whole on its
// board, and its padlock stands off it.
TEST_P(QuestMapView, ALockedStopShowsItsMachinesNameClearOfItsPadlock) {
    options.window = GetParam();
    ASSERT_TRUE(begin());
    ASSERT_TRUE(enterQuest());
    wait(1);
    int locked = 0;
    for (std::size_t index = 0; index < quest().getQuestInfo().size(); ++index) {
        if (quest().getLevelStatusByID(static_cast<int>(index)) != 4) {
            continue;
        }
        SCOPED_TRACE(index);
        engine::Node* stop = find(fmt::format("Level_{}", index));
        ASSERT_TRUE(stop);
        const engine::Node* name = find("locked_stop_name", stop);
        const engine::Node* padlock = find("locked_stop_padlock", stop);
        ASSERT_TRUE(name && padlock);
        EXPECT_TRUE(name->isShown() && padlock->isShown());
        const auto board = engine::drawnArea(stop), nameArea = engine::drawnArea(name),
                   padlockArea = engine::drawnArea(padlock);
        ASSERT_TRUE(board && nameArea && padlockArea);
        EXPECT_FALSE(nameArea->intersects(*padlockArea)) << "the padlock covers the name";
        EXPECT_TRUE(board->minX() <= nameArea->minX() && nameArea->maxX() <= board->maxX())
            << "the name is cut at the board's sides";
        ++locked;
    }
    EXPECT_GE(locked, 1);
}

// On the last level the map opens at its end, its right edge on the window's: the last stop and the grand
// prize at the end of the road stand whole, clear of the trees at the view's side.
TEST_P(QuestMapView, AtItsEndTheLastStopAndTheGrandPrizeStandClearOfTheEdgeTrees) {
    options.window = GetParam();
    ASSERT_TRUE(begin());
    while (quest().getQuestIndex() + 1 < quest().getTotalQuestNum()) {
        finishLevel();
    }
    const std::optional<Clearing> clearing = openMapClearing();
    ASSERT_TRUE(clearing);
    const float clearFrom = clearing->from, clearTo = clearing->to;
    const std::size_t last = quest().getQuestInfo().size() - 1;
    const std::vector<const engine::Node*> parts = {
        find(fmt::format("Level_{}", last)), find(fmt::format("coin_{}", last)), findLabel("GRAND PRIZE")};
    for (const engine::Node* part : parts) {
        ASSERT_TRUE(part);
        const auto area = engine::drawnArea(part);
        ASSERT_TRUE(area) << part->name();
        EXPECT_GE(area->minX(), clearFrom) << part->name() << " behind the left trees";
        EXPECT_LE(area->maxX(), clearTo) << part->name() << " cut by the window or behind the right trees";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, QuestMapView,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1280, 800},
                                         engine::Size{1370, 768}, engine::Size{1920, 1080},
                                         engine::Size{2560, 1080}, engine::Size{3440, 1440}),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

// The lobby itself greets the player with a drawn quest's win on the next visit, and only once.
TEST_F(QuestPlay, AfterAQuestsDrawTheLobbyGreetsWithItsWinOnce) {
    launch();
    engine::Settings::shared().setBool(QuestDataManager::kCompletedFirstQuestKey, true);
    kill();
    ASSERT_TRUE(begin());
    constexpr std::int64_t kWon = 1'250'000;
    server().answer("/support/v3/quest/drawLottery", engine::Json::object({{"code", 0}, {"coin", kWon}}));
    const std::int64_t end =
        TimeUtil::getTimeByFormatedString(engine::Settings::shared().getString("Quest_Auto_End"));
    setTime(end + 90'000);
    SceneManage::switchThroughTransition(eSceneId::Lobby);
    ASSERT_TRUE(waitUntil(
        [] { return engine::Settings::shared().getInt64(QuestDataManager::kLottoRewardKey) == kWon; }));
    ASSERT_EQ(quest().getQuestStatus(), EventStatus::Ended);
    // The day's bonus is taken, so that the draw's win is the first greeting.
    engine::Settings::shared().setInt64(DailyBonusLayer::kLastCollectKey, end + 90'000);
    engine::Settings::shared().flush();

    const std::int64_t before = coins();
    ASSERT_TRUE(restart());
    ASSERT_TRUE(waitFor<QuestLottoRewardLayer>(5));
    wait(1);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    EXPECT_EQ(coins(), before + kWon);
    ASSERT_TRUE(restart());
    EXPECT_FALSE(waitFor<QuestLottoRewardLayer>(5));
    EXPECT_EQ(coins(), before + kWon);
}

TEST_F(QuestPlay, AFinishedQuestUploadsItsTicketsAndItsLotteryPaysOnce) {
    launch();
    engine::Settings::shared().setBool(QuestDataManager::kCompletedFirstQuestKey, true);
    kill();
    ASSERT_TRUE(begin());
    ASSERT_EQ(quest().getQuestFolderName(), "Quest");

    QuestEntry::enterFromLobby(scene());
    ASSERT_TRUE(waitFor<QuestChooseLayer>(3));
    wait(1);
    tap(find<engine::Node>("touch_node_1"));
    ASSERT_TRUE(onMap());
    EXPECT_EQ(quest().getDifficulty(), "normal");

    const int levels = quest().getTotalQuestNum();
    for (int played = 0; played < levels; ++played) {
        playLevelAndCollect();
    }
    const std::vector<standin::Request> finished = server().requests("/support/v3/quest/finish");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].json()["tickets"].asInt(), 5);
    EXPECT_TRUE(m_finalPromisedTickets);
    EXPECT_EQ(finished[0].json()["questName"].asString(), "Harvest Trail");
    EXPECT_TRUE(find<QuestChooseLayer>()) << "the next trail is offered";

    // A day after the quest's end the lobby learns the draw's result and pays it once.
    const std::int64_t end =
        TimeUtil::getTimeByFormatedString(engine::Settings::shared().getString("Quest_Auto_End"));
    setTime(end + 90'000);
    SceneManage::switchThroughTransition(eSceneId::Lobby);
    wait(2);
    EXPECT_EQ(quest().getQuestStatus(), EventStatus::Ended);
    wait(1);
    const std::int64_t won = engine::Settings::shared().getInt64(QuestDataManager::kLottoRewardKey);
    EXPECT_EQ(won, 5 * 250'000);
    const std::int64_t before = coins();
    ASSERT_TRUE(QuestLottery::showResult(scene()));
    wait(1);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    EXPECT_EQ(coins(), before + won);

    ASSERT_TRUE(restart());
    EXPECT_FALSE(QuestLottery::showResult(scene()));
    EXPECT_EQ(quest().getQuestStatus(), EventStatus::Ended);
    wait(1);
    EXPECT_EQ(server().requests("/support/v3/quest/drawLottery").size(), 1u) << "asked once";
    EXPECT_EQ(savedCoins(), before + won);
}

} // namespace
