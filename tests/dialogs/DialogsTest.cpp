#include "dialogs/CoverLayer.h"
#include "dialogs/CreditsLayer.h"
#include "dialogs/InputIDLayer.h"
#include "dialogs/OptionSettingLayer.h"
#include "dialogs/PopUpLayer.h"
#include "dialogs/QuitGameLayer.h"
#include "dialogs/SaveProgressLayer.h"
#include "dialogs/SwallowTouchLayer.h"
#include "dialogs/UnlockLayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "net/DataUploadAndDownload.h"
#include "rewards/NoRewardVideo.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "state/UserDataCenter.h"
#include "store/PurchaseRoad.h"
#include "tables/CsvUtil.h"
#include "tests/support/GameTest.h"
#include "tests/support/Pixels.h"
#include "tools/dev/ScreenTable.h"
#include "tools/standin/StandinServer.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"

using engine::Vec2;
using testing::ElementsAre;

namespace {

/// The started game, online, on an empty scene.
struct Dialogs : GameTest {
    Dialogs() {
        launch();
        show();
    }
    template <class T>
    T* open() {
        // The popup goes onto the current scene through its own static open(). Taps made before
        // the wait is over may meet a popup that does not answer yet.
        T* popup = T::open(scene());
        wait(0.5f);
        return popup;
    }
    /// Taps a caption, and lets whatever opens or closes finish.
    void press(std::string_view caption) {
        // A failed assertion here leaves only this helper, so the calling test runs on with the
        // failure recorded.
        ASSERT_TRUE(tapLabel(caption)) << caption;
        wait(0.5f);
    }
    // Returns right after the confirming tap, without waiting, so callers give the reply time
    // before they look for a notice.
    void restore(const std::string& id) {
        open<InputIDLayer>();
        tapMember("field");
        type(id);
        tapMember("menu_btn", 1);
    }
    static DataCenter& data() { return *DataCenter::SharedDataCenter(); }
};

TEST_F(Dialogs, TheNewestPopupIsInFrontAndAShieldBlocksThemAll) {
    auto* first = open<ComingSoonLayer>();
    auto* second = open<Reconnect>();
    // The numbers grow by two for each popup: the first layer is at 131 and the second at 133,
    // with its menu one step ahead at 134. Touch priorities are the negatives, and the lower one
    // is asked first, so a popup's menu comes before its own layer and before older popups.
    EXPECT_EQ(first->touchPriority(), -131);
    EXPECT_EQ(second->zOrder(), 133);
    EXPECT_EQ(find("menu_btn", second)->touchPriority(), -134);

    // The tap finds its caption even under the shield, so the proof that it was blocked is that
    // Reconnect is still there. Once the shield is lifted, the same tap closes the newest popup
    // only.
    SwallowTouchLayer::raise(scene());
    press("OK");
    EXPECT_TRUE(find<Reconnect>());
    SwallowTouchLayer::lift(scene());
    press("OK");
    EXPECT_THAT(findAll<CustomerLayer>(), ElementsAre(first));
}

TEST_F(Dialogs, GenericPopupAnswersOnceAndOnlyWhenOpen) {
    std::vector<int> answers;
    // Starting is recorded as -1, which cannot be mistaken for the popup's number 3 that
    // cancelling sends.
    scene()->observe(PopUpLayer::kMsgStarted, [&] { answers.push_back(-1); });
    scene()->observe(PopUpLayer::kMsgCancelled,
                     [&](const engine::Payload& number) { answers.push_back(number.asInt()); });
    auto* popup = PopUpLayer::createLayer("Orchard_PopUpLayer", 3);
    scene()->addChild(popup);
    // Called before the popup has finished opening, so it must not be answered.
    popup->pressStart();
    wait(0.5f);
    // Both buttons are tapped with no wait between them, so the second arrives while the popup is
    // closing. Only LATER may answer, which leaves the single entry 3.
    ASSERT_TRUE(tapLabel("LATER"));
    ASSERT_TRUE(tapLabel("PLAY"));
    wait(0.5f);
    EXPECT_THAT(answers, ElementsAre(3));
    EXPECT_FALSE(find<PopUpLayer>());
}

TEST_F(Dialogs, QuittingSavesReportsAndEndsAheadOfLaterPopups) {
    // The start of the waiting time is put 600 seconds back. Of a period of 3600 seconds 3000 are
    // then left when the game quits, the number the reminder must carry.
    engine::Settings::shared().setInt64("time_pass", kDefaultStartTime - 600);
    open<QuitGameLayer>();
    press("STAY");
    EXPECT_FALSE(find<QuitGameLayer>());

    open<QuitGameLayer>();
    // Opened after the quit question, so it would normally be in front, yet QUIT must still take
    // its tap.
    open<ComingSoonLayer>();
    data().addTotalCoinNum(123);
    setTime(kDefaultStartTime);
    // Tapped directly and not through press(), so that the next lines see the state before any
    // time passes: the coins must be saved and the reminder set within the tap itself, ahead of
    // the director's end.
    ASSERT_TRUE(tapLabel("QUIT"));
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getCoinNum(), data().getTotalCoinNum());
    EXPECT_THAT(platform.last("remindOfBonusIn"), ElementsAre("3000"));
    EXPECT_TRUE(waitUntil([] { return engine::director().hasEnded(); }, 1));
    EXPECT_EQ(server().reports("userinfo").back()["trigger"].asString(), "logout");
}

