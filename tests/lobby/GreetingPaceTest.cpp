// The greetings of the first start come one at a time and keep out of the player's way: none comes up under a
// finger, none takes a tap meant for a button of the bars, and none covers a popup that the player opened.
// An offer that comes up just as the player taps a button lets that tap through.

#include "dialogs/CoverLayer.h"
#include "dialogs/NewVersionLayer.h"
#include "dialogs/OptionsLayer.h"
#include "dialogs/TouchWatch.h"
#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/scene/InputDispatcher.h"
#include "lobby/LobbyGreetings.h"
#include "lobby/MachineGate.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "lobby/list/MainMenuLabelScrollLayer.h"
#include "minigames/ActivityDataManager.h"
#include "minigames/ScratchCardLayer.h"
#include "quests/QuestEntryPopups.h"
#include "rewards/DailyBonusLayer.h"
#include "social/FBCommunityLayer.h"
#include "social/InboxLayer.h"
#include "state/DataCenter.h"
#include "store/CoinStoreLayer.h"
#include "store/SaleLayer.h"
#include "store/SalesManager.h"
#include "store/StoreMessages.h"
#include "tables/DownloadRecords.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/standin/StandinServer.h"
#include "tournaments/RemindBoxManager.h"
#include "tournaments/RemindBoxNode.h"
#include "util/SceneManage.h"

namespace {

class GreetingPaceTest : public LobbyTest {
protected:
    static MainMenuSceneFixLayer& lobby() { return *MainMenuSceneFixLayer::Instance(); }

    void collectDailyBonus() {
        ASSERT_TRUE(waitFor<DailyBonusLayer>(2));
        tapLabel("COLLECT");
        wait(15);
        tapLabel("COLLECT");
        tapLabel("COLLECT");
        ASSERT_TRUE(waitUntil([this] { return !find<DailyBonusLayer>(); }));
    }

    /// Steps for a while and fails if two popups are ever up at once.
    void watchFor(float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            wait(0.1f);
            ASSERT_LE(popups().size(), 1U) << describePopups();
        }
    }

    std::string describePopups() const {
        std::string names;
        for (const CustomerLayer* popup : popups()) {
            names += engine::classNameOf(*popup) + " ";
        }
        return names;
    }

    /// Opens the store from its button and closes it again; true when the tap reached the button.
    bool visitStore() {
        if (!tapLabel("STORE") || !waitFor<CoinStoreLayer>(0.5f)) {
            return false;
        }
        watchFor(2.5f);
        EXPECT_EQ(popups().size(), 1U) << "the store stays alone: " << describePopups();
        find<CoinStoreLayer>()->remove();
        return true;
    }

    /// Opens the store and closes it by its button, which sends for its sale: the sale, or null if none came.
    engine::WeakPtr<CustomerLayer> closeStoreForItsSale() {
        if (!tapLabel("STORE") || !waitFor<CoinStoreLayer>(0.5f)) {
            return {};
        }
        wait(1);
        if (!tapMember("button_close") ||
            !waitUntil([this] { return !find<CoinStoreLayer>() && !popups().empty(); }, 3)) {
            return {};
        }
        return popups().front();
    }
};

TEST_F(GreetingPaceTest, EachGreetingOfTheFirstStartWaitsForTheHandsAndTheChainKeepsItsOrder) {
    platform.videoReady = true;
    ASSERT_TRUE(start());
    collectDailyBonus();

    // A finger held on the list: the quest, due a second after the daily bonus, waits until a second after it
    // lifts.
    hold({200, 150}, 2.5f);
    EXPECT_TRUE(popups().empty()) << describePopups();
    wait(0.6f);
    EXPECT_TRUE(popups().empty()) << describePopups();
    ASSERT_TRUE(waitFor<QuestEntrance>(1)) << describePopups();

    // Every greeting after it: the player closes it and at once reaches for the store, which opens alone,
    // nothing having come up under the hand that closed the last one; the chain goes on once the store has
    // closed and the lobby is quiet.
    std::vector<std::string> met{"QuestEntrance"};
    for (int greeting = 0; greeting < 6; ++greeting) {
        ASSERT_EQ(popups().size(), 1U) << describePopups();
        wait(CustomerLayer::kArrivalSeconds); // read, before its close is aimed at
        if (!tapMember("close")) {
            popups().front()->remove();
        }
        wait(0.4f);
        if (popups().size() == 1 && find<SaleLayer>()) {
            // The sale that the closed greeting asked for, in its place at once: no hand rested meanwhile.
            met.push_back("SaleLayer");
            continue;
        }
        ASSERT_TRUE(popups().empty()) << "at once after " << met.back() << ": " << describePopups();
        ASSERT_TRUE(visitStore()) << "the store's button was covered by " << describePopups();
        watchFor(3);
        if (popups().empty()) {
            break;
        }
        met.push_back(engine::classNameOf(*popups().front()));
    }
    // The chain's own order: the quest, the sale of the visit, the video invitation.
    ASSERT_GE(met.size(), 3U);
    EXPECT_EQ(met.back(), "RewardVideoLayer");
    EXPECT_NE(std::ranges::find(met, "SaleLayer"), met.end());
}

