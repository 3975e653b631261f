// The lobby's list of machines: what each tile shows and what a tap on it does, and the downloads.

#include "app/TransitionLayer.h"
#include "dialogs/NewCCScrollViewLayer.h"
#include "dialogs/UnlockLayer.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Progress.h"
#include "engine/scene/ShownPictures.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MessageBox.h"
#include "lobby/CarouselNode.h"
#include "lobby/MachineGate.h"
#include "lobby/MainMenuScene.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "lobby/list/LevelNodeEnter.h"
#include "lobby/list/MainMenuLabelLayer.h"
#include "lobby/list/MainMenuLabelScrollLayer.h"
#include "lobby/list/ScrollViewCenter.h"
#include "minigames/ActivityButtonNode.h"
#include "net/DownloadLayer.h"
#include "net/DownloadResourceClass.h"
#include "rewards/QuestionNaireLayer.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "state/LevelInfoManager.h"
#include "state/SqliteDataCenter.h"
#include "store/CoinStoreLayer.h"
#include "tables/ShippedRecords.h"
#include "tests/lobby/LobbyTest.h"
#include "tests/support/Pixels.h"
#include "tools/standin/StandinServer.h"
#include "util/TimeUtil.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <set>

namespace {

using enum LEVEL_DOWNLOAD_STATUS;
using Touch = TagTouchLevelBtnStatus;

/// The first machine that opens above level 1: the lobby's sixth tile opens at level 10.
constexpr int kLaterMachine = 6;
constexpr int kLaterLevel = 10;
constexpr int kLobby = static_cast<int>(eSceneId::Lobby);

class LobbyListTest : public LobbyTest {
protected:
    static DataCenter& data() { return *DataCenter::SharedDataCenter(); }
    MainMenuLabelScrollLayer& strip() const { return *find<MainMenuLabelScrollLayer>(); }

    void setState(int tag, int level, LEVEL_DOWNLOAD_STATUS download) {
        data().setCurrLevelIdx(level, false);
        data().setDownloadStatusForTag(download, tag, kLobby);
        strip().updataLevelScrollView();
    }

    /// Drags the list until the tile is in the middle of the window.
    void bringIntoView(int tag) {
        const float middle = engine::director().visibleSize().width / 2;
        const engine::Vec2 from{middle, 400};
        drag(from, {from.x - (tileOf(tag)->worldPosition().x - middle), from.y}, 0.5f);
        wait(1);
    }

    bool shows(int tag, std::string_view part) const {
        const engine::Node* node = find(part, tileOf(tag));
        return node && node->isShown();
    }

    std::string zipOf(int tag) const {
        const std::string key = data().getCsvNameByTag(tag, true, kLobby);
        return packFolder() + "server/SlotOrchard/" +
               LevelInfoManager::SharedLevelInfoManager()->getDownLoadLevelZipName(key) + ".zip";
    }
};

TEST_F(LobbyListTest, ATileShowsItsLockAndDownloadAndFilesWhatATapDoes) {
    ASSERT_TRUE(enterLobby());
    struct Case {
        int level;
        LEVEL_DOWNLOAD_STATUS state;
        Touch touch;
        bool lock, tip, download;
        const char* number;
    };
    const Case cases[] = {
        {1, NotDownloaded, Touch::NeedsDownload, true, false, false, "10"},
        {1, Ready, Touch::Locked, true, false, false, "10"},
        {1, Downloading, Touch::Downloading, false, false, true, "10"},
        {kLaterLevel, NotDownloaded, Touch::NeedsDownload, true, true, false, ""},
        // The download's hint stays while it runs.
        {kLaterLevel, Downloaded, Touch::Downloading, false, true, true, "10"},
        {kLaterLevel, Ready, Touch::Playable, false, false, false, "10"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << row.level << ", download " << static_cast<int>(row.state));
        setState(kLaterMachine, row.level, row.state);
        EXPECT_EQ(data().getTouchLevelBtnStatus(kLaterMachine, kLobby), row.touch);
        EXPECT_EQ(shows(kLaterMachine, "levellock"), row.lock);
        EXPECT_EQ(shows(kLaterMachine, "download_tip"), row.tip);
        EXPECT_EQ(shows(kLaterMachine, "download"), row.download);
        EXPECT_EQ(textOf("level_num", tileOf(kLaterMachine)), row.number);
    }
}

// A download that ends as a machine opens redraws its tile: that must not change the machine in play, whose
// screen would be built with the other's class and this one's tables.
TEST_F(LobbyListTest, RedrawingTheTilesChangesNotTheMachineThatOpens) {
    ASSERT_TRUE(enterLobby());
    const std::string key = data().getCsvNameByTag(1, true, kLobby);
    ASSERT_TRUE(MachineGate::lobby().enter(1));
    strip().updataLevelScrollView();
    EXPECT_EQ(data().getcurrLevelCvsName(), key);
    ASSERT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Machine; }));
    wait(2);
    EXPECT_EQ(data().getcurrLevelCvsName(), key);
}

