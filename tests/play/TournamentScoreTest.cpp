// A tournament's score on its machines: every spin's win counts once as it is credited, free spins' each on
// its own, and a bonus game's win on the return; YOUR WIN shows the score once the WIN meter has shown the
// win. What it counts is saved as it counts it, also where no spin follows to save it.

#include "engine/io/Settings.h"
#include "machine/freespins/pick/BonusReward.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/ScreenNodes.h"
#include "state/DataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/play/LinkMachineTest.h"
#include "themes/vovaro/BonusGameVovaro.h"
#include "themes/vovaro/VovaroChooseLayer.h"
#include "themes/vovaro/VovaroRules.h"
#include "tools/driver/LevelRows.h"
#include "tournaments/Tournament.h"
#include "tournaments/TournamentManager.h"

using namespace machine;

namespace {

class TournamentScoreTest : public FeatureTest {
public:
    /// On a machine of a tournament, with no climb told: only the WIN meter brings the box up.
    [[nodiscard]] bool openTournamentMachine(const std::string& levelKey) {
        if (!openMachine(levelKey)) {
            return false;
        }
        engine::Settings::shared().setBool(Tournament::kNotificationKey, false);
        m_id = tournaments().getTournamentId(levelKey);
        return m_id != TournamentManager::kNoTournament;
    }

    static TournamentManager& tournaments() { return *TournamentManager::instance(); }
    [[nodiscard]] std::int64_t score() const { return tournaments().getPlayerWin(m_id); }
    static std::string shownScore() { return screen().nodes().m_labelTourWin->text(); }

    int m_id = TournamentManager::kNoTournament;
};

// Each of the round's spins counts its win as it lands, so that the round, collected, has added to the score
// exactly what it paid. The box shows the last spin's win at the end of that spin's effects, which the
// round's result holds back until it is collected.
class TournamentFreeSpinScoreTest : public TournamentScoreTest,
                                    public testing::WithParamInterface<const char*> {};

TEST_P(TournamentFreeSpinScoreTest, ARoundCountsWhatItPaysOnceAndTheBoxShowsItAfterCollecting) {
    ASSERT_TRUE(openTournamentMachine(GetParam()));
    ASSERT_TRUE(waitUntilIdle());
    // No wild column drawn in a free spin brings wilds onto the round's written grids.
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecFsBonusProb = always(0); });
    const std::int64_t before = score();
    awardFreeSpins(3);
    ASSERT_TRUE(playSpins({smallWinGrid(), losingGrid(), smallWinGrid()})) << describe();
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>()) << describe();
    const std::int64_t round = lastWin();
    ASSERT_GT(round, 0);
    EXPECT_EQ(score(), before + round) << "counted as the spins landed";
    const std::int64_t coinsBefore = coins();
    ASSERT_TRUE(collect());
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), coinsBefore + round);
    EXPECT_EQ(score(), before + round) << "and not again on collecting";
    EXPECT_EQ(shownScore(), DataCenter::changeNumToString(score()));
}

INSTANTIATE_TEST_SUITE_P(Machines, TournamentFreeSpinScoreTest, testing::Values("Vovaro", "Ghost"));

// Witch's Brew's bottles: a spin that lands three bonus symbols, the third of its choices, four picks and the
// collect, back to the reels. What the spin's lines and the bottles paid.
class TournamentBonusScoreTest : public TournamentScoreTest {
public:
    void playBottles(std::int64_t& paid) {
        // Plain big reels: a whole witch's column would leave small wilds on cells that the rules drew among
        // the ordinary ones of the grid that the spin drew, and one of them may hold a rigged bonus symbol.
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomChangeSymbolProb = always(VovaroRules::kPlainBigWild);
        });
        startSpin({"12345", "45678", "BBB01", "23456"});
        ASSERT_TRUE(waitForPopup<VovaroChooseLayer>(10)) << describe();
        const std::int64_t lineWin = lastWin();
        ASSERT_TRUE(tapMember("touch_sprite2"));
        ASSERT_TRUE(waitUntil([this] { return find<BonusGameVovaro>() != nullptr; }, 20)) << describe();
        wait(1);
        for (int pick = 0; pick < 4 && !find<BonusGameVovaroJiesuan>(); ++pick) {
            const std::vector<BonusReward*> bottles = findAll<BonusReward>();
            ASSERT_GT(bottles.size(), static_cast<std::size_t>(pick));
            ASSERT_TRUE(tap(find("touch_sprite", bottles[static_cast<std::size_t>(pick)])));
            wait(1.8f);
        }
        ASSERT_TRUE(waitFor<BonusGameVovaroJiesuan>(10)) << describe();
        const std::int64_t win = find<BonusGameVovaro>()->total() * ResultSteps::lineBet();
        ASSERT_GT(win, 0);
        ASSERT_TRUE(tapMember("collect"));
        ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 10));
        ASSERT_TRUE(idlePastBigWins());
        paid = lineWin + win;
    }
};

// The bottles' win reaches the score once, with the return to the reels.
TEST_F(TournamentBonusScoreTest, ABonusGamesWinCountsOnceOnTheReturn) {
    ASSERT_TRUE(openTournamentMachine("Vovaro"));
    const std::int64_t before = score();
    std::int64_t paid = 0;
    ASSERT_NO_FATAL_FAILURE(playBottles(paid));
    EXPECT_EQ(score(), before + paid);
    EXPECT_EQ(shownScore(), DataCenter::changeNumToString(score()));
}

// The score is saved with the return, as the coins are: a game closed before the next spin starts again with
// the bottles' win in it.
TEST_F(TournamentBonusScoreTest, ABonusGamesWinIsKeptWhenTheGameClosesBeforeTheNextSpin) {
    ASSERT_TRUE(openTournamentMachine("Vovaro"));
    const std::int64_t before = score();
    std::int64_t paid = 0;
    ASSERT_NO_FATAL_FAILURE(playBottles(paid));
    ASSERT_EQ(score(), before + paid);
    const std::int64_t balance = coins();
    wait(60);
    quit();
    ASSERT_TRUE(start());
    EXPECT_EQ(coins(), balance);
    EXPECT_EQ(score(), before + paid) << "the bottles' win was lost with the game";
}

// A round of coins is booked as a bonus game's win, and kept so too.
class TournamentLinkScoreTest : public LinkMachineTest {};

TEST_F(TournamentLinkScoreTest, ARoundsWinIsKeptWhenTheGameClosesBeforeTheNextSpin) {
    open("ViziRirid");
    TournamentManager& tournaments = *TournamentManager::instance();
    const int id = tournaments.getTournamentId("ViziRirid");
    ASSERT_NE(id, TournamentManager::kNoTournament);
    const std::int64_t before = tournaments.getPlayerWin(id);
    planRound(6, 8, 1);
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(finishTheRound() && waitUntilIdle()) << describe();
    const std::int64_t score = tournaments.getPlayerWin(id);
    ASSERT_GE(score, before + paid().total);
    wait(60);
    quit();
    ASSERT_TRUE(start());
    EXPECT_EQ(TournamentManager::instance()->getPlayerWin(id), score)
        << "the round's win was lost with the game";
}

} // namespace
