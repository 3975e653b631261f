// Rules written on the spin as a value, played through the game's hooks.

#include "outcome/RulesAdapter.h"
#include "outcome/ProbabilityCtrl.h"
#include "tests/outcome/OutcomeTest.h"

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

/// Rules that note what they are handed and change a little of everything.
struct Probe : SpinRules {
    // Touches the fields that the first test then looks up in the game. The wild put at row 1,
    // reel 0 and the entry {1, 0, 4} belong together: the entry names that same cell and the
    // factor 4 for the lines through it.
    void drawn(Spin& spin) override {
        seen.push_back(spin.mode.kind);
        bets.push_back(spin.bet.index);
        spin.grid.put({1, 0}, SYMBOL_WILD);
        spin.effects.add(EFFECT_THEME_69);
        // Adds to the count instead of setting it, so the total comes out right only if the spin
        // arrived with the game's own count.
        spin.freeSpins.awarded += 2;
        spin.multipliedWilds = {{1, 0, 4}};
        spin.bigWinOwed = false;
        spin.respins.left = 3;
        spin.respins.specialsLocked = true;
        spin.respins.specials.push_back({.pos = {2, 4}, .value = 5});
    }

    // The copies are taken inside the hook, right after pricing. Comparing them later with the
    // game's lists shows that what the rules priced is also what was written back.
    void stopped(Spin& spin) override {
        spin.evaluateLines();
        winsAfterPricing = spin.wins;
        queuedAfterPricing = spin.effects.list();
    }

    std::vector<SpinKind> seen;
    std::vector<int> bets;
    std::vector<LineInfoTag> winsAfterPricing;
    std::vector<SymbolLinkTypeTag> queuedAfterPricing;
};

/// Rules that take only the step before the lines are priced.
struct EarlyProbe : SpinRules {
    // Neither drawn nor stopped is overridden here, so the counter moves for this step alone.
    void beforeLines(Spin& spin) override {
        ++calls;
        spin.grid.put({0, 0}, SYMBOL_SCATTER);
    }
    int calls = 0;
};

/// Rules that set scatters on the middle row of the first two reels, and say how the reels' runs follow.
struct ScatterWriter : SpinRules {
    void drawn(Spin& spin) override {
        spin.grid.put({1, 0}, SYMBOL_SCATTER);
        spin.grid.put({1, 1}, SYMBOL_SCATTER);
        spin.reelRuns = runs;
        // Counted inside the hook, so the spin must already carry the game's pay lines when drawn
        // runs.
        payLines = spin.lines.payLines().size();
    }
    ReelRuns runs = ReelRuns::Kept;
    std::size_t payLines = 0;
};

using RulesAdapterTest = OutcomeTest;

TEST_F(RulesAdapterTest, WhatTheRulesChangeIsWrittenBackToTheGame) {
    // A machine whose lines multiply through the listed wilds.
    open(MODE_COMMON_SLOT_GAME_NORMAL, {}, "OrchardNew");
    GameModeWith<Probe> rules;
    // A digit in a grid is the symbol's type, and type 1 is SYMBOL_SCORE_8. With the wild that the
    // rules set, the middle row reads W1178 and pays three of type 1.
    evaluate({"32678", "21178", "52678"});
    // Turned on first, so that the rules' false is a change that can be seen.
    ctrl().setIsInBigWinCtrl(true);
    const int awarded = lines().getNextFreeTimes();
    rules.operatNextSpinInfo();

    EXPECT_THAT(shownGrid(), ElementsAre("32678", "W1178", "52678"));
    EXPECT_THAT(queuedEffects(), Contains(EFFECT_THEME_69));
    EXPECT_EQ(lines().getNextFreeTimes(), awarded + 2);
    EXPECT_THAT(ctrl().getVecStructMultipleWild(), ElementsAre(structChangeMultiWild{1, 0, 4}));
    EXPECT_FALSE(ctrl().getIsInBigWinCtrl());
    EXPECT_EQ(data().respin.rewardSpinNum, 3);
    // This flag mirrors specialsLocked, while the count above mirrors respins.left; the rules set
    // the two separately.
    EXPECT_TRUE(data().respin.isRespinReelMode);
    ASSERT_THAT(data().respin.spinSpecialInfo, SizeIs(1));
    EXPECT_EQ(data().respin.spinSpecialInfo[0].value, 5);

    // Pricing again within a step prices the game's grid, with the game's multipliers, and drops the effect.
    rules.setNowSpinEffect();
    // Equal lists mean that the wins priced inside the hook are the ones the game holds after it.
    EXPECT_EQ(rules.rules().winsAfterPricing, wins());
    ASSERT_THAT(wins(), Not(IsEmpty()));
    EXPECT_THAT(wins(),
                Each(AllOf(Field(&LineInfoTag::symbolType, SYMBOL_SCORE_8),
                           Field(&LineInfoTag::matchCount, 3), Field(&LineInfoTag::lineMultiplier, 4))));
    EXPECT_THAT(rules.rules().queuedAfterPricing, Not(Contains(EFFECT_THEME_69)));
    EXPECT_THAT(queuedEffects(), Not(Contains(EFFECT_THEME_69)));
}

