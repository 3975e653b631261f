// Dedad's rules as plain functions of a spin that the test writes: the wave after every win, which pushes the
// grid one reel on, the multiplier of winning waves, and the end of free spins that waits for the chain.

#include "themes/retired/dedad/DedadRules.h"

#include "tests/themes/common/SpinFixture.h"
#include "themes/common/CellRules.h"

#include <gmock/gmock.h>

namespace {

class DedadRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    DedadRulesTest() : SpinFixture(3) {}

    /// The hooks in the game's order: before the lines, the game's pricing, then the last word on the grid.
    void draw(Spin& spin) {
        m_rules.beforeLines(spin);
        spin.evaluateLines();
        m_rules.drawn(spin);
    }

    Spin play(const pictures::Picture& picture, SpinKind kind = SpinKind::Paid, bool freeSpinsEnd = false) {
        Spin spin = spinOf(picture, kind, 5);
        draw(spin);
        if (freeSpinsEnd) {
            spin.effects.add(EFFECT_FREE_SPIN_OVER);
        }
        m_rules.stopped(spin);
        return spin;
    }

    /// A spin whose grid, after the rules drew it, is the picture: a follow-up's shifted grid written over.
    Spin playShown(const pictures::Picture& picture, SpinKind kind = SpinKind::Paid) {
        Spin spin = spinOf(picture, kind, 5);
        draw(spin);
        spin.grid = pictures::gridOf(picture);
        spin.evaluateLines();
        m_rules.stopped(spin);
        return spin;
    }

    DedadRules m_rules;
};

TEST_F(DedadRulesTest, AWinSendsAWaveWhoseFollowUpShowsTheGridOneReelOnWithAFreshScatterFreeFirstReel) {
    const Spin won = play({"01234", "88834", "56780"});
    EXPECT_TRUE(won.effects.contains(DedadRules::kWave));
    EXPECT_TRUE(won.effects.contains(DedadRules::kMultiplierBadge));
    EXPECT_TRUE(m_rules.wavePending());
    EXPECT_EQ(m_rules.getMultipleNum(), 2) << "the first winning wave after the rules are built";

    Spin follow = spinOf({"S6666", "S6666", "S6666"});
    draw(follow);
    for (int reel = 1; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(follow.grid.at({row, reel}), won.grid.at({row, reel - 1})) << row << "," << reel;
        }
    }
    EXPECT_FALSE(follow.grid.reelShows(0, SYMBOL_SCATTER))
        << "the first reel is drawn anew, without scatters";
}

TEST_F(DedadRulesTest, ALossEndsTheChainAndTheMultiplierCountsWinningWavesUpFromOne) {
    play({"01234", "88834", "56780"});
    play({"01234", "88834", "56780"});
    play({"01234", "88834", "56780"});
    EXPECT_EQ(m_rules.getMultipleNum(), 4);
    const Spin lost = playShown({"01234", "12340", "23401"});
    EXPECT_FALSE(m_rules.wavePending());
    EXPECT_EQ(m_rules.getMultipleNum(), 0);
    EXPECT_FALSE(lost.effects.contains(DedadRules::kWave));
    EXPECT_FALSE(m_rules.keptGrid());
    Spin fresh = spinOf({"S6666", "S6666", "S6666"});
    draw(fresh);
    EXPECT_TRUE(fresh.grid.reelShows(0, SYMBOL_SCATTER)) << "no wave: the grid stays as drawn";

    play({"01234", "88834", "56780"}, SpinKind::Free);
    EXPECT_EQ(m_rules.getMultipleNum(), 1) << "after a loss the next winning wave counts one";
    EXPECT_TRUE(m_rules.getIsInFreeSpin());
}

TEST_F(DedadRulesTest, TheEndOfFreeSpinsWaitsForTheChainsFirstLoss) {
    const Spin last = play({"01234", "88834", "56780"}, SpinKind::Free, true);
    EXPECT_FALSE(last.effects.contains(EFFECT_FREE_SPIN_OVER));
    EXPECT_TRUE(last.effects.contains(DedadRules::kWave));
    EXPECT_TRUE(m_rules.freeSpinEndDeferred());
    EXPECT_TRUE(m_rules.getIsInFreeSpin());

    const Spin lost = playShown({"01234", "12340", "23401"});
    EXPECT_TRUE(lost.effects.contains(EFFECT_FREE_SPIN_OVER));
    EXPECT_FALSE(m_rules.freeSpinEndDeferred());
}