TEST_F(GreetingPaceTest, AGreetingWaitsWhileTheMouseIsOnItsWayToAButton) {
    platform.videoReady = true;
    ASSERT_TRUE(start());
    collectDailyBonus();
    ASSERT_TRUE(waitFor<QuestEntrance>(3)) << describePopups();
    wait(CustomerLayer::kArrivalSeconds);
    ASSERT_TRUE(tapMember("close"));
    ASSERT_TRUE(waitFor<SaleLayer>(0.5f)) << describePopups();
    wait(CustomerLayer::kArrivalSeconds);
    ASSERT_TRUE(tapMember("close"));

    // The player closes the quest's sale and moves the mouse across the lobby to INBOX, taking longer than
    // the second after which the chain's next offer would come: it waits, and the tap opens the inbox alone.
    const auto moveMouse = [this](float seconds) {
        for (float moved = 0; moved < seconds; moved += 1.0f / engine::kFramesPerSecond) {
            engine::InputDispatcher::get().pointerMoved();
            step();
            ASSERT_TRUE(popups().empty()) << describePopups() << "came up under the moving mouse";
        }
    };
    moveMouse(2.5f);
    ASSERT_TRUE(tapLabel("INBOX"));
    ASSERT_TRUE(waitFor<InboxLayer>(0.5f)) << describePopups() << "took the tap";
    watchFor(2);
    find<InboxLayer>()->remove();
    moveMouse(1.5f);

    // Once the mouse rests, the chain goes on.
    EXPECT_TRUE(waitUntil([this] { return !popups().empty(); }, 3)) << "the chain never went on";
}

// NEXT WORLD rebuilds the lobby, and the visit's sale comes with it. The player, still at the end of the
// loading screen, has just tapped and sets off across the new world's list: the sale waits for a quiet second
// on the lobby, and their drags move the list, however long they browse.
TEST_F(GreetingPaceTest, TheSaleOfTheNextWorldWaitsForThePlayerBrowsingIt) {
    ASSERT_TRUE(enterLobby());
    engine::Node* next = find("btn_next_world");
    ASSERT_TRUE(next && next->isShown());
    const float middle = engine::director().visibleSize().width / 2;
    for (int drags = 0; drags < 40 && std::abs(next->worldPosition().x - middle) > 100; ++drags) {
        drag({middle + 300, 250}, {middle - 300, 250}, 0.5f);
        wait(1);
    }
    ASSERT_TRUE(popups().empty()) << describePopups();
    // The next lobby's sale is due.
    for (int asks = 0; asks < 20 && !SalesManager::getInstance()->haveSale(); ++asks) {
        SalesManager::getInstance()->updateSalesInfoBy(SaleTrigger::kLobby);
    }
    ASSERT_TRUE(SalesManager::getInstance()->haveSale());

    ASSERT_TRUE(tap(next));
    ASSERT_TRUE(waitUntil([] { return DataCenter::SharedDataCenter()->getMapLayerType() == 1; }));
    ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
    wait(0.4f);
    for (int drags = 0; drags < 6; ++drags) {
        SCOPED_TRACE(testing::Message() << "drag " << drags + 1);
        ASSERT_TRUE(popups().empty()) << describePopups() << "came up as the player browsed";
        NormalLevelLayer* tile = tileOf(MainMenuLabelScrollLayer::firstTag() + 1);
        ASSERT_TRUE(tile);
        const float before = tile->worldPosition().x;
        drag({middle + 150, 250}, {middle - 150, 250}, 0.25f);
        EXPECT_LT(tile->worldPosition().x, before - 100) << "the drag did not move the list";
        wait(0.5f);
    }
    // Once the player rests, the sale of the visit comes.
    EXPECT_TRUE(waitUntil([this] { return find<SaleLayer>() != nullptr; }, 3)) << describePopups();
}

