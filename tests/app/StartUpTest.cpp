#include "app/ConnectivityTest.h"
#include "app/LoadingLayer.h"
#include "app/MachineLauncher.h"
#include "app/TransitionLayer.h"
#include "dialogs/MigrationSyncLayer.h"
#include "dialogs/UpdateLayer.h"
#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ShownPictures.h"
#include "engine/scene/Sprite.h"
#include "state/DataCenter.h"
#include "state/TimedOffers.h"
#include "tests/support/GameTest.h"
#include "tools/standin/StandinServer.h"
#include "util/AppKeys.h"
#include "util/BaseUtil.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"
#include "util/md5.h"

using engine::Files;
using standin::Reply;
using testing::ElementsAre;
using Fault = standin::Server::Fault;

namespace {

constexpr const char* kCheckPath = "/migration/v1/migration/check";
constexpr const char* kSyncPath = "/migration/v1/migration/sync";

// The options, server and platform come from GameTest; this adds the launch with light scenes and
// the waiting.
struct StartUp : GameTest {
    /// Launches with empty scenes in place of the lobby and the machine, which have tests of their own.
    void begin() {
        launch();
        for (const eSceneId id : {eSceneId::Lobby, eSceneId::Machine}) {
            // A test that wants a lobby of its own registers it after `begin`, in place of this
            // one.
            SceneManage::registerScene(id, [] { return engine::create<engine::Scene>(); });
        }
    }
    void beginAgain() {
        quit();
        begin();
    }
    bool reaches(eSceneId id, float seconds = 15) {
        // The id alone is not enough: a scene change may still be under way when it is already the
        // new one.
        return waitUntil(
            [id] { return SceneManage::GetSceneIdCurr() == id && !engine::director().isChangingScene(); },
            seconds);
    }
    /// Each row is "on;version".
    void offerVersions(const std::string& forced, const std::string& normal) {
        // The offer "1;1.3.0" becomes on:1 and version:1.3.0. In the text, 0xffff stands for a
        // comma, which would otherwise end the CSV field, and the backslash and n reach the game
        // as two characters that it shows as a line break.
        const auto row = [](const std::string& offer) {
            return "on:" + offer.substr(0, 1) + ";text:Hello0xffff you\\nthere;version:" + offer.substr(2) +
                   "\n";
        };
        server().answer(
            "/SlotOrchard/PromInfoNew/Cvs_Version.csv",
            Reply(200, "PromVersion\nForceUpdate," + row(forced) + "NormalUpdate," + row(normal)));
    }
    static engine::Settings& settings() { return engine::Settings::shared(); }
    static DataCenter& data() { return *DataCenter::SharedDataCenter(); }
};

struct StartUpWithServers : StartUp, testing::WithParamInterface<Fault> {};

TEST_P(StartUpWithServers, ReachesTheLobbyWhateverTheyDo) {
    server().setFault(GetParam());
    begin();
    // Healthy servers get 4.5 s; a faulty one may cost the start up to 13.5 s, but must not stop
    // it.
    ASSERT_TRUE(reaches(eSceneId::Lobby, GetParam() == Fault::None ? 4.5f : 13.5f));
    server().setFault(Fault::None);
    wait(2);
    EXPECT_EQ(SceneManage::GetSceneIdOld(), eSceneId::Loading);
    // The event goes out after every kind of fault, not just on a clean start.
    EXPECT_THAT(platform.last("trackTokenEvent"), ElementsAre("s9t2ma", R"({"udid":"test-device"})"));
}

INSTANTIATE_TEST_SUITE_P(, StartUpWithServers,
                         testing::Values(Fault::None, Fault::Fail, Fault::Stall, Fault::Rubbish, Fault::Cut));

TEST_F(StartUp, ReachesTheLobbyOfflineAndKeepsProgressAcrossRuns) {
    options.online = false;
    begin();
    ASSERT_TRUE(reaches(eSceneId::Lobby, 8.5f));
    data().addTotalCoinNum(777);
    data().addTotalDiamondNum(5);
    data().setCurrLevelIdx(7, false);
    // More than 32 bits can hold, so a value cut short on its way to the file or back would show.
    data().quest.averageBet = 5'000'000'000;
    settings().setBool(SoundEffectControl::kMusicOffKey, true);
    const auto progress = [] {
        return std::tuple(data().getTotalCoinNum(), data().getTotalDiamondNum(), data().getCurrLevelIdx(),
                          data().quest.averageBet, settings().getBool(SoundEffectControl::kMusicOffKey),
                          settings().getBool(SoundEffectControl::kEffectsOffKey));
    };
    // Taken after the changes, so it is the changed values that the second run must bring back;
    // the effects switch, left alone here, must not move with the music's.
    const auto before = progress();
    beginAgain();
    EXPECT_EQ(progress(), before);
}

TEST_F(StartUp, TheLoadingScreensOwnPicturesGoOnceTheLobbyIsOnStage) {
    options.online = false;
    begin();
    // The pointers are weak, so that looking at the pictures does not keep them loaded.
    auto own = engine::picturesShown(*LoadingLayer::Instance());
    // The spinner turns on meanwhile; its pictures are the transition's too.
    std::erase_if(own, [](const auto& picture) { return picture->name().starts_with("Orchard_loading_"); });
    // One is kept by the lobby below and at least three must go, hence four.
    ASSERT_GE(own.size(), 4u);
    // The lobby shows one of them, and keeps the transition's splash ready for a tapped machine.
    const engine::WeakPtr<engine::Texture> shared = own.front();
    SceneManage::registerScene(eSceneId::Lobby, [name = shared->name()] {
        auto* lobby = engine::create<engine::Scene>();
        lobby->add<engine::Sprite>(name);
        engine::TextureCache::get().keepReady("Orchard_kaichang.png");
        return lobby;
    });
    ASSERT_TRUE(reaches(eSceneId::Lobby, 8.5f));
    step();
    EXPECT_TRUE(shared);
    // What stays is held by more than the cache, as the lobby's sprite and the fonts' pages are.
    for (const auto& picture : own) {
        EXPECT_TRUE(!picture || picture->referenceCount() > 1) << picture->name();
    }
    // A null pointer here is a picture that has been freed.
    EXPECT_GE(std::ranges::count(own, nullptr, &engine::WeakPtr<engine::Texture>::get), 3);
    const size_t cached = engine::TextureCache::get().count();
    // Loading the splash again adds nothing to the cache if it is still there, so an unchanged
    // count shows that it was kept.
    engine::TextureCache::get().loadOptional("Orchard_kaichang.png");
    EXPECT_EQ(engine::TextureCache::get().count(), cached) << "the splash was let go of";
}

TEST_F(StartUp, AFirstStartGivesTicketsOnceAndPromotionsWaitADay) {
    begin();
    step();
    EXPECT_EQ(server().reports("newuser").size(), 1u);
    EXPECT_EQ(settings().getInt("lotto_copper_ticket_num"), 3);
    EXPECT_EQ(settings().getString("PiggyBank_Coin_Num"), "10000000");
    // Both gifts are changed to values that a fresh start would not give, so a second giving would
    // show below.
    settings().setInt("lotto_copper_ticket_num", 0);
    settings().setString("PiggyBank_Coin_Num", "10000001");

    // A day is 86,400 s: one second short of it promotions are still off, and at the full day they
    // are on.
    for (const int elapsed : {86'399, 86'400}) {
        setTime(kDefaultStartTime + elapsed);
        beginAgain();
        EXPECT_EQ(settings().getBool(kPromotionsAllowedKey), elapsed == 86'400);
    }
    EXPECT_EQ(settings().getInt("lotto_copper_ticket_num"), 0);
    EXPECT_EQ(settings().getString("PiggyBank_Coin_Num"), "10000001");
    EXPECT_EQ(server().reports("newuser").size(), 1u);
}

// The start raises a piggy bank below its floor to the floor, and leaves one at or above its size as it is
// stored: a spin then leaves it unchanged, and the screens show it full. A text that is no amount is left
// too.
TEST_F(StartUp, APiggyBankBelowItsFloorIsRaisedAndOneAboveItsSizeIsKept) {
    begin();
    struct Case {
        const char* stored;
        const char* kept;
    };
    for (const Case& row :
         {Case{"9999999", "10000000"}, Case{"-5", "10000000"}, Case{"10000001", "10000001"},
          Case{"130000000", "130000000"}, Case{"zzzzzzzzzzzzzzzzzzzzzz", "zzzzzzzzzzzzzzzzzzzzzz"}}) {
        SCOPED_TRACE(row.stored);
        settings().setString("PiggyBank_Coin_Num", row.stored);
        settings().flush();
        beginAgain();
        EXPECT_EQ(settings().getString("PiggyBank_Coin_Num"), row.kept);
    }
    settings().setString("PiggyBank_Coin_Num", "130000000");
    settings().flush();
    beginAgain();
    // The bank is already above its size, so this million is not added.
    TimedOffers::fillPiggyBank(1'000'000);
    EXPECT_EQ(settings().getString("PiggyBank_Coin_Num"), "130000000");
}

TEST_F(StartUp, AnUpgradeIsHandledOnce) {
    options.online = false;
    begin();
    for (const auto& [version, upgraded] : {std::pair{"1.0.0", false}, {"1.1.0", true}, {"1.1.0", false}}) {
        // Written anew before each start, so that every round has a downloaded folder to lose.
        Files::writeFile(profile() + "Level_Owl/picture.png", "");
        platform.facts[Platform::Info::VersionName] = version;
        beginAgain();
        EXPECT_EQ(data().popups.appUpdated, upgraded) << version;
        // The folder is there exactly when the start was no upgrade: kept for 1.0.0, deleted on
        // the first 1.1.0 and kept on the second.
        EXPECT_NE(Files::isFolder(profile() + "Level_Owl"), upgraded) << version;
    }
    EXPECT_EQ(settings().getInt("HolidayMd5"), -1);
}

// A kill in the middle of an unpack leaves the archive's files aside, where nothing reads them; the next
// start clears them away.
TEST_F(StartUp, ClearsAwayAnUnpackThatAKillCutShort) {
    options.online = false;
    const std::string leftover = profile() + ".unpacking-level3.zip/";
    Files::writeFile(leftover + "Level_Candy/Art/half.png", "half");
    Files::writeFile(profile() + "Level_Owl/picture.png", "whole");
    // The files must be in place before this, since the clearing belongs to the start; the
    // finished folder beside them must survive it.
    begin();
    EXPECT_FALSE(Files::isFolder(leftover));
    EXPECT_TRUE(Files::isFile(profile() + "Level_Owl/picture.png"));
}

TEST_F(StartUp, OnlyTheHomeKeyLogsOutAndAReturnFromTheStoreIsExcusedOnce) {
    begin();
    data().setCurrLevelIdx(9, true);
    data().ads.leftGameOnPurpose = true;
    platform.marks = {Platform::Mark::AdFinishedWhileAway};
    enterBackground();
    enterForeground();
    // The flag set above excuses this return, so no ad time is noted.
    EXPECT_EQ(data().ads.lastAdTime, 0);

    platform.marks.insert(Platform::Mark::LeftWithHomeKey);
    enterBackground();
    enterForeground();
    step();
    // The excuse is spent: the second return notes the present time, and the marks are used up
    // with it.
    EXPECT_EQ(data().ads.lastAdTime, kDefaultStartTime);
    EXPECT_THAT(platform.marks, testing::IsEmpty());
    EXPECT_EQ(server().reports("userinfo").size(), 2u);
}

TEST_F(StartUp, AForcedUpdateHoldsTheLoadingScene) {
    // The forced row is on and asks for 1.3.0, above the version that runs, so the wait for the
    // lobby must fail and the panel has no button to put it off.
    offerVersions("1;1.3.0", "0;1.0.0");
    begin();
    EXPECT_FALSE(reaches(eSceneId::Lobby));
    EXPECT_TRUE(shows("Hello, you\nthere"));
    EXPECT_FALSE(shows("LATER"));
    tapMember("force");
    EXPECT_EQ(platform.count("openStorePage"), 1);
}

TEST_F(StartUp, ANormalUpdateCanBePutOff) {
    // The forced row is off, so its 9.0.0 does not count; the normal row's 1.0.1 is newer and
    // opens a panel that can be closed.
    offerVersions("0;9.0.0", "1;1.0.1");
    begin();
    EXPECT_FALSE(reaches(eSceneId::Lobby));
    tapLabel("LATER");
    EXPECT_TRUE(reaches(eSceneId::Lobby, 3.5f));
}

TEST_F(StartUp, AForcedRowThatIsMetHidesTheNormalOne) {
    // The forced row is on but 1.0.0 is already met, and that alone keeps the normal row's 1.4.0
    // from being offered.
    offerVersions("1;1.0.0", "1;1.4.0");
    begin();
    EXPECT_TRUE(reaches(eSceneId::Lobby));
}

TEST_F(StartUp, AMigratedPlayerStaysOnThePanel) {
    server().answer(
        kCheckPath,
        Reply(200, R"({"code":"x","migration":true,"existed":true,"adjustUrl":"link","packageName":"app"})"));
    server().answer(kSyncPath, Reply(200, R"({"code":"SUCCESS","token":"T-1"})"));
    options.settings.migrationSalt = "QZXW";
    begin();
    // The total is in hundredths: 12,345 is sent as 123.45. It is set before the loading goes on
    // to the sync request, which carries it.
    DataCenter::setInappPurchaseTotal(12'345);
    EXPECT_FALSE(reaches(eSceneId::Lobby));
    EXPECT_EQ(textOf("labText"), "T-1");

    const standin::Request sync = server().requests(kSyncPath).at(0);
    EXPECT_EQ(sync.json()["purchaseAmount"].asString(), "123.45");
    EXPECT_EQ(sync.json()["udid"].asString(), "test-device-new:Hollowmere");
    // The signature is the upper-case MD5 of the body, the salt and the request's own nonce, in
    // that order, so it is worked out again from what the server received.
    const std::string sign =
        BaseUtil::CustomerToupper(MD5String(sync.body + "QZXW" + sync.headers.at("Nonce")));
    EXPECT_EQ(sync.headers.at("Sign"), sign);
    EXPECT_FALSE(logged(sign));

    // The same button does two things: while the app is not installed it opens the link, and once
    // it is, the app itself.
    tapLabel("GO THERE");
    platform.installedApps = {"app"};
    tapLabel("GO THERE");
    EXPECT_THAT(platform.last("openPromotedApp"), ElementsAre("link"));
    EXPECT_THAT(platform.last("openPromotedGame"), ElementsAre("app", ""));
    tapLabel("COPY TOKEN");
    step();
    EXPECT_TRUE(shows("Token copied. Please open the Marrowfen Slots and paste it in the Settings."));
}

TEST_F(StartUp, WithoutATokenOrAnAccountThePanelOnlyLeadsToTheStore) {
    server().answer(kCheckPath,
                    Reply(200, R"({"code":"x","migration":true,"existed":"true","adjustUrl":"link",)"
                               R"("packageName":"app"})"));
    server().answer(kSyncPath, Reply(200, R"({"code":"SUCCESS","token":7})"));
    platform.installedApps = {"app"};
    begin();
    EXPECT_FALSE(reaches(eSceneId::Lobby));
    ASSERT_TRUE(find<MigrationSyncLayer>());
    EXPECT_FALSE(shows("COPY TOKEN"));
    tapLabel("GO THERE");
    EXPECT_THAT(platform.last("openPromotedApp"), ElementsAre("link"));
    EXPECT_EQ(platform.count("openPromotedGame"), 0);
}

TEST_F(StartUp, EveryOtherMigrationAnswerLeadsToTheLobby) {
    const char* accepted = R"({"code":"SUCCESS"})";
    // Three ways to fall short: a check without a code, a migration flag given as text, and a sync
    // whose code is not SUCCESS although it brings a token.
    for (const auto& [check, sync] :
         {std::pair{R"({"migration":true})", accepted},
          {R"({"code":"x","migration":"true"})", accepted},
          {R"({"code":"x","migration":true})", R"({"code":"BUSY","token":"T"})"}}) {
        server().answer(kCheckPath, Reply(200, check));
        server().answer(kSyncPath, Reply(200, sync));
        begin();
        EXPECT_TRUE(reaches(eSceneId::Lobby)) << check;
        quit();
    }
}

TEST_F(StartUp, TheConnectivityTestLeadsOnWithEitherResult) {
    for (const bool reachable : {true, false}) {
        begin();
        if (!reachable) {
            // Changed after the launch, so that only the connectivity test meets the unreachable
            // port.
            AppSettings::current().reachabilityPort = 1;
        }
        // Forgets the calls made by the launch, so that the count below is of this test alone.
        platform.calls.clear();
        LoadingLayer::Instance()->showDialog();
        tapMember("reconnect");
        ASSERT_TRUE(reaches(eSceneId::Transition, 1));
        EXPECT_EQ(platform.count("signal"), reachable ? 1 : 0);
        EXPECT_TRUE(reaches(eSceneId::Lobby));
        quit();
    }
}

TEST_F(StartUp, ALateConnectivityResultChangesNothing) {
    begin();
    platform.calls.clear();
    // As when the time-out has led on and the worker answers after all.
    engine::post(ConnectivityTest::kMsgError);
    engine::post(ConnectivityTest::kMsgOk);
    // Nobody is waiting for a result, so even the good one leaves the flag off and sends no
    // signal, and the loading goes on by itself.
    EXPECT_FALSE(data().control.loadingNetConnected);
    ASSERT_TRUE(reaches(eSceneId::Transition, 1));
    EXPECT_EQ(platform.count("signal"), 0);
    EXPECT_TRUE(reaches(eSceneId::Lobby));
}

TEST_F(StartUp, AMachineAskedForIsFetchedOnceOrGivesWayToTheLobby) {
    options.machine = "Candy";
    const std::string archive = "/SlotOrchard/Candy";
    // Only the archive is spoilt; the rest of the server answers as usual, so it is the bad
    // archive that sends the player to the lobby.
    server().setFault(Fault::Rubbish, archive);
    begin();
    EXPECT_TRUE(reaches(eSceneId::Lobby));
    server().setFault(Fault::None);
    for (int run = 0; run < 2; ++run) {
        beginAgain();
        EXPECT_TRUE(reaches(eSceneId::Machine, 4));
        EXPECT_EQ(data().getcurrLevelCvsName(), "Candy");
    }
    // One request for the spoilt archive and one for the good; the last run opens the machine from
    // what the run before had stored.
    EXPECT_EQ(server().requests(archive).size(), 2u);
}

// The loading screen has no way out: an archive that the server holds back, or drips out a byte at a time,
// gives way to the lobby by the game's clock, long before the transfer's own time-out.
TEST_F(StartUp, AMachineWhoseArchiveHardlyArrivesGivesWayToTheLobby) {
    options.machine = "Candy";
    server().setFault(Fault::Stall, "/SlotOrchard/Candy");
    begin();
    // Half a minute without a few kilobytes, and the lobby's fade.
    EXPECT_TRUE(reaches(eSceneId::Lobby, 35));
    EXPECT_TRUE(logged("cannot open the machine Candy: its archive hardly arrives"));
    server().setFault(Fault::None);
    // With the fault lifted, the held transfer must end before the test does.
    ASSERT_TRUE(waitUntil([&] { return server().stalledCount() == 0; }));
}

// Which tip the transition shows is look alone: however often the player goes between screens, the spins
// after draw as they would have.
TEST_F(StartUp, TheTransitionsTipDrawsNothingOfTheGamesStream) {
    begin();
    ASSERT_TRUE(reaches(eSceneId::Lobby));
    // Looks at the coming draw without taking it, so any draw made while the transition is built
    // would change the second look.
    const std::uint32_t next = engine::rng().peek(0);
    const engine::RefPtr<engine::Scene> transition = TransitionLayer::createScene();
    ASSERT_TRUE(transition);
    EXPECT_EQ(engine::rng().peek(0), next);
}

TEST_F(StartUp, TheTransitionKeepsTheIdsUntilItHandsOver) {
    begin();
    ASSERT_TRUE(reaches(eSceneId::Lobby));
    ASSERT_TRUE(MachineLauncher::select("OrchardNew"));
    SceneManage::switchThroughTransition(eSceneId::Machine);
    step();
    EXPECT_TRUE(TransitionLayer::Instance() && shows("Tips: "));
    // The transition is on stage, but the ids still tell of the change before it; they move on
    // when the machine takes over.
    EXPECT_EQ(SceneManage::GetSceneIdOld(), eSceneId::Loading);
    ASSERT_TRUE(reaches(eSceneId::Machine));
    EXPECT_EQ(SceneManage::GetSceneIdOld(), eSceneId::Lobby);
    EXPECT_EQ(SceneManage::GetGoSceneId(), eSceneId::None);

    const engine::Scene* machine = scene();
    // No scene opens for this id: after two seconds, longer than the fade would take, the machine
    // is still the very same object.
    SceneManage::SWitchToScene(eSceneId{13}, eAnimationType::Fade, 1);
    wait(2);
    EXPECT_EQ(scene(), machine);
}

} // namespace
