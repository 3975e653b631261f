/*
 * Checks how Audio finds the file for a name and how it keeps its state before, during and after
 * the opening of a device. The lookup tests write small files and compare the name that fileFor
 * settles on. The others use SDL's dummy driver. A device opened with openDeviceSoon comes from a
 * worker and is taken up only when the main queue is drained, so the tests choose that moment by
 * draining or by holding back.
 */
#include "engine/audio/Audio.h"

#include "engine/core/MainQueue.h"
#include "engine/io/Files.h"
#include "tests/support/EngineTest.h"

#include <SDL.h>
#include <chrono>
#include <thread>

using namespace engine;

namespace {

class AudioTest : public EngineTest {
public:
    // The dummy driver lets a device open on a machine without sound, and the override priority
    // puts it before an environment variable. It has to be set before SDL's audio starts.
    AudioTest() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }

    /// Two seconds of silence, 16-bit mono: long enough to be still playing when looked at.
    void writeTune(const std::string& name) {
        constexpr std::uint32_t kRate = 22050;
        // Two seconds of 22050 samples, two bytes each, make 88200 bytes.
        constexpr std::uint32_t kBytes = 2 * kRate * 2;
        std::string wave;
        // Writes the lowest byte first, as WAV wants, whatever the machine's own order: put(16, 2)
        // gives the bytes 16 and 0.
        const auto put = [&wave](std::uint32_t value, int size) {
            for (int byte = 0; byte < size; ++byte) {
                wave += static_cast<char>((value >> (8 * byte)) & 0xFF);
            }
        };
        wave += "RIFF";
        // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8
        // for the data header make 36, then the samples.
        put(36 + kBytes, 4);
        wave += "WAVEfmt ";
        put(16, 4);
        put(1, 2);
        put(1, 2);
        put(kRate, 4);
        put(kRate * 2, 4);
        put(2, 2);
        put(16, 2);
        wave += "data";
        put(kBytes, 4);
        wave.append(kBytes, '\0');
        writeFile(name, wave);
    }

    /// Runs the main thread's queue until `done`, for up to ten seconds.
    static bool drainUntil(const std::function<bool()>& done) {
        for (int wait = 0; wait < 2000 && !done(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // The device's arrival is a task in this queue, so sleeping alone would never make the
            // condition true.
            MainQueue::get().drain();
        }
        return done();
    }
};

TEST_F(AudioTest, AFileBeatsANameAndANameBeatsAPattern) {
    writeFile("Sounds/cues.json", R"({"names": {"Reel_Stop.mp3": "named.wav", "real.mp3": "named.wav"},
                                      "patterns": [["*reel*stop*", "first.wav"], ["*reel*", "second.wav"]]})");
    // Empty files will do, as the lookup goes by name and nothing is played.
    for (const char* file : {"named.wav", "first.wav", "second.wav", "Real.mp3"}) {
        writeFile(file, "");
    }
    // REAL.mp3 has a names entry too, but the file itself wins. The zeus name matches without its
    // folder and despite its case, ahead of the patterns it also fits. Reel_2_Stop.mp3 fits both
    // patterns and takes the first listed.
    const std::map<std::string, std::string> cases{{"REAL.mp3", "Real.mp3"},
                                                   {"zeus/reel_stop.MP3", "named.wav"},
                                                   {"Reel_2_Stop.mp3", "first.wav"},
                                                   {"reel_run.mp3", "second.wav"},
                                                   {"unknown.mp3", ""}};
    for (const auto& [name, file] : cases) {
        EXPECT_EQ(Files::nameOf(Audio::shared().fileFor(name)), file) << name;
    }
}

TEST_F(AudioTest, ANameIsLookedForInItsOwnFolderWhateverItsCaseAndAgainOnceTheFilesChange) {
    writeFile("Sounds/A.mp3", "");
    writeFile("Other/B.mp3", "");
    // The last two names exist only in the other folder, so finding them would mean that the
    // search had left its own.
    const std::map<std::string, std::string> cases{
        {"Sounds/a.MP3", "A.mp3"}, {"Other/b.MP3", "B.mp3"}, {"Sounds/b.MP3", ""}, {"Other/a.mp3", ""}};
    for (const auto& [name, file] : cases) {
        EXPECT_EQ(Files::nameOf(Audio::shared().fileFor(name)), file) << name;
    }
    // A file that comes with new content is found, in a folder already looked in.
    writeFile("Sounds/Late.mp3", "");
    Files::shared().contentChanged();
    EXPECT_EQ(Files::nameOf(Audio::shared().fileFor("Sounds/LATE.mp3")), "Late.mp3");
    EXPECT_EQ(Files::nameOf(Audio::shared().fileFor("Sounds/b.mp3")), "");
}

