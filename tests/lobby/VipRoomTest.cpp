#include "dialogs/CustomerLayer.h"
#include "dialogs/QuitGameLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/MachineGate.h"
#include "lobby/NormalLevelLayer.h"
#include "lobby/VipRoomFixLayer.h"
#include "lobby/VipRoomNoEnoughTip.h"
#include "lobby/VipRoomScene.h"
#include "lobby/VipRoomScorllLayer.h"
#include "lobby/VipSales.h"
#include "lobby/bar/LobbyButtons.h"
#include "machine/freespins/RespinBuyLayer.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "net/DownloadLayer.h"
#include "net/DownloadResourceClass.h"
#include "rewards/DailyBonusLayer.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "store/CoinStoreLayer.h"
#include "store/SaleDataManager.h"
#include "store/SaleStoreLayer.h"
#include "store/SalesManager.h"
#include "store/StoreMessages.h"
#include "tests/support/GameTest.h"
#include "tests/support/Pixels.h"
#include "tools/dev/ScreenTable.h"
#include "tools/standin/StandinServer.h"
#include "util/SceneManage.h"

#include <fmt/format.h>
#include <map>

namespace {

using enum LEVEL_DOWNLOAD_STATUS;
using Touch = TagTouchLevelBtnStatus;
constexpr int kVipRoom = static_cast<int>(eSceneId::VipRoom);
constexpr int kLobby = static_cast<int>(eSceneId::Lobby);

DataCenter& state() {
    return *DataCenter::SharedDataCenter();
}

class VipRoomTest : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    static void standOn(int vipLevel) { UserDataCenter::ShareUserDataCenter()->setVipLevel(vipLevel); }
    /// As an earlier run leaves them: fetched, and not yet unpacked. The room unpacks them as it opens.
    static void leaveArchives(std::initializer_list<int> tags) {
        for (const int tag : tags) {
            const std::string key = state().getCsvNameByTag(tag, true, kVipRoom);
            const auto archive = engine::Files::readFile(packFolder() + "server/SlotOrchard/" + key + ".zip");
            ASSERT_TRUE(archive &&
                        engine::Files::writeFile(
                            DownloadResourceClass::machineZipPath(tag, eSceneId::VipRoom), *archive));
            state().setDownloadStatusForTag(Downloaded, tag, kVipRoom);
        }
    }
    bool isSettledIn(eSceneId scene) {
        return waitUntil([scene] {
            return SceneManage::GetSceneIdCurr() == scene && !engine::director().isChangingScene();
        });
    }
    /// With the promoted sale that a visit may bring already shown.
    bool enterRoom() {
        state().popups.saleStoreShown = true;
        SceneManage::switchThroughTransition(eSceneId::VipRoom);
        return isSettledIn(eSceneId::VipRoom) && VipRoomScene::Instance();
    }
    static NormalLevelLayer* tileOf(int tag) { return VipRoomScene::Instance()->list()->tile(tag - 1); }
    // The drapes hang 150 points into the room at each side, at their widest.
    static constexpr float kDrapes = 150;
    static void expectTheFirstTwoMachinesClearOfTheDrapes() {
        const float width = engine::director().visibleSize().width;
        for (int tag = 1; tag <= 2; ++tag) {
            const engine::Rect tile = tileOf(tag)->worldBounds();
            EXPECT_GT(tile.size.width, 200) << tag;
            EXPECT_GE(tile.minX(), kDrapes) << tag;
            EXPECT_LE(tile.maxX(), width - kDrapes)
                << "the machine of VIP level " << tag << " stands behind a drape";
        }
    }
    /// Drags the strip until the tile stands near the middle.
    void bringIntoView(int tag) {
        const float middle = engine::director().visibleSize().width / 2;
        const float away = tileOf(tag)->worldPosition().x - middle;
        if (std::abs(away) < 1) {
            return; // A drag of nothing would be a tap on the tile.
        }
        drag({middle + away / 2, 400}, {middle - away / 2, 400}, 0.5f);
        wait(2);
    }
    /// A diamond hangs in the lounge on each side of its middle, mirrored, whatever the window's width (one
    /// alone, over the second machine's tile, read as that machine's), over the middle of the tile that rests
    /// on its side, where on a narrow window they hung over the gaps between the tiles; and each slot's light
    /// glows on the floor under it.
    void expectADiamondOnEachSide() {
        const std::vector<engine::Node*> diamonds = findAll<engine::Node>("chandelier");
        ASSERT_EQ(diamonds.size(), 2U);
        const float middle = engine::director().visibleSize().width / 2;
        engine::Vec2 one = diamonds[0]->worldPosition(), other = diamonds[1]->worldPosition();
        if (one.x > other.x) {
            std::swap(one, other);
        }
        EXPECT_LT(one.x, middle - 200);
        EXPECT_NEAR(one.x - middle, middle - other.x, 1);
        EXPECT_FLOAT_EQ(one.y, other.y);
        const VipRoomScorllLayer& strip = *VipRoomScene::Instance()->list();
        for (const auto& [diamond, slot] : {std::pair{one, 0}, std::pair{other, 2}}) {
            const std::optional<engine::Rect> tile = engine::drawnArea(strip.slot(slot));
            ASSERT_TRUE(tile) << slot;
            EXPECT_NEAR(diamond.x, tile->center().x, tile->size.width / 4)
                << "the diamond over slot " << slot;
        }
        for (int index = 0; index < VipRoomScorllLayer::kSlots; ++index) {
            const engine::Node* light = find<engine::Node>(fmt::format("floor_light{}", index + 1));
            ASSERT_NE(light, nullptr) << index;
            EXPECT_NEAR(light->worldPosition().x, strip.slot(index)->worldPosition().x, 1)
                << "slot " << index;
        }
    }
    static Touch touchOf(int tag) { return state().getTouchLevelBtnStatus(tag, kVipRoom); }
    static LEVEL_DOWNLOAD_STATUS downloadOf(int tag, int scene = kVipRoom) {
        return state().getDownloadStatusForTag(tag, scene);
    }
};

