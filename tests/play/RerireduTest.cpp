// Election Night (Reriredu) played whole: three scatters ask for a candidate, the backed one's big wild holds
// the fixed reel through the free spins, each spin pays the grid it shows, the last free spin's votes fly
// into the box and the election, won, pays the round again; a tie pays nothing more; three bonus symbols, for
// which the machine has no game, never hold it up.

#include "engine/core/Random.h"
#include "engine/scene/DrawnArea.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/ScreenNodes.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/UserDataCenter.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/fixedreel/FixedReelGameMode.h"
#include "themes/reriredu/RerireduGameLayer.h"
#include "util/Draw.h"

using namespace machine;

namespace {

class RerireduTest : public FeatureTest {
protected:
    /// No scatter, vote or wild: pay symbols 2 to 8 only, which win nothing on their own.
    static Grid plainGrid() { return {"23456", "34567", "45678"}; }
    /// Three of Borsk's symbols on the bottom row: a free spin that wins, so that the round needs no
    /// guaranteed line on its last spin.
    static Grid winningGrid() { return {"23456", "34567", "00078"}; }
    void SetUp() override {
        ASSERT_TRUE(openMachine("Reriredu"));
        finishDailyWinTasks();
    }
    static RerireduGameLayer& layer() { return dynamic_cast<RerireduGameLayer&>(screen()); }
    static RerireduRules& rules() { return layer().rules().rules(); }

    /// Three scatters win the round; the choice opens and, once it unlocks, the candidate is backed.
    void winRoundBacking(const char* candidate) {
        startSpin({"23456", "SSS67", "45678"});
        ASSERT_TRUE(waitUntil([this] { return find<RerireduChioceLayer>() != nullptr; }, 30)) << describe();
        RerireduChioceLayer* choice = find<RerireduChioceLayer>();
        ASSERT_TRUE(tapMember(candidate));
        EXPECT_TRUE(find<RerireduChioceLayer>()) << "the candidates take no touch before they have come in";
        EXPECT_FALSE(gameState().getIsShowChoiceLayer());
        wait(RerireduChioceLayer::kUnlockAfter);
        ASSERT_TRUE(choice->touchLocked() == false);
        ASSERT_TRUE(tapMember(candidate));
        ASSERT_TRUE(waitUntil([this] { return !find<RerireduChioceLayer>(); }, 2))
            << "it closes on the touch";
        EXPECT_TRUE(gameState().getIsShowChoiceLayer());
        ASSERT_TRUE(waitUntil(isFreeSpinning, 30)) << describe();
    }

    /// Plays the free spins on winning grids, the last drawn after `last`, and checks that each pays what it
    /// shows with its reel wild. Gives what the spins paid, and keeps the votes that the last one flew.
    std::int64_t playRound(const std::function<void()>& last) {
        std::int64_t paid = gameState().getFreeSpinWinCoinFirst();
        const std::int64_t first = paid;
        const int fixedReel = fixedreel::reelInPlay();
        while (lineLogic().getFreeSpinCount() > 0) {
            if (!waitPastBigWins(reelsTurn)) {
                ADD_FAILURE() << describe();
                return 0;
            }
            // A free spin is counted off as its reels start; the rules drew the last one at 1.
            const bool lastSpin = lineLogic().getFreeSpinCount() == 0;
            rig(winningGrid());
            if (lastSpin && last) {
                lineLogic().setFreeSpinCount(1);
                last();
            }
            screen().getGameMode()->operatNextSpinInfo();
            screen().gameModeOne()->drawReel();
            if (lastSpin) {
                lineLogic().setFreeSpinCount(0);
                m_drawnVotes = rules().voteCells();
            }
            EXPECT_TRUE(waitUntil([] { return !reelsTurn(); }));
            EXPECT_EQ(fixedreel::reelInPlay(), fixedReel) << "one reel for the round";
            EXPECT_THAT(wildReels(), testing::Contains(fixedReel));
            EXPECT_TRUE(waitPastBigWins([] { return layer().bigWild().wild() != nullptr; }, 5))
                << "the big wild stands";
            const std::int64_t total = gameState().getFreeSpinWinCoinFirst();
            EXPECT_EQ(total - paid, shownGridWin()) << "the spin pays the grid that the reels show";
            paid = total;
            if (lastSpin) {
                waitPastBigWins([] { return !layer().votePosVec().empty(); }, 3);
                m_lastVotes = layer().votePosVec();
            }
        }
        return paid - first;
    }

