// A new player's first day as they play it: the first start, then ten returns to the lobby from machines of
// several families, with a visit to the store and one to the VIP room among them. What comes up by itself
// each time is the greeting chain's, one popup at a time, each asked for as the last one closes: a sale, then
// what the chain holds after it; the video invitation once a day; the events introduce themselves once.

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "lobby/MachineGate.h"
#include "lobby/VipSales.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/LevelBgLayer.h"
#include "quests/QuestEntryPopups.h"
#include "state/DataCenter.h"
#include "store/CoinStoreLayer.h"
#include "store/SaleLayer.h"
#include "tests/lobby/LobbyTest.h"
#include "tests/support/TapSeed.h"
#include "tournaments/TournamentTipLeave.h"
#include "util/SceneManage.h"

#include <functional>
#include <set>

namespace {

using Names = std::vector<std::string>;

class LobbyReturns : public LobbyTest {
protected:
    /// Steps, noting each popup as it comes up; one that comes while another is up is a fault, except the
    /// daily bonus's own wheel.
    void look(float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            wait(0.1f);
            std::set<const CustomerLayer*> now;
            for (const CustomerLayer* popup : popups()) {
                now.insert(popup);
                if (!m_open.contains(popup)) {
                    m_met.push_back(engine::classNameOf(*popup));
                }
            }
            if (now.size() > 1 && !find<DailyBonusLayer>()) {
                ADD_FAILURE() << "two popups at once after " << testing::PrintToString(m_met);
            }
            m_open = std::move(now);
        }
    }

    /// What comes up by itself on the lobby in the next seconds, each read for a moment and closed; up to the
    /// first one that `stop` finds, which stays open.
    Names greetings(float seconds = 12, const std::function<bool()>& stop = {}) {
        m_met.clear();
        for (float waited = 0; waited < seconds; waited += 0.5f) {
            look(0.5f);
            if (stop && stop()) {
                break;
            }
            if (popups().empty()) {
                continue;
            }
            look(1);
            if (find<DailyBonusLayer>()) {
                tapLabel("COLLECT");
                look(15);
                tapLabel("COLLECT");
                tapLabel("COLLECT");
                look(3);
            } else if (!tapMember("close") && !tapMember("menu_close")) {
                ADD_FAILURE() << engine::classNameOf(*popups().front()) << " has no close button";
                popups().front()->remove();
            }
        }
        return m_met;
    }

    /// Opens the machine of `tag` as its tile does, downloading it first, plays `spins` spins at the bet it
    /// opens with and goes home.
    void playMachine(int tag, int spins) {
        const MachineGate gate = MachineGate::lobby();
        if (downloadOf(tag) != LEVEL_DOWNLOAD_STATUS::Ready) {
            gate.startDownload(tag);
            ASSERT_TRUE(waitUntil([tag] { return downloadOf(tag) == LEVEL_DOWNLOAD_STATUS::Ready; }));
        }
        ASSERT_TRUE(gate.enter(tag));
        ASSERT_TRUE(isSettledIn(eSceneId::Machine));
        machine::rootLayer().removeChildByTag(RootTag::kGuideCover);
        wait(2);
        for (int spin = 0; spin < spins; ++spin) {
            startSpin(losingGrid());
            // A win's or a level-up's popups on the machine are the machine's, not the lobby's: the player
            // closes them. One taken away unanswered would leave the spin's effects waiting for it.
            for (int tries = 0; tries < 10 && !waitUntilIdle(3); ++tries) {
                for (CustomerLayer* popup : popups()) {
                    close(*popup);
                }
            }
        }
        // A spin may have started a bonus game: it is played by taps back to the machine, and a purchase that
        // a tap starts is answered by the host as the taps go on. A round of free spins or respins rests a
        // moment between its spins, and its bar's buttons, home among them, wait for its end.
        const auto atRest = [this] {
            return GameMainLayer::Instance() && !engine::director().isChangingScene() && popups().empty() &&
                   find("menuBtnHome") && waitUntilIdle(0.5f) && screen().ButtonIsCanClicked();
        };
        if (!atRest()) {
            ASSERT_TRUE(tapAtRandomUntil(m_whim, atRest, 180)) << describe();
        }
        ASSERT_TRUE(tapMember("menuBtnHome")) << gate.levelKey(tag) << describe();
        // The spins just played join the machine's tournament, and while part of its field has yet to score
        // the player's place may hold a prize: the machine then asks whether to give it up, and the player
        // leaves all the same.
        if (waitFor<TournamentTipLeave>(0.5f)) {
            wait(CustomerLayer::kArrivalSeconds);
            ASSERT_TRUE(tapLabel("LEAVE")) << gate.levelKey(tag) << describe();
        }
        ASSERT_TRUE(isSettledIn(eSceneId::Lobby)) << gate.levelKey(tag) << describe();
    }