TEST_F(VipRoomTest, AtRestTheFirstTwoMachinesStandClearOfTheDrapesAtTheScreensSides) {
    ASSERT_TRUE(enterRoom());
    wait(1);
    expectTheFirstTwoMachinesClearOfTheDrapes();
    expectADiamondOnEachSide();
}

// The room's level star covered the first tenth of its experience track, which looked empty below that.
TEST_F(VipRoomTest, TheLevelsStarLeavesASmallFractionOfTheBarInSight) {
    ASSERT_TRUE(enterRoom());
    const engine::Node* levelFigure = find("lab_level");
    ASSERT_TRUE(levelFigure && levelFigure->parent());
    const auto star = engine::drawnArea(levelFigure->parent());
    const auto track = engine::drawnArea(find("node_level"));
    ASSERT_TRUE(star && track);
    EXPECT_LE(star->maxX() - track->minX(), 0.05f * track->size.width);
}

// On a window wider than the design's, as a 21:9 phone's, the room's backdrop, bar, pelmet and rail reach
// across it: between the drapes and the backdrop, and beside the pelmet, the window showed black.
class WideVipRoomTest : public VipRoomTest {
protected:
    void SetUp() override {
        options.window = {2560, 1080};
        VipRoomTest::SetUp();
    }
};

TEST_F(WideVipRoomTest, OnAWiderWindowTheRoomReachesAcrossIt) {
    ASSERT_TRUE(enterRoom());
    wait(1);
    ASSERT_GT(engine::visibleSize().width, 1800);
    expectNoRowLeftBare();
}

class NarrowVipRoomTest : public VipRoomTest {
protected:
    void SetUp() override {
        options.window = {1024, 768};
        VipRoomTest::SetUp();
    }
};

