// Whatever popup stands over the lobby, a tap on its dim is its own: the hourly bonus beneath, which the
// lobby collects from its own touch handler rather than from a menu, stays uncollected.

#include "dialogs/CustomerLayer.h"
#include "dialogs/TouchWatch.h"
#include "engine/ui/Menu.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "lobby/VipLevelUpTip.h"
#include "state/DataCenter.h"
#include "store/BuyTip.h"
#include "store/CoinStoreLayer.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/dev/ScreenTable.h"
#include "util/SceneManage.h"

#include <algorithm>
#include <string_view>

namespace {

class PopupDimTest : public LobbyTest {
protected:
    /// The button of `popup`'s "menu_btn", or null.
    engine::MenuItem* buttonOf(engine::Node* popup) const {
        engine::Node* menu = popup ? find<engine::Node>("menu_btn", popup) : nullptr;
        return menu ? find<engine::MenuItem>({}, menu) : nullptr;
    }
};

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
        // first levels (its third, its last) is a scene of its own, no popup, and its levels, collected on
        // top of the earlier screens', carry this profile's quest on to layouts the test's content lacks.
        if (!isLobbyFeature(screen.name) || !screen.open || screen.name.find("hourly") != std::string::npos ||
            screen.name == "tournaments/no-prize" || screen.name == "quests/map-third-level" ||
            screen.name == "quests/map-last-level" ||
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

// Two receipts over the store, the second come by itself just as the player pressed the first's COLLECT:
// the VIP level-up that the press opens has the second stand aside. Once the level-up has closed the second
// comes back over the store that it came over, and the store beneath takes taps again once it is collected.
// The hidden receipt took no tap meanwhile, and the store, shown beneath it, never kept it away.
TEST_F(PopupDimTest, AReceiptThatStoodAsideComesBackOverTheStore) {
    ASSERT_TRUE(enterLobby());
    ASSERT_TRUE(tapLabel("STORE"));
    CoinStoreLayer* store = waitFor<CoinStoreLayer>(0.5f);
    ASSERT_TRUE(store);
    wait(1.5f);
    BuyTip* first = BuyTip::open(store->parent());
    ASSERT_TRUE(first);
    wait(1.5f);
    DataCenter::SharedDataCenter()->vipLevelUpFlag = true;
    // A receipt is the player's own popup, unless the screen says that what comes next comes by itself.
    TouchWatch* hands = TouchWatch::of(*store);
    ASSERT_TRUE(hands);
    hands->setNextComesUnasked(true);
    const engine::WeakPtr<BuyTip> second = BuyTip::open(store->parent());
    hands->setNextComesUnasked(false);
    ASSERT_TRUE(second);
    step();
    // Aimed at the first receipt's button before the second could be seen, the tap goes through to it.
    ASSERT_TRUE(tap(buttonOf(first)));
    VipLevelUpTip* levelUp = waitFor<VipLevelUpTip>(0.5f);
    ASSERT_TRUE(levelUp) << describe();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->isVisible()) << "the second receipt shows over the level-up";

    wait(1);
    ASSERT_TRUE(tap(buttonOf(levelUp)));
    ASSERT_TRUE(waitUntil([this] { return !find<VipLevelUpTip>(); }, 1));
    // While it waits for the hands, hidden, the store beneath is what a tap reaches.
    ASSERT_TRUE(second && !second->isVisible());
    const std::vector<Tappable> offered = tappables();
    EXPECT_TRUE(std::ranges::any_of(offered, [&](const Tappable& place) {
        return place.node->ancestor<CoinStoreLayer>() == store;
    })) << "nothing of the store is offered beneath the hidden receipt";
    ASSERT_TRUE(waitUntil([&] { return second && second->isVisible(); }, 3))
        << "the receipt never came back over the store";
    ASSERT_TRUE(find<CoinStoreLayer>());
    wait(1);
    ASSERT_TRUE(tap(buttonOf(second.get())));
    ASSERT_TRUE(waitUntil([&] { return !second; }, 1)) << "the receipt took no tap on its COLLECT";
    wait(1);
    ASSERT_TRUE(tapMember("close"));
    EXPECT_TRUE(waitUntil([this] { return !find<CoinStoreLayer>(); }, 2)) << "the store took no tap";
}

} // namespace
