#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/wins/WinPopup.h"
#include "tests/support/GameTest.h"
#include "themes/dodozader/GameModeDodozadER.h"
#include "themes/vuvavorovurura/VuvavorovUruraChooseLayer.h"
#include "themes/zudeviviveved/GameModeZudevivIvEved.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/MissRecord.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

class MachineScreenShotsTest : public GameTest {};

// The pictures of a machine's screen show what a player could meet there: a tournament's box only on a
// machine that holds a tournament.
TEST_F(MachineScreenShotsTest, ATournamentBoxStandsOnlyOnAMachineThatHoldsATournament) {
    const ScreenTable screens = ScreenTable::all();
    int shown = 0;
    for (const Screen& screen : screens.screens()) {
        if (!screen.name.starts_with("machine-screen/")) {
            continue;
        }
        SCOPED_TRACE(screen.name);
        ASSERT_TRUE(screen.bringUp(*this));
        wait(screen.settleSeconds);
        if (GameMainLayer* layer = GameMainLayer::Instance()) {
            const engine::Node* box = layer->nodes().m_nodeTournament;
            if (box && box->isShown()) {
                ++shown;
                EXPECT_TRUE(machine::gameState().tournament.machineHasTournament) << describe();
            }
        }
        quit();
    }
    EXPECT_GT(shown, 0) << "no picture shows the box beside the other indicators";
}

// Slipper Castle's small win, rigged over a drawn grid, collects no slipper that its grid does not show: the
// drawn slippers were collected from the rigged grid's plain cells, which were asked to play the slipper's
// leaving, a look that they lack.
TEST_F(MachineScreenShotsTest, SlipperCastlesSmallWinCollectsNoSlipperThatItsGridDoesNotShow) {
    const ScreenTable screens = ScreenTable::all();
    const Screen* win = screens.find("machine/DodozadER/win");
    ASSERT_NE(win, nullptr);
    // Past the slippers' flight to the path, which follows the win.
    constexpr float kCollected = 3;
    ASSERT_TRUE(win->bringUp(*this));
    wait(kCollected);
    EXPECT_EQ(missedTimelines(MissRecord::find()->take()), std::vector<std::string>{});
    EXPECT_EQ(GameModeDodozadER::collectedSteps(), 0) << "the path took steps for slippers not shown";
}

// Slipper Castle's picture of free spins won shows the banner of a new round, its ten spins counted, as the
// spin that wins them opens it: entered without that spin, the screen took the award for more spins in a
// running round and said MORE FREE SPINS.
TEST_F(MachineScreenShotsTest, SlipperCastlesFreeSpinsPictureShowsTheBannerOfANewRound) {
    const ScreenTable screens = ScreenTable::all();
    const Screen* freeSpins = screens.find("machine/DodozadER/free-spins");
    ASSERT_NE(freeSpins, nullptr);
    ASSERT_TRUE(freeSpins->bringUp(*this));
    wait(freeSpins->settleSeconds);
    CustomFreeSpinLayer* banner = find<CustomFreeSpinLayer>();
    ASSERT_NE(banner, nullptr) << "no banner in the picture";
    EXPECT_TRUE(shows("FREE SPINS"));
    EXPECT_FALSE(shows("MORE FREE SPINS"));
    const std::vector<engine::Label*> labels = findAll<engine::Label>({}, banner);
    EXPECT_EQ(std::ranges::count(labels, std::string("10"), &engine::Label::text), 1)
        << "not ten spins counted";
}

// Firefly Hollow's picture of its round's win panel shows the panel: the round's big win comes first, and the
// picture caught its popup.
TEST_F(MachineScreenShotsTest, FireflyHollowsWinPanelPictureShowsThePanel) {
    const ScreenTable screens = ScreenTable::all();
    const Screen* panel = screens.find("dudorederav/win-panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->bringUp(*this));
    wait(panel->settleSeconds);
    EXPECT_TRUE(shows("FIREFLY WIN"));
    EXPECT_EQ(find<WinPopup>(), nullptr) << "a win's popup stands over the panel";
}

// Clockwork Tower's free spins and Dragon Throne's special play are pictured as they play, with no big win's
// popup over them: the tower's special line won a big win whose popup came once the free spins' banner was
// started, and the free spin that follows, or the reels that the special play's figures stand beside, could
// win one as drawn. Each holds at any seed.
TEST_F(MachineScreenShotsTest, MomentsThatWinArePicturedWithoutABigWinsPopup) {
    const ScreenTable screens = ScreenTable::all();
    const auto specialPlay = [] {
        const auto* rules =
            dynamic_cast<const GameModeZudevivIvEved*>(GameMainLayer::Instance()->getGameMode());
        return rules && rules->getFirstColNum() == 1 && rules->getSecondColNum() == 4;
    };
    const std::pair<const char*, std::function<bool()>> moments[] = {
        {"vuvavorovurura/free-spins", [] { return machine::isFreeSpinning(); }},
        {"zudeviviveved/special-play", specialPlay},
        {"zudeviviveved/respin", specialPlay},
    };
    for (const auto& [name, playing] : moments) {
        SCOPED_TRACE(name);
        const Screen* moment = screens.find(name);
        ASSERT_NE(moment, nullptr);
        ASSERT_TRUE(moment->bringUp(*this));
        wait(moment->settleSeconds);
        EXPECT_EQ(find<WinPopup>(), nullptr) << "a win's popup stands over the moment";
        EXPECT_TRUE(GameMainLayer::Instance() && playing()) << "the moment is not in play";
        quit();
    }
}

// A win's picture shows the spin button as the player's press left it, its idle glow out, whatever time the
// machine stood open before the spin and however long the win counted up: a spin posted past the button left
// the glow that the screen's opening had asked for to flash, and the picture caught it wherever the win
// settled.
TEST_F(MachineScreenShotsTest, AWinsPictureShowsTheSpinButtonAsThePressLeftIt) {
    const ScreenTable screens = ScreenTable::all();
    for (const char* name : {"machine/DozudEver/win", "machine/OrchardNew/win"}) {
        SCOPED_TRACE(name);
        const Screen* win = screens.find(name);
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(win->bringUp(*this));
        wait(win->settleSeconds);
        const engine::Node* glow = find("spin_glow");
        ASSERT_NE(glow, nullptr);
        EXPECT_FALSE(glow->isShown()) << "the idle glow flashes over the button in the picture";
        quit();
    }
}

// Clockwork Tower opens on its choice of clock; the pictures that every machine shows (its win, its free
// spins won and their result) stand on the classic clock, as a player leaves the choice, where the choice
// covered its reels in each of them.
TEST_F(MachineScreenShotsTest, ClockworkTowersSharedPicturesShowTheirMomentWithoutItsChoiceOfClock) {
    const ScreenTable screens = ScreenTable::all();
    for (const char* name : {"machine/VuvavorovUrura/win", "machine/VuvavorovUrura/free-spins",
                             "free-spins/result/VuvavorovUrura"}) {
        SCOPED_TRACE(name);
        const Screen* shot = screens.find(name);
        ASSERT_NE(shot, nullptr);
        ASSERT_TRUE(shot->bringUp(*this));
        wait(shot->settleSeconds);
        EXPECT_EQ(find<VuvavorovUruraChooseLayer>(), nullptr) << "the choice of clock stands over the moment";
        quit();
    }
}

} // namespace
