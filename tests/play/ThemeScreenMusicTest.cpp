// What a themed machine's row names its screen plays: the sound that the machine opens on, with its own music
// a set while after it, and the backdrop, timelines and music that free spins bring.

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "machine/screen/GameMainBgLayer.h"
#include "tests/machine/freespins/FeatureTest.h"

using namespace machine;

namespace {

struct Entry {
    const char* key;
    const char* sound;
    const char* music;
    float musicAfter;
};

class EntryMusicTest : public FeatureTest, public testing::WithParamInterface<Entry> {};

TEST_P(EntryMusicTest, TheMachineOpensOnItsSoundAndItsMusicComesAfterIt) {
    const Entry& entry = GetParam();
    engine::Audio& audio = engine::Audio::shared();
    audio.clearHistory();
    ASSERT_TRUE(openMachine(entry.key));
    EXPECT_EQ(audio.timesPlayed(entry.sound), 1);
    wait(entry.musicAfter - 0.5f);
    EXPECT_NE(audio.currentMusic(), entry.music) << "the entry's sound plays alone";
    wait(1);
    EXPECT_EQ(audio.currentMusic(), entry.music);
}

// Emerald Lock, Prospector's Luck, Frame Fortune (its key in the names), Coin Tree Fortune and Slipper
// Castle.
INSTANTIATE_TEST_SUITE_P(
    Machines, EntryMusicTest,
    testing::Values(Entry{"DodAzezar", "music_dodazezar_goin.mp3", "music_dodazezar_bg.mp3", 4},
                    Entry{"RavEzeR", "music_ravezer_goin.mp3", "music_ravezer_bg.mp3", 4},
                    Entry{"DoriVezi", "DoriVezi_enterlevel_effect.mp3", "DoriVezi_normal_bg.mp3", 3},
                    Entry{"ZozoVore", "ZozoVore_goin.mp3", "ZozoVore_bg.mp3", 2.5f},
                    Entry{"DodozadER", "music_dodozader_goin.mp3", "music_dodozader_bg.mp3", 2}));

using EntryReturnTest = FeatureTest;

TEST_F(EntryReturnTest, SlipperCastleComesBackFromABonusGameToItsMusicAtOnceWithoutTheSound) {
    engine::Audio& audio = engine::Audio::shared();
    ASSERT_TRUE(openMachine("DodozadER"));
    wait(3);
    reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::BonusGame);
    engine::director().pushScene(engine::create<engine::Scene>());
    wait(1);
    audio.clearHistory();
    engine::director().popScene();
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }));
    wait(0.5f);
    EXPECT_EQ(audio.timesPlayed("music_dodozader_goin.mp3"), 0);
    EXPECT_EQ(audio.currentMusic(), "music_dodozader_bg.mp3");
}

struct Look {
    const char* key;
    const char* music;
    const char* backdrop;
    const char* backdropBack;
};

class FreeSpinLookTest : public FeatureTest, public testing::WithParamInterface<Look> {
protected:
    static bool backdropShows(const char* timeline) {
        const GameMainBgLayer* backdrop = GameMainBgLayer::Instance();
        return backdrop && (backdrop->runningTimeline() == timeline || backdrop->lastTimeline() == timeline);
    }
};

TEST_P(FreeSpinLookTest, FreeSpinsTurnTheBackdropAndTheMusicAndTheirEndTurnsTheBackdropBack) {
    const Look& look = GetParam();
    ASSERT_TRUE(openMachine(look.key));
    awardFreeSpins(1);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    EXPECT_TRUE(backdropShows(look.backdrop));
    EXPECT_EQ(engine::Audio::shared().currentMusic(), look.music);
    screen().setFsOverEffectChange();
    EXPECT_TRUE(backdropShows(look.backdropBack));
    EXPECT_EQ(engine::Audio::shared().currentMusic(), look.music)
        << "it stays until the round's result closes";
}

// Wolf Totem, Alien Acres and Sun Queen.
INSTANTIATE_TEST_SUITE_P(Machines, FreeSpinLookTest,
                         testing::Values(Look{"WolfTotem", "wolftotem_fs_sound.mp3", "night", "day"},
                                         Look{"Zaraz", "music_zaraz_fs_sound.mp3", "freespin", "normal"},
                                         Look{"NilequeenNew", "nilequeennew_bg.mp3", "free", "normal"}));

using RapidPeppersLookTest = FeatureTest;

TEST_F(RapidPeppersLookTest, FreeSpinsGlowWithTheirOwnMusicAndTheirEndPutsTheGlowOutWithTheMachinesMusic) {
    const auto shows = [](const char* timeline) {
        return screen().runningTimeline() == timeline || screen().lastTimeline() == timeline;
    };
    ASSERT_TRUE(openMachine("RuvudArav"));
    awardFreeSpins(1);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    EXPECT_TRUE(shows("changeBlue"));
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "music_ruvudarav_fs_sound.mp3");
    screen().setFsOverEffectChange();
    EXPECT_TRUE(shows("changeRed"));
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "music_ruvudarav_freespin_bg.mp3");
}

struct OwnMusicBack {
    const char* key;
    const char* freeSpinMusic;
    const char* music;
};

class OwnMusicBackTest : public FeatureTest, public testing::WithParamInterface<OwnMusicBack> {};

TEST_P(OwnMusicBackTest, TheEndOfFreeSpinsFadesTheMachinesOwnMusicBackIn) {
    const OwnMusicBack& machine = GetParam();
    ASSERT_TRUE(openMachine(machine.key));
    wait(5);
    // As the round's banner starts it, and as its result ends it.
    screen().setFsEffectChange();
    EXPECT_EQ(engine::Audio::shared().currentMusic(), machine.freeSpinMusic);
    screen().setFsOverEffectChange();
    EXPECT_EQ(engine::Audio::shared().currentMusic(), machine.music);
}

// Santa's Sleigh Ride, Vault Breaker and Slipper Castle.
INSTANTIATE_TEST_SUITE_P(
    Machines, OwnMusicBackTest,
    testing::Values(OwnMusicBack{"Rovivazad2018", "Rovivazad2018_freespin_bg.mp3",
                                 "Rovivazad2018_normal_bg.mp3"},
                    OwnMusicBack{"Vuzid", "music_vault_freespin_bg.mp3", "music_vault_bg.mp3"},
                    OwnMusicBack{"DodozadER", "music_dodozader_fs_bg.mp3", "music_dodozader_bg.mp3"}));

class MeteorCanyonLookTest : public FeatureTest {};

TEST_F(MeteorCanyonLookTest, FreeSpinsPlayItsCanyonsTimelineAndItsEndPlaysTheMachinesMusicAtOnce) {
    ASSERT_TRUE(openMachine("Vezedur"));
    awardFreeSpins(1);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    EXPECT_TRUE(screen().runningTimeline() == "jingzhi5" || screen().lastTimeline() == "jingzhi5");
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "music_vezedur_normal_bg.mp3");
    screen().setFsOverEffectChange();
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "music_vezedur_bg.mp3");
}

} // namespace
