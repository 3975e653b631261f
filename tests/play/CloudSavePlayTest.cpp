// A player saves their progress from the lobby's settings, and carries it on in another profile by typing the
// save id into the restore box there.

#include "dialogs/InputIDLayer.h"
#include "dialogs/OptionSettingLayer.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "net/ContrastDataLayer.h"
#include "state/UserDataCenter.h"
#include "tests/lobby/LobbyTest.h"

namespace {

// Saves a raised coin total from one profile, then starts on a second profile folder, types the
// save id there and expects the same total. Both halves go through openSettings, which must start
// from the lobby. The save id and the coin total are carried across the change of profile in local
// strings, and the game is quit before options.profile is changed, so that the next start runs on
// the other folder.
class CloudSavePlay : public LobbyTest {
protected:
    static constexpr int kOptionsTag = 2;
    static constexpr int kVipRoomTag = 17;

    /// Through the round button beside the VIP room's, then its drop-down.
    void openSettings() {
        engine::MenuItem* options = nullptr;
        for (engine::Menu* menu : findAll<engine::Menu>()) {
            // Both tags must sit in the same menu, so a menu that merely has an item tagged 2 is
            // passed over.
            if (menu->item(kVipRoomTag) && menu->item(kOptionsTag)) {
                options = menu->item(kOptionsTag);
            }
        }
        ASSERT_TRUE(tap(options)) << describe();
        wait(0.5f);
        ASSERT_TRUE(tapLabel("SETTINGS"));
        ASSERT_TRUE(waitFor<OptionSettingLayer>());
        wait(0.5f);
    }
};

TEST_F(CloudSavePlay, ProgressSavedInOneProfileIsTakenOverInAnother) {
    ASSERT_TRUE(enterLobby());
    DataCenter::SharedDataCenter()->addTotalCoinNum(4'321'000);
    DataCenter::SharedDataCenter()->saveTotalCoinNumToXml();
    const std::string coins = DataCenter::SharedDataCenter()->getTotalCoinNum();

    openSettings();
    // Read now, because the settings layer is gone once the save is done.
    const std::string saveId = textOf("lab_udid");
    ASSERT_TRUE(tapLabel("SAVE PROGRESS"));
    wait(1);
    EXPECT_FALSE(find<OptionSettingLayer>());
    EXPECT_EQ(textOf("uuid"), saveId);
    ASSERT_TRUE(tapLabel("DONE"));
    quit();

    const TempFolder otherProfile;
    options.profile = otherProfile.path();
    ASSERT_TRUE(enterLobby());
    // The totals must differ before the restore, or the equality below would prove nothing.
    ASSERT_NE(DataCenter::SharedDataCenter()->getTotalCoinNum(), coins);
    openSettings();
    ASSERT_TRUE(tapLabel("RESTORE"));
    ASSERT_TRUE(waitFor<InputIDLayer>());
    wait(0.5f);
    tap(find<engine::EditBox>());
    type(saveId);
    ASSERT_TRUE(tapLabel("RESTORE"));
    ASSERT_TRUE(waitFor<ContrastDataLayer>(3)) << describe();
    EXPECT_FALSE(find<InputIDLayer>());
    wait(0.5f);
    ASSERT_TRUE(tapMember("menu1"));
    EXPECT_TRUE(isSettledIn(eSceneId::Lobby));
    EXPECT_EQ(DataCenter::SharedDataCenter()->getTotalCoinNum(), coins);

    // A fresh start shows that the restored total was kept, not just held in memory.
    ASSERT_TRUE(restart());
    EXPECT_EQ(DataCenter::SharedDataCenter()->getTotalCoinNum(), coins);
}

} // namespace