TEST_F(Dialogs, OptionsAskForTheSettingsOrCloseOnATouchBesideThem) {
    int asked = 0;
    scene()->observe(OptionsLayer::kMsgOpenSettings, [&] { ++asked; });
    open<OptionsLayer>()->setPosition(1300, 720);
    press("RATE US");
    EXPECT_EQ(platform.count("openStorePage"), 1);
    // Two taps in a row, the first without a wait, must ask for the settings once only.
    tapLabel("SETTINGS");
    press("SETTINGS");
    EXPECT_EQ(asked, 1);

    open<OptionsLayer>()->setPosition(1300, 720);
    // Far from the panel, which was moved to 1300, 720, so this counts as a touch beside it.
    tap(Vec2{100, 100});
    wait(0.5f);
    EXPECT_FALSE(find<OptionsLayer>());
}

TEST_F(Dialogs, SettingsSwitchTheMusicAndKeepThatAcrossARestart) {
    sound().playBackgroudMusic("machine.mp3");
    open<OptionSettingLayer>();
    // The caption tells the present state, not what a tap will do: tapping MUSIC ON turns the
    // music off.
    press("MUSIC ON");
    EXPECT_FALSE(engine::Audio::shared().isMusicPlaying());
    kill();
    launch();
    show();
    open<OptionSettingLayer>();
    EXPECT_TRUE(shows("MUSIC OFF"));
    // The two switches are stored apart, so muting the music must leave the sound effects on.
    EXPECT_FALSE(shows("SOUND OFF"));
    // No track is asked for by the test after the relaunch, yet switching back on must bring
    // music.
    press("MUSIC OFF");
    EXPECT_TRUE(engine::Audio::shared().isMusicPlaying());
}