TEST_F(NarrowVipRoomTest, OnANarrowWindowTheRoomOpensOnItsWelcomeAndFirstMachineClearOfTheDrapes) {
    standOn(2); // Above the first level, which the room greets with its sale.
    ASSERT_TRUE(enterRoom());
    wait(1);
    // The welcome greets the player first, as on the design's window, where it stood behind the left drape.
    const engine::Node* welcome = VipRoomScene::Instance()->list()->slot(0);
    ASSERT_NE(welcome, nullptr);
    const std::optional<engine::Rect> greeting = engine::drawnArea(welcome);
    ASSERT_TRUE(greeting);
    EXPECT_GE(greeting->minX(), kDrapes);
    const engine::Rect first = tileOf(1)->worldBounds();
    EXPECT_GT(first.size.width, 200);
    EXPECT_GE(first.minX(), greeting->maxX());
    EXPECT_LE(first.maxX(), engine::director().visibleSize().width - kDrapes);
    expectADiamondOnEachSide();
    // The second machine is a drag away.
    bringIntoView(2);
    const engine::Rect second = tileOf(2)->worldBounds();
    EXPECT_GE(second.minX(), kDrapes);
    EXPECT_LE(second.maxX(), engine::director().visibleSize().width - kDrapes);
}

// Dragged away and back to its start, the strip comes to rest where it opened: the machine in the middle and
// the welcome beside it, clear of the drapes, where the welcome came to rest behind the left one.
// The sale's times under and on its button read at 14 pixels on a 4:3 window, where they came down to 13.
TEST_F(NarrowVipRoomTest, TheSalesTimesReadAtFourteenPixels) {
    ASSERT_TRUE(enterRoom());
    wait(1);
    for (const char* name : {"limit_sale_time", "sale_time_lab"}) {
        auto* time = find<engine::Label>(name);
        ASSERT_TRUE(time) << name;
        time->setText("01:59:59");
        EXPECT_GE(letterPixels(*time), 14) << name;
    }
}

TEST_F(NarrowVipRoomTest, DraggedBackToItsStartTheStripRestsWithTheWelcomeClearOfTheDrapes) {
    standOn(2);
    ASSERT_TRUE(enterRoom());
    wait(1);
    const float width = engine::director().visibleSize().width;
    drag({width - 250, 400}, {250, 400}, 0.4f);
    wait(3);
    drag({250, 400}, {width - 150, 400}, 0.4f);
    wait(3);
    const std::optional<engine::Rect> greeting = engine::drawnArea(VipRoomScene::Instance()->list()->slot(0));
    ASSERT_TRUE(greeting);
    EXPECT_GE(greeting->minX(), kDrapes) << "the welcome rests behind the left drape";
    expectTheFirstTwoMachinesClearOfTheDrapes();
}

// Dragged to its end, the strip comes to rest with its last tile clear of the drapes, its words whole; each
// machine on the way stands clear of them once it is brought to the middle.
TEST_F(NarrowVipRoomTest, EveryTileCanBeBroughtClearOfTheDrapes) {
    standOn(2);
    ASSERT_TRUE(enterRoom());
    wait(1);
    const float width = engine::director().visibleSize().width;
    for (int tag = 1; tag <= VipRoomScorllLayer::kMachines; ++tag) {
        bringIntoView(tag);
        const engine::Rect tile = tileOf(tag)->worldBounds();
        EXPECT_GE(tile.minX(), kDrapes) << "the machine of VIP level " << tag;
        EXPECT_LE(tile.maxX(), width - kDrapes) << "the machine of VIP level " << tag;
    }
    for (int flick = 0; flick < 3; ++flick) {
        drag({width - 200, 400}, {200, 400}, 0.3f);
        wait(0.5f);
    }
    wait(3);
    const engine::Node* last = VipRoomScene::Instance()->list()->slot(VipRoomScorllLayer::kSlots - 1);
    ASSERT_NE(last, nullptr);
    const std::optional<engine::Rect> coming = engine::drawnArea(last);
    ASSERT_TRUE(coming);
    EXPECT_GE(coming->minX(), kDrapes);
    EXPECT_LE(coming->maxX(), width - kDrapes) << "the coming-soon tile runs behind the right drape";
}

