/*
 * Plays the lotto, the scratch cards and the holiday button through the running game, tapping what
 * a player would tap. The lotto test calls start() itself, while the two lobby tests go through
 * enterLobby(). Scene changes and animations take time, so taps and checks are spaced by waits,
 * and the outcome is read from the scene id, the stored settings and the nodes on screen.
 */
#include "engine/io/Settings.h"
#include "engine/ui/Menu.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "minigames/ActivityButtonNode.h"
#include "minigames/EraserSprite.h"
#include "minigames/LobbyMiniGames.h"
#include "minigames/LottoLayer.h"
#include "minigames/LottoManager.h"
#include "minigames/ScratchCardLayer.h"
#include "minigames/ScratchCardVideo.h"
#include "minigames/ScratchCards.h"
#include "rewards/VideoReward.h"
#include "tests/lobby/LobbyTest.h"
#include "tests/support/GameTest.h"
#include "util/SceneManage.h"
#include "util/TimeUtil.h"

namespace {

using MiniGames = GameTest;

TEST_F(MiniGames, TheLottoIsOpenedFromTheLobbyPlayedAndLeftAgain) {
    ASSERT_TRUE(start());
    LobbyMiniGames::openLotto();
    ASSERT_NE(waitFor<LottoLayer>(10), nullptr);
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::Lotto);
    wait(1);
    ASSERT_TRUE(tapMember("menu_copper", LottoLayer::OpenCopper)) << describe();
    wait(6.5f); // its numbers are drawn, then its prize shows
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(3);
    // Read from the settings, not from the screen: the count must have been stored by the time
    // COLLECT has played out.
    EXPECT_EQ(engine::Settings::shared().getInt("lotto_copper_ticket_num"), 2);

    ASSERT_TRUE(tapMember("menu_back"));
    EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }, 10));
    EXPECT_EQ(find<LottoLayer>(), nullptr);
}

} // namespace

namespace {

using MiniGamesInLobby = LobbyTest;

TEST_F(MiniGamesInLobby, TheScratchCardButtonOpensTheCardsAndAVideoWatchedForOneEarnsACardNotCoins) {
    ASSERT_TRUE(enterLobby());
    engine::Settings& settings = engine::Settings::shared();
    // From 0 cards, the 1 expected at the end can only be the card that the video earned.
    settings.setInt(ScratchCards::kCardsKey, 0);
    settings.setBool(ScratchCards::kFirstFinishedKey, true);
    platform.videoReady = true;
    MainMenuSceneFixLayer& lobby = *MainMenuSceneFixLayer::Instance();
    engine::MenuItem* button = nullptr;
    // Lobby buttons are told apart by tag alone; with no match the pointer stays null and the
    // assertion stops the test before the tap.
    for (engine::MenuItem* item : findAll<engine::MenuItem>()) {
        if (item->tag() == static_cast<int>(LobbyButton::ScratchCard)) {
            button = item;
        }
    }
    ASSERT_NE(button, nullptr) << "the lobby shows its scratch card button";
    ASSERT_TRUE(tap(button));
    wait(1.5f);
    auto* popup = find<ScratchCardLayer>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), &lobby);
    EXPECT_EQ(popup->tag(), LobbyMiniGames::kScratchCardTag);

    // The tap's own result is not checked; the video offer that must follow shows that it landed.
    tap(popup->eraser());
    wait(0.5f);
    ASSERT_NE(find<ScratchCardVideo>(), nullptr) << describe();
    ASSERT_TRUE(tapLabel("WATCH"));
    platform.finishVideo();
    wait(1);
    EXPECT_EQ(settings.getInt(ScratchCards::kCardsKey), 1);
    EXPECT_EQ(find<VideoReward>(), nullptr) << "the lobby's own video reward is not given for it";
    // The popup is looked up again, so the check is on the one now showing, whether or not it is
    // the earlier object.
    EXPECT_TRUE(find<ScratchCardLayer>()->eraser()->getEraser()) << "the new card scratches";
}

TEST_F(MiniGamesInLobby, TheLobbyShowsTheHolidayButtonOnlyDuringTheWeek) {
    ASSERT_TRUE(enterLobby());
    EXPECT_EQ(find<ActivityButtonNode>(), nullptr) << "outside the week";
    setTime(TimeUtil::getTimeByFormatedString("2017-12-22 18:30:00"));
    // The clock moves while a lobby is already up, so the lobby is entered afresh and the button
    // is looked for there.
    SceneManage::switchThroughTransition(eSceneId::Lobby);
    ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
    wait(1);
    ASSERT_NE(find<ActivityButtonNode>(), nullptr) << describe();
    EXPECT_EQ(find<ActivityButtonNode>()->parent(), MainMenuSceneFixLayer::Instance());
}

} // namespace