TEST_F(DedadRulesTest, TheSpinThatAwardsFreeSpinsStartsNoWaveAndItsFirstTwoReelsShareNoSymbol) {
    for (int trial = 0; trial < 20; ++trial) {
        DedadRules rules;
        Spin spin = spinOf({"S1W34", "0S234", "01S34"});
        spin.freeSpins.awarded = 10;
        rules.beforeLines(spin);
        rules.drawn(spin);
        EXPECT_FALSE(spin.grid.shows(SYMBOL_WILD));
        for (int row = 0; row < 3; ++row) {
            const TAG_SYMBOL_TYPE second = spin.grid.at({row, 1});
            for (int first = 0; first < 3; ++first) {
                if (spin.grid.at({first, 0}) != SYMBOL_SCATTER) {
                    EXPECT_NE(second, spin.grid.at({first, 0}));
                }
            }
        }
        spin.effects.add(EFFECT_FREE_SPIN);
        rules.stopped(spin);
        EXPECT_FALSE(spin.effects.contains(DedadRules::kWave));
        EXPECT_FALSE(rules.wavePending());
    }
}

/// The reels run long for the scatters on the lines. The game marked them so as it priced the grid, and a
/// bonus's lines too: the draw marks them again unless the grid is the one that the game marked and shows no
/// bonus.
TEST_F(DedadRulesTest, TheReelsAreMarkedAgainForTheScattersOnlyWhereTheGameDidNotMarkTheGridThatStands) {
    const struct {
        const char* what;
        pictures::Picture picture;
        bool markedOnGrid;
        int awarded;
        ReelRuns runs;
    } cases[] = {
        {"the grid that the game marked", {"S1234", "12340", "23401"}, true, 0, ReelRuns::Kept},
        {"a grid that the game did not mark", {"S1234", "12340", "23401"}, false, 0, ReelRuns::FromScatters},
        {"a bonus on the grid", {"B1234", "12340", "23401"}, true, 0, ReelRuns::FromScatters},
        {"the award's wild drawn again", {"S1W34", "0S234", "01S34"}, true, 10, ReelRuns::FromScatters},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        DedadRules rules;
        rules.setReelsMarkedOnGrid(tried.markedOnGrid);
        Spin spin = spinOf(tried.picture);
        spin.freeSpins.awarded = tried.awarded;
        rules.drawn(spin);
        EXPECT_EQ(spin.reelRuns, tried.runs);
    }
}

/// A spin that stands as the game priced it is handed to the rules as its grid and effects alone. Along a
/// chain (two winning waves, the last free spin's, then a loss that ends free spins), the rules take the same
/// steps from those as from the whole spin.
TEST_F(DedadRulesTest, ASpinThatStandsAsPricedStepsAlikeFromItsGridAndEffectsAsFromTheWholeSpin) {
    const struct {
        pictures::Picture picture;
        SpinKind kind;
        bool freeSpinsEnd;
    } chain[] = {
        {{"01234", "88834", "56780"}, SpinKind::Paid, false},
        {{"01234", "88834", "56780"}, SpinKind::Free, false},
        {{"01234", "88834", "56780"}, SpinKind::Free, true},
        {{"01234", "12340", "23401"}, SpinKind::Free, false},
        {{"B1234", "12340", "23401"}, SpinKind::Paid, false},
    };
    DedadRules whole;
    DedadRules handed;
    int played = 0;
    for (const auto& step : chain) {
        SCOPED_TRACE(++played);
        Spin spin = spinOf(step.picture, step.kind, 5);
        Spin alone = spinOf(step.picture, step.kind, 5);
        whole.setReelsMarkedOnGrid(true);
        handed.setReelsMarkedOnGrid(true);
        whole.beforeLines(spin);
        handed.pushWave(alone.grid, alone.random);
        // The game gathers the grid anew for each hook, the wave's push written back.
        spin.grid.settle();
        spin.evaluateLines();
        alone.evaluateLines();
        whole.drawn(spin);
        const ReelRuns runs = handed.drawnAsPriced(alone.grid);
        for (Spin* each : {&spin, &alone}) {
            if (step.freeSpinsEnd) {
                each->effects.add(EFFECT_FREE_SPIN_OVER);
            }
        }
        whole.setStopsOnDrawnGrid(true);
        handed.setStopsOnDrawnGrid(true);
        whole.stopped(spin);
        ASSERT_FALSE(handed.stopPricesAgain(rulekit::awardsFreeSpins(alone)));
        handed.stoppedAsPriced(alone.effects, alone.grid, !alone.wins.empty(), alone.mode.inFreeSpins);

        EXPECT_EQ(runs, spin.reelRuns);
        EXPECT_EQ(alone.effects.list(), spin.effects.list());
        EXPECT_EQ(handed.wavePending(), whole.wavePending());
        EXPECT_EQ(handed.getMultipleNum(), whole.getMultipleNum());
        EXPECT_EQ(handed.freeSpinEndDeferred(), whole.freeSpinEndDeferred());
        EXPECT_EQ(handed.getIsInFreeSpin(), whole.getIsInFreeSpin());
        EXPECT_TRUE(handed.keptGrid() == whole.keptGrid());
    }
    EXPECT_FALSE(whole.wavePending()) << "the chain ended";
}

} // namespace