TEST_F(VipRoomTest, OpensItsMachinesByVipLevel) {
    standOn(2);
    leaveArchives({1, 2, 3, 4, 5});
    ASSERT_TRUE(enterRoom());
    EXPECT_EQ(textOf("level_num", tileOf(5)), "4");
    const Touch expected[] = {Touch::Playable, Touch::Playable, Touch::Playable, Touch::Locked,
                              Touch::Locked};
    for (int tag = 1; tag <= 5; ++tag) {
        EXPECT_EQ(touchOf(tag), expected[tag - 1]) << tag;
    }
    EXPECT_FALSE(find<VipSales>()) << "only the first VIP level is offered the sale";

    bringIntoView(4);
    ASSERT_TRUE(tap(tileOf(4)));
    ASSERT_TRUE(waitFor<VipRoomNoEnoughTip>());
    wait(1);
    ASSERT_TRUE(tapLabel("OK"));
    wait(1);
    EXPECT_FALSE(find<VipRoomNoEnoughTip>());
    EXPECT_FALSE(find<VipSales>()) << "the sale's points do not reach this machine";

    bringIntoView(3);
    ASSERT_TRUE(tap(tileOf(3)));
    ASSERT_TRUE(isSettledIn(eSceneId::Machine));
    EXPECT_EQ(state().getcurrLevelCvsName(), "Nilequeen");

    // The machine's way home leads to the lobby, wherever the machine was opened from.
    ASSERT_TRUE(tap(GameMainLayer::Instance()->nodes().m_menuBtnHome->item(BarButton::Home)));
    EXPECT_TRUE(isSettledIn(eSceneId::Lobby));
}

TEST_F(VipRoomTest, TheFirstVipLevelIsOfferedTheSaleAndARiseOpensMoreMachines) {
    standOn(1);
    leaveArchives({1, 2});
    ASSERT_TRUE(enterRoom());
    VipSales* sale = find<VipSales>();
    ASSERT_TRUE(sale);
    EXPECT_FALSE(sale->isVisible()) << "the sale shows a second after entering";
    wait(1.5f);
    EXPECT_TRUE(sale->isVisible());
    ASSERT_TRUE(tapMember("close"));
    EXPECT_TRUE(waitUntil([this] { return !find<VipSales>(); }));
    EXPECT_EQ(touchOf(2), Touch::Locked);

    ASSERT_TRUE(tap(tileOf(2)));
    ASSERT_TRUE(waitFor<VipRoomNoEnoughTip>());
    wait(1);
    ASSERT_TRUE(tapLabel("OK"));
    ASSERT_TRUE(waitFor<VipSales>()) << "the sale's points open this machine";
    EXPECT_EQ(VipRoomScene::Instance()->child(VipRoomSceneTag::Sale), find<VipSales>());
    find<VipSales>()->remove();

    standOn(2);
    engine::post(StoreMessage::kBalanceEffect);
    EXPECT_EQ(touchOf(2), Touch::Playable);
    standOn(1);
    engine::post(StoreMessage::kBalanceEffect);
    EXPECT_EQ(touchOf(2), Touch::Playable) << "only a rise re-lays the tiles";
}

TEST_F(VipRoomTest, AnArchiveLeftByAnEarlierRunIsFoundUnderTheDownloadersName) {
    standOn(2);
    leaveArchives({1});
    state().setDownloadStatusForTag(Downloaded, 2, kVipRoom);
    ASSERT_TRUE(enterRoom());
    EXPECT_EQ(downloadOf(1), Ready);
    EXPECT_EQ(touchOf(1), Touch::Playable);
    EXPECT_FALSE(engine::Files::isFile(DownloadResourceClass::machineZipPath(1, eSceneId::VipRoom)));
    EXPECT_EQ(downloadOf(2), NotDownloaded) << "no archive: the machine is offered again";
    EXPECT_EQ(touchOf(2), Touch::NeedsDownload);
    EXPECT_EQ(downloadOf(2, kLobby), NotDownloaded) << "the lobby's machine of that tag is another";
}

