// A link machine that starts its own music greets the player with its entry sound and fades its music in a
// few seconds later; a round's start stops that music on the machines whose rounds start in silence, and its
// introduction lights the coins that started it only on the machines whose introductions do.

#include "engine/audio/Audio.h"
#include "tests/play/LinkMachineTest.h"
#include "util/SoundEffectControl.h"

#include <algorithm>

using namespace machine;

namespace {

struct EntryCase {
    const char* key;
    const char* music;
    float seconds;
    /// The sound that greets the player, over silence; none where the machine's entry is not checked for it.
    const char* entrySound = nullptr;
};

class LinkEntryTest : public LinkMachineTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(LinkEntryTest, TheMachinesMusicStartsSoonAfterItOpens) {
    const EntryCase& entry = GetParam();
    ASSERT_TRUE(openMachine(entry.key));
    wait(entry.seconds - 0.5f);
    EXPECT_NE(sound().getCurrentMusic(), entry.music) << "the entry sound plays first";
    if (entry.entrySound != nullptr) {
        EXPECT_EQ(engine::Audio::shared().timesPlayed(entry.entrySound), 1);
        EXPECT_EQ(engine::Audio::shared().currentMusic(), "") << "the entry sound plays over silence";
    }
    wait(1.0f);
    EXPECT_EQ(sound().getCurrentMusic(), entry.music);
}

INSTANTIATE_TEST_SUITE_P(
    LinkScreens, LinkEntryTest,
    testing::Values(EntryCase{"ZiDozez", "music_zidozez_bg.mp3", 4.0f},
                    EntryCase{"RuzeZirur", "music_ruzezirur_bg.mp3", 4.0f},
                    EntryCase{"VedavoDeduvu", "music_vedavodeduvu_bg.mp3", 3.0f},
                    EntryCase{"RiduzUvuda", "music_riduzuvuda_bg.mp3", 3.0f},
                    EntryCase{"VevivOzovivezu", "vevivozovivezu_normal_bg.mp3", 4.0f},
                    EntryCase{"Vuzid", "music_vault_bg.mp3", 4.0f},
                    EntryCase{"DudorEderav", "music_dudorederav_bg.mp3", 4.0f, "music_dudorederav_goin.mp3"}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.key); });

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