/// A screen the player leaves for the lobby, and when the lobby's first greeting, the visit's sale, comes
/// after it.
struct Return {
    const char* name;
    eSceneId from;
    /// Back from a machine or into the next world the player is about to set off across the list, so the
    /// greetings wait for a quiet second; from anywhere else they come as on a start.
    bool waitsForAQuietSecond;
    /// The screen belongs to the collect event, which the player meets once past the first quest.
    bool pastTheFirstQuest = false;
};

class GreetingAfterReturnTest : public GreetingPaceTest, public testing::WithParamInterface<Return> {
protected:
    bool leaveLobbyFor(eSceneId scene) {
        if (scene == eSceneId::QuestMap) {
            QuestEntry::enterFromLobby(&lobby());
        } else if (scene == eSceneId::Machine) {
            if (!MachineGate::lobby().enter(1)) {
                return false;
            }
        } else {
            if (scene == eSceneId::Activity) {
                DataCenter::SharedDataCenter()->getActivityDataManager()->downloadActivitZip();
                if (!waitUntil([] {
                        return engine::Settings::shared().getBool(ActivityDataManager::kUnpackedKey);
                    })) {
                    return false;
                }
            }
            SceneManage::switchThroughTransition(scene);
        }
        return waitUntil([scene] { return SceneManage::GetSceneIdCurr() == scene; }, 5) && isSettledIn(scene);
    }
};

TEST_P(GreetingAfterReturnTest, TheSaleComesAsTheLobbyDoesOrAfterAQuietSecond) {
    const Return& back = GetParam();
    if (back.pastTheFirstQuest) {
        prepare();
        CoverLayer::markGuideFinished();
        engine::Settings::shared().setBool("completed_first_quest", true);
        engine::Settings::shared().flush();
        kill();
    }
    ASSERT_TRUE(enterLobby());
    for (CustomerLayer* popup : popups()) {
        popup->remove();
    }
    ASSERT_TRUE(leaveLobbyFor(back.from));
    wait(2);
    for (CustomerLayer* popup : popups()) {
        popup->remove();
    }
    for (int asks = 0; asks < 20 && !SalesManager::getInstance()->haveSale(); ++asks) {
        SalesManager::getInstance()->updateSalesInfoBy(SaleTrigger::kLobby);
    }
    ASSERT_TRUE(SalesManager::getInstance()->haveSale());
    SceneManage::switchThroughTransition(eSceneId::Lobby);
    ASSERT_TRUE(waitUntil([] {
        const MainMenuSceneFixLayer* lobby = MainMenuSceneFixLayer::Instance();
        return lobby && lobby->isRunning();
    }));
    ASSERT_EQ(SceneManage::GetSceneIdOld(), back.from);
    float seconds = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            seconds += 1.0f / 60;
            return find<SaleLayer>() != nullptr;
        },
        3))
        << describePopups();
    if (back.waitsForAQuietSecond) {
        EXPECT_GE(seconds, TouchWatch::kQuietSeconds) << "from the lobby's entry to its sale";
        EXPECT_LE(seconds, TouchWatch::kQuietSeconds + TouchWatch::kWaitStep + 3.0f / 60);
    } else {
        EXPECT_NEAR(seconds, 0.2f, 3.0f / 60) << "from the lobby's entry to its sale";
    }
}

