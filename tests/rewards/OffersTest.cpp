/*
 * Drives the reward and offer features through their real layers and controls: ad breaks, reward
 * videos, timed offers, promoted apps, the rating prompt and the counts and times they save. The
 * tests act through taps, waits and skipped time, then read the results from three shared places:
 * the calls recorded by the test platform, the saved settings and the coins. Because those places
 * keep their contents within a test, loops put back the keys they depend on before each round or
 * compare against a value read beforehand. The last two tests are tables: each row names a saved
 * key and the path that uses it, and a common loop stores damaged values under that key and checks
 * the outcome.
 */
#include "app/StartupSettings.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/ui/Menu.h"
#include "minigames/ScratchCards.h"
#include "outcome/OutcomeRecords.h"
#include "outcome/ProbabilityCtrl.h"
#include "rewards/AdNetworks.h"
#include "rewards/AppRaterAndAdsControl.h"
#include "rewards/AppRaterLayer.h"
#include "rewards/AppRaterLayerNew.h"
#include "rewards/DoubleWinCoinVideo.h"
#include "rewards/ExciteLayer.h"
#include "rewards/GamePromotionLayer.h"
#include "rewards/NewAdsControl.h"
#include "rewards/NewReviewLayer.h"
#include "rewards/NewRewardVideoControl.h"
#include "rewards/NewScrollViewPromLayer.h"
#include "rewards/NewVideoReward.h"
#include "rewards/PromotionControl.h"
#include "rewards/RewardMessages.h"
#include "rewards/RewardVideoLayer.h"
#include "rewards/TimedPromotion.h"
#include "social/InboxMode.h"
#include "social/Mail.h"
#include "social/MailStore.h"
#include "state/Purchases.h"
#include "state/RecordBounds.h"
#include "state/TimedOffers.h"
#include "store/NoCoinProcessManager.h"
#include "store/PiggyRules.h"
#include "store/SaleLayer.h"
#include "store/SalesManager.h"
#include "store/StoreMessages.h"
#include "tables/CsvUtil.h"
#include "tables/download/DownloadedTables.h"
#include "tests/rewards/RewardTest.h"
#include "tournaments/RemindBoxManager.h"
#include "util/AppKeys.h"

#include <functional>
#include <limits>

