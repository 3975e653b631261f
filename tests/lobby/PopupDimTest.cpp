// Whatever popup stands over the lobby, a tap on its dim is its own: the hourly bonus beneath, which the
// lobby collects from its own touch handler rather than from a menu, stays uncollected.

#include "dialogs/CustomerLayer.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/dev/ScreenTable.h"
#include "util/SceneManage.h"

#include <string_view>

namespace {

class PopupDimTest : public LobbyTest {};

bool isLobbyFeature(std::string_view name) {
    for (const std::string_view feature :
         {"lobby/", "store/", "rewards/", "social/", "quests/", "tournaments/"}) {
        if (name.starts_with(feature)) {
            return true;
        }
    }
    return false;
}

TEST_F(PopupDimTest, NoPopupOverTheLobbyLetsATapReachTheHourlyBonus) {
    ASSERT_TRUE(enterLobby());
    // The greetings' COLLECT taps may have reached the chest's own COLLECT: an hour on, it is ready again.
    enterBackground();
    skipTime(3600);
    enterForeground();
    wait(1);
    const ScreenTable screens = ScreenTable::all();
    int tried = 0;
    for (const Screen& screen : screens.screens()) {
        // The hourly bonus's own picture is opened by collecting it. The news of a tournament ended without a
        // prize comes only over a machine, where a tap beside it goes on to SPIN. The quest map past its
        // first levels is a scene of its own, no popup, and its levels, collected on top of the earlier
        // screens', carry this profile's quest on to layouts the test's content lacks.
        if (!isLobbyFeature(screen.name) || !screen.open || screen.name.find("hourly") != std::string::npos ||
            screen.name == "tournaments/no-prize" || screen.name == "quests/map-third-level" ||
            (screen.base != Screen::Base::Blank && screen.base != Screen::Base::Lobby)) {
            continue;
        }
        SCOPED_TRACE(screen.name);
        const MainMenuSceneFixLayer* lobby = MainMenuSceneFixLayer::Instance();
        ASSERT_TRUE(lobby && lobby->isHourlyBonusReady());
        screen.open(*this);
        wait(1);
        const engine::Node* chest = find("spr_hourBonus");
        if (SceneManage::GetSceneIdCurr() != eSceneId::Lobby || popups().empty() || !chest ||
            !chest->isShown()) {
            // A screen of its own, or nothing that stands over the lobby's bar.
            SceneManage::switchThroughTransition(eSceneId::Lobby);
            ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
            greet();
            continue;
        }
        ++tried;
        tap(chest->worldBounds().center());
        wait(0.5f);
        lobby = MainMenuSceneFixLayer::Instance();
        ASSERT_TRUE(lobby);
        EXPECT_TRUE(lobby->isHourlyBonusReady()) << "the tap reached the hourly bonus";
        for (CustomerLayer* popup : popups()) {
            popup->remove();
        }
        wait(0.5f);
    }
    EXPECT_GT(tried, 20);
}

} // namespace