TEST_F(Dialogs, SettingsFollowTheSocialAccountAndTheRemoveAdsPurchase) {
    open<OptionSettingLayer>();
    auto* menu = find<engine::Menu>("menu_sound_music");
    // Looks the face up again at each call, because the item's picture changes with the login
    // state.
    const auto socialPicture = [&] {
        return dynamic_cast<engine::Sprite&>(*menu->item(11)->face()).pictureName();
    };
    tap(menu->item(11));
    platform.finishLogin();
    EXPECT_EQ(socialPicture(), "btn_fb_logout_up.png");
    tap(menu->item(11));
    EXPECT_EQ(platform.count("logOut"), 1);
    // The fake platform's login state is cleared by hand before the callback, so the answer and
    // the state agree when the dialog reacts. The tap alone only asks for the logout.
    platform.loggedIn = false;
    platform.game().onSocialLogout(true);
    EXPECT_EQ(socialPicture(), "btn_fb_connect_up.png");

    const auto buyRemoveAds = [] {
        PurchaseRoad::get().buy({.kind = BuyKind::RemoveAds, .productId = "ads"});
    };
    buyRemoveAds();
    // Raised on the dialog to show that the end of a purchase takes the shield away even when it
    // failed. The item must then stay enabled for another try, and only the successful purchase
    // disables it.
    SwallowTouchLayer::raise(find<OptionSettingLayer>());
    platform.finishPurchase(false);
    EXPECT_FALSE(find<SwallowTouchLayer>());
    EXPECT_TRUE(menu->item(6)->isEnabled());
    buyRemoveAds();
    platform.finishPurchase();
    EXPECT_FALSE(menu->item(6)->isEnabled());
}

TEST_F(Dialogs, SavingShowsTheIdAndHandsItToTheHost) {
    const std::string id = DataUploadAndDownload::getInstance()->ownSaveGameId;
    open<OptionSettingLayer>();
    press("SAVE PROGRESS");
    EXPECT_EQ(textOf("uuid"), id);
    // Opening the save notice must send exactly one save, not one for each popup shown.
    EXPECT_EQ(server().requests("/backsserver/server/saveData").size(), 1u);
    press("KEEP A COPY");
    EXPECT_THAT(platform.last("exportSaveId"), ElementsAre(id));
    EXPECT_FALSE(find<CustomerLayer>());
}

// The one failure notice serves a refused save as well as one that had no reply, so it must not claim the
// server was out of reach.
TEST_F(Dialogs, ARefusedSaveIsToldAsASaveThatDidNotGoThrough) {
    // An errorCode of 0 is a refusal in this reply, not a success as the number might suggest.
    server().answer("/backsserver/server/saveData", engine::Json::object({{"errorCode", 0}}));
    open<OptionSettingLayer>();
    press("SAVE PROGRESS");
    wait(0.5f);
    auto* notice = find<RestoreFailLayer>();
    ASSERT_TRUE(notice);
    EXPECT_THAT(texts(notice), testing::Not(testing::Contains(testing::HasSubstr("could not be reached"))));
    EXPECT_THAT(texts(notice), testing::Contains(testing::HasSubstr("did not go through")));
}

TEST_F(Dialogs, RestoringEndsInANoticeAndLeavesNoShield) {
    const std::string unknownId = "0123456789abcdef";
    for (const std::string& id :
         {unknownId.substr(1), DataUploadAndDownload::getInstance()->ownSaveGameId, unknownId}) {
        // The first id is one character short and the second is the player's own. Both are turned
        // away before anything is sent, so only the unknown id of full length reaches the server,
        // which gives the single request counted after the loop.
        restore(id);
        wait(0.5f);
        EXPECT_TRUE(find<InvaildSerialNumLayer>()) << id;
        press("OK");
    }
    EXPECT_EQ(server().requests("/backsserver").size(), 1u);

    // A record that the game refuses is named so, not as a server out of reach.
    server().setFault(standin::Server::Fault::Hostile);
    restore(unknownId);
    wait(0.5f);
    EXPECT_TRUE(find<ReplyRefusedLayer>());
    EXPECT_FALSE(find<RestoreFailLayer>());
    press("OK");

    server().setFault(standin::Server::Fault::Fail);
    restore(unknownId);
    wait(0.5f);
    EXPECT_TRUE(find<RestoreFailLayer>());
    press("OK");
    // Counts whatever is left on the scene, so a forgotten shield or input box would show up here
    // as well as a notice.
    EXPECT_EQ(scene()->childCount(), 0);

    // A gift code's answer takes the shield away, but is no answer to the restore box.
    open<InputIDLayer>();
    SwallowTouchLayer::raise(scene());
    engine::post(DataUploadAndDownload::kMsgRequestCompleted, 5);
    EXPECT_FALSE(find<SwallowTouchLayer>());
    EXPECT_TRUE(find<InputIDLayer>());
}

