#include "engine/audio/Audio.h"

#include "engine/io/Files.h"
#include "tests/support/EngineTest.h"

#include <SDL_hints.h>

using namespace engine;

namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, AFileBeatsANameAndANameBeatsAPattern) {
    writeFile("Sounds/cues.json", R"({"names": {"Reel_Stop.mp3": "named.wav", "real.mp3": "named.wav"},
                                      "patterns": [["*reel*stop*", "first.wav"], ["*reel*", "second.wav"]]})");
    for (const char* file : {"named.wav", "first.wav", "second.wav", "Real.mp3"}) {
        writeFile(file, "");
    }
    const std::map<std::string, std::string> cases{{"REAL.mp3", "Real.mp3"},
                                                   {"zeus/reel_stop.MP3", "named.wav"},
                                                   {"Reel_2_Stop.mp3", "first.wav"},
                                                   {"reel_run.mp3", "second.wav"},
                                                   {"unknown.mp3", ""}};
    for (const auto& [name, file] : cases) {
        EXPECT_EQ(Files::nameOf(Audio::shared().fileFor(name)), file) << name;
    }
}

TEST_F(AudioTest, BehavesTheSameWithAndWithoutADevice) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    writeFile("broken.wav", "RIFF");
    for (const bool withDevice : {false, true}) {
        Audio audio;
        ASSERT_TRUE(!withDevice || audio.openDevice());
        const EffectId loop = audio.playEffect("Sounds/click.wav", true);
        EXPECT_NE(loop, 0u);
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

} // namespace