TEST_F(VipRoomTest, ADownloadThatFailsLeavesTheOtherAndTheLobbyAlone) {
    standOn(2);
    ASSERT_TRUE(enterRoom());
    server().setFault(standin::Server::Fault::Fail, "/SlotOrchard/Zezi");
    for (const int tag : {2, 1}) {
        ASSERT_TRUE(tap(tileOf(tag)));
        ASSERT_TRUE(waitFor<DownloadLayer>());
        wait(1);
        ASSERT_TRUE(tapLabel("DOWNLOAD")) << describe();
        wait(0.5f);
    }
    EXPECT_TRUE(waitUntil([] { return downloadOf(1) == NotDownloaded && downloadOf(2) == Ready; }));
    EXPECT_EQ(touchOf(1), Touch::NeedsDownload);
    EXPECT_EQ(touchOf(2), Touch::Playable);
    for (const int tag : {1, 2}) {
        EXPECT_FALSE(find("download", tileOf(tag))->isVisible()) << tag;
    }
    EXPECT_EQ(downloadOf(2, kLobby), NotDownloaded) << "the lobby's machine of that tag is another";
}

TEST_F(VipRoomTest, OneFailedDownloadLeavesTheOthersProgressAndNoLobbyTileFollowsTheRoomsDownloads) {
    standOn(2);
    ASSERT_TRUE(enterRoom());
    std::map<int, int> shown;
    DownloadWatch watch(*scene(), MachineGate::vipRoom());
    watch.onProgress = [&](int tag, int) { ++shown[tag]; };
    int shownInTheLobby = 0;
    DownloadWatch lobby(*scene(), MachineGate::lobby());
    lobby.onProgress = [&](int, int) { ++shownInTheLobby; };
    lobby.onEnd = [&](int, bool) { ++shownInTheLobby; };
    // Made in the room, so they are the room's.
    engine::RefPtr<DownloadResourceClass> failed = DownloadResourceClass::create();
    engine::RefPtr<DownloadResourceClass> running = DownloadResourceClass::create();
    failed->setLevelIdex(1);
    running->setLevelIdex(2);
    state().pushDownVec(failed);
    state().pushDownVec(running);
    watch.watch();
    lobby.watch();
    step(2);

    engine::post(DownloadResourceClass::kMsgVipFailed, failed.get());
    state().popDownVec(failed);
    shown.clear();
    step(3);
    EXPECT_EQ(shown[1], 0);
    EXPECT_EQ(shown[2], 3) << "the other download still shows its progress";
    EXPECT_EQ(shownInTheLobby, 0) << "the room's downloads are not the lobby's";
    state().popDownVec(running);
    step();
    scene()->unobserveAll();
}

TEST_F(VipRoomTest, TheSaleButtonStandsForAPromotedSaleAndOpensIt) {
    standOn(2);
    SaleDataManager& promoted = *state().getSaleDataManager();
    promoted.setCurrLayerID(0);
    ASSERT_TRUE(promoted.isSalePromotion(false)) << "the pack's sample sales run";
    // Only the promoted sale: the catalogue's sales are the lobby's.
    SalesManager::getInstance()->setAllSaleInfo({});
    ASSERT_FALSE(SalesManager::getInstance()->getHaveLimitSale() ||
                 SalesManager::getInstance()->getOnlyOneSale());
    ASSERT_TRUE(enterRoom());
    wait(1.5f);
    const auto* sale = find<engine::Menu>("buy")->item(static_cast<int>(VipRoomFixLayer::Button::Sale));
    ASSERT_TRUE(sale);
    EXPECT_TRUE(sale->isEnabled());
    // One countdown, under the button, and it runs.
    EXPECT_FALSE(find("limit_sale_time")->isShown()) << "a second countdown on the button's face";
    ASSERT_TRUE(find("sale_time_bg")->isShown());
    const std::string shown = textOf("sale_time_lab");
    wait(2);
    EXPECT_EQ(textOf("sale_time_lab"), promoted.getTimeLeft());
    EXPECT_NE(textOf("sale_time_lab"), shown);
    ASSERT_TRUE(tap(sale));
    EXPECT_TRUE(waitFor<SaleStoreLayer>());
}