TEST_F(Dialogs, TheCreditsVideoNeedsAPlacementAndOwnsUpToHavingNone) {
    // With the game online the button depends on the ads table, which arrives some time after the
    // launch, so the test waits for it first.
    ASSERT_TRUE(waitUntil([] { return CsvUtil::sharedCsvUtil()->getMapAdsSize() > 0; }, 10));
    for (const int adSwitch : {1, 0}) { // the host chooses the network, then we do
        data().ads.adSwitch = adSwitch;
        // Reset in each round, so that the true found below comes from this round's tap.
        data().ads.videoFromButton = false;
        open<CreditsLayer>();
        press("WATCH");
        EXPECT_FALSE(find<CreditsLayer>()) << adSwitch;
        EXPECT_TRUE(find<NoRewardVideo>()) << adSwitch;
        EXPECT_TRUE(data().ads.videoFromButton) << adSwitch;
        press("OK");
    }

    // Offline the ads table never comes: the button only closes the panel.
    kill();
    // Changed between kill() and launch(), because the connection is chosen when the game starts.
    options.online = false;
    launch();
    show();
    open<CreditsLayer>();
    press("WATCH");
    EXPECT_FALSE(find<CreditsLayer>());
    EXPECT_FALSE(find<NoRewardVideo>());
    EXPECT_FALSE(data().ads.videoFromButton);
}

TEST_F(Dialogs, UnlockingTakesExactlyThePrice) {
    for (const auto& [tile, price] :
         {std::pair{2, 0}, {6, 150}, {18, 700}, {19, 800}, {36, 2500}, {39, 2500}}) {
        EXPECT_EQ(UnlockLayer::unlockPrice(tile), price) << tile;
    }
    data().setCurrTouchLevelIdxTag(6);
    // Adding the difference brings the balance to exactly 150 whatever it was: from 200 it adds
    // -50. A balance equal to the price must be enough, and must end at 0.
    data().addTotalDiamondNum(150 - data().getTotalDiamondNum());
    open<UnlockLayer>()->unlockLevel();
    EXPECT_EQ(std::to_string(UserDataCenter::ShareUserDataCenter()->getCurrLevelNum()),
              textOf("unlock_level1"));
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getDiamond(), 0);
    EXPECT_EQ(SceneManage::GetGoSceneId(), eSceneId::Lobby);
}

TEST_F(Dialogs, TheGuideNamesTheMachineByItsPlaceAndEndsOnTheWheel) {
    std::vector<int> places;
    scene()->observe(CoverLayer::kMsgTileTapped,
                     [&](const engine::Payload& place) { places.push_back(place.asInt()); });
    const std::string shipped = data().getCsvNameByTag(1, true);
    // The first step needs a machine that can be entered without a download, so this is made sure
    // of before its place is used.
    ASSERT_TRUE(LevelInfoManager::SharedLevelInfoManager()->getNotNeedDownLoadLevel(shipped));
    data().lobby.guideStep = 0;
    data().setGuidePos(shipped, {300, 400});
    auto* machines = scene()->add<CoverLayer>();
    // 15 points below the position given for the machine, so the target has to be an area and not
    // a single point. The place reported is 1, the tag its name was looked up by.
    tap(Vec2{300, 385});
    EXPECT_THAT(places, ElementsAre(1));
    // Taken away before the next cover is added, so that it cannot answer the later taps.
    machines->removeFromParent();

    // Every start marks the guide done, so that no screen shows it.
    engine::Settings::shared().setBool(CoverLayer::kGuideFinishedKey, false);
    engine::Settings::shared().setBool(CoverLayer::kGuideKey, false);
    data().lobby.guideStep = 2;
    data().setGuidePos("guide_bonus_wheel", {1200, 100});
    scene()->add<CoverLayer>();
    // The machine's old place is no target at this step, so the guide must stay unfinished.
    tap(Vec2{300, 385});
    EXPECT_FALSE(engine::Settings::shared().getBool(CoverLayer::kGuideFinishedKey));
    tap(Vec2{1200, 100});
    EXPECT_TRUE(engine::Settings::shared().getBool(CoverLayer::kGuideFinishedKey));
    EXPECT_TRUE(engine::Settings::shared().getBool(CoverLayer::kGuideKey));
    EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::MultiplierWheel; }, 2));
}

