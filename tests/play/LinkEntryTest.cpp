// A link round's start stops the machine's music on the machines whose rounds start in silence, and its
// introduction lights the coins that started it only on the machines whose introductions do. What each
// machine plays as it opens is held with the other machines' entries (MachineEntryTest.cpp).

#include "engine/audio/Audio.h"
#include "tests/play/LinkMachineTest.h"

#include <algorithm>

using namespace machine;

namespace {

struct RoundMusicCase {
    const char* key;
    /// The machine's music stops as a round starts outside free spins.
    bool stops;
};

class LinkRoundMusicTest : public LinkMachineTest, public testing::WithParamInterface<RoundMusicCase> {};

TEST_P(LinkRoundMusicTest, ARoundStartedOutsideFreeSpinsStopsTheMachinesMusicOnlyWhereItStartsInSilence) {
    const RoundMusicCase& round = GetParam();
    open(round.key);
    ASSERT_TRUE(waitUntil([] { return !engine::Audio::shared().currentMusic().empty(); }, 6));
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !linkScreen().round().coins().empty(); }, 20));
    wait(0.2f);
    landCoins(0);
    EXPECT_EQ(engine::Audio::shared().currentMusic().empty(), round.stops) << "before the round's banner";
    ASSERT_TRUE(finishTheRound());
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkRoundMusicTest,
                         testing::Values(RoundMusicCase{"RorovadArurozav", true},
                                         RoundMusicCase{"VevivOzovivezu", true},
                                         RoundMusicCase{"ViziRirid", false}),
                         [](const testing::TestParamInfo<RoundMusicCase>& info) {
                             return std::string(info.param.key);
                         });

struct IntroCase {
    const char* key;
    /// The coins that start a round play "actionframe" as its introduction starts.
    bool lit;
};

class LinkRoundIntroTest : public LinkMachineTest, public testing::WithParamInterface<IntroCase> {};

TEST_P(LinkRoundIntroTest, TheIntroductionLightsTheStartsCoinsOnlyWhereTheMachineDoes) {
    const IntroCase& intro = GetParam();
    open(intro.key);
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !linkScreen().round().coins().empty(); }, 20));
    landCoins(0);
    // From the coins' locking to the introduction's banner.
    const bool lit = waitUntil(
        [] {
            return std::ranges::any_of(linkScreen().round().coins(), [](const auto& coin) {
                const engine::Node* layout = coin->getFirstNode();
                return layout && (layout->runningTimeline() == "actionframe" ||
                                  layout->lastTimeline() == "actionframe");
            });
        },
        2.5f);
    EXPECT_EQ(lit, intro.lit);
    ASSERT_TRUE(finishTheRound());
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkRoundIntroTest,
                         testing::Values(IntroCase{"ViziRirid", true}, IntroCase{"RorovadArurozav", true},
                                         IntroCase{"VuvedIveru", false}, IntroCase{"VedavoDeduvu", false},
                                         IntroCase{"ZiDozez", false}),
                         [](const testing::TestParamInfo<IntroCase>& info) {
                             return std::string(info.param.key);
                         });

} // namespace