TEST_F(VipRoomTest, ThePromotedSaleOfTheFirstVisitWaitsForTheHandsAndForAPopupThePlayerOpened) {
    standOn(2);
    state().getSaleDataManager()->setCurrLayerID(0);
    ASSERT_TRUE(state().getSaleDataManager()->isSalePromotion(false)) << "the pack's sample sales run";
    state().popups.saleStoreShown = false;
    SceneManage::switchThroughTransition(eSceneId::VipRoom);
    ASSERT_TRUE(waitUntil([this] {
        const auto* bar = find<VipRoomFixLayer>();
        return bar && bar->isRunning();
    }));
    // A finger on the strip from the start, on the welcome, which opens nothing: the sale, due a second after
    // entering, waits until a second after it lifts.
    const engine::Node* welcome = nullptr;
    for (const NormalLevelLayer* tile : findAll<NormalLevelLayer>()) {
        welcome = tile->tag() == TileId::kVipWelcome ? tile : welcome;
    }
    ASSERT_TRUE(welcome);
    const engine::Vec2 strip = welcome->worldPosition();
    hold(strip, 2.5f);
    EXPECT_FALSE(find<SaleStoreLayer>()) << "the sale came under a finger";
    wait(0.7f);
    EXPECT_FALSE(find<SaleStoreLayer>()) << "the sale came as the finger lifted";

    // The player opens the store meanwhile: the sale waits for it to close rather than cover it.
    engine::MenuItem* store = nullptr;
    for (engine::Menu* menu : findAll<engine::Menu>({}, find<VipRoomFixLayer>())) {
        store = store ? store : menu->item(static_cast<int>(VipRoomFixLayer::Button::CoinStore));
    }
    ASSERT_TRUE(store && tap(store));
    ASSERT_TRUE(waitFor<CoinStoreLayer>(1));
    wait(3);
    EXPECT_FALSE(find<SaleStoreLayer>()) << "the sale covered the store that the player opened";
    find<CoinStoreLayer>()->remove();
    ASSERT_TRUE(waitFor<SaleStoreLayer>(2)) << "the sale comes once the room is quiet";
    EXPECT_TRUE(state().popups.saleStoreShown);
}

// The room's first offer, the promoted sale above the first VIP level and the VIP sale at it, is due a second
// after the room. Held back while the mouse moved, it came up seconds later just as the player reached a
// DOWNLOAD, and took that tap. It comes at its second whatever the mouse does.
TEST_F(VipRoomTest, TheFirstOfferOfAVisitComesASecondAfterTheRoomUnderAMovingMouse) {
    const auto offerIsUp = [this] {
        const auto* sale = find<VipSales>();
        return find<SaleStoreLayer>() || (sale && sale->isVisible());
    };
    for (const int vipLevel : {1, 2}) {
        SCOPED_TRACE(vipLevel);
        standOn(vipLevel);
        state().getSaleDataManager()->setCurrLayerID(0);
        ASSERT_TRUE(state().getSaleDataManager()->isSalePromotion(false)) << "the pack's sample sales run";
        state().popups.saleStoreShown = false;
        SceneManage::switchThroughTransition(eSceneId::VipRoom);
        ASSERT_TRUE(waitUntil([this] {
            const auto* bar = find<VipRoomFixLayer>();
            return bar && bar->isRunning();
        }));
        int frames = 0;
        for (; !offerIsUp() && frames < 3 * engine::kFramesPerSecond; ++frames) {
            engine::InputDispatcher::get().pointerMoved();
            step();
        }
        EXPECT_TRUE(offerIsUp()) << "the offer waited for the mouse";
        EXPECT_GE(frames, engine::kFramesPerSecond - 2) << "the offer came before its second";
        EXPECT_LE(frames, engine::kFramesPerSecond + 2) << "the offer came late";
        if (auto* sale = find<SaleStoreLayer>()) {
            sale->remove();
        }
        if (auto* sale = find<VipSales>()) {
            sale->remove();
        }
        SceneManage::switchThroughTransition(eSceneId::Lobby);
        ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
    }
}