TEST_F(AudioTest, BehavesTheSameWithAndWithoutADevice) {
    writeFile("broken.wav", "RIFF");
    for (const bool withDevice : {false, true}) {
        Audio audio;
        // Without a device the left side is already true, so openDevice is not called.
        ASSERT_TRUE(!withDevice || audio.openDevice());
        const EffectId loop = audio.playEffect("Sounds/click.wav", true);
        EXPECT_NE(loop, 0u);
        // A file that cannot be decoded still gets an id apart from the loop's, and it counts in
        // the history below: two effects and one piece of music make three.
        EXPECT_NE(audio.playEffect("broken.wav"), loop);
        EXPECT_TRUE(audio.isLooping("Sounds/click.wav"));
        audio.stopEffect(loop);
        EXPECT_FALSE(audio.isLooping("Sounds/click.wav"));

        audio.playMusic("Sounds/calm.wav");
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.pauseMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        EXPECT_EQ(audio.history().size(), 3u);
    }
    EXPECT_TRUE(logged("broken.wav"));
}

// The game opens its device on a worker once its window shows: what its first frames ask for must still
// play, as it was left.
TEST_F(AudioTest, WhatIsAskedForWhileTheDeviceOpensPlaysOnceItIs) {
    writeTune("tune.wav");
    Audio audio;
    // Nothing drains the main queue before drainUntil, so every request below is made before the
    // device is taken up, however fast the worker is.
    audio.openDeviceSoon();
    audio.playMusic("tune.wav");
    audio.setMusicVolume(0.5f);
    audio.setEffectsVolume(0.25f);
    const EffectId kept = audio.playEffect("tune.wav");
    const EffectId loop = audio.playEffect("tune.wav", true);
    const EffectId stopped = audio.playEffect("tune.wav");
    audio.stopEffect(stopped);
    const EffectId paused = audio.playEffect("tune.wav");
    audio.pauseEffect(paused);
    ASSERT_TRUE(drainUntil([&] { return audio.hasDevice(); }));

    EXPECT_TRUE(audio.isMusicPlaying()) << "the music asked for before the device came did not start";
    // Both volumes were set before there was a device, so they must be handed to it on arrival.
    EXPECT_EQ(audio.heardVolumes(), std::make_pair(0.5f, 0.25f));
    EXPECT_TRUE(audio.isEffectHeard(kept));
    EXPECT_TRUE(audio.isEffectHeard(loop));
    EXPECT_FALSE(audio.isEffectHeard(stopped));
    EXPECT_FALSE(audio.isEffectHeard(paused));
    audio.resumeEffect(paused);
    EXPECT_TRUE(audio.isEffectHeard(paused)) << "the paused effect was dropped rather than kept paused";
}

// A game that ends while its device opens, before the device has come or with its arrival not yet taken
// up, waits for the worker and closes what it opened; the arrival, run later, finds nothing to give it to.
TEST_F(AudioTest, EndingWhileTheDeviceOpensClosesIt) {
    writeTune("tune.wav");
    for (const bool afterItCame : {false, true}) {
        {
            Audio audio;
            audio.openDeviceSoon();
            audio.playMusic("tune.wav");
            if (afterItCame) {
                // Watches the queue without draining it, so that the arrival is still waiting
                // there when audio is destroyed at the end of the block.
                for (int wait = 0; wait < 2000 && MainQueue::get().isEmpty(); ++wait) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                ASSERT_FALSE(MainQueue::get().isEmpty());
            }
        }
        // Audio is already destroyed here, so its destructor must have waited for the worker;
        // otherwise SDL's audio could still be open or open later.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << afterItCame;
        // Runs an arrival whose Audio is gone, and empties the queue for the next round.
        MainQueue::get().drain();
    }
    Audio again;
    ASSERT_TRUE(again.openDevice());
    again.playMusic("tune.wav");
    EXPECT_TRUE(again.isMusicPlaying());
}

} // namespace