namespace {

TEST(AdNetworksTest, FallsBackToTheHeaviestLoadedNetworkButNeverToOneWithoutWeight) {
    AdsConfig config;
    // The codes tested below are positions in the name list given to AdNetworks: a is 0, b is 1, c
    // is 2 and d is 3. The name "unknown" is deliberately missing from that list.
    for (const auto& [name, weight] : {std::pair{"a", 10}, {"b", 30}, {"c", 0}, {"unknown", 20}}) {
        config.setAdsVecData(name, weight);
    }
    // The filler is set apart from the weighted list, through setAdsData instead of setAdsVecData.
    config.setAdsData("d", 40);
    config.sortWeight();
    const auto choice = [&config](bool (*isLoaded)(int)) {
        return AdNetworks{{"a", "b", "c", "d"}, 7, isLoaded}.choose(config);
    };
    // Only a is loaded, so it is chosen although b and the unknown entry weigh more: being loaded
    // comes before weight.
    EXPECT_EQ(choice([](int code) { return code == 0; }), 0);
    EXPECT_EQ(choice([](int code) { return code == 3; }), 3) << "an unknown name stands for the filler";
    // Here c is the one network loaded, but its weight is 0, so the choice is empty rather than a
    // network that was switched off by weight.
    EXPECT_EQ(choice([](int code) { return code == 2; }), std::nullopt);
}

using OfferTest = RewardTest;

TEST_F(OfferTest, InterstitialsSpareNewcomersAndKeepTheirDistance) {
    // Adds up both ways of showing an interstitial, so the check holds whichever one adSwitch
    // selects. The platform's counts run on through the test, so a refused break shows as an
    // unchanged total.
    const auto shownAfterBreak = [this] {
        NewAdsControl::atBreak(ADS_TYPE::ADS_BACK_AD);
        return platform.count("showInterstitial") + platform.count("showMediatedInterstitial");
    };
    // Level index 8 is the last that is spared and 9 the first that gets an ad; the two calls pin
    // the boundary from both sides.
    state().setCurrLevelIdx(8, false);
    EXPECT_EQ(shownAfterBreak(), 0);
    state().setCurrLevelIdx(9, false);
    EXPECT_EQ(shownAfterBreak(), 1);
    // One second short of the 600 that must lie between two ads: the total stays at 1 and the
    // refusal is counted instead. The refused break at level index 8 is no longer in that count,
    // or it would read 2.
    skipTime(599);
    EXPECT_EQ(shownAfterBreak(), 1);
    EXPECT_EQ(settings().getInt(NewAdsControl::kRefusalsKey), 1);

    skipTime(1);
    // With adSwitch at 0 the game picks the network itself and calls showInterstitial with its
    // code; with 1 the mediated call is used. The draw is scripted because the pick is random.
    state().ads.adSwitch = 0;
    platform.interstitialReady = true;
    scriptDraws({60});
    EXPECT_EQ(shownAfterBreak(), 2);
    EXPECT_THAT(platform.last("showInterstitial"), testing::ElementsAre("4"));
}

TEST_F(OfferTest, EveryBreakIsCountedButOnlyANewcomersAdIsAttributed) {
    // Counts the AdShown signals among the platform's recorded calls; the signal travels as its
    // number in text, so the enum is converted in the same way here.
    const auto attributed = [this] {
        const Platform::Signal adShown = Platform::Signal::AdShown;
        return std::ranges::count(platform.calls,
                                  TestPlatform::Call{"signal", {std::to_string(int(adShown))}});
    };
    state().setCurrLevelIdx(9, false);
    state().ads.adSwitch = 1;
    NewAdsControl::atBreak(ADS_TYPE::ADS_BACK_AD);
    EXPECT_EQ(attributed(), 1);

    // The full 600 seconds pass first, so that the distance between ads cannot be the reason why
    // the second break shows nothing; the purchase is.
    skipTime(600);
    settings().setBool(Purchases::kBoughtSomethingKey, true);
    NewAdsControl::atBreak(ADS_TYPE::ADS_LOGIN_AD);
    EXPECT_EQ(platform.count("showMediatedInterstitial"), 1) << "the bridge shows a buyer none";
    for (const char* event : {"login_appearing_times", "login_interstitial_appearing_times",
                              "all_interstitial_appearing_times"}) {
        EXPECT_TRUE(platform.tracked(event)) << event;
    }
    EXPECT_EQ(attributed(), 1);
    // The break moves the time of the last ad on even though the buyer saw none: it now stands 600
    // seconds after the first break, so the next wait is measured from here.
    EXPECT_EQ(state().ads.lastAdTime, now());
}

TEST_F(OfferTest, AVideoComesFromALoadedNetworkOrTheFillerAndIsNeverPretended) {
    constexpr int kNone = -1;
    // One row of the table: whether weighted networks are configured beside the filler, which
    // network codes have a video loaded, what the status call answers, and the code of the network
    // that plays, or kNone.
    struct Case {
        bool hasNetworks;
        std::set<int> loaded;
        bool isAvailable;
        int shown;
    };
    NewRewardVideoControl& videos = *NewRewardVideoControl::SharedNewVideoControl();
    state().ads.adSwitch = 0;
    // Without weighted networks the status answers no even when the filler is loaded, yet
    // showRewardVideo still plays the filler. That is why availability and the network shown are
    // separate columns, as in the fourth row.
    for (const Case& row : {Case{true, {1}, true, 1}, Case{true, {2}, true, 2}, Case{true, {}, false, kNone},
                            Case{false, {2}, false, 2}, Case{false, {}, false, kNone}}) {
        AdsConfig config; // vungle 0, adcolony 1, unity3d 2
        if (row.hasNetworks) {
            config.setAdsVecData("vungle", 10);
            config.setAdsVecData("adcolony", 30);
            // The weights are 30 for adcolony and 10 for vungle, so a draw of 35 lies past
            // adcolony's share. Vungle is never loaded in these rows, which forces the fallback:
            // to adcolony in the first row and to unity3d in the second.
            scriptDraws({35}); // vungle, which has none
        }
        config.setAdsData("unity3d", 40);
        config.sortWeight();
        CsvUtil::sharedCsvUtil()->downloadedTables().adsMap[ADS_TYPE::VIDEO_AD] = config;
        platform.videoNetworks = row.loaded;
        // The platform's count is never reset between rows, so the row's own calls are found as a
        // difference.
        const int shownBefore = platform.count("showRewardVideo");

        EXPECT_EQ(videos.getRewardVideoStatus(), row.isAvailable);
        videos.showRewardVideo();
        EXPECT_EQ(videos.currNoRewardVideo(), row.shown == kNone);
        // Taking the end also clears it for the next row; a row without a video must have no end
        // waiting.
        EXPECT_EQ(videos.takeVideoEnd(), row.shown != kNone)
            << "only the end of a video that comes is awaited";
        EXPECT_EQ(platform.count("showRewardVideo") - shownBefore, row.shown == kNone ? 0 : 1);
        if (row.shown != kNone) {
            EXPECT_THAT(platform.last("showRewardVideo"), testing::ElementsAre(std::to_string(row.shown)));
        }
    }

    // When the host chooses the network, its own answer says whether a video is coming.
    state().ads.adSwitch = 1;
    // A no between two yeses shows that neither answer lingers: the no must clear what the first
    // yes left, and the last yes must clear the no.
    for (const bool ready : {true, false, true}) {
        platform.videoReady = ready;
        EXPECT_EQ(videos.getRewardVideoStatus(), ready);
        EXPECT_EQ(videos.showRewardVideo(), ready);
        EXPECT_EQ(videos.currNoRewardVideo(), !ready);
        EXPECT_EQ(videos.takeVideoEnd(), ready) << "a stray end after a no is no video's";
    }
    // Three calls for three rounds: the host is asked even in the round where it answers no, since
    // its answer is what decides.
    EXPECT_EQ(platform.count("showMediatedRewardVideo"), 3);
}

TEST_F(OfferTest, TheVideoInvitationAsksForTheVideoOrLeavesItInTheInbox) {
    using enum RewardVideoLayer::Button;
    InboxMode& inbox = *InboxMode::SharedInboxMode();
    int videosAsked = 0;
    scene()->observe(RewardMessage::kPlayRewardVideo, [&] { ++videosAsked; });
    // The rows differ in whether the invitation was due when it opened and which button is
    // pressed. Only a due invitation that is closed leaves mail; a watched one asks for the video,
    // and one that was not due leaves nothing.
    for (const auto& [wasDue, pressed] : {std::pair{true, Watch}, {false, Close}, {true, Close}}) {
        // Removes the mail that an earlier row may have left, so that the check at the end of the
        // row sees this row's result.
        inbox.deleteRewardVideoData(true);
        settings().setBool(RewardVideoLayer::kDueKey, wasDue);
        open<RewardVideoLayer>();
        // The layer therefore has to remember from its opening whether it was due; reading the key
        // when Close is pressed would find false and lose the mail.
        settings().setBool(RewardVideoLayer::kDueKey, false); // as the lobby does once it is open
        ASSERT_TRUE(tapMember("menu_btn", static_cast<int>(pressed))) << describe();
        EXPECT_TRUE(closes<RewardVideoLayer>());
        EXPECT_EQ(inbox.getDataById(Mail::kWelcomeId) != nullptr, wasDue && pressed == Close);
    }
    EXPECT_EQ(videosAsked, 1);
}

TEST_F(OfferTest, TheLobbysVideoRewardPaysOnceAndNotBeforeItHasOpened) {
    const std::int64_t before = coins();
    open<NewVideoReward>();
    // Pressed while the layer is still opening. The result of the tap is not checked, since what
    // counts is that the coins stay as they were.
    tapMember("menu_btn2");
    EXPECT_EQ(coins(), before);
    wait(2);
    tapMember("menu_btn2");
    // The second press comes straight after the first, before the layer is gone, and must not pay
    // another 200,000.
    tapMember("menu_btn2");
    EXPECT_TRUE(closes<NewVideoReward>());
    EXPECT_EQ(savedCoins(), before + 200'000);
}

TEST_F(OfferTest, TheTimedOfferOutlastsItsHourOnlyForAPurchase) {
    auto* control = PromotionControl::create(scene());
    scene()->addChild(control);
    // Saves an opening time 3597 seconds back, which leaves 3 of the hour's 3600. After the wait
    // of one second the clock reads 00:02.
    const auto openLate = [&] {
        settings().setInt64(TimedOffers::kOpenPromotionTimeKey, now() - 3597);
        control->showLimitPromotion();
        wait(1);
    };
    openLate();
    EXPECT_EQ(textOf("time"), "00:02");
    EXPECT_TRUE(closes<TimedPromotion>());

    const std::int64_t before = coins();
    // The failed purchase comes first because the offer must be able to open again after it; a
    // successful one ends the offer for good. The coins are compared with one value read before
    // both rounds, so the failed round must add nothing.
    for (const bool paid : {false, true}) {
        openLate();
        ASSERT_TRUE(tapLabel("$24.99"));
        // Ten seconds take the offer well past its last two, yet it has to stay open while the
        // purchase is undecided, or the result would arrive with no popup to close.
        wait(10);
        EXPECT_TRUE(find<TimedPromotion>());
        platform.finishPurchase(paid);
        EXPECT_TRUE(closes<TimedPromotion>(1));
        EXPECT_EQ(savedCoins(), before + (paid ? 650'000'000 : 0));
    }
    // The offer's purchase pays its coins but is not added to the purchase total.
    EXPECT_EQ(Purchases::getInappPurchaseTotal(), 0);
    openLate();
    EXPECT_FALSE(find<TimedPromotion>());
}

TEST_F(OfferTest, AnAppThatWasInstalledFromTheListPaysOnce) {
    // The rows are found by their place on the screen, highest first, because the order in which
    // findAll returns the menus need not be the order seen. A row that does not exist throws at
    // menus.at.
    const auto pressRow = [this](int row) {
        std::vector<engine::Node*> menus = findAll("app_menu");
        std::ranges::sort(menus, std::greater(), [](engine::Node* menu) { return menu->worldPosition().y; });
        tap(menus.at(row)->childAt(0));
    };
    const std::int64_t before = coins();
    open<ExciteLayer>();
    ASSERT_TRUE(tapLabel("PICK A GAME"));
    EXPECT_TRUE(shows("2,000,000")) << "each row's reward";
    // This press opens the app's page and also marks the app as clicked, which is what makes its
    // reward due once the app is installed.
    pressRow(1);
    EXPECT_THAT(platform.last("openPromotedApp"), testing::ElementsAre("https://example.com/cards"));

    platform.installedApps = {"com.example.cards"};
    show();
    open<ExciteLayer>();
    // The installed app now stands in the top row, where it was second before. Two presses in a
    // row must pay 2,000,000 once, not 4,000,000.
    pressRow(0);
    pressRow(0);
    EXPECT_EQ(savedCoins(), before + 2'000'000);
    show();
    open<ExciteLayer>();
    // The list opened after the payment has two rows left to offer.
    EXPECT_EQ(findAll("app_menu").size(), 2u);
}

// The introduction shows the games before the list: a tap on one leads on to the list, as OK does.
TEST_F(OfferTest, AGameTappedInTheAppsIntroductionLeadsOnToTheList) {
    open<ExciteLayer>();
    // The reward text belongs to the list, so its absence shows that the introduction is what
    // opened.
    ASSERT_FALSE(shows("2,000,000"));
    ASSERT_TRUE(tapLabel("Solitaire Meadow"));
    EXPECT_TRUE(shows("2,000,000")) << "the list, with each row's reward";
    // The same flag that OK sets, so the introduction counts as seen and is not shown again.
    EXPECT_TRUE(settings().getBool("first_click_ok_btn"));
}

TEST_F(OfferTest, AnAppsRewardThatIsNotPlainDigitsPaysNothing) {
    DownloadCsvInfoTag& apps = CsvUtil::sharedCsvUtil()->downloadedTables().exciteInfo;
    // The table keeps its columns side by side, so the position found among the URL schemes also
    // picks the app's name and its reward.
    const auto cards = std::ranges::find(apps.urlSchemes, "com.example.cards") - apps.urlSchemes.begin();
    ASSERT_LT(cards, std::ssize(apps.urlSchemes));
    const std::string& name = apps.appNames[cards];
    // Stands for the press on the app's row that would have come before the installation; without
    // it no reward would be due.
    settings().setBool("click_excite_download_" + name, true);
    platform.installedApps = {"com.example.cards"};
    const std::int64_t before = coins();
    // The values cover a sign, digits followed by a letter, and a number of twenty digits, which
    // is beyond what 64 bits hold.
    for (const char* reward : {"-5", "12x", "", "99999999999999999999"}) {
        apps.rewardCoins[cards] = reward;
        // The round before marked the reward as collected, so the mark is taken back, or the next
        // value would not be tried.
        settings().setBool("collect_excite_reward_" + name, false);
        show();
        open<ExciteLayer>();
        tapLabel("PICK A GAME"); // the first time only
        tap(findAll("app_menu").at(0)->childAt(0));
        // The press still uses the reward up: it is marked as collected although nothing was paid.
        EXPECT_TRUE(settings().getBool("collect_excite_reward_" + name)) << reward;
        EXPECT_EQ(savedCoins(), before) << reward;
    }
}

/// The pager's pages, and where it was last touched.
class Pager : public NewScrollViewPromLayer {
public:
    using NewScrollViewPromLayer::NewScrollViewPromLayer;
    engine::Vec2 lastTouch() const { return m_lastTouch; }
};

TEST_F(OfferTest, ThePromotionPagerDropsTheFirstPurchaseOnceItIsBoughtAndTakesTouchesInItsWindow) {
    auto* pager = scene()->add<Pager>(std::vector{3, NewScrollViewPromLayer::kFirstPurchasePage, 2});
    // Both touches have the same height and differ only across, so the first falls beside the
    // pager's window and the second inside it. The first must leave the touch point at its
    // starting value.
    tap(engine::Vec2{600, 300});
    EXPECT_EQ(pager->lastTouch(), engine::Vec2{});
    tap(engine::Vec2{200, 300});
    EXPECT_EQ(pager->lastTouch(), (engine::Vec2{200, 300}));

    engine::post(StoreMessage::kBought);
    // Only the first purchase page goes; the others keep their order.
    EXPECT_THAT(pager->pages(), testing::ElementsAre(3, 2));
}

TEST_F(OfferTest, ThePageOfGamesIsDownloadedAndOpensOne) {
    ASSERT_TRUE(open<GamePromotionLayer>());
    tapMember("menu", 2);
    EXPECT_THAT(platform.last("openPromotedApp"), testing::ElementsAre("https://example.com/gems"));
    EXPECT_FALSE(find<GamePromotionLayer>());
}

TEST_F(OfferTest, TheRatingPromptReturnsAfterFiveLaunchesButNotAfterANo) {
    std::string asked;
    // Fourteen launches are enough to tell the two answers apart. LATER at launch 0 brings the
    // prompt back at launch 6, after five quiet ones; had NO THANKS meant the same, it would
    // return at launch 12, still within the loop.
    for (int launch = 0; launch < 14; ++launch) {
        asked += AppRaterAndAdsControl::SharedAppRaterAndAdsControl()->appRaterLaunched() ? '?' : '.';
        wait(0.5f);
        // On launches without a prompt there is no such label and the tap has no effect, so its
        // result is not checked.
        tapLabel(launch == 0 ? "LATER" : "NO THANKS");
    }
    EXPECT_EQ(asked, "?.....?.......");
}

} // namespace

namespace {

/// A machine open, so that a spin can be booked, with the popups that count opened over it.
class SavedCountTest : public RewardTest {
protected:
    void SetUp() override { ASSERT_TRUE(openMachine()); }
};

// A damaged profile may hold any count: raised, one below none starts again from none (or, for the ads, is
// the run of requests that it holds back, as by design), and one at the most stays there rather than wrap
// round below none, where the offer, the relief or the bank's growth would follow the wrapped number.
TEST_F(SavedCountTest, ADamagedCountNeitherWrapsNorHoldsItsFeatureBack) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // A row holds the saved key, the way the game itself raises its count, and the count expected
    // after one raise from -1. The raise returns nothing because the ASSERT macros need a void
    // function; when one fails, it leaves that function and not the whole test.
    const struct {
        std::string key;
        std::function<void()> raise;
        int fromBelowNone;
    } cases[] = {
        {kReliefFundsTimesKey,
         [this] {
             ProbabilityCtrl::SharedProbaInfo()->setIsReliefFunds(true);
             startSpin(losingGrid());
             ASSERT_TRUE(waitUntilIdle());
         },
         1},
        {"reward_video_watch_times", [] { InboxMode::SharedInboxMode()->noteVideoStarted(); }, 1},
        {NewAdsControl::kRefusalsKey,
         [this] {
             state().setCurrLevelIdx(9, false);
             // An ad that was just shown makes the break too early, so it is refused and the
             // refusal is counted. From -1 this gives 0, not 1: a negative run is raised as it
             // stands.
             state().ads.lastAdTime = now();
             NewAdsControl::atBreak(ADS_TYPE::ADS_BACK_AD);
         },
         0},
        {NewReviewLayer::kCollectCountKey,
         [this] {
             open<NewReviewLayer>();
             // The COLLECT button is not there at once, so the test waits for it before tapping.
             ASSERT_TRUE(waitUntil([this] { return shows("COLLECT"); }));
             tapLabel("COLLECT");
             EXPECT_TRUE(closes<NewReviewLayer>());
         },
         1},
        {DoubleWinCoinVideo::kTimesKey,
         [this] {
             open<DoubleWinCoinVideo>();
             EXPECT_TRUE(closes<DoubleWinCoinVideo>(15));
         },
         1},
        {SalesManager::kLobbyPopupCountKey,
         [this] {
             // The random sale that the lobby offers, which a count past the day's limit holds back.
             EachSaleInfo sale{.saleName = SalesManager::kRandomSale,
                               .showTime = 3600,
                               .startTime = "2020-01-01 00:00:00",
                               .endTime = "2099-01-01 00:00:00",
                               .triggerList = {"lobby"}};
             sale.goodsList.push_back({.productId = "0.99", .price = "0.99", .pictures = {}});
             // The sale's folder has to exist, because the sale here comes from the test and not
             // from a download.
             engine::Files::makeFolders(SalesManager::folderOf(sale.saleName));
             SalesManager& sales = *SalesManager::getInstance();
             sales.setAllSaleInfo({{sale.saleName, sale}});
             sales.updateSalesInfoBy("lobby");
             // The popup opens only if the manager still has a sale to offer. With the count at
             // its most the sale is held back, nothing opens, and the count stays where it was.
             if (sales.haveSale()) {
                 SaleLayer::open(scene());
                 wait(0.5f);
             }
         },
         1},
        {std::string(TimedOffers::kPiggyBreakTotalKey), [] { PiggyRules::offer().onGranted(); }, 1},
        {ScratchCards::kFinishedTodayKey, [] { ScratchCards::finishCard(REWARD_SYMBOL_TYPE::OneFiftyK); }, 1},
        // The star prompt's closes; one below none is its mark of an answer, which a close leaves.
        {"show_rate_level_idx",
         [this] {
             open<AppRaterLayerNew>();
             ASSERT_TRUE(tapMember("close"));
             EXPECT_TRUE(closes<AppRaterLayerNew>());
         },
         -1},
    };
    for (const auto& c : cases) {
        // Each row runs twice. From -1 a count that starts again from none becomes 0 + 1 = 1; from
        // 2,147,483,647 one more would overflow an int, so it has to stay.
        for (const auto& [stored, after] : {std::pair{-1, c.fromBelowNone}, std::pair{kMost, kMost}}) {
            SCOPED_TRACE(c.key + " stored as " + std::to_string(stored));
            settings().setInt(c.key, stored);
            c.raise();
            EXPECT_EQ(settings().getInt(c.key), after);
        }
    }