    /// Closes a popup on the machine as a player would: by its close button once it shows one, and until then
    /// by a tap on what it offers, which ends a win's count.
    void close(CustomerLayer& popup) {
        if (tap(find("close", &popup))) {
            return;
        }
        std::vector<Tappable> offered = tappables();
        std::erase_if(offered, [&popup](const Tappable& each) {
            for (const engine::Node* node = each.node; node; node = node->parent()) {
                if (node == &popup) {
                    return false;
                }
            }
            return true;
        });
        if (!offered.empty()) {
            tap(m_whim.pick(offered).point);
        }
    }

    /// Opens the store from its button and closes it at once.
    Names visitStore() {
        EXPECT_TRUE(tapLabel("STORE") && waitFor<CoinStoreLayer>(1));
        wait(1);
        EXPECT_TRUE(tapMember("button_close"));
        m_open.clear();
        return greetings(8);
    }

private:
    engine::Random m_whim{tapSeed()};
    Names m_met;
    std::set<const CustomerLayer*> m_open;
};

TEST_F(LobbyReturns, EachEntryGoesThroughTheChainOnePopupAtATime) {
    platform.videoReady = true;
    ASSERT_TRUE(start());

    // The daily bonus and the quest's introduction, and the sale of the start, which takes the quest's place
    // as it closes; the player closes that too and sets off at once for a machine, before the chain's next
    // offer has come.
    EXPECT_EQ(greetings(40, [this] { return find<QuestEntrance>() != nullptr; }),
              (Names{"DailyBonusLayer", "DailyBonusRoulette", "QuestEntrance"}));
    ASSERT_TRUE(find<QuestEntrance>());
    wait(1);
    ASSERT_TRUE(tapMember("close"));
    ASSERT_TRUE(waitFor<SaleLayer>(0.5f)) << describe();
    wait(1);
    ASSERT_TRUE(tapMember("close"));
    wait(0.2f);

    // Ten returns, from machines of several families. The sale of the visit first, on the first return only
    // (a return offers one by itself once a day; the start's came before the player set off); as it closes
    // the chain goes on to the video invitation, which the day then no longer holds. Before the fifth the
    // first quest is behind the player and a few levels gained, and its events introduce themselves, in the
    // chain's order. The store's sale follows the store as it closes; the VIP room shows its own sale.
    const struct {
        int tag;
        Names met;
    } returns[] = {
        {1, {"SaleLayer", "RewardVideoLayer"}},
        {3, {}},
        {4, {}},
        {5, {}},
        {6, {"SnakeLadderActivityLayer", "CollectActivityEntrance"}},
        {1, {}},
        {3, {}},
        {4, {}},
        {5, {}},
        {6, {}},
    };
    int back = 0;
    for (const auto& each : returns) {
        ++back;
        SCOPED_TRACE(testing::Message() << "return " << back);
        if (back == 5) {
            engine::Settings::shared().setBool("completed_first_quest", true);
            DataCenter::SharedDataCenter()->setCurrLevelIdx(12, true);
            engine::Settings::shared().flush();
        }
        playMachine(each.tag, 4);
        EXPECT_EQ(greetings(), each.met);
        if (back == 6) {
            EXPECT_EQ(visitStore(), (Names{"OneTimePurchaseLayer"}));
        }
        if (back == 7) {
            ASSERT_TRUE(tapLabel("VIP ROOM"));
            ASSERT_TRUE(isSettledIn(eSceneId::VipRoom));
            EXPECT_TRUE(waitUntil([this] { return find<VipSales>() && find<VipSales>()->isVisible(); }, 3));
            wait(1);
            find<VipSales>()->actionDisappear();
            wait(1);
            SceneManage::switchThroughTransition(eSceneId::Lobby);
            ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
            EXPECT_EQ(greetings(), Names{});
        }
    }
}

// The quest introduces itself once in each run of the game, and the daily bonus once a day: a restart on the
// same day brings back the quest's introduction, and the chain's sale after it, but not the daily bonus.
TEST_F(LobbyReturns, ARestartOnTheSameDayIntroducesTheQuestAgainButNotTheDailyBonus) {
    ASSERT_TRUE(start());
    EXPECT_EQ(greetings(40, [this] { return find<QuestEntrance>() != nullptr; }),
              (Names{"DailyBonusLayer", "DailyBonusRoulette", "QuestEntrance"}));
    wait(1);
    ASSERT_TRUE(tapMember("close"));
    const Names afterTheQuest = greetings();

    ASSERT_TRUE(restart());
    EXPECT_EQ(greetings(40, [this] { return find<QuestEntrance>() != nullptr; }), Names{"QuestEntrance"});
    wait(1);
    ASSERT_TRUE(tapMember("close"));
    EXPECT_EQ(greetings(), afterTheQuest) << "the chain goes on after it as it did";

    playMachine(1, 4);
    EXPECT_THAT(greetings(), testing::Not(testing::Contains("QuestEntrance"))) << "once in a run";
}

} // namespace