INSTANTIATE_TEST_SUITE_P(FromEachScreen, GreetingAfterReturnTest,
                         testing::Values(Return{"VipRoom", eSceneId::VipRoom, false},
                                         Return{"HolidaySlot", eSceneId::Activity, false},
                                         Return{"Lotto", eSceneId::Lotto, false},
                                         Return{"QuestMap", eSceneId::QuestMap, false},
                                         Return{"CollectEvent", eSceneId::CollectEvent, false, true},
                                         Return{"BonusWheel", eSceneId::MultiplierWheel, false},
                                         Return{"Machine", eSceneId::Machine, true}),
                         [](const testing::TestParamInfo<Return>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GreetingPaceTest, AnOfferLetsThroughTheTapsThatWereNotAimedAtIt) {
    ASSERT_TRUE(enterLobby());
    // The store closes without a purchase and its sale follows once the lobby is quiet. The player's tap on
    // LOTTO, beside the sale's panel, lands in its first frame, or a fifth of a second later from a hand that
    // rested a second and then set off, before the player could see the sale: it reaches LOTTO. Once the
    // sale can be seen, a tap anywhere is the sale's, on its dim as on its panel: a daily wheel's SPIN
    // tapped then must not open the machine under it. A tap on LOTTO that the sale takes is answered: the
    // sale's close button bounces, to show the way back to the lobby.
    const struct {
        int framesAfterArrival;
        bool onThePanel;
        bool reachesLotto;
    } taps[] = {{0, false, true},   {3, false, true},    {12, false, true}, {24, false, false},
                {48, false, false}, {150, false, false}, {24, true, false}};
    for (const auto& each : taps) {
        SCOPED_TRACE(testing::Message()
                     << each.framesAfterArrival << (each.onThePanel ? " on the panel" : ""));
        ASSERT_TRUE(popups().empty()) << describePopups();
        ASSERT_TRUE(tapLabel("STORE") && waitFor<CoinStoreLayer>(0.5f));
        wait(1);
        ASSERT_TRUE(tapMember("button_close"));
        ASSERT_TRUE(waitUntil([this] { return !find<CoinStoreLayer>() && !popups().empty(); }, 3))
            << "the store's sale";
        const std::string offer = describePopups();
        const engine::Node* panel = nullptr;
        for (const engine::Node* part : findAll<engine::Node>({}, popups().front())) {
            if (!panel && part->name() == "panel" && part->isShown() && !part->worldBounds().size.isEmpty()) {
                panel = part;
            }
        }
        ASSERT_TRUE(panel) << offer << "names no panel";
        const engine::WeakPtr<engine::Node> close = popups().front()->answeringButton();
        ASSERT_TRUE(close) << offer << "shows no close button";
        step(each.framesAfterArrival);
        if (each.onThePanel) {
            // On the panel's lower corner, where no control of the sale lies.
            const engine::Rect bounds = panel->worldBounds();
            tap(engine::Vec2{bounds.minX() + 4, bounds.minY() + 4});
        } else {
            ASSERT_TRUE(tapLabel("LOTTO"));
        }
        const bool bounced = close && close->hasAction(CustomerLayer::kNudgeTag);
        wait(0.5f);
        if (each.reachesLotto) {
            EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::Lotto) << offer << "took the tap";
            EXPECT_FALSE(bounced) << "a tap let through bounced the close button";
            SceneManage::switchThroughTransition(eSceneId::Lobby);
            ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
            greet();
        } else {
            EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::Lobby) << "a tap through an offer on screen";
            EXPECT_EQ(describePopups(), offer);
            EXPECT_EQ(bounced, !each.onThePanel)
                << (each.onThePanel ? "a tap on its own panel bounced the close button"
                                    : "the tap on LOTTO went unanswered");
            ASSERT_TRUE(close);
            EXPECT_FLOAT_EQ(close->scale(), 1) << "the close button settles at its own size";
            ASSERT_TRUE(tapMember("close") || tapMember("menu_close"));
            watchFor(3);
        }
    }

    // A popup that the player's own tap opened takes the next tap at once.
    ASSERT_TRUE(tapLabel("STORE") && waitFor<CoinStoreLayer>(0.5f));
    wait(0.2f);
    ASSERT_TRUE(tapMember("button_close"));
    EXPECT_TRUE(waitUntil([this] { return !find<CoinStoreLayer>(); }, 1));
}

// The store closed without a purchase sends for its sale, which takes the store's place as it goes, whatever
// the hands do; a player who then sets off for the lobby meets it already there, not coming up under the
// drag.
TEST_F(GreetingPaceTest, TheStoresSaleTakesItsPlaceAsItCloses) {
    ASSERT_TRUE(enterLobby());
    ASSERT_TRUE(tapLabel("STORE") && waitFor<CoinStoreLayer>(0.5f));
    wait(1);
    ASSERT_TRUE(tapMember("button_close"));
    int frames = 0;
    for (; (find<CoinStoreLayer>() || popups().empty()) && frames < 3 * engine::kFramesPerSecond; ++frames) {
        engine::InputDispatcher::get().pointerMoved();
        step();
    }
    EXPECT_FALSE(find<CoinStoreLayer>());
    ASSERT_EQ(popups().size(), 1U) << "the store's sale: " << describePopups();
    EXPECT_LE(frames, 3) << describePopups() << "came up only after the store had gone";
    watchFor(1);
}