TEST_F(LobbyListTest, AMachineWhoseTableCannotBeReadIsRefusedWithANotice) {
    ASSERT_TRUE(enterLobby());
    const std::string key = data().getCsvNameByTag(1, true, kLobby);
    const std::string table = "Orchard_Cvs_Config_" + key;
    const std::string shipped = engine::Files::shared().read(table + "_1p2.csv").value_or("");
    ASSERT_FALSE(shipped.empty());
    // Emptied, and whole but for its pay lines, which every bet and win is counted in, or its slot mode,
    // which chooses the rules its screen plays: a later row wins.
    for (const std::string& text :
         {std::string(), shipped + "\nline_num,0\n", shipped + "\nslot_mode,slot_mode,small_wild\n"}) {
        for (const char* tier : {"", "_0p5", "_0p85", "_1p0", "_1p2", "_1p5", "_2p0"}) {
            ASSERT_TRUE(engine::Files::writeFile(profile() + table + tier + ".csv", text));
        }
        expectFault(table);
        ASSERT_TRUE(tap(tileOf(1)));
        wait(2);
        ASSERT_TRUE(engine::MessageBox::current()) << text.size();
        EXPECT_EQ(engine::MessageBox::current()->message(), MachineGate::kCannotOpen);
        EXPECT_TRUE(logged("cannot open the machine " + key));
        EXPECT_TRUE(isSettledIn(eSceneId::Lobby));
        ASSERT_TRUE(tapLabel("OK"));
        wait(1);
        EXPECT_FALSE(engine::MessageBox::current());
    }
}

TEST_F(LobbyListTest, ALockedTileExplainsItselfAndALockedDownloadWaitsForTheGo) {
    ASSERT_TRUE(enterLobby());
    setState(kLaterMachine, 1, Ready);
    bringIntoView(kLaterMachine);
    ASSERT_TRUE(tap(tileOf(kLaterMachine)));
    EXPECT_TRUE(waitFor<UnlockLayer>(1)) << describe();
    find<UnlockLayer>()->remove();

    setState(kLaterMachine, 1, NotDownloaded);
    ASSERT_TRUE(tap(tileOf(kLaterMachine)));
    ASSERT_TRUE(waitFor<DownloadLayer>(1));
    // It says that the download only readies the machine, and for which level.
    const int opensAt = data().getCurrTouchBigLevelIdxForTag(kLaterMachine);
    EXPECT_TRUE(findLabel(fmt::format("opens at level {}.", opensAt))) << describe(find<DownloadLayer>());
    EXPECT_FALSE(findLabel("ready for you."));
    EXPECT_EQ(downloadOf(kLaterMachine), NotDownloaded);
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::Lobby);
}

// While ten machines download, the prompt says so and its DOWNLOAD only closes it; with nine it offers the
// download, which its DOWNLOAD starts.
TEST_F(LobbyListTest, TheDownloadPromptRefusesAnEleventhDownload) {
    ASSERT_TRUE(enterLobby());
    setState(kLaterMachine, 1, NotDownloaded);
    bringIntoView(kLaterMachine);
    int starts = 0;
    auto* listener = engine::create<engine::Node>();
    scene()->addChild(listener);
    listener->observe(DownloadLayer::kMsgStartDownload, [&](const engine::Payload&) { ++starts; });
    std::vector<engine::RefPtr<DownloadResourceClass>> running(10);
    for (engine::RefPtr<DownloadResourceClass>& download : running) {
        download = DownloadResourceClass::create();
        data().pushDownVec(download);
    }

    for (const bool refuses : {true, false}) {
        if (!refuses) {
            data().popDownVec(running.back());
        }
        ASSERT_TRUE(tap(tileOf(kLaterMachine)));
        ASSERT_TRUE(waitFor<DownloadLayer>(1));
        wait(1);
        EXPECT_EQ(find("cantdown", find<DownloadLayer>())->isShown(), refuses);
        EXPECT_EQ(find("locked", find<DownloadLayer>())->isShown(), !refuses);
        ASSERT_TRUE(tapLabel("DOWNLOAD"));
        EXPECT_TRUE(waitUntil([this] { return !find<DownloadLayer>(); }));
        EXPECT_EQ(starts, refuses ? 0 : 1);
    }
    for (const engine::RefPtr<DownloadResourceClass>& download : running) {
        data().popDownVec(download);
    }
    scene()->unobserveAll();
}