TEST_F(Dialogs, TheGuideTakesOnlyATapOnItsTarget) {
    int spins = 0;
    scene()->observe("touch_spin_btn", [&] { ++spins; });
    data().lobby.guideStep = 1;
    data().setGuidePos("guide_game_spin", {1200, 60});
    scene()->add<CoverLayer>();
    tap(Vec2{600, 400});
    // Starts and ends close to the target, but moves 10 points on the way. It must not count as a
    // tap, while the still touch at the same starting point does.
    drag({1180, 60}, {1190, 60});
    EXPECT_EQ(spins, 0);
    tap(Vec2{1180, 60});
    EXPECT_EQ(spins, 1);
}

using GuideWindowTest = GameTest;

// The first start's guide points a hand at the machine to pick, beside its name and over its tile, wholly in
// the window at either shape: the plate that says PICK A MACHINE stood alone under the tile. The hand stands
// in the tile's margin, clear of the name centred on it, whose longer line starts a quarter of the ringed
// tile's width in from its side: a larger hand's fingertip and knuckles touched the name's first letters. The
// plate stands under the name, whose second line it covered by half.
TEST_F(GuideWindowTest, TheGuidesHandPointsAtTheMachineInAnyWindow) {
    // The name starts at about 0.25 of the tile's width, so the limit keeps a small gap. On a tile
    // 400 wide the hand has to end by 92, and the name begins near 100.
    constexpr float kBesideTheName = 0.23f;
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        // Each width gets a game of its own, brought up with the window set just before, so each
        // pass has to quit() before the next one starts.
        ASSERT_TRUE(ScreenTable::all().find("dialogs/guide-machine")->bringUp(*this));
        wait(1);
        CoverLayer* cover = find<CoverLayer>();
        ASSERT_TRUE(cover);
        const engine::Node* target = nullptr;
        engine::Node* tip = nullptr;
        for (const auto& child : cover->children()) {
            // The tip is the one shown narrower than it is tall; the targets are ringed tiles.
            if (child->scaleX() < child->scaleY()) {
                tip = child.get();
            } else if (child->height() > 500) {
                target = child.get();
            }
        }
        ASSERT_TRUE(tip && target);
        // The area really drawn is used, since the tip's own box need not match where its hand
        // reaches.
        const auto drawn = engine::drawnArea(tip);
        ASSERT_TRUE(drawn);
        EXPECT_GE(drawn->minX(), 0);
        EXPECT_LE(drawn->maxX(), engine::visibleSize().width);
        const engine::Rect tile = target->worldBounds();
        EXPECT_GE(drawn->minX(), tile.minX()) << "within the tile's width";

        const auto surface = openWindowSurface();
        if (!surface) {
            // Without a surface to draw on only the position checks above are made for this width.
            // The continue passes by the quit() at the end of the loop, so the game is ended here.
            quit();
            continue;
        }
        // What the tip draws over the scene: its plate, where it changes a row across the tile's middle, and
        // its hand above the plate.
        const engine::Image whole = drawScene(*surface);
        tip->setVisible(false);
        // The two pictures differ only in the tip, so comparing them gives the pixels it draws. It
        // is shown again afterwards.
        const engine::Image bare = drawScene(*surface);
        tip->setVisible(true);
        // The middle four tenths of the tile: for a tile from 100 that is 400 wide, the columns
        // 220 to 380.
        const int middleFrom = static_cast<int>(tile.minX() + 0.3f * tile.size.width);
        const int middleTo = static_cast<int>(tile.minX() + 0.7f * tile.size.width);
        // Scene heights count from the bottom and image rows from the top, so y 0 is row 767 of an
        // image 768 high. The limit of 40 on the summed colour difference drops small shifts: 10
        // in each channel gives 30 and does not count, 15 gives 45 and does.
        const auto changed = [&](int x, int y) {
            const int row = whole.height() - 1 - y;
            const engine::Color one = whole.pixel(x, row), other = bare.pixel(x, row);
            return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > 40;
        };
        // Top and foot start the wrong way round and are only put right by a plate row, so the
        // assertion after the loop fails if none was found.
        float plateTop = 0, plateFoot = engine::visibleSize().height;
        for (int y = static_cast<int>(drawn->minY()); y < static_cast<int>(drawn->maxY()); ++y) {
            int across = 0;
            for (int x = middleFrom; x < middleTo; ++x) {
                across += changed(x, y) ? 1 : 0;
            }
            // A plate row changes more than nine tenths of the middle columns, over 144 of 160,
            // which a narrow hand does not. Rows 100 to 139 give a foot of 100 and a top of 140,
            // the top being one past the last row.
            if (across > 0.9f * static_cast<float>(middleTo - middleFrom)) {
                plateTop = std::max(plateTop, static_cast<float>(y + 1));
                plateFoot = std::min(plateFoot, static_cast<float>(y));
            }
        }
        ASSERT_GT(plateTop, plateFoot) << "no plate is drawn";
        EXPECT_GT(drawn->maxY(), plateTop + 0.5f * (plateTop - plateFoot)) << "a hand stands over the plate";
        EXPECT_GT(drawn->maxY(), tile.minY() + (plateTop - plateFoot)) << "the hand reaches up over the tile";
        float handRight = 0;
        // Starts two rows above the plate so that its edge is not taken for the hand. The
        // rightmost changed column is kept, and 0 means that nothing was drawn there.
        for (int y = static_cast<int>(plateTop) + 2; y < static_cast<int>(drawn->maxY()); ++y) {
            for (int x = static_cast<int>(drawn->minX()); x < static_cast<int>(drawn->maxX()); ++x) {
                if (changed(x, y)) {
                    handRight = std::max(handRight, static_cast<float>(x + 1));
                }
            }
        }
        EXPECT_GT(handRight, 0) << "no hand is drawn over the plate";
        EXPECT_LE(handRight, tile.minX() + kBesideTheName * tile.size.width) << "the hand reaches the name";

        // Under the plate the tile shows no row of letters. Across the tile's middle, under the cover, a row
        // of the name's letters is lit in part, where the tile's dark foot is lit nowhere and its ring's gold
        // rail across it everywhere.
        const auto lettered = [&](int y) {
            // Reads the picture without the tip, since the plate would hide the letters it covers.
            // Of 160 columns, between 9 and 127 have to be lit for the row to count as letters.
            const int row = bare.height() - 1 - y;
            int lit = 0;
            for (int x = middleFrom; x < middleTo; ++x) {
                const engine::Color seen = bare.pixel(x, row);
                lit += seen.r + seen.g + seen.b > 100 ? 1 : 0;
            }
            const float share = static_cast<float>(lit) / static_cast<float>(middleTo - middleFrom);
            return share > 0.05f && share < 0.8f;
        };
        int covered = 0;
        for (int y = static_cast<int>(plateFoot); y < static_cast<int>(plateTop); ++y) {
            covered += lettered(y) ? 1 : 0;
        }
        EXPECT_EQ(covered, 0) << "rows of the tile's name under the plate, from " << plateFoot << " to "
                              << plateTop;
        int named = 0;
        // Proves that the zero above means something: in the two plate heights over the plate the
        // same reading must find the name. For a plate from 100 to 140 these are the rows 140 to
        // 219.
        for (int y = static_cast<int>(plateTop); y < static_cast<int>(plateTop + 2 * (plateTop - plateFoot));
             ++y) {
            named += lettered(y) ? 1 : 0;
        }
        EXPECT_GT(named, 0) << "the name's rows over the plate, as the test reads them";
        quit();
    }
}

} // namespace