    // The bank grows at every second break, and still does past a count held at its most.
    settings().setInt(TimedOffers::kPiggyBreakNumKey, 0);
    // A stored 1 makes this the second break, so the bank grows. At the most the count can no
    // longer move, and growth that waited for it to change would stop. The size is read anew each
    // round, as the first round already raised it.
    for (const int stored : {1, kMost}) {
        const int size = settings().getInt(TimedOffers::kPiggyBreakNumKey);
        settings().setInt(std::string(TimedOffers::kPiggyBreakTotalKey), stored);
        PiggyRules::offer().onGranted();
        EXPECT_EQ(settings().getInt(TimedOffers::kPiggyBreakNumKey), size + 1) << stored;
    }
}

} // namespace

namespace {

using SavedTimeTest = RewardTest;

// A damaged profile may hold any time where a time was saved: one that the device cannot have stored reads as
// long past, so that what runs until it is over and what waits for it is due, rather than running or waiting
// for ever, or wrapping round as a length is added to it. A time that the device may have stored, up to the
// year 9999, counts as it stands, also where it lies ahead and past what 32 bits hold.
TEST_F(SavedTimeTest, ADamagedTimeIsLongPastAndASoundOneCountsAsItStands) {
    constexpr std::int64_t kLatest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    auto* promotions = PromotionControl::create(scene());
    scene()->addChild(promotions);
    // The mail's id is also the settings key under which its first showing is saved, as the
    // discount row of the table uses.
    Mail discount{.id = 9001, .type = std::string(Mail::kDiscount), .extra = engine::Json::object()};
    discount.extra.set("expire", 3600);
    EachSaleInfo limitedSale{.saleName = "limit_time_sale",
                             .showTime = 3600,
                             .coolingTime = 3600,
                             .startTime = "2020-01-01 00:00:00",
                             .endTime = "2099-01-01 00:00:00"};

    // The rows capture the locals above by reference, so those must be declared first, and a
    // change to the discount reaches its row. Each row puts its own other conditions in place, so
    // that the stored time alone decides the answer.
    const struct {
        std::string key;
        /// Drives the game's own path with the time stored; true when what it times is over or due.
        std::function<bool(std::int64_t stored)> isOverOrDue;
    } cases[] = {
        // The special offer that follows a first purchase starts again once its start is past.
        {std::string(TimedOffers::kSaleLeftTimeKey),
         [](std::int64_t stored) {
             settings().setBool(Purchases::kFirstBuySaleBonusKey, true);
             settings().setInt(Purchases::kNowSaleProductKey, 0);
             state().updateSaleLeftTime();
             // Starting again writes a new time over the stored one, so a changed value is the
             // sign that the offer was due.
             return settings().getInt64(TimedOffers::kSaleLeftTimeKey) != stored;
         }},
        {"haveSaleTime",
         [](std::int64_t) { return DataCenter::getSaleLeftTime() == TimedOffers::kNoTimeLeft; }},
        {std::string(TimedOffers::kOpenPromotionTimeKey),
         [&](std::int64_t) {
             promotions->showLimitPromotion();
             wait(0.5f);
             auto* popup = find<TimedPromotion>();
             if (popup) {
                 // A popup that did open is removed, or the next round would find it and take it
                 // for its own.
                 popup->removeFromParent();
             }
             return popup == nullptr;
         }},
        {"end_one_times_pass_Zeus",
         [](std::int64_t) {
             // The pass started ten seconds ago, so its start is sound and only the stored end can
             // make the time left 0.
             settings().setInt64("start_one_times_pass_Zeus", now() - 10);
             return DataCenter::getLeftOneTimePassTime("Zeus") == 0;
         }},
        {"time_pass", [this](std::int64_t) { return platform.game().secondsToFullBonus() == 1800; }},
        {"remind_box_facebook",
         [](std::int64_t) {
             settings().setBool("fb_first_login", false);
             return RemindBoxManager::getShowFlag(RemindBoxType::Facebook);
         }},
        {AppRaterAndAdsControl::kLaterTimeKey,
         [this](std::int64_t) {
             // Both keys are put back each round, so that neither the first showing nor the number
             // of launches decides whether the prompt comes, only the time since LATER.
             settings().setBool("rater_layer_first_show", true);
             settings().setInt("launches_rater_times", 0);
             const bool asked = AppRaterAndAdsControl::SharedAppRaterAndAdsControl()->appRaterLaunched();
             if (auto* rater = find<AppRaterLayer>()) {
                 rater->removeFromParent();
             }
             return asked;
         }},
        // Installed a day ago or more, the player is no longer new.
        {kFirstInstallTimeKey,
         [](std::int64_t) {
             // Loading sets this mark and does not take it away here, so a mark from an earlier
             // round would pass for this one's result.
             settings().setBool(kNoLongerNewKey, false);
             StartupSettings::atLoading();
             return settings().getBool(kNoLongerNewKey);
         }},
        {"limit_time_sale_start_time",
         [&](std::int64_t) { return SalesManager::getInstance()->isHaveLimitTimeSale(limitedSale); }},
        {NoCoinProcessManager::kNextSaleTimeKey,
         [](std::int64_t) { return state().getNoCoinProcessManager()->getHasSale(); }},
        // The welcome video stays in the inbox once its rest is over.
        {"reward_video_show_time",
         [](std::int64_t) {
             settings().setInt("reward_video_watch_times", 0);
             // The mail is put in first and then offered for removal. With false the removal looks
             // at the stored time: the mail goes while its rest still runs and stays once that is
             // over.
             InboxMode::SharedInboxMode()->saveRewardVideo();
             InboxMode::SharedInboxMode()->deleteRewardVideoData(false);
             return MailStore::contains(Mail::kWelcomeId);
         }},
        // A discount from the inbox, shown first at the time stored, is over.
        {std::to_string(discount.id),
         [&](std::int64_t stored) {
             // The discount's time is read as text, so the number that the common loop stored
             // under the same key is written again as a string.
             settings().setString(std::to_string(discount.id), std::to_string(stored));
             return InboxMode::getDisCountLeftTime(discount) <= 0;
         }},
    };
    for (const auto& c : cases) {
        // The first four are times that a device may have stored, all of them ahead, so nothing is
        // over or due yet. The other four, from one second past the latest device time to -1, must
        // read as long past.
        for (const std::int64_t stored :
             {now() + 100, kLatest, kLatest + 1, RecordBounds::kLatestDeviceTime,
              RecordBounds::kLatestDeviceTime + 1, kMost, kLeast, std::int64_t{-1}}) {
            SCOPED_TRACE(c.key + " stored as " + std::to_string(stored));
            settings().setInt64(c.key, stored);
            EXPECT_EQ(c.isOverOrDue(stored), !RecordBounds::isDeviceTime(stored));
        }
    }

    // The discount's length comes from the server: one that no save holds is over, too.
    settings().setString(std::to_string(discount.id), std::to_string(now() - 10));
    // Shown ten seconds ago, a length of 2,147,483,647 still leaves time. Adding the largest
    // 64-bit length to the start would wrap round, so it counts as over, like the negative ones.
    for (const std::int64_t expire : {kLatest, kMost, kLeast, std::int64_t{-1}}) {
        discount.extra.set("expire", expire);
        EXPECT_EQ(InboxMode::getDisCountLeftTime(discount) <= 0, expire != kLatest) << expire;
    }
}

} // namespace