TEST_F(LobbyListTest, AFailedDownloadIsOfferedAgainAndTheSecondTrySucceeds) {
    ASSERT_TRUE(enterLobby());
    constexpr int kTile = 2;
    server().setFault(standin::Server::Fault::Fail, "/SlotOrchard/");
    ASSERT_TRUE(tap(tileOf(kTile)));
    ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }));
    EXPECT_EQ(downloadOf(kTile), NotDownloaded);
    EXPECT_EQ(data().getTouchLevelBtnStatus(kTile, kLobby), Touch::NeedsDownload);
    EXPECT_TRUE(shows(kTile, "download_tip"));
    EXPECT_FALSE(shows(kTile, "download"));

    ASSERT_TRUE(engine::MessageBox::current());
    ASSERT_TRUE(tapLabel("OK"));
    server().setFault(standin::Server::Fault::None, "/SlotOrchard/");
    wait(1);
    ASSERT_TRUE(tap(tileOf(kTile)));
    ASSERT_TRUE(waitUntil([] { return downloadOf(kTile) == Ready; }));
    EXPECT_EQ(data().getTouchLevelBtnStatus(kTile, kLobby), Touch::Playable);
    EXPECT_FALSE(shows(kTile, "levellock"));
}

// A downloaded machine and the font of an event's boards, cut short on the device since they were unpacked,
// while the server cannot be reached: the lobby comes up and a whole machine still plays, but neither
// damaged one is opened: the machine is offered for download again, and a try says that it failed. Once the
// server is back, the next start fetches the event again and a tap the machine.
TEST_F(LobbyListTest, ADamagedDownloadIsNotOpenedWhileTheServerIsDown) {
    constexpr int kDamaged = 2;
    constexpr int kWhole = 3;
    ASSERT_TRUE(enterLobby());
    for (const int tile : {kDamaged, kWhole}) {
        bringIntoView(tile);
        ASSERT_TRUE(tap(tileOf(tile)));
        ASSERT_TRUE(waitUntil([&] { return downloadOf(tile) == Ready; }, 30)) << tile;
    }
    engine::Settings::shared().setBool("completed_first_quest", true);
    data().setCurrLevelIdx(5, true);
    ASSERT_TRUE(snakeLadderIsOpen(true));
    const std::string key = data().getCsvNameByTag(kDamaged, true, kLobby);
    std::vector<std::string> damaged = LevelInfoManager::getLevelNeededFiles(key);
    damaged.emplace_back("SnakeLadder/font/ditubianhao.fnt");
    for (const std::string& file : damaged) {
        const std::string path = profile() + file;
        ASSERT_TRUE(engine::Files::isFile(path)) << file;
        std::filesystem::resize_file(path, std::filesystem::file_size(path) / 3);
    }

    server().setFault(standin::Server::Fault::Fail);
    ASSERT_TRUE(restart());
    greet();
    EXPECT_FALSE(snakeLadderIsOpen(true)) << "the event opens on boards whose numbers cannot be drawn";
    EXPECT_EQ(downloadOf(kDamaged), NotDownloaded);
    EXPECT_EQ(data().getTouchLevelBtnStatus(kDamaged, kLobby), Touch::NeedsDownload);
    bringIntoView(kDamaged);
    ASSERT_TRUE(tap(tileOf(kDamaged)));
    ASSERT_TRUE(waitUntil([] { return data().getDownVec().empty(); }));
    ASSERT_TRUE(engine::MessageBox::current()) << "the failed download is not said";
    EXPECT_EQ(engine::MessageBox::current()->message(), "Download Failed.");
    ASSERT_TRUE(tapLabel("OK"));
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::Lobby);
    EXPECT_EQ(downloadOf(kDamaged), NotDownloaded);
    bringIntoView(kWhole);
    ASSERT_TRUE(tap(tileOf(kWhole)));
    ASSERT_TRUE(isSettledIn(eSceneId::Machine)) << "the whole machine does not open";

    server().setFault(standin::Server::Fault::None);
    ASSERT_TRUE(restart());
    greet();
    EXPECT_TRUE(waitUntil([] { return snakeLadderIsOpen(true); }, 30)) << "the event is not fetched again";
    bringIntoView(kDamaged);
    ASSERT_TRUE(tap(tileOf(kDamaged)));
    EXPECT_TRUE(waitUntil([] { return downloadOf(kDamaged) == Ready; }, 30));
}

