// Sun's rules on grids that the test writes: the three travelling wilds of the free spins, where they start,
// how they stay or roll after a spin, and the five forced grids of an owed big win.

#include "themes/sun/SunRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

using pictures::pictureOf;
using testing::ElementsAre;

namespace {

class SunRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    SunRulesTest() : SpinFixture(11) {}

    void startSeries() {
        Spin trigger = spinOf({"SSS34", "12345", "23456"});
        ASSERT_TRUE(trigger.effects.contains(EFFECT_FREE_SPIN));
        m_rules.drawn(trigger);
        EXPECT_EQ(pictureOf(trigger.grid), (pictures::Picture{"SSS34", "12345", "23456"}))
            << "the base game changes nothing";
        m_rules.stopped(trigger);
        EXPECT_FALSE(trigger.effects.contains(SunRules::kTravel));
    }

    SunRules m_rules;
};

TEST_F(SunRulesTest, ASeriesStartsTheWildsOnTheLastReelAndFreeSpinsShowOnlyThem) {
    startSeries();
    Spin spin = spinOf({"W1234", "2W345", "34W56"}, SpinKind::Free, 8);
    m_rules.drawn(spin);
    EXPECT_THAT(pictureOf(spin.grid)[0].substr(4), "W");
    EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}),
              (std::vector<MatrixPos>{{.x = 0, .y = 4}, {.x = 1, .y = 4}, {.x = 2, .y = 4}}))
        << "the draw's own wilds became pay symbols";
    m_rules.stopped(spin);
    EXPECT_TRUE(spin.effects.contains(SunRules::kTravel));
}

TEST_F(SunRulesTest, AWildThatWinsStaysAndTheOthersRollLeftUntilOneReachesTheFirstReel) {
    startSeries();
    // Row 0 pays along reels 0 to 4 through its wild; rows 1 and 2 pay nothing.
    Spin spin = spinOf({"12345", "23456", "00001"}, SpinKind::Free, 8);
    m_rules.drawn(spin);
    SunRules::Advance advance = m_rules.advance(spin.wins);
    EXPECT_THAT(advance.held, ElementsAre(0));
    EXPECT_THAT(advance.moving, ElementsAre(1, 2));
    EXPECT_EQ(m_rules.getSpecialSymbolPos(0).y, 4);
    EXPECT_EQ(m_rules.getSpecialSymbolPos(1).y, 3);
    EXPECT_EQ(m_rules.getSpecialSymbolPos(2).y, 3);

    // A wild on reel 0 holds every row, and the rows after it are not looked at.
    m_rules.setSpecialSymbolPos({.x = 0, .y = 2}, 0);
    m_rules.setSpecialSymbolPos({.x = 1, .y = 0}, 1);
    m_rules.setSpecialSymbolPos({.x = 2, .y = 3}, 2);
    advance = m_rules.advance({});
    EXPECT_THAT(advance.moving, ElementsAre(0)) << "row 0 was looked at first";
    EXPECT_THAT(advance.held, ElementsAre(0, 1, 2));
    EXPECT_EQ(m_rules.getSpecialSymbolPos(2).y, 3);
}

TEST_F(SunRulesTest, AnOwedBigWinWritesFiveForcedGridsCutShortAtTheSeriesEnd) {
    startSeries();
    for (int left = 8, step = 5; step >= 1; --left, --step) {
        Spin spin = spinOf({"12345", "23456", "34567"}, SpinKind::Free, left);
        spin.bigWinOwed = step == 5;
        m_rules.drawn(spin);
        EXPECT_FALSE(spin.bigWinOwed);
        EXPECT_EQ(m_rules.countdown(), step - 1);
        const pictures::Picture shown = pictureOf(spin.grid);
        if (step >= 4) {
            // Low pictures on reel 0 and high ones on reel 1.
            for (const std::string& row : shown) {
                EXPECT_GE(row[0], '3');
                EXPECT_LE(row[0], '5');
                EXPECT_GE(row[1], '6');
                EXPECT_LE(row[1], '8');
            }
        } else {
            // The bottom row opens with two equal pictures: b b, c c, then u u.
            const std::string& bottom = shown[2];
            EXPECT_EQ(bottom[0], bottom[1]);
            EXPECT_LE(bottom[0], step == 3 ? '1' : step == 2 ? '4' : '7');
            EXPECT_GE(bottom[0], step == 3 ? '0' : step == 2 ? '2' : '5');
        }
        EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), testing::SizeIs(3));
    }
    // A forced run that meets the series' last free spin stops there.
    Spin owed = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 2);
    owed.bigWinOwed = true;
    m_rules.drawn(owed);
    EXPECT_EQ(m_rules.countdown(), 4);
    Spin last = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 1);
    m_rules.drawn(last);
    EXPECT_EQ(m_rules.countdown(), 0);
    Spin none = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 1);
    SunRules fresh;
    fresh.ctrlBigMegaWinForPanning(none, 6);
    EXPECT_EQ(pictureOf(none.grid), (pictures::Picture{"12345", "23456", "34567"}));
    EXPECT_THAT(fresh.advance({}).held, ElementsAre(0, 1, 2)) << "all start on reel 0";
}

TEST_F(SunRulesTest, AForcedGridDrawsItsCellsReelByReelUpEachReelFromRowZero) {
    Spin spin = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 8);
    // b, c and u first; then reel 0's low pictures, reel 1's high ones and the other reels' own, each reel's
    // from row 0 up.
    m_random.script({0, 0, 0, 0, 1, 2, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 0});
    m_rules.ctrlBigMegaWinForPanning(spin, 4);
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    EXPECT_EQ(pictureOf(spin.grid), (pictures::Picture{"56361", "47258", "38147"}));
}

} // namespace