TEST_F(VipRoomTest, ARepeatBoughtThroughTheSaleButtonIsReportedAndTheLobbysAlsoReportsTheOffersClosing) {
    standOn(2);
    // The day's greetings first, which would stand over the lobby's bar.
    if (waitFor<DailyBonusLayer>(2)) {
        tapLabel("COLLECT");
        wait(15);
        tapLabel("COLLECT");
        tapLabel("COLLECT");
        ASSERT_TRUE(waitUntil([this] { return !find<DailyBonusLayer>(); }));
    }
    state().getSaleDataManager()->setDownloadSaleInfo({});
    SalesManager::getInstance()->setAllSaleInfo({});
    const struct {
        eSceneId screen;
        int saleButton;
        int closings;
    } bars[] = {{eSceneId::Lobby, static_cast<int>(LobbyButton::Sale), 1},
                {eSceneId::VipRoom, static_cast<int>(VipRoomFixLayer::Button::Sale), 0}};
    for (const auto& bar : bars) {
        SCOPED_TRACE(static_cast<int>(bar.screen));
        DataCenter::setIsBuyRepeat(false);
        RespinBuyLayer::openSaleWindow();
        state().popups.saleStoreShown = true;
        SceneManage::switchThroughTransition(bar.screen);
        ASSERT_TRUE(isSettledIn(bar.screen));
        for (int popups = 0; popups < 6; ++popups) {
            wait(1.5f);
            if (!find<CustomerLayer>() || !tapMember("close")) {
                break;
            }
        }
        auto* sale = find<engine::Menu>("buy")->item(bar.saleButton);
        ASSERT_TRUE(sale && sale->isEnabled()) << "the free spins' sale runs";
        ASSERT_TRUE(tap(sale));
        ASSERT_TRUE(waitFor<RespinBuyLayer>()) << describe();
        wait(1);
        server().forgetRequests();
        ASSERT_TRUE(tapMember("menu_btn", 2)) << describe();
        platform.finishPurchase();
        wait(2);
        settle();
        const auto respin = [this](const char* action) {
            std::vector<engine::Json> sent;
            for (const engine::Json& report : server().reports("purchase")) {
                if (report["purchaseType"].asString() == "Respin" && report["action"].asString() == action) {
                    sent.push_back(report);
                }
            }
            return sent;
        };
        const std::vector<engine::Json> purchases = respin("Purchase");
        ASSERT_EQ(purchases.size(), 1U);
        EXPECT_EQ(purchases[0]["result"].asString(), "success");
        EXPECT_EQ(purchases[0]["price"].asString(), std::to_string(state().purchase.buyPriceCents));
        EXPECT_EQ(purchases[0]["product"].asString(), state().purchase.buyProductId);
        EXPECT_EQ(respin("Close").size(), static_cast<std::size_t>(bar.closings))
            << "the lobby's bar reports the offer's closing with the purchase, the VIP room's the purchase "
               "alone";
        EXPECT_TRUE(DataCenter::getIsBuyRepeat()) << "it was bought";
    }
}

TEST_F(VipRoomTest, TheRoomsBarEndsTheFreeSpinsSaleOnTheFrameAfterItsTimeRunsOut) {
    standOn(2);
    state().getSaleDataManager()->setDownloadSaleInfo({});
    SalesManager::getInstance()->setAllSaleInfo({});
    RespinBuyLayer::openSaleWindow();
    ASSERT_TRUE(enterRoom());
    wait(1.5f);
    ASSERT_TRUE(DataCenter::getIsFSSale());
    // The room's bar watches its offers every frame, where the lobby's looks every second.
    skipTime(DataCenter::getSaleTime());
    step();
    step();
    EXPECT_FALSE(DataCenter::getIsFSSale());
}