// A machine downloaded before its content changed kept the pictures it came with for good, where a new
// player saw its new look.
TEST_F(LobbyListTest, AMachineFetchedBeforeItsContentChangedIsOfferedAgainAndFetchedAnew) {
    constexpr int kTile = 2;
    ASSERT_TRUE(enterLobby());
    const std::string key = data().getCsvNameByTag(kTile, true, kLobby);
    const std::string stamp = profile() + LevelInfoManager::levelContentVersionFile(key);
    const std::string current = LevelInfoManager::getLevelContentVersion(key);
    ASSERT_FALSE(current.empty());
    ASSERT_TRUE(tap(tileOf(kTile)));
    ASSERT_TRUE(waitUntil([] { return downloadOf(kTile) == Ready; }, 30));
    EXPECT_EQ(engine::Files::readFile(stamp), current);

    // What an archive of earlier content left: another version, or none, from before versions were named.
    for (const std::optional<std::string>& earlier :
         {std::optional<std::string>("0123456789abcdef"), std::optional<std::string>()}) {
        SCOPED_TRACE(earlier.value_or("no version"));
        if (earlier) {
            ASSERT_TRUE(engine::Files::writeFile(stamp, *earlier));
        } else {
            engine::Files::remove(stamp);
        }
        ASSERT_TRUE(restart());
        greet();
        EXPECT_EQ(downloadOf(kTile), NotDownloaded);
        EXPECT_EQ(data().getTouchLevelBtnStatus(kTile, kLobby), Touch::NeedsDownload);
        server().forgetRequests();
        ASSERT_TRUE(tap(tileOf(kTile)));
        ASSERT_TRUE(waitUntil([] { return downloadOf(kTile) == Ready; }, 30));
        EXPECT_EQ(server().requests("/SlotOrchard/" + engine::Files::nameOf(zipOf(kTile))).size(), 1u);
        EXPECT_EQ(engine::Files::readFile(stamp), current);
    }

    // Of the content that the app lists, it stays as it is.
    ASSERT_TRUE(restart());
    greet();
    EXPECT_EQ(downloadOf(kTile), Ready);
}

TEST_F(LobbyListTest, TheEndOfOneDownloadLeavesTheOthersShowingTheirProgressAndTheOtherRoomsAlone) {
    ASSERT_TRUE(enterLobby());
    std::map<int, int> shown;
    DownloadWatch watch(*scene(), MachineGate::lobby());
    watch.onProgress = [&](int tag, int) { ++shown[tag]; };
    int shownInTheVipRoom = 0;
    DownloadWatch vipRoom(*scene(), MachineGate::vipRoom());
    vipRoom.onProgress = [&](int, int) { ++shownInTheVipRoom; };
    vipRoom.onEnd = [&](int, bool) { ++shownInTheVipRoom; };
    engine::RefPtr<DownloadResourceClass> failed = DownloadResourceClass::create();
    engine::RefPtr<DownloadResourceClass> running = DownloadResourceClass::create();
    failed->setLevelIdex(2);
    running->setLevelIdex(3);
    data().pushDownVec(failed);
    data().pushDownVec(running);
    watch.watch();
    vipRoom.watch();
    step(2);

    engine::post(DownloadResourceClass::kMsgFailed, failed.get());
    data().popDownVec(failed);
    shown.clear();
    step(3);
    EXPECT_EQ(shown[2], 0);
    EXPECT_EQ(shown[3], 3);
    EXPECT_EQ(shownInTheVipRoom, 0) << "the lobby's downloads are not the VIP room's";
    data().popDownVec(running);
    scene()->unobserveAll();
}

TEST_F(LobbyListTest, AnArchiveLeftByAnEarlierRunIsUnpackedUnderTheDownloadersName) {
    ASSERT_TRUE(enterLobby());
    const MachineGate gate = MachineGate::lobby();
    const std::string left = DownloadResourceClass::machineZipPath(2, eSceneId::Lobby);
    const std::optional<std::string> archive = engine::Files::readFile(zipOf(2));
    ASSERT_TRUE(archive);
    ASSERT_TRUE(engine::Files::writeFile(left, *archive));
    data().setDownloadStatusForTag(Downloaded, 2, kLobby);
    data().setDownloadStatusForTag(Downloaded, 3, kLobby);

    gate.checkAndUncompress();
    EXPECT_EQ(downloadOf(2), Ready);
    EXPECT_FALSE(engine::Files::isFile(left));
    // Without its archive the machine is offered again, not shown downloading for good.
    EXPECT_EQ(downloadOf(3), NotDownloaded);
    EXPECT_EQ(gate.refresh(3).touch, Touch::NeedsDownload);
}