// The quest that greets the player, closed, sends for the visit's sale, which takes its place as it goes: the
// lobby never stands free between them, so that a tap the player then aims at TASKS meets the sale already
// there, never one that comes up under it a second later.
TEST_F(GreetingPaceTest, TheSaleTakesTheQuestsPlaceAsItCloses) {
    ASSERT_TRUE(start());
    collectDailyBonus();
    ASSERT_TRUE(waitFor<QuestEntrance>(3)) << describePopups();
    wait(CustomerLayer::kArrivalSeconds);
    ASSERT_TRUE(tapMember("close"));
    int frames = 0;
    for (; !find<SaleLayer>() && frames < 3 * engine::kFramesPerSecond; ++frames) {
        step();
    }
    EXPECT_FALSE(find<QuestEntrance>());
    ASSERT_EQ(popups().size(), 1U) << "the visit's sale: " << describePopups();
    EXPECT_LE(frames, 3) << describePopups() << "came up only after the lobby had stood free";
    wait(1);
    ASSERT_TRUE(tapLabel("TASKS"));
    wait(1);
    EXPECT_EQ(describePopups(), "SaleLayer ") << "a tap made with the sale in sight went beneath it";
}

// The sale of the first start, which comes once the quest has closed, takes its touches in its own way (a tap
// on its page buys): a tap that reached it before the player could see it goes on to the STORE button all the
// same.
TEST_F(GreetingPaceTest, TheSaleAfterTheQuestLetsThroughTheTapThatCameWithIt) {
    ASSERT_TRUE(start());
    collectDailyBonus();
    ASSERT_TRUE(waitFor<QuestEntrance>(3)) << describePopups();
    wait(CustomerLayer::kArrivalSeconds);
    ASSERT_TRUE(tapMember("close"));
    ASSERT_TRUE(waitUntil([this] { return find<SaleLayer>() != nullptr; }, 3)) << describePopups();
    const engine::WeakPtr<SaleLayer> sale = find<SaleLayer>();
    step(6);
    ASSERT_TRUE(tapLabel("STORE"));
    ASSERT_TRUE(waitFor<CoinStoreLayer>(0.5f)) << "the sale took the tap";
    EXPECT_FALSE(sale && sale->isVisible()) << "the sale shows with the store";
}

// A player who closed the quest and, a moment after the sale came up, tapped the hourly COLLECT or STORE on
// the dim beside it had seen the sale: the tap is the sale's, which bounces its close button, and nothing
// under the dim collects or opens.
TEST_F(GreetingPaceTest, TheSaleAfterTheQuestTakesATapOnItsDimOnceItCanBeSeen) {
    options.window = {1280, 800};
    ASSERT_TRUE(start());
    collectDailyBonus();
    ASSERT_TRUE(waitFor<QuestEntrance>(3)) << describePopups();
    wait(CustomerLayer::kArrivalSeconds);
    ASSERT_TRUE(tapMember("close"));
    ASSERT_TRUE(waitUntil([this] { return find<SaleLayer>() != nullptr; }, 3)) << describePopups();
    const engine::WeakPtr<SaleLayer> sale = find<SaleLayer>();
    ASSERT_TRUE(lobby().isHourlyBonusReady());
    const std::int64_t before = coins();
    wait(1);
    for (const char* target : {"spr_hourBonus", "STORE"}) {
        SCOPED_TRACE(target);
        const engine::WeakPtr<engine::Node> close = sale ? sale->answeringButton() : nullptr;
        ASSERT_TRUE(close);
        ASSERT_TRUE(target == std::string_view("STORE") ? tapLabel(target) : tap(find(target)));
        EXPECT_TRUE(close && close->hasAction(CustomerLayer::kNudgeTag)) << "the tap went unanswered";
        wait(1);
        EXPECT_TRUE(lobby().isHourlyBonusReady()) << "the hourly bonus was collected under the sale";
        EXPECT_EQ(coins(), before);
        EXPECT_FALSE(find<CoinStoreLayer>()) << "the store opened under the sale";
        EXPECT_TRUE(sale && sale->isVisible());
    }
}