TEST_F(RulesAdapterTest, TheSpinsModeAndBetAreReadFromTheGame) {
    open(MODE_COMMON_SLOT_GAME_NORMAL);
    GameModeWith<Probe> rules;
    rules.operatNextSpinInfo();
    // The rules leave respins of their own behind on each call (left = 3), so the fields that
    // decide the kind are set again before the next one. Spins left outside the respin mode make a
    // Reward spin; the same count inside the mode makes a Respin.
    data().respin.rewardSpinNum = 2;
    data().respin.isInRespinMode = false;
    rules.operatNextSpinInfo();
    data().respin.isInRespinMode = true;
    rules.operatNextSpinInfo();
    enterFreeSpins(4);
    data().setLastBetValueIdx(2);
    rules.operatNextSpinInfo();
    EXPECT_THAT(rules.rules().seen,
                ElementsAre(SpinKind::Paid, SpinKind::Reward, SpinKind::Respin, SpinKind::Free));
    EXPECT_EQ(rules.rules().bets.back(), 2);
}

TEST_F(RulesAdapterTest, TheStepBeforeTheLinesArePricedIsHandedTheSpinToo) {
    open(MODE_COMMON_SLOT_GAME_NORMAL);
    GameModeWith<EarlyProbe> rules;
    evaluate(kLosing);
    rules.operatNextSpinInfoBeforeLine();
    EXPECT_EQ(rules.rules().calls, 1);
    EXPECT_EQ(grid::at({0, 0}), SYMBOL_SCATTER);
    // The later two hooks must not call the early step again, so the count stays at 1.
    rules.operatNextSpinInfo();
    rules.setNowSpinEffect();
    EXPECT_EQ(rules.rules().calls, 1);
}

TEST_F(RulesAdapterTest, TheReelsRunLongAfterScattersThatTheRulesSetOnlyWhenTheyAskForIt) {
    open(MODE_COMMON_SLOT_GAME_NORMAL);
    // A new rules object for each choice, over the same losing grid: the two scatters that can
    // speed a reel up are those the rules write on reels 0 and 1.
    for (const ReelRuns runs : {ReelRuns::Kept, ReelRuns::FromScatters, ReelRuns::FromScattersAndBonus}) {
        GameModeWith<ScatterWriter> rules;
        rules.rules().runs = runs;
        evaluate(kLosing);
        rules.operatNextSpinInfo();
        EXPECT_EQ(rules.rules().payLines, lines().getLineType().size());
        // Reel 2 is the first reel after both scatters. It speeds up for the two FromScatters
        // choices and keeps its run for Kept, although the scatters stand there in all three
        // cases.
        EXPECT_EQ(lines().getReelActionInfo(2) == REEL_SPEED_UP, runs != ReelRuns::Kept);
    }
}

/// Rules that only read the spin's lists.
struct Reader : SpinRules {
    void stopped(Spin& spin) override {
        wins = spin.wins;
        specials = spin.respins.specials;
    }
    std::vector<LineInfoTag> wins;
    std::vector<specialSymbolRaseInfo> specials;
};

TEST_F(RulesAdapterTest, TheGamesWinsAndSpecialsAreHandedToTheRulesAndStayTheGamesWhenUntouched) {
    open(MODE_COMMON_SLOT_GAME_NORMAL);
    GameModeWith<Reader> rules;
    evaluate({"12678", "44412", "52678"});
    // Set after evaluate, straight in the game's data, so the rules can have it only by being
    // handed it.
    data().respin.spinSpecialInfo = {{.pos = {2, 4}, .value = 5}};
    const std::vector<LineInfoTag> before = wins();
    ASSERT_THAT(before, Not(IsEmpty()));
    // Runs the hook twice, because a list that was appended on its way back instead of replaced
    // would hold two specials after the first pass.
    for (int hook = 0; hook < 2; ++hook) {
        rules.setNowSpinEffect();
        EXPECT_EQ(rules.rules().wins, before);
        ASSERT_THAT(rules.rules().specials, SizeIs(1));
        EXPECT_EQ(rules.rules().specials[0].value, 5);
    }
    EXPECT_EQ(wins(), before);
    ASSERT_THAT(data().respin.spinSpecialInfo, SizeIs(1));
    EXPECT_EQ(data().respin.spinSpecialInfo[0].value, 5);
}

/// A machine's own step, which the game calls outside the spin cycle.
class OwnStep : public GameModeWith<EarlyProbe> {
public:
    void writeScatter() {
        // The change is made inside the function handed over, and the grid and the queue are
        // looked up in the game only after runOnSpin has returned.
        runOnSpin([](Spin& spin) {
            spin.grid.put({2, 4}, SYMBOL_SCATTER);
            spin.effects.add(EFFECT_THEME_62);
        });
    }
};

TEST_F(RulesAdapterTest, AStepOfTheRulesOwnIsHandedTheGamesSpinAndWrittenBack) {
    open(MODE_COMMON_SLOT_GAME_NORMAL);
    OwnStep rules;
    evaluate(kLosing);
    rules.writeScatter();
    EXPECT_EQ(grid::at({2, 4}), SYMBOL_SCATTER);
    EXPECT_THAT(queuedEffects(), Contains(EFFECT_THEME_62));
    EXPECT_EQ(rules.rules().calls, 0) << "no hook ran";
}

} // namespace