TEST_F(LobbyListTest, TwoQuickTapsOnTheStoreOpenOneStoreAndReportOneVisit) {
    ASSERT_TRUE(enterLobby());
    server().forgetRequests();
    ASSERT_TRUE(tapLabel("STORE"));
    EXPECT_TRUE(waitFor<CoinStoreLayer>(1));
    find<CoinStoreLayer>()->remove();
    step();
    ASSERT_TRUE(tapLabel("STORE"));
    wait(1);
    settle();
    const auto opened = std::ranges::count_if(server().reports("purchase"), [](const engine::Json& report) {
        return report["purchaseType"].asString() == "Mall" && report["action"].asString() == "Open";
    });
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(find<CoinStoreLayer>());
}

TEST_F(LobbyListTest, TheCatalogueIsBuiltOnceAndTheBestWinsAreLoaded) {
    ASSERT_TRUE(enterLobby());
    ScrollViewCenter& catalogue = *ScrollViewCenter::getInstance();
    const std::size_t tiles = catalogue.tiles().size();
    EXPECT_EQ(tiles, std::size_t{ScrollViewCenter::kMachines}) << "the first world's";
    catalogue.createNormalLevelLayer();
    EXPECT_EQ(catalogue.tiles().size(), tiles);

    SqliteDataCenter::getInstance()->insertData(
        {"insert into starLevelWinInfo(LevelName,MaxWinNum) values (?,?)", "OrchardNew", 123456});
    catalogue.initLevelCCBStarData();
    EXPECT_EQ(data().getStarLevelInfo("OrchardNew"), 123456);
    EXPECT_EQ(data().getStarLevelInfo("Candy"), 0);

    // A damaged row: no spin wins less than nothing, and the largest win a row can hold stays as it is.
    const std::string lowest = data().getCsvNameByTag(2, true);
    const std::string highest = data().getCsvNameByTag(3, true);
    SqliteDataCenter::getInstance()->insertData(
        {"insert into starLevelWinInfo(LevelName,MaxWinNum) values (?,?)", lowest, -5000});
    SqliteDataCenter::getInstance()->insertData(
        {"insert into starLevelWinInfo(LevelName,MaxWinNum) values (?,?)", highest,
         std::numeric_limits<std::int64_t>::max()});
    catalogue.initLevelCCBStarData();
    EXPECT_EQ(data().getStarLevelInfo(lowest), 0);
    EXPECT_EQ(data().getStarLevelInfo(highest), std::numeric_limits<std::int64_t>::max());

    catalogue.addFavouriteLevel(catalogue.tiles()[2]);
    catalogue.addFavouriteLevel(catalogue.tiles()[0]);
    catalogue.addFavouriteLevel(catalogue.tiles()[2]);
    ASSERT_EQ(catalogue.favourites().size(), 2U);
    EXPECT_EQ(catalogue.favourites()[0]->getLevelIdex(), 1);
}

TEST_F(LobbyListTest, AColumnPlacesItsTilesAndTheFirstTileUnderATouchWins) {
    ASSERT_TRUE(enterLobby());
    EXPECT_EQ(LevelNodeEnter::getLevelCCBPos(0), (engine::Vec2{0, -130}));
    EXPECT_EQ(LevelNodeEnter::getLevelCCBPos(2), (engine::Vec2{0, 130}));
    EXPECT_EQ(LevelNodeEnter::getLevelCCBPos(3), (engine::Vec2{0, 0}));

    const LevelNodeEnter* pair = strip().columnOf(3);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->getVecLevelNodeIndex(), (std::vector<int>{3, 4}));
    EXPECT_FALSE(pair->getNormalLevelForMap(5));
    const engine::Vec2 top = pair->getNormalLevel(0)->worldPosition();
    EXPECT_EQ(pair->getClickLevelNodeIndex({.location = top, .previous = top, .start = top}), 3);

    NormalLevelLayer& tile = *pair->getNormalLevel(0);
    tile.initLevelData(0);
    EXPECT_EQ(textOf("level_num", &tile), "1");
    EXPECT_EQ(NormalLevelLayer::getProgreePicName("OrchardNew"), "Orchard_Level_Cover_2.png");
    NormalLevelLayer& orchard = *tileOf(1);
    orchard.initLevelData(1);
    auto* cover = find<engine::Progress>({}, &orchard);
    ASSERT_TRUE(cover);
    EXPECT_FLOAT_EQ(cover->percent(), 100);
    orchard.updataDownloadingProg(30, NormalLevelLayer::progressText(30), false);
    EXPECT_FLOAT_EQ(cover->percent(), 70) << "what is left to fetch";
    EXPECT_EQ(find<engine::Label>({}, find("download", &orchard))->text(), "30:");
    orchard.updataDownloadingProg(30, "30:", true);
    EXPECT_FLOAT_EQ(cover->percent(), 30);
    EXPECT_EQ(NormalLevelLayer::getProgreePicName("Candy"), "");
}