// The daily bonus's wheel stands beside its panel, over the machines' tiles: a SPIN tapped once the player
// could see it is the wheel's, however soon, and opens nothing beneath.
TEST_F(GreetingPaceTest, TheDailyWheelsSpinBesideItsPanelIsTheWheels) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitFor<DailyBonusLayer>(2));
    wait(CustomerLayer::kArrivalSeconds);
    ASSERT_TRUE(tapLabel("SPIN"));
    wait(1);
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::Lobby);
    EXPECT_EQ(describePopups(), "DailyBonusLayer DailyBonusRoulette ") << "the tap reached the lobby";
}

TEST_F(GreetingPaceTest, AnOfferThatATapWentThroughStandsHiddenUnderThePopupItOpenedUntilThatCloses) {
    ASSERT_TRUE(enterLobby());
    const engine::WeakPtr<CustomerLayer> offer = closeStoreForItsSale();
    ASSERT_TRUE(offer) << "the store's sale";
    const std::string name = describePopups();

    ASSERT_TRUE(tapLabel("STORE") && waitFor<CoinStoreLayer>(0.5f)) << name << "took the tap";
    EXPECT_FALSE(offer->isVisible()) << name << "shows with the store";
    wait(1);
    EXPECT_FALSE(offer->isVisible());
    find<CoinStoreLayer>()->remove();
    wait(0.5f);
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->isVisible()) << name << "comes back once the store has gone";
}

// The options menu hangs from the bar, away from the lobby's popups: an offer that the tap opening it went
// through hides under it all the same, so that a tap on the offer's close, or anywhere, is never the menu's
// while the offer shows; once the menu has closed the offer comes back.
TEST_F(GreetingPaceTest, AnOfferThatATapWentThroughStandsHiddenUnderTheOptionsMenu) {
    ASSERT_TRUE(enterLobby());
    const engine::WeakPtr<CustomerLayer> offer = closeStoreForItsSale();
    ASSERT_TRUE(offer) << "the store's sale";
    const std::string name = describePopups();
    const engine::Node* option = find<engine::Node>("node_option");
    ASSERT_TRUE(option);

    tap(option->worldPosition());
    ASSERT_TRUE(waitFor<OptionsLayer>(0.5f)) << name << "took the tap";
    wait(1);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->isVisible()) << name << "shows over the open options menu";
    tap(offer->worldBounds().center());
    ASSERT_TRUE(waitUntil([this] { return !find<OptionsLayer>(); }, 1)) << "the tap beside the menu";
    ASSERT_TRUE(waitUntil([&] { return offer && offer->isVisible(); }, 3)) << name << "never came back";

    // Hidden under the store, which the player closes and at once reaches for the menu: the offer waits for
    // the menu too, where it came back over it.
    ASSERT_TRUE(tapLabel("STORE") && waitFor<CoinStoreLayer>(0.5f)) << name << "took the tap";
    ASSERT_FALSE(offer->isVisible());
    wait(1);
    ASSERT_TRUE(tapMember("button_close"));
    ASSERT_TRUE(waitUntil([this] { return !find<CoinStoreLayer>(); }, 1));
    ASSERT_FALSE(offer->isVisible());
    tap(option->worldPosition());
    ASSERT_TRUE(waitFor<OptionsLayer>(0.5f)) << name << "took the tap";
    wait(1.5f);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->isVisible()) << name << "came back over the open options menu";
}

