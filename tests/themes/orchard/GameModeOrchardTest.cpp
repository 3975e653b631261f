// Orchard's rules: the tree's jackpot game that any spin may start, and the special wilds of free spins.

#include "themes/orchard/GameModeOrchard.h"
#include "engine/core/Random.h"
#include "outcome/ProbabilityCtrl.h"
#include "tests/outcome/OutcomeTest.h"
#include "themes/common/JackpotDeal.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Runs Orchard's rules against the outcome control's own state, so the assertions read the grid,
// wins, free-spin count and effect queue where the game keeps them. open() builds the rules object
// after the level table is in place, and rules() dereferences it, so a test has to call open()
// first.
class GameModeOrchardTest : public OutcomeTest {
public:
    // Opening again within a test replaces the rules object, so nothing an earlier spin left in it
    // reaches the next case.
    void open(Rows rows = {}) {
        OutcomeTest::open(MODE_COMMON_SLOT_GAME_NORMAL, std::move(rows), "OrchardNew");
        m_rules.emplace();
    }

    /// Draws the grid as the outcome control would, and stops the reels on it.
    void spin(const Picture& picture) {
        // The order matters: operatNextSpinInfo() may still change the evaluated grid, and
        // setNowSpinEffect() queues its effects from the grid that results.
        evaluate(picture);
        rules().operatNextSpinInfo();
        rules().setNowSpinEffect();
    }

    GameModeOrchard& rules() { return *m_rules; }

private:
    std::optional<GameModeOrchard> m_rules;
};

TEST_F(GameModeOrchardTest, AJackpotGameAlwaysShowsAWildForTheTree) {
    open({{"random_one_symbol_num", always(1)}});
    spin(kLosing);
    // The losing grid holds no wild of its own, so the one counted here was put in for the jackpot
    // game.
    EXPECT_EQ(countOf(SYMBOL_WILD), 1);
    EXPECT_THAT(rules().getVecAllWildPosStore(), SizeIs(1));
    EXPECT_THAT(queuedEffects(), ElementsAre(OrchardRules::kWildsFlyToTree, OrchardRules::kJackpotGame));

    // A grid that shows one already is left as it is.
    spin({"12678", "3W678", "52W78"});
    EXPECT_THAT(shownGrid(), ElementsAre("12678", "3W678", "52W78"));
    EXPECT_THAT(queuedEffects(), ElementsAre(OrchardRules::kWildsFlyToTree, OrchardRules::kJackpotGame));

    // Without the draw the wilds only fly.
    open();
    spin({"12678", "3W678", "52W78"});
    EXPECT_THAT(queuedEffects(), ElementsAre(OrchardRules::kWildsFlyToTree));
    spin(kLosing);
    EXPECT_THAT(queuedEffects(), IsEmpty());
}

TEST_F(GameModeOrchardTest, ForcedBigWinsBecomeMajorJackpotGamesOneEach) {
    // No random_one_symbol_num row is set, so the games below come from the big-win flag alone.
    open({{"jackpot_rase_prob", always(0)}});
    for (int owed = 1; owed <= 2; ++owed) {
        ctrl().setIsInBigWinCtrl(true);
        spin(kLosing);
        EXPECT_FALSE(ctrl().getIsInBigWinCtrl());
        // Taking a big win over clears the flag and adds one to the count; two spins with no tier
        // drawn between them leave two majors owed.
        EXPECT_EQ(data().bonus.forcedMajorJackpotCount, owed);
        EXPECT_THAT(queuedEffects(), ElementsAre(OrchardRules::kWildsFlyToTree, OrchardRules::kJackpotGame));
    }
    // Each owed major is used up by one draw, 2 to 1 to 0. The third draw finds none owed and
    // falls back to the table, whose 0 is the mini tier.
    EXPECT_EQ(JackpotDeal::drawTier(), JACKPOT_MAJOR);
    EXPECT_EQ(JackpotDeal::drawTier(), JACKPOT_MAJOR);
    EXPECT_EQ(JackpotDeal::drawTier(), JACKPOT_MINI);
    EXPECT_EQ(data().bonus.forcedMajorJackpotCount, 0);
}