TEST_F(LobbyListTest, TheColumnsStartBesideTheEntrancesAndADragEntersNothing) {
    ASSERT_TRUE(enterLobby());
    MainMenuLabelScrollLayer& list = strip();
    EXPECT_FLOAT_EQ(list.getNodeUIPosByID(0).x, list.firstColumnX() + 180);
    EXPECT_FLOAT_EQ(list.getNodeUIPosByID(1).x, list.firstColumnX() + 180 + 308);
    EXPECT_EQ(list.getNodeUIPosByID(LevelMap::kEntriesPerPage), (engine::Vec2{}));

    const engine::Vec2 tile = tileOf(1)->worldPosition();
    drag(tile, {tile.x + 30, tile.y}, 0.3f);
    wait(1);
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::Lobby);
}

} // namespace

// An offer that comes by itself lets a touch through in its first moment, and one beside its panel a while
// longer, so that a tap aimed at a button before it was seen still lands there. A drag there is the player's
// hand on the offer's screen: the tiles behind it stay where they are.
TEST_F(LobbyListTest, ADragBehindAnOfferThatHasJustComeMovesNoTiles) {
    ASSERT_TRUE(enterLobby());
    const NormalLevelLayer* tile = tileOf(MainMenuLabelScrollLayer::firstTag() + 1);
    ASSERT_TRUE(tile);
    for (const float seen : {0.0f, 1.0f}) {
        SCOPED_TRACE(seen);
        wait(2);
        CustomerLayer* offer = QuestionNaireLayer::open(find<MainMenuSceneFixLayer>());
        ASSERT_TRUE(offer);
        wait(seen);
        const float before = tile->worldPosition().x;
        drag({1250, 300}, {900, 300}, 0.4f);
        wait(1);
        EXPECT_EQ(tile->worldPosition().x, before);
        offer->remove();
    }
    wait(2);
    const float before = tile->worldPosition().x;
    drag({1250, 300}, {900, 300}, 0.4f);
    EXPECT_LT(tile->worldPosition().x, before - 100) << "with no offer up the drag moves the list";
}

TEST_F(LobbyListTest, TheHolidayButtonHasTheListEndBesideItTillTheWeekIsOver) {
    ASSERT_TRUE(enterLobby());
    setTime(TimeUtil::getTimeByFormatedString("2017-12-25 18:00:00"));
    SceneManage::switchThroughTransition(eSceneId::Lobby);
    ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
    greet();
    ASSERT_NE(find<ActivityButtonNode>(), nullptr) << "the lobby shows it during the week";
    const float window = engine::director().visibleSize().width;
    const engine::Rect face = find<engine::Sprite>("mark_spr")->worldBounds();
    NewCCScrollViewLayer& view = *find<MainMenuLabelLayer>()->scrollView();
    EXPECT_LT(view.scrollViewRect().maxX(), face.minX()) << "the list shows no tile under the button";
    EXPECT_FALSE(view.scrollViewRect().contains(face.center())) << "nor takes its touches";

    // Flung to its end, the list's last column stands beside the button, not under it.
    engine::Node& strip = *view.container();
    for (float before = 1; before != strip.x();) {
        before = strip.x();
        drag({window - 200, 400}, {100, 400}, 0.1f);
        wait(1);
    }
    EXPECT_NEAR(strip.worldBounds().maxX(), view.scrollViewRect().maxX(), 1);

    setTime(TimeUtil::getTimeByFormatedString("2017-12-26 00:00:00"));
    wait(3);
    EXPECT_EQ(find<ActivityButtonNode>(), nullptr) << "the week is over";
    EXPECT_GE(view.scrollViewRect().maxX(), window) << "the list has the edge back";
}

