/*
 * Drives the sound controls and the music fade, then reads the audio engine to see what came of
 * it. The switches in the settings gate playback but not the memory of which music was asked for.
 * Fades advance as the test waits.
 */
#include "dialogs/MusicFade.h"
#include "engine/audio/Audio.h"
#include "engine/io/Settings.h"
#include "tests/support/EngineTest.h"
#include "util/SoundEffectControl.h"

using engine::Audio;
using SoundGate = EngineTest;

TEST_F(SoundGate, SwitchesSilenceButTheMusicIsRemembered) {
    auto& settings = engine::Settings::shared();
    settings.setBool(SoundEffectControl::kMusicOffKey, true);
    settings.setBool(SoundEffectControl::kEffectsOffKey, true);
    EXPECT_EQ(sound().playEffectSound("win.mp3"), SoundEffectControl::kNoEffect);
    sound().playBackgroudMusic("machine.mp3");
    EXPECT_THAT(Audio::shared().history(), testing::IsEmpty());

    settings.setBool(SoundEffectControl::kMusicOffKey, false);
    // The false keeps the jingle from being remembered, so the switch brings back machine.mp3,
    // asked for while music was off.
    sound().playBackgroudMusic("jingle.mp3", false);
    sound().switchBackgroudMusic();
    EXPECT_EQ(Audio::shared().currentMusic(), "machine.mp3");
}

TEST_F(SoundGate, FreeSpinMusicYieldsToAMachinesOwn) {
    sound().playFreeSpinBackMusic("free.mp3");
    EXPECT_EQ(Audio::shared().currentMusic(), "free.mp3");
    sound().playBackgroudMusic("machine.mp3");
    sound().playFreeSpinBackMusic("free.mp3");
    EXPECT_EQ(Audio::shared().currentMusic(), "machine.mp3");
}

TEST_F(SoundGate, AFadeReplacesTheOneBeforeAndEndsAtFullVolume) {
    MusicFade fade(*scene());
    fade.fadeOut();
    wait(1);
    fade.fadeIn("machine.mp3");
    wait(0.5f);
    EXPECT_NEAR(sound().getBackMusicVolume(), 0.45, 0.1);
    wait(3);
    EXPECT_EQ(sound().getBackMusicVolume(), 1);
    // A fade-out stops the music within three seconds, so the first one, had it gone on, would
    // have silenced this by now.
    EXPECT_TRUE(Audio::shared().isMusicPlaying());

    fade.fadeOut();
    wait(3);
    EXPECT_EQ(sound().getBackMusicVolume(), 1);
    EXPECT_FALSE(Audio::shared().isMusicPlaying());
}
