// What every machine that opens on a sound of its own, or fades in a music of its own, plays as it opens: the
// sound once, over the music that the opening leaves, and its own music a set while later; on a return from
// a bonus game, what the row says of it. A link machine whose round starts before its music is due keeps the
// round's sounds, and the music comes back with the round's end.

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/play/LinkMachineTest.h"

using namespace machine;

namespace {

struct EntryCase {
    const char* key;
    /// Played once as the machine opens; null: none.
    const char* sound;
    /// The music heard from the opening until its own comes ("" none).
    const char* before;
    /// The music heard from `seconds` after the opening on.
    const char* music;
    float seconds;
    /// On a return from a bonus game: the sound plays again, and the music heard at once ("" none); null:
    /// a return is not checked (the machine has no bonus game to return from).
    bool soundOnReturn = false;
    const char* musicOnReturn = nullptr;
    /// The music heard `seconds` after a return; null: `music`.
    const char* laterOnReturn = nullptr;
};

class MachineEntryTest : public FeatureTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(MachineEntryTest, TheMachineOpensOnItsSoundAndItsOwnMusicFollowsAtItsTime) {
    const EntryCase& entry = GetParam();
    engine::Audio& audio = engine::Audio::shared();
    audio.clearHistory();
    ASSERT_TRUE(openMachine(entry.key));
    if (entry.sound) {
        EXPECT_EQ(audio.timesPlayed(entry.sound), 1);
    }
    wait(entry.seconds - 0.5f);
    EXPECT_EQ(audio.currentMusic(), entry.before);
    wait(1);
    EXPECT_EQ(audio.currentMusic(), entry.music);
    if (!entry.musicOnReturn) {
        return;
    }
    reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::BonusGame);
    engine::director().pushScene(engine::create<engine::Scene>());
    wait(1);
    audio.clearHistory();
    engine::director().popScene();
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }));
    if (entry.sound) {
        EXPECT_EQ(audio.timesPlayed(entry.sound), entry.soundOnReturn ? 1 : 0);
    }
    wait(0.2f);
    EXPECT_EQ(audio.currentMusic(), entry.musicOnReturn);
    wait(entry.seconds + 0.5f);
    EXPECT_EQ(audio.currentMusic(), entry.laterOnReturn ? entry.laterOnReturn : entry.music)
        << "after a return";
}

INSTANTIATE_TEST_SUITE_P(
    Machines, MachineEntryTest,
    testing::Values(
        // The link machines.
        EntryCase{"DudorEderav", "music_dudorederav_goin.mp3", "", "music_dudorederav_bg.mp3", 4},
        EntryCase{"RidEzore", nullptr, "sound_ridezore_freespin_bg.mp3", "sound_ridezore_freespin_bg.mp3", 4},
        EntryCase{"RiduzUvuda", "music_riduzuvuda_goin.mp3", "", "music_riduzuvuda_bg.mp3", 3},
        EntryCase{"RorovadArurozav", "rorovadarurozav_enterlevel_effect.mp3", "",
                  "rorovadarurozav_normal_bg.mp3", 4},
        EntryCase{"RuzeZirur", "music_ruzezirur_goin.mp3", "", "music_ruzezirur_bg.mp3", 4},
        EntryCase{"VedavoDeduvu", "music_vedavodeduvu_goin.mp3", "", "music_vedavodeduvu_bg.mp3", 3},
        EntryCase{"VevivOzovivezu", "vevivozovivezu_enterlevel_effect.mp3", "",
                  "vevivozovivezu_normal_bg.mp3", 4},
        EntryCase{"ViziRirid", "viziririd_enterlevel_effect.mp3", "", "viziririd_normal_bg.mp3", 4},
        EntryCase{"VuvedIveru", "music_vuvediveru_goin.mp3", "", "music_vuvediveru_bg.mp3", 4},
        EntryCase{"ZiDozez", "music_zidozez_goin.mp3", "", "music_zidozez_bg.mp3", 4},
        // The themed machines whose rows name an entry.
        EntryCase{"DoriVezi", "DoriVezi_enterlevel_effect.mp3", "", "DoriVezi_normal_bg.mp3", 3, true, ""},
        EntryCase{"ZozoVore", "ZozoVore_goin.mp3", "", "ZozoVore_bg.mp3", 2.5f, false, "ZozoVore_bg.mp3"},
        EntryCase{"DodAzezar", "music_dodazezar_goin.mp3", "", "music_dodazezar_bg.mp3", 4, true, ""},
        EntryCase{"DodozadER", "music_dodozader_goin.mp3", "", "music_dodozader_bg.mp3", 2, false,
                  "music_dodozader_bg.mp3"},
        EntryCase{"Rovivazad2018", "Rovivazad2018_enterlevel_effect.mp3", "", "Rovivazad2018_normal_bg.mp3",
                  5, false, "rovivazad2018_freespin_bg.mp3", "rovivazad2018_freespin_bg.mp3"},
        EntryCase{"RavEzeR", "music_ravezer_goin.mp3", "", "music_ravezer_bg.mp3", 4, true, ""},
        EntryCase{"Vuzid", "music_vault_goin.mp3", "", "music_vault_bg.mp3", 4, true, ""},
        // Clockwork Tower, whose music waits for its mode.
        EntryCase{"VuvavorovUrura", "music_vuvavorovurura_goin.mp3", "", "", 4, false,
                  "sound_VuvavorovUrura_freespin_bg.mp3", "sound_VuvavorovUrura_freespin_bg.mp3"},
        // The twin rapid machines.
        EntryCase{"ZivoRivoveVizidAzizo", "zivorivovevizidazizo_enterlevel_effect.mp3", "",
                  "zivorivovevizidazizo_normal_bg.mp3", 1, true, ""},
        EntryCase{"RazovoZuved", "razovozuved_enterlevel_effect.mp3", "", "razovozuved_normal_bg.mp3", 2,
                  true, ""}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.key); });

struct RoundCase {
    const char* key;
    const char* music;
};

class LinkEntryRoundTest : public LinkMachineTest, public testing::WithParamInterface<RoundCase> {};

TEST_P(LinkEntryRoundTest, ARoundStartedBeforeTheMusicIsDueKeepsItOffUntilTheNextSpin) {
    const RoundCase& round = GetParam();
    ASSERT_TRUE(openMachine(round.key));
    // Scatters or a bonus drawn beside the coins would start their own feature in the round's place.
    drawNoScatters();
    drawNoBonus();
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !linkScreen().round().coins().empty(); }, 3.5f));
    landCoins(0);
    wait(5);
    EXPECT_NE(engine::Audio::shared().currentMusic(), round.music) << "the round's sounds play alone";
    ASSERT_TRUE(finishTheRound());
    pressSpin();
    EXPECT_TRUE(waitUntil([&] { return engine::Audio::shared().currentMusic() == round.music; }, 2));
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkEntryRoundTest,
                         testing::Values(RoundCase{"ZiDozez", "music_zidozez_bg.mp3"},
                                         RoundCase{"DudorEderav", "music_dudorederav_bg.mp3"},
                                         RoundCase{"RidEzore", "ridezore_normal_bg.mp3"}),
                         [](const testing::TestParamInfo<RoundCase>& info) {
                             return std::string(info.param.key);
                         });

} // namespace