TEST_F(GameModeOrchardTest, FreeSpinsTradeTheDrawnWildsForSpecialOnes) {
    open({{"random_change_symbol_prob", always(0)}});
    enterFreeSpins(5);
    // The three drawn wilds are taken out and a count of 0 puts none back, so nothing is left to
    // fly to the tree.
    spin({"1W678", "3W678", "52W78"});
    EXPECT_EQ(countOf(SYMBOL_WILD), 0);
    EXPECT_THAT(queuedEffects(), IsEmpty());

    // The jackpot game still needs one, whatever the count drawn.
    open({{"random_change_symbol_prob", always(0)}, {"random_one_symbol_num", always(1)}});
    enterFreeSpins(5);
    spin(kLosing);
    EXPECT_EQ(countOf(SYMBOL_WILD), 1);
    // Without a random_one_symbol_rase row the forced wild gets the plainest kind, which
    // multiplies by 1.
    EXPECT_THAT(rules().getVecFreespinWildInfo(), ElementsAre(Field(&orchardFsWildStc::multiple, 1)));
    EXPECT_THAT(queuedEffects(), ElementsAre(OrchardRules::kWildsFlyToTree, OrchardRules::kJackpotGame,
                                             OrchardRules::kSpecialWilds));

    // Never more than the plain cells, and never two on one.
    open({{"random_change_symbol_prob", always(9)}});
    enterFreeSpins(5);
    // Scatters and bonuses are not replaced, which leaves the cells showing 1, 2 and 3: the nine
    // wilds asked for shrink to three.
    spin({"SSSSS", "1SS2S", "SBB3B"});
    EXPECT_THAT(shownGrid(), ElementsAre("SSSSS", "WSSWS", "SBBWB"));
    EXPECT_THAT(rules().getVecFreespinWildInfo(), SizeIs(3));
}

TEST_F(GameModeOrchardTest, SpecialWildsMultiplyTheirLinesTogetherAndAddSpins) {
    // Three plain cells along the middle; two of them turn into an x2 and an x5 wild.
    open({{"random_change_symbol_prob", always(2)}, {"random_one_symbol_rase", "1;0;1;0;1"}});
    enterFreeSpins(5);
    // After the first draw come pairs, a place among the plain cells still left and then a kind.
    // The pair 0, 0 puts the x2 on row 1, reel 0; that cell leaves the list, so 0, 1 puts the x5
    // on reel 1.
    engine::rng().script({0, 0, 0, 0, 1});
    spin({"SSSSS", "111SS", "SBBSB"});
    EXPECT_THAT(shownGrid(), ElementsAre("SSSSS", "WW1SS", "SBBSB"));
    // Multiplies the wild values along all five reels of the line, which needs a cell without a
    // special wild to count as 1.
    const auto multiplierOf = [](const LineInfoTag& win) {
        int product = 1;
        const LineTypeTag& line = lines().getLineType().at(win.lineIndex);
        for (int reel = 0; reel < 5; ++reel) {
            product *= ctrl().getStructWildMulti(line.rowOnReel[reel], reel);
        }
        return product;
    };
    EXPECT_EQ(ctrl().getStructWildMulti(1, 0) * ctrl().getStructWildMulti(1, 1), 10);
    EXPECT_TRUE(std::ranges::any_of(wins(), [](const LineInfoTag& win) { return win.lineMultiplier == 10; }));
    for (const LineInfoTag& win : wins()) {
        if (win.symbolType == SYMBOL_SCORE_1) {
            EXPECT_EQ(win.lineMultiplier, multiplierOf(win)) << "line " << win.lineIndex;
        }
    }

    // Kinds x3, +2 and +3 spins: one multiplier, five spins more.
    open({{"random_change_symbol_prob", always(3)}, {"random_one_symbol_rase", "1;0;0;1;0;0;0;1;1"}});
    enterFreeSpins(5);
    // The same pairs for three wilds: place 0 each time, then 0, 1 and 2 for the three kinds that
    // have a rate.
    engine::rng().script({0, 0, 0, 0, 1, 0, 2});
    spin(kLosing);
    EXPECT_THAT(ctrl().getVecStructMultipleWild(),
                ElementsAre(Field(&structChangeMultiWild::symbolMulti, 3)));
    // 5 + 2 + 3 = 10. Spins are still left in the round, so none have to be announced as newly
    // awarded.
    EXPECT_EQ(lines().getFreeSpinCount(), 10);
    EXPECT_EQ(lines().getNextFreeTimes(), 0);
}

