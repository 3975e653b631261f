// What a themed machine's row names its screen plays as free spins start and end: the backdrop, timelines and
// music that they bring. What it plays as it opens is held with the other machines' entries
// (MachineEntryTest.cpp).

#include "engine/audio/Audio.h"
#include "machine/screen/GameMainBgLayer.h"
#include "tests/machine/freespins/FeatureTest.h"

using namespace machine;

namespace {

struct Look {
    const char* key;
    const char* music;
    const char* backdrop;
    const char* backdropBack;
};

/// Whether the backdrop plays the timeline, or played it last; false where its layout lacks the timeline.
bool backdropShows(const char* timeline) {
    const GameMainBgLayer* backdrop = GameMainBgLayer::Instance();
    return backdrop && (backdrop->runningTimeline() == timeline || backdrop->lastTimeline() == timeline);
}

class FreeSpinLookTest : public FeatureTest, public testing::WithParamInterface<Look> {};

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
    EXPECT_TRUE(backdropShows("jin")) << "the canyon goes into its night";
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "music_vezedur_normal_bg.mp3");
    screen().setFsOverEffectChange();
    EXPECT_TRUE(backdropShows("chu"));
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "music_vezedur_bg.mp3");
}

class DragonFistLookTest : public FeatureTest {};

TEST_F(DragonFistLookTest, FreeSpinsTurnTheHallASecondOnAndTheirEndTurnsItBackUnlessTheyAreBoughtAgain) {
    ASSERT_TRUE(openMachine("Dragonfist"));
    wait(5);
    screen().setFsEffectChange();
    wait(0.9f);
    EXPECT_FALSE(backdropShows("xing2"));
    wait(0.2f);
    EXPECT_TRUE(backdropShows("xing2"));
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "dragonfist_bg.mp3");
    // A bought repeat of the round keeps the hall as it is.
    gameState().freeSpin.repeatDue = true;
    screen().setFsOverEffectChange();
    wait(1.1f);
    EXPECT_TRUE(backdropShows("xing2"));
    gameState().freeSpin.repeatDue = false;
    screen().setFsOverEffectChange();
    wait(1.1f);
    EXPECT_TRUE(backdropShows("xing3"));
}

} // namespace
