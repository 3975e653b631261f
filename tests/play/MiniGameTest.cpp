#include "engine/io/Settings.h"
#include "minigames/LobbyMiniGames.h"
#include "minigames/LottoLayer.h"
#include "minigames/LottoManager.h"
#include "tests/support/GameTest.h"
#include "util/SceneManage.h"

namespace {

using MiniGames = GameTest;

TEST_F(MiniGames, TheLottoIsOpenedFromTheLobbyPlayedAndLeftAgain) {
    ASSERT_TRUE(start());
    LobbyMiniGames::openLotto();
    ASSERT_NE(waitFor<LottoLayer>(10), nullptr);
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::Lotto);
    wait(1);
    ASSERT_TRUE(tapMember("menu_copper", LottoLayer::OpenCopper)) << describe();
    wait(2);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(3);
    EXPECT_EQ(engine::Settings::shared().getInt("lotto_copper_ticket_num"), 2);

    ASSERT_TRUE(tapMember("menu_back"));
    EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }, 10));
    EXPECT_EQ(find<LottoLayer>(), nullptr);
}

} // namespace