TEST_F(VipRoomTest, TheBarShowsTheVipLevelAsksOnceBeforeQuittingAndLeadsBack) {
    standOn(3);
    ASSERT_TRUE(enterRoom());
    EXPECT_EQ(find<engine::Sprite>("spr_viplevel")->pictureName(), "vip_3.png");
    pressBack();
    pressBack();
    wait(0.5f);
    EXPECT_EQ(findAll<QuitGameLayer>().size(), 1u);
    find<QuitGameLayer>()->remove();

    ASSERT_TRUE(tapMember("lobby_btn"));
    EXPECT_TRUE(isSettledIn(eSceneId::Lobby));
}

// The prompt to download a machine and the offer of a video that follows it while the machine downloads keep
// the order of every two-button dialog: putting it off at the left, going ahead at the right, so that the
// green button never changes sides under the player's thumb.
class DownloadPromptTest : public GameTest {};

TEST_F(DownloadPromptTest, PuttingOffIsAtTheLeftAndGoingAheadAtTheRight) {
    const ScreenTable screens = ScreenTable::all();
    ASSERT_TRUE(screens.find("rewards/download-video")->bringUp(*this));
    screens.find("net/download")->open(*this);
    wait(1);
    const std::pair<const char*, const char*> pairs[] = {{"NO THANKS", "WATCH VIDEO"}, {"LATER", "DOWNLOAD"}};
    for (const auto& [putOffCaption, goAheadCaption] : pairs) {
        const engine::Label* putOff = findLabel(putOffCaption);
        const engine::Label* goAhead = findLabel(goAheadCaption);
        ASSERT_TRUE(putOff && putOff->parent() && goAhead && goAhead->parent()) << goAheadCaption;
        const engine::Rect left = putOff->parent()->worldBounds();
        const engine::Rect right = goAhead->parent()->worldBounds();
        EXPECT_LT(left.origin.x + left.size.width, right.origin.x) << goAheadCaption;
        EXPECT_NEAR(left.center().y, right.center().y, 1) << goAheadCaption;
    }
}

// The prompt to download a machine of the room shows that machine's picture, whichever tile was touched.
TEST_F(VipRoomTest, TheDownloadPromptShowsTheMachineThatWasTouched) {
    standOn(2);
    ASSERT_TRUE(enterRoom());
    for (const int tag : {1, 2}) {
        ASSERT_TRUE(tap(tileOf(tag)));
        ASSERT_TRUE(waitFor<DownloadLayer>());
        const auto* picture = dynamic_cast<const engine::Sprite*>(find("spr_machine", find<DownloadLayer>()));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pictureName(),
                  fmt::format("Orchard_Machine_Level_{}.png", state().getCsvNameByTag(tag, true, kVipRoom)));
        ASSERT_TRUE(tapLabel("LATER"));
        ASSERT_TRUE(waitUntil([this] { return !find<DownloadLayer>(); }));
    }
}

TEST_F(VipRoomTest, TheQuitQuestionStandsInFrontOfAnOpenPopupAsItTakesTheTouchesFirst) {
    standOn(2);
    ASSERT_TRUE(enterRoom());
    ASSERT_TRUE(tap(tileOf(1)));
    ASSERT_TRUE(waitFor<DownloadLayer>());
    wait(1);
    pressBack();
    ASSERT_TRUE(waitFor<QuitGameLayer>());
    wait(1);
    const engine::Node* question = find<QuitGameLayer>();
    const engine::Node* prompt = find<DownloadLayer>();
    ASSERT_EQ(question->parent(), prompt->parent());
    EXPECT_GT(question->zOrder(), prompt->zOrder()) << "drawn over the prompt";

    // A tap on the prompt's button lands on the question in front of it.
    ASSERT_TRUE(tapLabel("STAY"));
    EXPECT_TRUE(waitUntil([this] { return !find<QuitGameLayer>(); }));
    EXPECT_TRUE(find<DownloadLayer>()) << "the prompt waits behind it";
    EXPECT_FALSE(engine::director().hasEnded());
}

} // namespace
