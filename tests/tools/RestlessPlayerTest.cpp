// The player of the soaks and the kill runs, where a popup leads it away from its machine.

#include "tools/driver/soak/RestlessPlayer.h"
#include "lobby/NewWorldUnlockedLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "tests/support/MachineTest.h"
#include "util/SceneManage.h"

namespace {

class RestlessPlayerTest : public MachineTest {};

// The new world's GO leaves the machine for the lobby, whose tiles the player would tap as it taps whatever
// else is put in front of it. Given a machine, it goes back to that one.
TEST_F(RestlessPlayerTest, ComesBackToItsMachineFromTheLobbyThatAPopupLedItTo) {
    constexpr const char* kMachine = "China";
    ASSERT_TRUE(openMachine(kMachine));
    RestlessPlayer player(*this);
    EXPECT_FALSE(player.comeBackTo(kMachine)) << "on its machine, it stays";
    EXPECT_TRUE(GameMainLayer::Instance());

    NewWorldUnlockedLayer::open(&screen());
    wait(1);
    ASSERT_TRUE(tapLabel("GO THERE"));
    ASSERT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }, 10));
    wait(2);
    EXPECT_TRUE(player.comeBackTo(kMachine));
    ASSERT_TRUE(GameMainLayer::Instance()) << describe();
    EXPECT_EQ(machine::levelKey(), kMachine);
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::Machine);
}

} // namespace
