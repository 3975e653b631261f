// The lobby's bars: the hourly bonus, the balance's count-up, the buttons' cool-down, the back key and the
// day's greeting.

#include "dialogs/CoverLayer.h"
#include "dialogs/NewVersionLayer.h"
#include "dialogs/OptionsLayer.h"
#include "dialogs/QuitGameLayer.h"
#include "dialogs/TouchWatch.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/LobbyMessages.h"
#include "lobby/MachineGate.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "lobby/NormalLevelLayer.h"
#include "lobby/bar/MainMenuHourBonus.h"
#include "net/DownloadLayer.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEntryPopups.h"
#include "rewards/DailyBonusLayer.h"
#include "rewards/DownloadAdAskLayer.h"
#include "rewards/RewardVideoLayer.h"
#include "rewards/VideoReward.h"
#include "snakeladder/SnakeLadderEntrance.h"
#include "social/InboxLayer.h"
#include "social/InboxMode.h"
#include "state/Purchases.h"
#include "store/BuyTip.h"
#include "store/CoinStoreLayer.h"
#include "store/SaleDataManager.h"
#include "store/SaleStoreLayer.h"
#include "store/SalesManager.h"
#include "store/StoreMessages.h"
#include "tables/CsvUtil.h"
#include "tables/DownloadRecords.h"
#include "tables/download/DownloadedTables.h"
#include "tests/lobby/LobbyTest.h"
#include "tests/support/Pixels.h"
#include "tools/standin/StandinServer.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TaskLayer.h"
#include "tournaments/TaskTip.h"
#include "util/AppKeys.h"
#include "util/BaseUtil.h"
#include "util/HourlyBonusTime.h"
#include "util/JniGameForAndroidNS.h"
#include "util/TimeUtil.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr std::int64_t kHourlyBonus = 300'000;
constexpr std::int64_t kDay = 24 * 3600;

class LobbyBarsTest : public LobbyTest {
protected:
    static engine::Settings& settings() { return engine::Settings::shared(); }
    static MainMenuSceneFixLayer& lobby() { return *MainMenuSceneFixLayer::Instance(); }
    static std::int64_t now() { return DataCenter::getCurrSystemTime(); }
    std::string shownCoins() const { return textOf("coin_num_font"); }

    void tapHourlyBonus() { tap(find("spr_hourBonus")); }

    /// Enters with the board event open, whose entrance stands on the event button's place.
    void enterWithTheBoardEvent() {
        prepare();
        CoverLayer::markGuideFinished();
        settings().setBool("completed_first_quest", true);
        DataCenter::SharedDataCenter()->setCurrLevelIdx(5, true);
        settings().flush();
        kill();
        ASSERT_TRUE(start());
        greet();
    }

    /// Stores the times, and enters the lobby again on the same profile.
    bool reenterWith(std::int64_t lastHourlyBonus, std::int64_t lastDailyBonus) {
        settings().setInt64(HourlyBonusTime::kLastCollectedKey, lastHourlyBonus);
        settings().setInt64(DailyBonusLayer::kLastCollectKey, lastDailyBonus);
        settings().flush();
        return restart();
    }
};

// The holiday decoration is taken down by switching its stage off: the lobby deletes its folder as it closes,
// also in a launch whose control table came while the game was loading.
TEST_F(LobbyBarsTest, AHolidayTakenDownLeavesNoFolderOnceTheLobbyCloses) {
    prepare();
    const std::string holiday = BaseUtil::getHolidayFolderPath();
    ASSERT_TRUE(engine::Files::writeFile(holiday + "/Holiday_Ball.png", "x"));
    kill();
    ASSERT_TRUE(enterLobby());
    ASSERT_EQ(CsvUtil::sharedCsvUtil()->getControlInfo().stageFlag(ControlStage::Holiday), 0);
    SceneManage::SWitchToScene(eSceneId::Lotto, eAnimationType::Fade, 0.5f);
    ASSERT_TRUE(isSettledIn(eSceneId::Lotto));
    EXPECT_FALSE(engine::Files::shared().exists(holiday));
}

TEST_F(LobbyBarsTest, TheHourlyBonusPaysOnceAnHourAndIsSavedWhenItsCoinsLand) {
    ASSERT_TRUE(enterLobby());
    ASSERT_TRUE(lobby().isHourlyBonusReady()); // never collected
    server().forgetRequests();
    const std::int64_t before = coins();

    tapHourlyBonus();
    tapHourlyBonus();
    EXPECT_EQ(coins(), before + kHourlyBonus);
    EXPECT_EQ(textOf("lab_lefttime"), "59:59");
    EXPECT_EQ(settings().getInt64(HourlyBonusTime::kLastCollectedKey), now());
    EXPECT_TRUE(find("lab_collected")->isVisible());
    EXPECT_EQ(textOf("lab_collected"), "+300,000") << "the chest says what it paid";
    wait(2); // the coins fly to the balance, which counts up
    EXPECT_EQ(shownCoins(), DataCenter::changeNumToString(coins()));
    EXPECT_EQ(savedCoins(), coins());
    settle();
    ASSERT_EQ(server().reports("hourbonus").size(), 1U);
    EXPECT_EQ(server().reports("hourbonus")[0]["coin"].asString(), "300000");

    enterBackground();
    skipTime(3600);
    enterForeground();
    step();
    EXPECT_TRUE(lobby().isHourlyBonusReady());
}

TEST_F(LobbyBarsTest, ACollectionAsTheLobbyOpensStillLandsAndLiftsItsTouchBlock) {
    ASSERT_TRUE(start());
    lobby().collectHourReward();
    wait(3); // the flight, then fifty steps of the count-up
    EXPECT_FALSE(lobby().child(MainMenuSceneFixLayer::kSwallowTag));
    EXPECT_EQ(shownCoins(), DataCenter::changeNumToString(coins()));
}