// A window that opens over the lobby dims it only so far that the window stands apart: the lobby beside it
// keeps about half its light, its tiles' art in sight as itself. Under the veil that words on no panel need,
// it kept under a third, and the dark skies of the tiles' pictures read as empty frames around the window.
// The engine's notice, whose words stand on its panel too, dims it alike: it kept a sixth.
TEST_F(LobbyListTest, AWindowOverTheLobbyLeavesTheLobbyInSightAsItself) {
    ASSERT_TRUE(enterLobby());
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    wait(2);
    const engine::Image bare = drawScene(*surface);
    const struct {
        const char* name;
        std::function<engine::Node*()> open;
    } windows[] = {
        {"a window of the game", [this] { return QuestionNaireLayer::open(find<MainMenuSceneFixLayer>()); }},
        {"the engine's notice", [] { return engine::MessageBox::show("Warning", "Download Failed."); }},
    };
    for (const auto& each : windows) {
        SCOPED_TRACE(each.name);
        engine::Node* window = each.open();
        ASSERT_TRUE(window);
        wait(2);
        const engine::Image veiled = drawScene(*surface);
        // Around the panel stand its title, its close button and its frame's glow.
        constexpr float kAround = 60;
        const engine::Node* panelNode = find("panel", window);
        ASSERT_TRUE(panelNode);
        const engine::Rect panel = panelNode->worldBounds();
        const engine::Rect covered{panel.origin - engine::Vec2{kAround, kAround},
                                   {panel.size.width + 2 * kAround, panel.size.height + 2 * kAround}};
        double before = 0, after = 0;
        for (int row = 0; row < bare.height(); ++row) {
            for (int column = 0; column < bare.width(); ++column) {
                if (covered.contains(
                        {static_cast<float>(column), static_cast<float>(bare.height() - 1 - row)})) {
                    continue;
                }
                const engine::Color one = bare.pixel(column, row), other = veiled.pixel(column, row);
                before += one.r + one.g + one.b;
                after += other.r + other.g + other.b;
            }
        }
        ASSERT_GT(before, 0);
        const double kept = after / before;
        EXPECT_GE(kept, 0.45) << "the lobby beside the window keeps " << kept << " of its light";
        EXPECT_LE(kept, 0.7) << "the window stands apart from the lobby";
        window->removeFromParent();
        wait(1);
    }
}