TEST_F(GameModeOrchardTest, ExtraSpinsOnTheLastFreeSpinKeepTheRoundGoing) {
    open({{"random_change_symbol_prob", always(1)}, {"random_one_symbol_rase", always(7)}});
    enterFreeSpins(1);
    // The two halves of spin() are called apart here because the count has to fall from 1 to 0
    // between them.
    evaluate(kLosing);
    rules().operatNextSpinInfo();
    // On the last spin the three extra ones are announced at the draw, before the count reaches 0;
    // the stop then adds them to that 0.
    EXPECT_EQ(lines().getNextFreeTimes(), 3);
    // The spin is counted down while the reels run.
    lines().setFreeSpinCount(0);
    rules().setNowSpinEffect();
    EXPECT_EQ(lines().getFreeSpinCount(), 3);
    EXPECT_THAT(queuedEffects(), ElementsAre(OrchardRules::kWildsFlyToTree, OrchardRules::kSpecialWilds));
    EXPECT_EQ(rules().getVecFreespinWildInfo().at(0).ccbiName, "Socre_OrchardNew_Wild_fs_3.ccbi");
}

TEST_F(GameModeOrchardTest, ATableWithoutTheKeysStartsNothing) {
    open();
    enterFreeSpins(5);
    spin(kLosing);
    EXPECT_THAT(queuedEffects(), IsEmpty());
    EXPECT_EQ(JackpotDeal::drawTier(), JACKPOT_MINI);
}

TEST(JackpotDealTest, TheWonTierIsTheFirstToShowThreeTimesAndDoesSoOnTheLastPick) {
    // Without a fixture the random source is seeded by the system: the deals would differ from run to run.
    engine::Random::get().seed(7);
    constexpr JACKPOT_TYPE kTiers[] = {JACKPOT_MINI, JACKPOT_MINOR, JACKPOT_MAJOR, JACKPOT_GRAND};
    for (const JACKPOT_TYPE tier : kTiers) {
        // Nine picks is the longest possible deal: three of the won tier and two of each other
        // tier, 3 + 2 * 3.
        for (int picks = 5; picks <= 9; ++picks) {
            SCOPED_TRACE(testing::Message() << "tier " << tier << ", " << picks << " picks");
            const JackpotDeal deal = JackpotDeal::deal(tier, picks);
            ASSERT_THAT(deal.picks, SizeIs(picks));
            ASSERT_THAT(deal.unpicked, SizeIs(JackpotDeal::kItems - picks));
            EXPECT_EQ(deal.picks.back(), tier);
            const std::vector<JACKPOT_TYPE> beforeLast(deal.picks.begin(), deal.picks.end() - 1);
            for (const JACKPOT_TYPE other : kTiers) {
                const auto shown = std::ranges::count(beforeLast, other);
                // The last pick is left out of the shown count, so it is added back for the won
                // tier before the three items per tier are checked.
                const auto onBoard = shown + (other == tier) + std::ranges::count(deal.unpicked, other);
                EXPECT_EQ(onBoard, 3);
                if (other == tier) {
                    EXPECT_EQ(shown, 2);
                } else {
                    EXPECT_LE(shown, 2);
                    // With nine picks, eight come before the last. Two are the won tier's, so the
                    // other six have to be two of each remaining tier.
                    EXPECT_TRUE(picks != 9 || shown == 2);
                }
            }
        }
    }
}

} // namespace