TEST_F(LobbyBarsTest, TheHourRunsOnAcrossVisits) {
    ASSERT_TRUE(enterLobby());
    const std::int64_t collected = now() - 10;
    ASSERT_TRUE(reenterWith(collected, now()));
    EXPECT_FALSE(lobby().isHourlyBonusReady());
    // From the entry, a second more than what is left of the hour, then a second less at each tick.
    const int left = lobby().hourBonus()->remainingSeconds();
    const auto elapsed = static_cast<int>(now() - collected);
    EXPECT_GE(left, 3600 - elapsed);
    EXPECT_LE(left, 3601 - elapsed);
    EXPECT_EQ(textOf("lab_lefttime"), BaseUtil::getFormatLeftTimeMinuteSecond(left));
    wait(1);
    EXPECT_EQ(textOf("lab_lefttime"), BaseUtil::getFormatLeftTimeMinuteSecond(left - 1));
    const std::int64_t before = coins();
    tapHourlyBonus();
    EXPECT_EQ(coins(), before);
}

// A device clock set back a day puts the last collection ahead of it: the bonus waits past the hour, its
// label counts the minutes within the hour, and it pays once an hour after the collection, once.
TEST_F(LobbyBarsTest, AClockSetBackBeforeTheLastCollectionPaysOnlyAnHourAfterIt) {
    ASSERT_TRUE(enterLobby());
    ASSERT_TRUE(reenterWith(now() + 86'400, now()));
    EXPECT_FALSE(lobby().isHourlyBonusReady());
    const int left = lobby().hourBonus()->remainingSeconds();
    EXPECT_GT(left, 86'400);
    EXPECT_EQ(textOf("lab_lefttime"), BaseUtil::getFormatLeftTimeMinuteSecond(left));
    const std::int64_t before = coins();
    tapHourlyBonus();
    EXPECT_EQ(coins(), before);

    enterBackground();
    skipTime(86'400 + 3'600 - 60);
    enterForeground();
    step();
    EXPECT_FALSE(lobby().isHourlyBonusReady()) << "a minute before the hour is up";
    enterBackground();
    skipTime(61);
    enterForeground();
    step();
    ASSERT_TRUE(lobby().isHourlyBonusReady());
    tapHourlyBonus();
    tapHourlyBonus();
    EXPECT_EQ(coins(), before + kHourlyBonus);
}

// Past January 2038 the seconds since 1970 no longer fit 32 bits. A first start there shows the bonus ready,
// and after a collection it is ready again an hour later, not before; the time until it is full, which the
// device is told, counts the same hour.
TEST_F(LobbyBarsTest, PastTheYear2038TheBonusIsReadyAtFirstAndThenOnceAnHour) {
    options.startTime = 2'240'000'000; // in 2040
    ASSERT_TRUE(enterLobby());
    ASSERT_TRUE(lobby().isHourlyBonusReady()) << "never collected";
    const std::int64_t before = coins();
    tapHourlyBonus();
    tapHourlyBonus();
    EXPECT_EQ(coins(), before + kHourlyBonus);
    EXPECT_EQ(textOf("lab_lefttime"), "59:59");
    EXPECT_EQ(platform.game().secondsToFullBonus(), 3'600);
    wait(3); // the coins fly to the balance

    enterBackground();
    skipTime(3'600 - 3 - 60);
    enterForeground();
    step();
    EXPECT_FALSE(lobby().isHourlyBonusReady()) << "a minute before the hour is up";
    EXPECT_EQ(platform.game().secondsToFullBonus(), 60);
    tapHourlyBonus();
    EXPECT_EQ(coins(), before + kHourlyBonus);
    enterBackground();
    skipTime(61);
    enterForeground();
    step();
    ASSERT_TRUE(lobby().isHourlyBonusReady());
    tapHourlyBonus();
    tapHourlyBonus();
    EXPECT_EQ(coins(), before + 2 * kHourlyBonus);
}

TEST_F(LobbyBarsTest, TheBalanceCountsUpInFiftyStepsAndEndsOnTheBalance) {
    ASSERT_TRUE(enterLobby());
    struct Case {
        std::int64_t gain;
        int framesBeforeTheEnd;
    };
    for (const Case row : {Case{1000, 49}, Case{1010, 50}, Case{49, 0}}) {
        SCOPED_TRACE(row.gain);
        const std::int64_t before = coins();
        DataCenter::SharedDataCenter()->addTotalCoinNum(row.gain);
        engine::post(StoreMessage::kCountBalanceUp);
        step(row.framesBeforeTheEnd);
        if (row.framesBeforeTheEnd > 0) {
            EXPECT_EQ(shownCoins(),
                      DataCenter::changeNumToString(before + row.framesBeforeTheEnd * (row.gain / 50)));
        }
        step();
        EXPECT_EQ(shownCoins(), DataCenter::changeNumToString(before + row.gain));
    }
}

TEST_F(LobbyBarsTest, TheGemsThatTheStoreSellsShowOnTheLobbysBarAndOnAMachines) {
    ASSERT_TRUE(enterLobby());
    DataCenter& data = *DataCenter::SharedDataCenter();
    EXPECT_EQ(textOf("diamond_num_font"), DataCenter::changeNumToString(data.getTotalDiamondNum()));
    data.addTotalDiamondNum(1234);
    engine::post(StoreMessage::kBalanceEffect, StoreMessage::kGems);
    engine::post(StoreMessage::kCountBalanceUp);
    wait(1);
    const std::string gems = DataCenter::changeNumToString(data.getTotalDiamondNum());
    EXPECT_EQ(textOf("diamond_num_font"), gems);

    ASSERT_TRUE(startMachine("OrchardNew"));
    EXPECT_EQ(textOf("font_total_gem_value"), gems);
}

TEST_F(LobbyBarsTest, ButtonsShareACoolDownOfASecond) {
    ASSERT_TRUE(enterLobby());
    wait(1);
    ASSERT_TRUE(tapMember("btn_task"));
    ASSERT_TRUE(tapMember("btn_task"));
    EXPECT_EQ(findAll<TaskLayer>().size(), 1U);
    find<TaskLayer>()->remove();
    ASSERT_TRUE(tapMember("inbox_item")); // no cool-down of its own, but it waits for another's
    EXPECT_FALSE(find<InboxLayer>());
    wait(1.1f);
    ASSERT_TRUE(tapMember("inbox_item"));
    EXPECT_TRUE(find<InboxLayer>());
}

TEST_F(LobbyBarsTest, TheBackKeyAsksOnceWhetherToLeave) {
    ASSERT_TRUE(enterLobby());
    pressBack();
    pressBack();
    step();
    EXPECT_EQ(findAll<QuitGameLayer>().size(), 1U);
}

TEST_F(LobbyBarsTest, TheDailyBonusOpensOnANewDayAndAMissedDayEndsTheStreak) {
    ASSERT_TRUE(enterLobby());
    struct Case {
        std::int64_t lastCollected;
        bool opens;
        int streak;
    };
    const std::int64_t today = now();
    for (const Case row : {Case{today, false, 3}, Case{today - kDay, true, 3},
                           Case{today - 2 * kDay, true, 0}, Case{today + 2 * kDay, true, 0}}) {
        SCOPED_TRACE(row.lastCollected - today);
        settings().setInt(DailyBonusLayer::kStreakKey, 3);
        ASSERT_TRUE(reenterWith(0, row.lastCollected));
        step();
        EXPECT_EQ(find<DailyBonusLayer>() != nullptr, row.opens);
        EXPECT_EQ(settings().getInt(DailyBonusLayer::kStreakKey), row.streak);
    }
}

} // namespace

namespace {

class LobbyGreetingsTest : public LobbyBarsTest {
protected:
    void collectDailyBonus() {
        ASSERT_TRUE(waitFor<DailyBonusLayer>(2));
        tapLabel("COLLECT");
        wait(15);
        tapLabel("COLLECT");
        tapLabel("COLLECT");
        ASSERT_TRUE(waitUntil([this] { return !find<DailyBonusLayer>(); }));
    }
};

TEST_F(LobbyGreetingsTest, TheQuestGreetsOnceARunAndHoldsTheChainWhileItIsOpen) {
    ASSERT_TRUE(start());
    collectDailyBonus();
    ASSERT_TRUE(waitFor<QuestEntrance>(3)) << describe();
    const auto popups = findAll<CustomerLayer>().size();
    lobby().greetings().showFirstSaleTip();
    wait(1);
    EXPECT_EQ(findAll<CustomerLayer>().size(), popups);

    ASSERT_TRUE(tapMember("close"));
    greet(); // the sale that the chain offers next
    ASSERT_TRUE(tap(tileOf(1)));
    ASSERT_TRUE(isSettledIn(eSceneId::Machine));
    ASSERT_TRUE(tapMember("menuBtnHome"));
    ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
    wait(3);
    EXPECT_FALSE(find<QuestEntrance>());
    EXPECT_FALSE(find<DailyBonusLayer>());
}

// Back asks whether to leave over any popup; the question stands above it and takes the taps first, and STAY
// leaves the popup as it was.
TEST_F(LobbyGreetingsTest, TheBackKeyOverAPopupAsksAboveItAndStayLeavesThePopupOpen) {
    ASSERT_TRUE(start());
    collectDailyBonus();
    ASSERT_TRUE(waitFor<QuestEntrance>(3)) << describe();
    pressBack();
    step();
    ASSERT_EQ(findAll<QuitGameLayer>().size(), 1U);
    ASSERT_EQ(find<QuitGameLayer>()->parent(), find<QuestEntrance>()->parent());
    EXPECT_GT(find<QuitGameLayer>()->zOrder(), find<QuestEntrance>()->zOrder());
    ASSERT_TRUE(tapLabel("STAY"));
    wait(0.5f);
    EXPECT_FALSE(find<QuitGameLayer>());
    ASSERT_TRUE(find<QuestEntrance>()) << "the tap on STAY reached the popup under the question";
    ASSERT_TRUE(tapMember("close"));
    wait(1);
    EXPECT_FALSE(find<QuestEntrance>());
}

} // namespace

namespace {

TEST_F(LobbyBarsTest, TheSaleButtonCountsThePromotedSaleDownAndOpensItOnce) {
    ASSERT_TRUE(enterLobby());
    const engine::Node* countdown = find("limit_sale_time");
    ASSERT_TRUE(countdown && countdown->isShown());
    const std::string first = textOf("limit_sale_time");
    wait(2);
    EXPECT_NE(textOf("limit_sale_time"), first);
    ASSERT_TRUE(tapMember("buy", LobbyButton::Sale));
    ASSERT_TRUE(waitFor<SaleStoreLayer>(1));
    EXPECT_EQ(find<SaleStoreLayer>()->tag(), SaleButton::kSaleStoreTag);
    wait(1.1f);
    lobby().sale().press();
    step();
    EXPECT_EQ(findAll<SaleStoreLayer>().size(), 1U);
}

// With a limited sale running beside the promoted one, the button keeps one clock, the promoted sale's, which
// its press opens: it does not turn to the other sale's time and format every other second.
TEST_F(LobbyBarsTest, TheSaleButtonKeepsOneClockBesideALimitedSale) {
    ASSERT_TRUE(enterLobby());
    ASSERT_TRUE(SalesManager::getInstance()->getHaveLimitSale());
    const SaleDataManager& promoted = *DataCenter::SharedDataCenter()->getSaleDataManager();
    const auto seconds = [](const std::string& clock) {
        int hours = -1, minutes = -1, secs = -1;
        return std::sscanf(clock.c_str(), "%d:%d:%d", &hours, &minutes, &secs) == 3
                   ? (hours * 60 + minutes) * 60 + secs
                   : -1;
    };
    // Read each half second: the clock ticks once a second, so a reading may trail by one.
    for (int reading = 0; reading < 6; ++reading) {
        const int left = seconds(promoted.getTimeLeft());
        ASSERT_GT(left, 0);
        const int shown = seconds(textOf("limit_sale_time"));
        EXPECT_TRUE(shown == left || shown == left + 1) << textOf("limit_sale_time") << " at " << reading;
        wait(0.5f);
    }
}

} // namespace

namespace {

TEST_F(LobbyBarsTest, TheFirstSocialLoginPaysOnceAndLaterOnesOnlyChangeTheButton) {
    ASSERT_TRUE(enterLobby());
    EXPECT_EQ(textOf("lab_fb_status"), "CONNECT");
    const std::int64_t before = coins();
    const std::string shownBefore = shownCoins();
    engine::post(JniGameForAndroidNS::kMsgFbLoginStatus, 1);
    wait(1);
    EXPECT_EQ(coins(), before + 3'000'000);
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(textOf("lab_fb_status"), "INVITE");
    // The player sees them arrive: they fly from the button, and the balance counts up as they land.
    EXPECT_EQ(lobby().runningTimeline(), "social_coin_move");
    EXPECT_EQ(shownCoins(), shownBefore);
    wait(2);
    EXPECT_EQ(shownCoins(), DataCenter::changeNumToString(coins()));

    engine::post(JniGameForAndroidNS::kMsgFbLogout);
    EXPECT_EQ(textOf("lab_fb_status"), "CONNECT");
    engine::post(JniGameForAndroidNS::kMsgFbLoginStatus, 1);
    wait(1);
    EXPECT_EQ(coins(), before + 3'000'000);
    EXPECT_EQ(textOf("lab_fb_status"), "INVITE");
}

TEST_F(LobbyBarsTest, ThePiggyBankShowsItIsFullFromItsCapacityOn) {
    ASSERT_TRUE(enterLobby());
    const engine::Node* holder = find("node_piggyeffect");
    for (const std::int64_t saved : {DataCenter::getPiggyCapacity() - 1, DataCenter::getPiggyCapacity()}) {
        settings().setString(DataCenter::kPiggyCoinsKey, std::to_string(saved));
        engine::post(StoreMessage::kBalanceEffect);
        EXPECT_EQ(holder->child(BarMarks::kPiggyFullTag) != nullptr, saved == DataCenter::getPiggyCapacity());
    }
    // A damaged figure longer than the capacity's is no fuller than the bank itself says, which holds none.
    for (const char* damaged : {"abcdefghijklmnop", "-99999999999999"}) {
        settings().setString(DataCenter::kPiggyCoinsKey, damaged);
        engine::post(StoreMessage::kBalanceEffect);
        EXPECT_FALSE(holder->child(BarMarks::kPiggyFullTag)) << damaged;
    }
}

// The offer of a video while a machine downloads comes over the lobby alone: a popup already up, such as a
// sale that the lobby offered as the player touched the machine, keeps the screen to itself, where the offer
// piled over it.
TEST_F(LobbyBarsTest, TheDownloadsVideoOfferComesOverTheLobbyAloneAndNeverOverAnotherPopup) {
    platform.videoReady = true;
    ASSERT_TRUE(enterLobby());
    // The day's video offer, which a ready video brings among the greetings, is put away once it has come.
    ASSERT_TRUE(waitFor<RewardVideoLayer>(5));
    find<RewardVideoLayer>()->removeFromParent();
    wait(1.5f);
    ASSERT_FALSE(TouchWatch::popupIsUp()) << "the lobby's greetings are over";
    engine::post(DownloadLayer::kMsgVideoTip);
    wait(1);
    DownloadAdAskLayer* offer = find<DownloadAdAskLayer>();
    ASSERT_TRUE(offer) << "over the lobby alone, the offer comes";
    offer->remove();
    wait(0.5f);

    QuitGameLayer* popup = QuitGameLayer::open(find<MainMenuSceneFixLayer>());
    ASSERT_TRUE(popup);
    wait(0.5f);
    engine::post(DownloadLayer::kMsgVideoTip);
    wait(1);
    EXPECT_FALSE(find<DownloadAdAskLayer>()) << "the offer piles over no popup";
    EXPECT_TRUE(popup->isShown());
}

TEST_F(LobbyBarsTest, TheInboxBadgeCountsTheMailsThatTheInboxShows) {
    platform.videoReady = true;
    ASSERT_TRUE(enterLobby());
    // Dismissed, the day's video offer left its mail in the inbox beside the welcome gift.
    ASSERT_TRUE(InboxMode::SharedInboxMode()->getDataById(Mail::kWelcomeId));
    EXPECT_EQ(textOf("label_inbox_num"), "2");

    // With no video to show, the video mail leaves the list as the inbox opens, and the badge with it.
    platform.videoReady = false;
    ASSERT_TRUE(tapLabel("INBOX"));
    ASSERT_TRUE(waitFor<InboxLayer>(1));
    EXPECT_FALSE(InboxMode::SharedInboxMode()->getDataById(Mail::kWelcomeId));
    EXPECT_EQ(textOf("label_inbox_num"), "1");
    wait(1);
    ASSERT_TRUE(tapLabel("COLLECT ALL"));
    wait(1);
    EXPECT_FALSE(find("label_inbox_num")->isShown()) << "an empty inbox has no badge";
}

// A player who has bought is offered no more videos, so the welcome mail that offers one leaves the inbox as
// the lobby comes back after a purchase on a machine, and the badge counts one less; the server's gift stays.
TEST_F(LobbyBarsTest, APurchaseTakesTheWelcomeVideosMailOffTheBadgeAtTheNextLobby) {
    platform.videoReady = true;
    ASSERT_TRUE(enterLobby());
    ASSERT_EQ(textOf("label_inbox_num"), "2");
    const MachineGate gate = MachineGate::lobby();
    ASSERT_TRUE(gate.enter(1));
    ASSERT_TRUE(isSettledIn(eSceneId::Machine));
    wait(2);
    CoinStoreLayer::openOn(Currency::Coins, scene());
    wait(1);
    ASSERT_TRUE(tapLabel("$4.99"));
    platform.finishPurchase();
    ASSERT_TRUE(waitFor<BuyTip>());
    EXPECT_TRUE(InboxMode::SharedInboxMode()->getDataById(Mail::kWelcomeId)) << "it goes with the lobby";
    for (CustomerLayer* popup : popups()) {
        popup->removeFromParent();
    }
    wait(1);
    ASSERT_TRUE(tapMember("menuBtnHome"));
    ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
    EXPECT_FALSE(InboxMode::SharedInboxMode()->getDataById(Mail::kWelcomeId));
    EXPECT_EQ(InboxMode::SharedInboxMode()->getInboxData().size(), 1U);
    EXPECT_EQ(textOf("label_inbox_num"), "1");
}

// The video's button is the inner end of the bar's right-hand group: when it goes, the rest spreads evenly
// over the span that the group had, its outer end staying, so that no hole is left beside the store, where
// keeping their places left an empty slot there. What stands with a button moves with it, and a second
// balance effect moves nothing more.
TEST_F(LobbyBarsTest, AfterAPurchaseTheVideoButtonGoesAndTheRestOfItsGroupSpreadsOverItsSpan) {
    enterWithTheBoardEvent();
    const auto* entrance = find<SnakeLadderEnterLevelListNode>();
    ASSERT_NE(entrance, nullptr);
    const auto x = [this](std::string_view name) { return find(name)->worldPosition().x; };
    const float inner = x("reward_video");
    const float outer = x("bonus_wheel");
    ASSERT_LT(inner, x("item_comingsoon")) << "the video's button is the group's inner end";
    const float entranceOnButton = entrance->worldPosition().x - x("item_comingsoon");

    settings().setBool(Purchases::kBoughtSomethingKey, true);
    for (int effect = 1; effect <= 2; ++effect) {
        SCOPED_TRACE(effect);
        engine::post(StoreMessage::kBalanceEffect);
        EXPECT_FALSE(find("reward_video")->isShown());
        EXPECT_FLOAT_EQ(x("bonus_wheel"), outer) << "the outer end stays";
        EXPECT_NEAR(x("item_comingsoon"), inner, 0.5f) << "the inner end stays beside the store";
        EXPECT_NEAR(x("menu_piggybank"), (inner + outer) / 2, 2) << "evenly spread";
        for (const char* with : {"lab_comingsoon", "lab_event_name"}) {
            EXPECT_NEAR(x(with), x("item_comingsoon"), 0.5f) << with;
        }
        EXPECT_NEAR(x("node_piggyeffect"), x("menu_piggybank"), 0.5f);
        EXPECT_NEAR(entrance->worldPosition().x - x("item_comingsoon"), entranceOnButton, 0.5f)
            << "the entrance stays on its button";
    }
}

// The words over the event's button and the video's prize stand within the bottom bar, under its rim, which
// ran through them where they stood above the buttons: on a wide window and on a narrow one, where the bar
// shrinks.
TEST_F(LobbyBarsTest, TheWordsOverTheBottomButtonsStandUnderTheBarsRim) {
    constexpr float kRim = 3;
    for (const float width : {1370.0f, 1024.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(enterLobby());
        const engine::Rect bar = find("table_bg")->worldBounds();
        for (const char* words : {"lab_comingsoon", "reward_videoCoinLabel"}) {
            const engine::Rect box = find(words)->worldBounds();
            EXPECT_LE(box.maxY(), bar.maxY() - kRim * find("bottom_node")->scale()) << words;
        }
        quit();
    }
}

// The video's prize and the event's time left each stand on a line of their own over their button, as drawn:
// their lowest ink clear above the disc's highest, their highest under the bar's golden rail, on a wide
// window and on a narrow one. Where the words rode over the disc's top, the two overlapped by half the words.
TEST_F(LobbyBarsTest, TheWordsOverTheBottomButtonsStandClearOfTheirDiscsAndOfTheRail) {
    constexpr float kRail = 7;
    for (const float width : {1370.0f, 1024.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(enterLobby());
        const auto surface = openWindowSurface();
        if (!surface) {
            GTEST_SKIP() << "this machine cannot draw";
        }
        const auto draw = [&] { return drawScene(*surface); };
        const engine::Size world = engine::visibleSize();
        const float scale = find("node_down_right")->scale();
        const float rail = find("table_bg")->worldBounds().maxY() - kRail * find("bottom_node")->scale();
        for (const auto& [wordsName, buttonName] : {std::pair{"lab_comingsoon", "item_comingsoon"},
                                                    std::pair{"reward_videoCoinLabel", "reward_video"}}) {
            SCOPED_TRACE(wordsName);
            engine::Node* words = find(wordsName);
            engine::Node* button = find(buttonName);
            ASSERT_TRUE(words->isShown() && button->isShown());
            const engine::Rect column = button->worldBounds();
            // The lowest and the highest line over the button's width where two drawings differ plainly; the
            // faint edge that a picture drawn smaller smears over its neighbouring line is not ink.
            const auto differ = [](engine::Color one, engine::Color other) {
                constexpr int kPlain = 40;
                return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) >
                       kPlain;
            };
            const auto changed = [&](const engine::Image& one, const engine::Image& other) {
                float lowest = world.height, highest = 0;
                for (int y = 0; y < static_cast<int>(world.height); ++y) {
                    const int row = one.height() - 1 - y;
                    for (int x = static_cast<int>(column.minX()); x < static_cast<int>(column.maxX()); ++x) {
                        if (differ(one.pixel(x, row), other.pixel(x, row))) {
                            lowest = std::min(lowest, static_cast<float>(y));
                            highest = std::max(highest, static_cast<float>(y + 1));
                        }
                    }
                }
                return std::pair{lowest, highest};
            };
            const engine::Image whole = draw();
            words->setVisible(false);
            const engine::Image withoutWords = draw();
            words->setVisible(true);
            button->setVisible(false);
            const engine::Image withoutButton = draw();
            button->setVisible(true);

            const auto [inkBottom, inkTop] = changed(whole, withoutWords);
            const float discTop = changed(whole, withoutButton).second;
            ASSERT_LT(inkBottom, inkTop) << "the words are drawn";
            EXPECT_GE(inkBottom - discTop, scale)
                << "the words reach down to " << inkBottom << ", the disc up to " << discTop;
            EXPECT_LE(inkTop, rail) << "the words reach up to " << inkTop << ", the rail down to " << rail;
        }
        quit();
    }
}

// The time left stands over the event's button, and the picture on either face that names the event (the
// quest's flag, the collect event's basket) stands clear beneath its lowest ink, on a wide window and on
// a narrow one. What each draws is found as what changes on the disc when the words go, and when one face
// takes the other's place.
TEST_F(LobbyBarsTest, TheTimeLeftOverTheEventButtonStandsClearOfItsPicture) {
    for (const float width : {1370.0f, 1024.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(enterLobby());
        const auto surface = openWindowSurface();
        if (!surface) {
            GTEST_SKIP() << "this machine cannot draw";
        }
        auto* words = find<engine::Label>("lab_comingsoon");
        auto* item = find<engine::MenuItem>("item_comingsoon");
        auto* face = dynamic_cast<engine::Sprite*>(item->face());
        ASSERT_TRUE(face);
        ASSERT_EQ(face->pictureName(), "Orchard_map_btn_Quest_up.png");
        const engine::Rect disc = item->worldBounds();
        const auto draw = [&] { return drawScene(*surface); };
        // The lowest and the highest line of the disc where two drawings differ.
        const auto changed = [&](const engine::Image& one, const engine::Image& other) {
            float lowest = disc.maxY(), highest = disc.minY();
            for (int y = static_cast<int>(disc.minY()); y < static_cast<int>(disc.maxY()); ++y) {
                const int row = one.height() - 1 - y;
                for (int x = static_cast<int>(disc.minX()); x < static_cast<int>(disc.maxX()); ++x) {
                    if (one.pixel(x, row) != other.pixel(x, row)) {
                        lowest = std::min(lowest, static_cast<float>(y));
                        highest = std::max(highest, static_cast<float>(y + 1));
                    }
                }
            }
            return std::pair{lowest, highest};
        };
        const std::string text = words->text();
        ASSERT_EQ(text.substr(text.size() - 4), "Left");
        const engine::Image withWords = draw();
        words->setText("");
        const engine::Image quest = draw();
        face->setPicture("Orchard_map_btn_CollectActvity_up.png");
        const engine::Image collect = draw();
        face->setPicture("Orchard_map_btn_Quest_up.png");
        words->setText(text);

        const float inkBottom = changed(withWords, quest).first;
        const float pictureTop = changed(quest, collect).second;
        ASSERT_LT(inkBottom, disc.maxY()) << "the words lie over the button";
        EXPECT_GE(inkBottom - pictureTop, 2 * find("node_down_right")->scale())
            << "the words reach down to " << inkBottom << ", the picture up to " << pictureTop;
        quit();
    }
}

// On a window wider than the design's, as a 21:9 phone's, the backdrop and both bars reach the window's sides
// and the list's view runs to its right edge, where taps reach the tiles: they stopped 1370 points in.
TEST_F(LobbyBarsTest, OnAWiderWindowTheLobbyReachesBothSides) {
    options.window = {2560, 1080};
    ASSERT_TRUE(enterLobby());
    const engine::Size world = engine::visibleSize();
    ASSERT_GT(world.width, 1800);
    EXPECT_FLOAT_EQ(DataCenter::SharedDataCenter()->lobby.lobbyScrollRect.maxX(), world.width);
    expectNoRowLeftBare();
}

// At 1024 by 768, where the bars shrink to three quarters, every word on them reads: MORE GAMES, squeezed
// into the room that the sale's clock left it, stood under 12 pixels.
TEST_F(LobbyBarsTest, OnANarrowWindowEveryWordOnTheBarsIsDrawnAtTwelvePixelsOrMore) {
    options.window = {1024, 768};
    ASSERT_TRUE(enterLobby());
    // The promoted apps' button shows once their record has come: it shows here as it would then.
    find("menu_excite")->setVisible(true);
    EXPECT_GT(expectEachWordLegible(findAll<engine::Label>({}, MainMenuSceneFixLayer::Instance())).size(),
              15u);
}

// The promoted apps' caption stands between the sale and the word VIP, lettered as large as VIP, and clear of
// both: it was shrunk to fit the room and met the sale at either width. The three captions on the line under
// the discs stand a dozen points apart at 1024 by 768, where nine ran them together.
TEST_F(LobbyBarsTest, MoreGamesReadsAsLargeAsVipAndEachCaptionOnItsLineStandsClearOfTheNext) {
    constexpr float kClear = 12;
    for (const float width : {1024.0f, 1370.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(enterLobby());
        find("menu_excite")->setVisible(true);
        const engine::Label* more = nullptr;
        const engine::Label* vip = nullptr;
        const engine::Label* room = nullptr;
        for (const engine::Label* words : findAll<engine::Label>({}, MainMenuSceneFixLayer::Instance())) {
            more = words->text() == "MORE GAMES" ? words : more;
            vip = words->text() == "VIP" ? words : vip;
            room = words->text() == "VIP ROOM" ? words : room;
        }
        ASSERT_TRUE(more && vip && room);
        const auto letters = engine::drawnArea(more);
        const auto sale = engine::drawnArea(find("buy"));
        const auto beside = engine::drawnArea(vip);
        const auto last = engine::drawnArea(room);
        ASSERT_TRUE(letters && sale && beside && last);
        EXPECT_GE(letterPixels(*more), letterPixels(*vip) * 0.99f);
        EXPECT_GE(letters->minX() - sale->maxX(), kClear) << "from the sale";
        EXPECT_GE(beside->minX() - letters->maxX(), kClear) << "from VIP";
        EXPECT_GE(last->minX() - beside->maxX(), kClear) << "VIP from VIP ROOM";
        quit();
    }
}

// The review's button shows beside everything else on the top bar while a review reward is offered: it stands
// whole in the window and clear of the sale, the promoted apps and the VIP buttons, at either width. It lay
// over the sale's end and the promoted apps' disc.
TEST_F(LobbyBarsTest, TheReviewsButtonStandsClearOfTheTopBarsOthers) {
    for (const float width : {1024.0f, 1370.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(enterLobby());
        find("menu_excite")->setVisible(true);
        engine::Node* review = find("new_review");
        ASSERT_TRUE(review);
        review->setVisible(true);
        const auto button = engine::drawnArea(review);
        ASSERT_TRUE(button);
        EXPECT_GE(button->minX(), 0);
        EXPECT_LE(button->maxX(), width);
        EXPECT_GE(button->minY(), 0);
        for (const char* other : {"buy", "menu_excite", "vip_btn_pos"}) {
            const auto area = engine::drawnArea(find(other));
            ASSERT_TRUE(area) << other;
            const engine::Rect overlap = button->intersection(*area);
            EXPECT_TRUE(overlap.size.width < 1 || overlap.size.height < 1) << other;
        }
        for (const engine::Label* words : findAll<engine::Label>({}, MainMenuSceneFixLayer::Instance())) {
            if (words->text() == "VIP" || words->text() == "VIP ROOM" || words->text() == "MORE GAMES") {
                const auto area = engine::drawnArea(words);
                ASSERT_TRUE(area);
                const engine::Rect overlap = button->intersection(*area);
                EXPECT_TRUE(overlap.size.width < 1 || overlap.size.height < 1) << words->text();
            }
        }
        quit();
    }
}

TEST_F(LobbyBarsTest, OnANarrowWindowTheBoardEventsEntranceShrinksWithTheBar) {
    options.window = {1024, 768};
    enterWithTheBoardEvent();
    const auto* entrance = find<SnakeLadderEnterLevelListNode>();
    ASSERT_NE(entrance, nullptr);
    EXPECT_LT(find("node_down_right")->scale(), 1);
    EXPECT_FLOAT_EQ(entrance->scale(), find("node_down_right")->scale());
}

TEST_F(LobbyBarsTest, AVideoThatAnotherFeatureStartedIsNotTheLobbysToReward) {
    ASSERT_TRUE(enterLobby());
    DataCenter::SharedDataCenter()->ads.videoFromButton = false;
    engine::post(JniGameForAndroidNS::kMsgVideoReward, 1);
    wait(1);
    EXPECT_FALSE(find<VideoReward>());
}

} // namespace

namespace {

TEST_F(LobbyBarsTest, TheEventButtonCountsTheQuestsDaysDownAndThenSaysItIsComingSoon) {
    ASSERT_TRUE(enterLobby());
    const std::string days = QuestDataManager::getInstance()->getLeftTime();
    ASSERT_LE(days.size(), 4U);
    EXPECT_EQ(textOf("lab_comingsoon"), days + (days == "1" ? " Day Left" : " Days Left"));
    EXPECT_EQ(textOf("lab_event_name"), "QUESTS") << "the time left alone does not say what the button opens";

    skipTime(30 * kDay);
    wait(1.1f);
    EXPECT_EQ(textOf("lab_comingsoon"), "COMING SOON");
    EXPECT_EQ(textOf("lab_event_name"), "EVENTS");
    const auto* face = dynamic_cast<const engine::Sprite*>(find<engine::MenuItem>("item_comingsoon")->face());
    ASSERT_TRUE(face);
    EXPECT_EQ(face->pictureName(), "Orchard_map_btn_comingsoon.png");
}

// The quest's tile in the list counts down the days that the bar's button shows, also at a clock before the
// quest began (the holiday week's, in its developer picture), where it read OVER; once the quest is over, it
// says so and the button offers what is coming.
TEST_F(LobbyBarsTest, TheQuestsTileCountsDownTheDaysOfTheBarsButton) {
    ASSERT_TRUE(enterLobby());
    const auto tiles = findAll<NormalLevelLayer>();
    const auto tile = std::ranges::find_if(
        tiles, [](const NormalLevelLayer* each) { return each->getLevelIdex() == TileId::kQuest; });
    ASSERT_NE(tile, tiles.end());
    const auto tileReads = [this, tile = *tile] { return textOf("labTime", tile); };
    const std::int64_t began = TimeUtil::getCurrentTime();
    for (const std::int64_t at : {began, TimeUtil::getTimeByFormatedString("2017-12-22 18:30:00")}) {
        setTime(at);
        wait(1.1f);
        const std::string days = QuestDataManager::getInstance()->getLeftTime();
        ASSERT_LE(days.size(), 4U);
        EXPECT_EQ(tileReads(), days + " Days Left");
        EXPECT_EQ(tileReads(), textOf("lab_comingsoon"));
    }
    setTime(began + 30 * kDay);
    wait(1.1f);
    EXPECT_EQ(tileReads(), "OVER");
    EXPECT_EQ(textOf("lab_comingsoon"), "COMING SOON");
}

} // namespace

namespace {

class LobbyTaskToastTest : public LobbyTest, public testing::WithParamInterface<engine::Size> {};

// A completed task's toast drops in under the top bar and rests in the gap above the tiles, on the widest
// window and the narrowest: the bar hides none of it, and it covers no tile's frame, nor a button of the bar.
TEST_P(LobbyTaskToastTest, RestsBetweenTheBarAndTheTiles) {
    options.window = GetParam();
    ASSERT_TRUE(enterLobby());
    TaskDateManager::getInstance()->updateTaskData("task_purchase");
    engine::post(TaskTip::kMsgShowNext);
    wait(1);
    auto* toast = find<TaskTip>();
    ASSERT_TRUE(toast) << "it is still up when it has come to rest";
    const engine::Node* bar = find<engine::Node>("top_bar");
    ASSERT_TRUE(bar);
    const float barFoot = bar->worldBounds().minY();
    std::vector<std::pair<std::string, engine::Rect>> covered;
    for (const NormalLevelLayer* tile : findAll<NormalLevelLayer>()) {
        if (tile->isShown()) {
            covered.emplace_back("a tile", tile->worldBounds());
        }
    }
    ASSERT_FALSE(covered.empty());
    for (const engine::MenuItem* button : findAll<engine::MenuItem>()) {
        if (button->isShown()) {
            covered.emplace_back("the button " + button->name(), button->worldBounds());
        }
    }
    for (const engine::Node* part : findAll<engine::Node>({}, toast)) {
        if (!part->isShown() || part->size().isEmpty()) {
            continue;
        }
        const engine::Rect bounds = part->worldBounds();
        EXPECT_LE(bounds.maxY(), barFoot) << "under the bar: " << part->name();
        for (const auto& [what, other] : covered) {
            EXPECT_FALSE(bounds.intersects(other))
                << part->name() << " covers " << what << ": " << bounds.minY() << " to " << bounds.maxY()
                << " over " << other.minY() << " to " << other.maxY();
        }
    }
}

// The options menu hangs from its button, under the bar and clear of the captions of the buttons beside it.
TEST_P(LobbyTaskToastTest, TheOptionsMenuHangsClearOfTheBarsCaptions) {
    options.window = GetParam();
    ASSERT_TRUE(enterLobby());
    if (auto* bonus = find<DailyBonusLayer>()) {
        bonus->removeFromParent();
    }
    const engine::Node* origin = find<engine::Node>("node_option");
    ASSERT_TRUE(origin);
    tap(origin->worldPosition());
    auto* menu = waitFor<OptionsLayer>(1);
    ASSERT_TRUE(menu);
    wait(1);
    const auto area = engine::drawnArea(menu);
    ASSERT_TRUE(area);
    for (const char* caption : {"VIP", "VIP ROOM"}) {
        const engine::Label* label = findLabel(caption);
        ASSERT_TRUE(label) << caption;
        EXPECT_FALSE(area->intersects(label->worldBounds()))
            << "it covers " << caption << ": " << area->maxY() << " over " << label->worldBounds().minY();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LobbyTaskToastTest,
                         testing::Values(engine::kDesignSize, engine::Size{1024, 768}),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width));
                         });

} // namespace

// The bottom bar's groups are drawn at the window's share of the design's width on a narrow one, about
// three quarters at 1024 by 768, and their words with them: the buttons' names and the words over them
// stood 11 to 14 points tall there. Each line stands at least 14.5 tall on a narrow window, and no two of
// them overlap, on it or on a wide one.
TEST_F(LobbyBarsTest, TheBottomBarsWordsReadOnANarrowWindowWithoutMeetingTheirNeighbours) {
    constexpr float kReadable = 14.5f;
    for (const float width : {1024.0f, 1370.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(enterLobby());
        std::vector<const engine::Label*> lines;
        // The badges' counts are read on their medals.
        const engine::Node* badges[] = {find("sprite_inbox_tip"), find("sprite_lotto_tip")};
        for (const char* group : {"node_down_left", "node_down_right"}) {
            for (const engine::Label* words : findAll<engine::Label>({}, find(group))) {
                const bool counts = std::ranges::find(badges, words->parent()) != std::end(badges);
                if (words->isShown() && !words->text().empty() && !counts) {
                    lines.push_back(words);
                }
            }
        }
        ASSERT_GE(lines.size(), 11u) << "nine names and the two words over their buttons";
        for (std::size_t at = 0; at < lines.size(); ++at) {
            const engine::Rect box = lines[at]->worldBounds();
            if (width < 1370) {
                EXPECT_GE(box.size.height, kReadable) << lines[at]->text();
            }
            for (std::size_t other = at + 1; other < lines.size(); ++other) {
                EXPECT_FALSE(box.intersects(lines[other]->worldBounds()))
                    << lines[at]->text() << " meets " << lines[other]->text();
            }
        }
        quit();
    }
}

// The small words on the bars read at 14 pixels in a 4:3 window as in a wide one, where the sale's time and
// the inbox's badge came down to 13 and the words over the bottom buttons shrank to fit their room: each as
// the lobby first shows it, the event's time left at the collect event's fourteen days, the longest count
// that the pack's events show (its second quest and the collect event each run a fortnight), and its COMING
// SOON once they are over, which shrank to 11; then too the event's words keep clear of the video's prize.
TEST_F(LobbyBarsTest, TheBarsSmallWordsReadAtFourteenPixelsInAnyWindow) {
    constexpr float kLetters = 14;
    const std::pair<const char*, const char*> words[] = {
        {"limit_sale_time", nullptr}, {"label_inbox_num", nullptr},       {"reward_videoCoinLabel", nullptr},
        {"lab_comingsoon", nullptr},  {"lab_comingsoon", "14 Days Left"}, {"lab_comingsoon", "COMING SOON"}};
    for (const float width : {1024.0f, 1370.0f}) {
        options.window = {width, 768};
        ASSERT_TRUE(enterLobby());
        for (const auto& [name, text] : words) {
            auto* label = find<engine::Label>(name);
            ASSERT_TRUE(label && label->isShown()) << name;
            if (text) {
                label->setText(text);
            }
            EXPECT_GE(letterPixels(*label), kLetters) << label->text() << " at " << width;
        }
        EXPECT_FALSE(
            find("reward_videoCoinLabel")->worldBounds().intersects(find("lab_comingsoon")->worldBounds()))
            << width;
        quit();
    }
}

// The board event's time left, on its button in the bar, reads at 14 pixels on a 4:3 window too, where it
// came down to 13.
TEST_F(LobbyBarsTest, TheBoardEventsTimeLeftReadsAtFourteenPixelsInAnyWindow) {
    for (const float width : {1024.0f, 1370.0f}) {
        options.window = {width, 768};
        enterWithTheBoardEvent();
        auto* entrance = find<SnakeLadderEnterLevelListNode>();
        ASSERT_TRUE(entrance);
        auto* time = find<engine::Label>("timecountdown", entrance);
        ASSERT_TRUE(time && time->isShown());
        time->setText("14 Days");
        EXPECT_GE(letterPixels(*time), 14) << width;
        quit();
    }
}

// The level's star stands over the left end of the experience track. It covered the first tenth of it, so
// that at 9 % the lobby's bar looked empty while the machine's showed the fill.
TEST_F(LobbyBarsTest, TheLevelsStarLeavesASmallFractionOfTheBarInSight) {
    for (const float width : {1024.0f, 1370.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(enterLobby());
        const engine::Node* levelFigure = find("lab_level");
        ASSERT_TRUE(levelFigure && levelFigure->parent());
        const auto star = engine::drawnArea(levelFigure->parent());
        const auto track = engine::drawnArea(find("node_level"));
        ASSERT_TRUE(star && track);
        EXPECT_LE(star->maxX() - track->minX(), 0.05f * track->size.width)
            << "the star hides the bar's first " << star->maxX() - track->minX() << " of "
            << track->size.width;
        quit();
    }
}

// The new-version notice comes once a version of the control table, version 0 too: before anything is stored
// no version has been noticed.
TEST_F(LobbyBarsTest, TheNewVersionNoticeComesOnceForEachVersionFromZeroOn) {
    ASSERT_TRUE(enterLobby());
    wait(3);
    DownloadedTables& tables = CsvUtil::sharedCsvUtil()->downloadedTables();
    tables.controlInfo.stageFlags.assign(static_cast<std::size_t>(ControlStage::Activity) + 1, 1);
    tables.controlInfo.stageVersions.assign(static_cast<std::size_t>(ControlStage::Activity) + 1, 0);
    tables.controlInfo.count = static_cast<int>(tables.controlInfo.stageFlags.size());
    settings().remove(kVersionMd5Key);
    for (const int version : {0, 0, 3}) {
        tables.controlInfo.stageVersions[0] = version;
        const bool noticed = settings().has(kVersionMd5Key) && settings().getInt(kVersionMd5Key) == version;
        DataCenter::SharedDataCenter()->popups.newVersionPrompt = true;
        engine::post("enable_version_btn");
        wait(0.5f);
        NewVersionLayer* notice = find<NewVersionLayer>();
        EXPECT_EQ(notice != nullptr, !noticed) << "version " << version;
        EXPECT_EQ(settings().getInt(kVersionMd5Key, -1), version);
        if (notice) {
            notice->remove();
            wait(0.5f);
        }
    }
}
