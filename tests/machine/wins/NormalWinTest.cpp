// The sound and coin shower of a win below a big win, by how many total bets it is worth, and the banner of a
// line of five.
#include "engine/audio/Audio.h"
#include "engine/scene/Particles.h"
#include "machine/MachineServices.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/SpinState.h"
#include "machine/wins/WinCelebrations.h"
#include "tests/support/MachineTest.h"

#include <string>

using namespace machine;

namespace {

using NormalWinTest = MachineTest;

// Each bound belongs to the band below it. Machines with sounds of their own keep the common sound above
// seven bets; those of the newer look always shower the highest level's coins.
TEST_F(NormalWinTest, TheSoundAndTheShowerFollowTheRatioOfTheWinToTheBet) {
    const struct {
        const char* machine;
        float ratio;
        const char* sound;
        int shower; ///< The level whose first falling coins it shows.
    } cases[] = {
        {"OrchardNew", 1.0f, "Orchard_sound_last_win_1.mp3", 1},
        {"OrchardNew", 1.01f, "Orchard_sound_last_win_2.mp3", 1},
        {"OrchardNew", 2.5f, "Orchard_sound_last_win_3.mp3", 2},
        {"OrchardNew", 5.0f, "Orchard_sound_last_win_5.mp3", 2},
        {"OrchardNew", 7.0f, "Orchard_sound_last_win_7.mp3", 3},
        {"OrchardNew", 7.01f, "Orchard_sound_last_win_7.mp3", 3},
        {"RuvudArav", 2.0f, "ruvudarav_normal_win_1.mp3", 1},
        {"RuvudArav", 5.5f, "ruvudarav_normal_win_3.mp3", 3},
        {"RuvudArav", 7.01f, "Orchard_sound_last_win_7.mp3", 3},
        {"VuvedIveru", 1.0f, "Orchard_sound_last_win_9.mp3", 3},
        {"VuvedIveru", 7.0f, "Orchard_sound_last_win_12.mp3", 3},
        {"VuvedIveru", 7.5f, "Orchard_sound_last_win_7.mp3", 3},
        {"RazovoZuved", 0.5f, "razovozuved_lastwin1_effect.mp3", 3},
        {"RazovoZuved", 9.0f, "razovozuved_lastwin4_effect.mp3", 3},
        {"ZiDozez", 4.0f, "music_zidozez_last_win_3.mp3", 3},
        {"ZiDozez", 8.0f, "Orchard_sound_last_win_7.mp3", 3},
    };
    ASSERT_TRUE(openMachine("OrchardNew"));
    for (const auto& [key, ratio, sound, shower] : cases) {
        SCOPED_TRACE(testing::Message() << key << " " << ratio);
        gameState().setCurrLevelCsvName(key);
        screen().spinWin().fLastWinBetNumRatio = ratio;
        screen().spinWin().m_lWinCoin = 0;
        engine::Audio::shared().clearHistory();
        screen().part<WinCelebrations>().playNormalWinEffect();
        const auto& heard = engine::Audio::shared().history();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back().name, sound);
        engine::Node* coins = rootLayer().child(RootTag::kCoinShower);
        ASSERT_TRUE(coins);
        const auto* first = coins->children().empty()
                                ? nullptr
                                : dynamic_cast<const engine::Particles*>(coins->children().front().get());
        ASSERT_TRUE(first);
        EXPECT_EQ(first->fileName(), fmt::format("Orchard_smallwinfall{}1.plist", shower));
        coins->removeFromParent();
        wait(0.1f);
    }
}

// The five-of-a-kind banner holds the effect queue while its timeline plays, sounds once, and the queue's
// next step takes it away.
TEST_F(NormalWinTest, FiveOfAKindHoldsTheQueueUntilItsBannerHasPlayed) {
    ASSERT_TRUE(openMachine("OrchardNew"));
    engine::Audio::shared().clearHistory();
    playEffects({EFFECT_FIVE_OF_KIND});
    wait(0.2f);
    ASSERT_TRUE(rootLayer().child(RootTag::kFiveOfKind));
    EXPECT_EQ(engine::Audio::shared().timesPlayed("Orchard_five_of_kind.mp3"), 1);
    EXPECT_FALSE(screen().spinState().m_bEffectCallBackOver) << "the queue waits for the banner";
    ASSERT_TRUE(waitUntilIdle(10));
    EXPECT_FALSE(rootLayer().child(RootTag::kFiveOfKind)) << "the queue's next step took it away";
    EXPECT_EQ(engine::Audio::shared().timesPlayed("Orchard_five_of_kind.mp3"), 1);
}

} // namespace