    std::vector<MatrixPos> m_drawnVotes;
    std::vector<MatrixPos> m_lastVotes;
};

TEST_F(RerireduTest, BorskBackedOvertakesOnTheLastFreeSpinAndTheWonElectionPaysTheRoundAgain) {
    const std::int64_t before = coins();
    winRoundBacking("touch_node_2");
    EXPECT_TRUE(gameState().getIsChoiceGirl()) << "Borsk backed";
    const std::int64_t baseWin = lastWin();

    const std::int64_t spinsWin = playRound([] {
        // Quennel leads by two: seven draws in ten, the first, let Borsk write three votes on the first cells
        // left.
        rules().setVoteCounts(2, 0);
        ProbabilityCtrl::SharedProbaInfo()->setIsInBigWinCtrl(false);
        Draw::source().script({0, 0, 0, 0});
    });
    ASSERT_EQ(m_drawnVotes.size(), 3U)
        << "drawn on the last free spin; " << ProbabilityCtrl::SharedProbaInfo()->getHasForcedLine();
    EXPECT_EQ(m_lastVotes, m_drawnVotes) << "the votes that fly";
    for (const MatrixPos& vote : m_lastVotes) {
        EXPECT_EQ(grid::at(vote), RerireduRules::kBorskVote);
    }
    ASSERT_TRUE(
        waitUntil([] { return layer().voteCountLayer() && layer().voteCountLayer()->isVisible(); }, 5));

    RerireduWinLayer* result = waitForResult<RerireduWinLayer>();
    ASSERT_TRUE(result) << describe();
    ASSERT_TRUE(result->prompt());
    EXPECT_TRUE(result->prompt()->isWin()) << "Borsk, backed, has 3 to 2";
    ASSERT_TRUE(result->winnerTitle() && result->tieTitle());
    EXPECT_TRUE(result->winnerTitle()->isVisible()) << "BORSK WINS!";
    EXPECT_FALSE(result->tieTitle()->isVisible());
    EXPECT_EQ(rules().getBorskVoteCount(), 3);
    ASSERT_TRUE(waitUntil([this] { return !find<RerireduWinLayer>(); }, 10)) << "it closes by itself";
    EXPECT_EQ(rules().getBorskVoteCount(), 0) << "the counts start again";

    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    const std::int64_t roundWin = lastWin();
    EXPECT_EQ(roundWin, 2 * spinsWin) << "the election pays the spins' win once more";
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before - totalBet() + baseWin + roundWin);
    EXPECT_EQ(savedCoins(), coins());
}

TEST_F(RerireduTest, AKillWhileTheWonElectionIsShownPaysTheRoundTwiceOverAtTheNextLaunch) {
    winRoundBacking("touch_node_2");
    const std::int64_t spinsWin = playRound([] {
        // As above: Borsk, backed, overtakes on the last free spin.
        rules().setVoteCounts(2, 0);
        ProbabilityCtrl::SharedProbaInfo()->setIsInBigWinCtrl(false);
        Draw::source().script({0, 0, 0, 0});
    });
    RerireduWinLayer* result = waitForResult<RerireduWinLayer>();
    ASSERT_TRUE(result && result->prompt()) << describe();
    ASSERT_TRUE(result->prompt()->isWin()) << "Borsk, backed, leads";
    ASSERT_EQ(lastWin(), spinsWin) << "the election has not paid yet";
    const std::int64_t stored = savedCoins();
    kill();
    ASSERT_TRUE(openMachine("Reriredu"));
    EXPECT_EQ(coins(), stored + 2 * spinsWin);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), 0);
}

TEST_F(RerireduTest, ATiedElectionShowsQuennelsPictureNamingNoWinnerAndPaysNothingMore) {
    const std::int64_t before = coins();
    winRoundBacking("touch_node_1");
    EXPECT_FALSE(gameState().getIsChoiceGirl()) << "Quennel backed";
    const std::int64_t baseWin = lastWin();
    const std::int64_t spinsWin = playRound({});
    RerireduWinLayer* result = waitForResult<RerireduWinLayer>();
    ASSERT_TRUE(result) << describe();
    ASSERT_TRUE(result->prompt());
    EXPECT_FALSE(result->prompt()->isWin()) << "0 to 0";
    // Quennel, backed, did not win: the title over his picture must not say that he did.
    ASSERT_TRUE(result->winnerTitle() && result->tieTitle());
    EXPECT_FALSE(result->winnerTitle()->isVisible()) << "QUENNEL WINS! over a tie";
    EXPECT_TRUE(result->tieTitle()->isVisible());
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    EXPECT_EQ(lastWin(), spinsWin);
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before - totalBet() + baseWin + spinsWin);
}

TEST_F(RerireduTest, TheBallotBoxStandsWholeUnderTheTopBarAtBothWidths) {
    for (const float width : {1370.0f, 1024.0f}) {
        SCOPED_TRACE(width);
        quit();
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("Reriredu"));
        finishDailyWinTasks();
        winRoundBacking("touch_node_2");
        wait(1); // The box has come in whole.
        const std::vector<engine::Node*> boxes = findAll("ballot_box");
        ASSERT_EQ(boxes.size(), 1U);
        const auto box = engine::drawnArea(boxes.front());
        const auto bar = engine::drawnArea(screen().nodes().m_spriteShotTop.get());
        ASSERT_TRUE(box && bar);
        EXPECT_LE(box->maxY(), bar->minY()) << "the box's rim under the bar";
    }
}

TEST_F(RerireduTest, ThreeBonusSymbolsOnALineNeverHoldTheMachineUp) {
    const std::int64_t before = coins();
    startSpin({"23456", "BBB67", "45678"});
    ASSERT_TRUE(waitUntilIdle(30)) << describe();
    EXPECT_EQ(coins(), before - totalBet() + lastWin());
    startSpin(plainGrid());
    EXPECT_TRUE(waitUntilIdle(30)) << describe();
}

} // namespace
