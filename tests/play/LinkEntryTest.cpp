// A link machine that starts its own music greets the player with its entry sound and fades its music in a
// few seconds later.

#include "engine/audio/Audio.h"
#include "tests/play/LinkMachineTest.h"
#include "util/SoundEffectControl.h"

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

} // namespace