// The holiday's time left stands under its button and above the bottom bar, whose golden rim ran through its
// digits, on a wide window and on a narrow one.
TEST_F(LobbyListTest, TheHolidaysTimeLeftStandsClearAboveTheBottomBar) {
    for (const float width : {1370.0f, 1024.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(enterLobby());
        setTime(TimeUtil::getTimeByFormatedString("2017-12-25 18:00:00"));
        SceneManage::switchThroughTransition(eSceneId::Lobby);
        ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
        greet();
        auto* button = find<ActivityButtonNode>();
        ASSERT_TRUE(button);
        const engine::Rect clock = find("time", button)->worldBounds();
        const engine::Rect face = find("mark_spr", button)->worldBounds();
        const engine::Rect bar = find("table_bg")->worldBounds();
        EXPECT_GE(clock.minY(), bar.maxY())
            << "the time left reaches down to " << clock.minY() << ", the bar up to " << bar.maxY();
        EXPECT_LE(clock.maxY(), face.minY() + clock.size.height / 2) << "it stands at the button's foot";
        quit();
    }
}

namespace {

/// What a part of the lobby shows: the visibility of every node from `root` down, in drawing order.
std::string looksOf(const LobbyListTest& test, engine::Node* root) {
    std::string looks;
    for (const engine::Node* node : test.nodes(root)) {
        looks += node->isShown() ? '+' : '-';
    }
    return looks;
}

} // namespace

// The scene change fades the lobby in before it enters: its list stands in it from its making, the carousel
// with its page and each machine's tile in its look, where the player left the list and clipped to its view,
// and entering changes none of it.
TEST_F(LobbyListTest, TheListStandsWholeInTheLobbyBeforeItEnters) {
    ASSERT_TRUE(enterLobby());
    setState(kLaterMachine, 1, Ready);
    setState(2, 1, NotDownloaded);
    bringIntoView(kLaterMachine);
    const NewCCScrollViewLayer& view = *find<MainMenuLabelLayer>()->scrollView();
    ASSERT_TRUE(waitUntil([&, last = 1.0f]() mutable {
        return std::exchange(last, view.container()->x()) == view.container()->x();
    })) << "the list comes to rest";
    std::map<int, std::string> before;
    for (NormalLevelLayer* tile : findAll<NormalLevelLayer>()) {
        before[tile->getLevelIdex()] = looksOf(*this, tile);
    }
    const engine::Rect clip = view.scrollViewRect();
    const float left = view.container()->x();
    ASSERT_LT(left, 0) << "the list was scrolled";

    SceneManage::switchThroughTransition(eSceneId::Lobby);
    ASSERT_TRUE(waitUntil([] { return TransitionLayer::Instance() != nullptr; }));
    ASSERT_TRUE(waitUntil([] { return MainMenuScene::Instance() != nullptr; }));
    MainMenuScene* lobby = MainMenuScene::Instance();
    ASSERT_FALSE(lobby->isRunning()) << "the lobby is made before it enters";
    const auto inLook = [&](engine::Node* root, std::string_view when) {
        std::map<int, std::string> tiles;
        for (NormalLevelLayer* tile : findAll<NormalLevelLayer>({}, root)) {
            tiles[tile->getLevelIdex()] = looksOf(*this, tile);
        }
        EXPECT_EQ(tiles, before) << when;
        const NewCCScrollViewLayer& shown = *findAll<MainMenuLabelLayer>({}, root).at(0)->scrollView();
        EXPECT_EQ(shown.scrollViewRect(), clip) << when;
        EXPECT_FLOAT_EQ(shown.container()->x(), left) << when;
    };
    inLook(lobby, "made");
    // Its page turns by itself, but not in the moment that the lobby takes to enter.
    const std::string carousel = looksOf(*this, findAll<CarouselNode>({}, lobby).at(0));
    ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
    inLook(nullptr, "entered");
    EXPECT_EQ(looksOf(*this, find<CarouselNode>()), carousel);
}

// On the way back the lobby's pictures are named to the decoders by the frame that builds it at the latest:
// the fade shows it only from its middle, so that its first frames draw what the decoders made ready rather
// than decoding it on the frame's thread. Only those, and what it keeps ready for the next tap, as on the
// first start: a picture named and not shown would still be put in video memory, and hold a page of the
// atlas.
TEST_F(LobbyListTest, TheWayBackNamesToTheDecodersJustThePicturesTheLobbyShows) {
    ASSERT_TRUE(enterLobby());
    SceneManage::switchThroughTransition(eSceneId::Lobby);
    ASSERT_TRUE(waitUntil([] { return TransitionLayer::Instance() != nullptr; }));
    engine::TextureCache& cache = engine::TextureCache::get();
    cache.takePreloads();
    cache.takeKeeps();
    std::set<const engine::Texture*> named;
    std::set<const engine::Texture*> kept;
    for (int frame = 0; !MainMenuScene::Instance() && frame < 60 * 10; ++frame) {
        step();
        for (const engine::TextureCache::Preload& preload : cache.takePreloads()) {
            named.insert(preload.texture.get());
        }
        for (const engine::WeakPtr<engine::Texture>& texture : cache.takeKeeps()) {
            kept.insert(texture.get());
        }
    }
    MainMenuScene* lobby = MainMenuScene::Instance();
    ASSERT_TRUE(lobby);
    // What it shows as it is built; entering then shows some more, and hides some.
    const auto isVisibleIn = [lobby](const engine::Node* node) {
        for (; node && node != lobby; node = node->parent()) {
            if (!node->isVisible()) {
                return false;
            }
        }
        return true;
    };
    std::vector<engine::WeakPtr<engine::Sprite>> built;
    for (engine::Sprite* sprite : findAll<engine::Sprite>({}, lobby)) {
        if (isVisibleIn(sprite)) {
            built.emplace_back(sprite);
        }
    }
    std::set<const engine::Texture*> shown;
    for (const engine::WeakPtr<engine::Texture>& texture : engine::picturesShown(*lobby)) {
        shown.insert(texture.get());
    }
    ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
    int sprites = 0;
    for (const engine::WeakPtr<engine::Sprite>& sprite : built) {
        if (sprite && sprite->texture() && sprite->isShown()) {
            ++sprites;
            EXPECT_TRUE(named.contains(sprite->texture())) << sprite->texture()->name();
        }
    }
    EXPECT_GT(sprites, 20);
    for (const engine::WeakPtr<engine::Texture>& texture : engine::picturesShown(*lobby)) {
        shown.insert(texture.get());
    }
    for (const engine::Texture* texture : named) {
        EXPECT_TRUE(texture && (shown.contains(texture) || kept.contains(texture)))
            << (texture ? texture->name() : "a texture gone") << " is named and not shown";
    }
}