TEST_F(GreetingPaceTest, AnOfferThatGaveWayComesBackOutOfThePlayersWay) {
    ASSERT_TRUE(enterLobby());
    const engine::WeakPtr<CustomerLayer> offer = closeStoreForItsSale();
    ASSERT_TRUE(offer) << "the store's sale";
    const std::string name = describePopups();
    ASSERT_TRUE(tapLabel("STORE") && waitFor<CoinStoreLayer>(0.5f)) << name << "took the tap";
    wait(1);

    // The player closes the store and at once reaches for it again: the offer stays hidden under that hand.
    ASSERT_TRUE(tapMember("button_close"));
    ASSERT_TRUE(waitUntil([this] { return !find<CoinStoreLayer>(); }, 1));
    wait(0.3f);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->isVisible()) << name << "came back under the hand that closed the store";
    ASSERT_TRUE(tapLabel("STORE") && waitFor<CoinStoreLayer>(0.5f)) << name << "took the tap";
    wait(1);
    find<CoinStoreLayer>()->remove();
    // Nor does it come back while the mouse moves.
    for (int frame = 0; frame < 90; ++frame) {
        engine::InputDispatcher::get().pointerMoved();
        step();
        ASSERT_FALSE(offer->isVisible()) << name << "came back under the moving mouse";
    }

    // Back once the hands are still, it lets through the tap made before it was on screen, as when it came.
    ASSERT_TRUE(waitUntil([&] { return offer && offer->isVisible(); }, 3)) << name << "never came back";
    ASSERT_TRUE(tapLabel("LOTTO"));
    wait(0.5f);
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::Lotto) << name << "took the tap as it came back";
}

// The scratch cards lie on the lobby at the reminder bubbles' own depth, where the later comer is drawn on
// top: a bubble due while they are open waits until they have closed.
TEST_F(GreetingPaceTest, AReminderBubbleWaitsForThePopupThatThePlayerOpened) {
    ASSERT_TRUE(enterLobby());
    const auto bubble = [this]() -> const RemindBoxNode* {
        for (const RemindBoxNode* shown : findAll<RemindBoxNode>()) {
            if (shown->isRunning() && shown->tag() == LobbyGreetings::kReminderTag) {
                return shown;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return !bubble(); }, 15)) << "the visit's own bubbles";
    ASSERT_TRUE(tapLabel("SCRATCH"));
    ASSERT_TRUE(waitFor<ScratchCardLayer>(1));

    // The hourly bonus is ready, and its bubble rests for no time: the next visit's bubbles include it.
    RemindBoxManager::getInstance()->initRemindBoxInfo();
    engine::post(StoreMessage::kShowRemindBox);
    for (float waited = 0; waited < 3; waited += 0.1f) {
        wait(0.1f);
        ASSERT_FALSE(bubble()) << "a bubble came up over the scratch cards";
    }
    find<ScratchCardLayer>()->removeFromParent();
    EXPECT_TRUE(waitUntil([&] { return bubble() != nullptr; }, 2)) << "the bubble never came";
}

// The new version's notice, a second after the lobby comes, and a community link's present, as the link comes
// in, wait for the hands as the greetings do.
TEST_F(GreetingPaceTest, TheNewVersionAndACommunityPresentWaitForTheHands) {
    ASSERT_TRUE(enterLobby());
    DataCenter& game = *DataCenter::SharedDataCenter();
    game.popups.newVersionPrompt = true;
    engine::Settings::shared().setInt(kVersionMd5Key, -1);
    const auto finger = [this](bool down) {
        down ? engine::InputDispatcher::get().touchBegan({200, 150})
             : engine::InputDispatcher::get().touchEnded({200, 150});
    };
    const auto comesOnceStill = [&]<class Shown>(Shown*, const char* what) {
        for (int frame = 0; frame < 150; ++frame) {
            step();
            ASSERT_FALSE(find<Shown>()) << what << " came under a finger";
        }
        finger(false);
        wait(0.7f);
        ASSERT_FALSE(find<Shown>()) << what << " came as the finger lifted";
        ASSERT_TRUE(waitUntil(
            [this] {
                // A greeting of the return may come first: the player closes it.
                for (CustomerLayer* popup : popups()) {
                    if (!dynamic_cast<Shown*>(popup)) {
                        popup->remove();
                    }
                }
                return find<Shown>() != nullptr;
            },
            5))
            << what << " never came";
        find<Shown>()->remove();
        wait(0.5f);
    };

    finger(true);
    SceneManage::switchThroughTransition(eSceneId::Lobby);
    comesOnceStill(static_cast<NewVersionLayer*>(nullptr), "the new version");

    // The return's sale, which waited for a quiet second on the lobby, may follow it: the player closes it.
    if (waitFor<SaleLayer>(3)) {
        find<SaleLayer>()->remove();
    }
    ASSERT_TRUE(waitUntil([this] { return popups().empty(); }, 5)) << describePopups();
    wait(2);
    finger(true);
    platform.game().onCommunityLink(server().origin() + "/community/welcome");
    comesOnceStill(static_cast<FBCommunityLayer*>(nullptr), "the community present");
}

} // namespace
