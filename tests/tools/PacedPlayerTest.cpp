// The player of `./dev pace`, which makes the same choices at either pace: a tap that the game refuses, or an
// offer that goes before it is taken, would be a choice for one player and not for the other.

#include "tools/driver/soak/PacedPlayer.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/screen/GameMainLayer.h"
#include "tests/support/MachineTest.h"
#include "themes/ruvudarav/RuvudAravFsChoice.h"
#include "themes/ruvudarav/RuvudAravGameLayer.h"
#include "themes/vezuriz/BonusVezurizGame.h"
#include "themes/vezuriz/VezurizReward.h"
#include "themes/zozovore/BonusGameZozoVore.h"
#include "themes/zozovore/BonusGameZozoVoreOver.h"

namespace {

using Pace = PacedPlayer::Pace;

class PacedPlayerTest : public MachineTest {
public:
    /// Plays until the player has made so many choices or `until` holds; false when neither comes in time.
    static bool playUntilItChooses(PacedPlayer& player, const std::function<bool()>& until,
                                   std::size_t choices = 1, float seconds = 30) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (player.choices().size() >= choices || until()) {
                return true;
            }
            player.tryToLeave();
        }
        return false;
    }
};

// Chili Rapids' pepper pick shows its peppers 1.8 s after it opens and takes picks half a second later. The
// patient player took its first pick at two seconds, which the board refused: it then took one pick more than
// the hasty player and chose other peppers, and the two visits met other free spins.
TEST_F(PacedPlayerTest, TakesTheFirstPickOfABoardOverTheMachineOnceTheBoardTakesPicks) {
    ASSERT_TRUE(openMachine("RuvudArav"));
    for (const Pace pace : {Pace::Patient, Pace::Hasty}) {
        SCOPED_TRACE(pace == Pace::Patient ? "patiently" : "hastily");
        engine::WeakPtr<RuvudAravFsChoice> pick = RuvudAravFsChoice::create(&screen());
        ASSERT_TRUE(pick);
        pick->setMainLayer(dynamic_cast<RuvudAravGameLayer*>(&screen()));
        machine::rootLayer().addChild(pick.get());
        PacedPlayer player(*this, pace);
        bool wasTouchable = false;
        ASSERT_TRUE(playUntilItChooses(player, [&] {
            wasTouchable = pick && pick->touchable();
            return !pick;
        })) << describe();
        ASSERT_FALSE(player.choices().empty()) << "the board went before it was picked";
        EXPECT_TRUE(wasTouchable) << player.choices().front().taken;
        if (pick) {
            pick->removeFromParent();
        }
        step();
    }
}

/// A result over a bonus game that closes as its opening ends, as most bonus games' results do; the scene
/// has had its first pick, a small item that opens the result.
class ResultThatClosesByItself : public engine::Layer {
public:
    static ResultThatClosesByItself* create() { return engine::create<ResultThatClosesByItself>(); }
    /// A win to count up before the result offers its buttons.
    static constexpr std::int64_t kWin = 400'000;

    bool init() override {
        if (!Layer::init()) {
            return false;
        }
        setSize({100, 100});
        setPosition(engine::visibleSize().width / 2, 200);
        enableTouches(0);
        return true;
    }
    bool onTouchBegan(const engine::Touch&) override {
        if (!m_result) {
            machine::gameState().bonus.bonusGameWin = kWin;
            m_result = BonusGameOver::create();
            parent()->addChild(m_result.get(), BonusGameOver::kZOrder);
            m_result->onTimelineEnd([this] {
                closed = true;
                m_result->removeFromParent();
            });
            setVisible(false);
            setTouchEnabled(false);
        }
        return true;
    }

    bool opened() const { return m_result || closed; }
    bool closed = false;

private:
    engine::WeakPtr<BonusGameOver> m_result;
};

// Big Top Bonanza's bonus game closes its result as its opening ends, some three and a half seconds after the
// wheel is first offered. The hasty player lingered up to four seconds over it, so that at some seeds it
// took nothing where the patient player took the wheel, and the two visits played other spins after it.
TEST_F(PacedPlayerTest, TakesWhatAResultOverABonusGameOffersBeforeTheResultClosesItself) {
    ASSERT_TRUE(openMachine());
    // Each seed lingers otherwise: at two of these the player lingered past the result.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        engine::WeakPtr<ResultThatClosesByItself> item = ResultThatClosesByItself::create();
        engine::director().pushScene(engine::Scene::with(item.get()));
        step();
        options.seed = seed;
        PacedPlayer player(*this, Pace::Hasty);
        ASSERT_TRUE(playUntilItChooses(player, [] { return false; })) << describe();
        ASSERT_TRUE(item && item->opened());
        ASSERT_TRUE(playUntilItChooses(
            player, [&] { return !item || item->closed; }, 2, 10));
        EXPECT_EQ(player.choices().size(), 2u) << "the result closed first";
        engine::director().popScene();
        wait(1);
    }
}

/// A board over the machine that answers the first pick and stays for a while, playing the answer out and
/// still taking touches, as a choice of free spins does before it closes.
class AnswersAndStays : public engine::Layer {
public:
    static constexpr float kStays = 4;

    bool init() override {
        if (!Layer::init()) {
            return false;
        }
        setSize(engine::visibleSize());
        for (int item = 0; item < 3; ++item) {
            auto* choice = engine::create<engine::Node>();
            choice->setName(fmt::format("choice{}", item));
            choice->setSize({160, 160});
            choice->setPosition(300 + 250 * item, 300);
            addChild(choice);
        }
        enableTouches(0);
        return true;
    }
    bool onTouchBegan(const engine::Touch&) override {
        if (presses++ == 0) {
            scheduleOnce("close", kStays, [this] { removeFromParent(); });
        }
        return true;
    }
    int presses = 0;
};

/// A shield that notes the touches it swallows.
class CountingShield : public SwallowTouchLayer {
public:
    bool onTouchBegan(const engine::Touch& touch) override {
        ++touches;
        return SwallowTouchLayer::onTouchBegan(touch);
    }
    int touches = 0;
};

// The patient player tapped a popup again that had answered and stood while it played the answer out, and
// a shield that stands while something plays; the hasty one, lingering otherwise, tapped them less often.
// Neither tap chooses anything, but each read as a choice that one player made and the other did not.
TEST_F(PacedPlayerTest, ATapOnAPopupThatHasAnsweredOrOnAShieldIsNoChoice) {
    ASSERT_TRUE(openMachine());
    for (const Pace pace : {Pace::Patient, Pace::Hasty}) {
        SCOPED_TRACE(pace == Pace::Patient ? "patiently" : "hastily");
        PacedPlayer player(*this, pace);
        engine::WeakPtr<AnswersAndStays> popup = engine::create<AnswersAndStays>();
        machine::rootLayer().addChild(popup.get());
        const engine::WeakPtr<AnswersAndStays> watched = popup;
        int presses = 0;
        ASSERT_TRUE(playUntilItChooses(
            player,
            [&] {
                presses = watched ? watched->presses : presses;
                return !watched;
            },
            3, 10));
        EXPECT_EQ(player.choices().size(), 1u);
        if (pace == Pace::Patient) {
            EXPECT_GT(presses, 1) << "the popup was tapped once only, and shows nothing";
        }

        const engine::WeakPtr<CountingShield> shield = engine::create<CountingShield>();
        shield->setSize(engine::visibleSize());
        machine::rootLayer().addChild(shield.get());
        for (int frame = 0; frame < 8 * 60; ++frame) {
            player.tryToLeave();
        }
        ASSERT_TRUE(shield);
        EXPECT_GT(shield->touches, 0) << "the shield was not tapped, and shows nothing";
        shield->removeFromParent();
        step();
        EXPECT_EQ(player.choices().size(), 1u);
    }
}

} // namespace

// Koi Lanterns' board makes its lanterns untouchable once a kind is complete, and covers them with its result
// three seconds later. The patient player, letting the board stand two seconds after each pick, tapped a
// lantern in that gap, which picked nothing but read as a choice; the hasty one, lingering longer, met the
// result first. The two then chose among the result's buttons from other counts: one multiplied the win and
// the other collected it.
TEST_F(PacedPlayerTest, ALanternThatRefusesTouchesOnADecidedBoardIsNoChoice) {
    ASSERT_TRUE(openMachine("Vezuriz"));
    for (const Pace pace : {Pace::Patient, Pace::Hasty}) {
        SCOPED_TRACE(pace == Pace::Patient ? "patiently" : "hastily");
        engine::director().pushScene(BonusVezurizGame::scene());
        ASSERT_TRUE(waitUntil([this] { return find<BonusVezurizGame>() != nullptr; }, 5));
        const engine::WeakPtr<BonusVezurizGame> game = find<BonusVezurizGame>();
        PacedPlayer player(*this, pace);
        int picked = 0;
        const auto pickedOnTheBoard = [&] {
            if (game) {
                picked = static_cast<int>(std::ranges::count_if(
                    game->lanterns(), [](const VezurizReward* lantern) { return lantern->isPlayAlready(); }));
            }
        };
        // Until the result offers its buttons, or the board has gone.
        ASSERT_TRUE(playUntilItChooses(
            player,
            [&] {
                pickedOnTheBoard();
                return !game || (!player.choices().empty() && player.choices().back().taken.find(
                                                                  ") engine::MenuItem") != std::string::npos);
            },
            100, 90))
            << describe();
        const auto onLanterns =
            std::ranges::count_if(player.choices(), [](const PacedPlayer::Choice& choice) {
                return choice.taken.find(") VezurizReward:") != std::string::npos;
            });
        std::string choices;
        for (const PacedPlayer::Choice& choice : player.choices()) {
            choices += choice.taken.substr(0, choice.taken.find(" of ", choice.taken.find(")"))) + '\n';
        }
        EXPECT_GE(picked, VezurizBonusRules::kPerKind);
        EXPECT_EQ(onLanterns, picked) << choices;
        while (engine::director().runningScene() != nullptr && find<BonusVezurizGame>() != nullptr) {
            engine::director().popScene();
            step();
        }
        wait(1);
    }
}

// Coin Tree Fortune's tree game lets the touches through again 2.5 s after its last pick and makes the coins
// left untouchable only 2.8 s later, as it shows what they hid: a coin tapped in that gap picks nothing, as
// no pick is left to deal. The patient player, letting the board stand two seconds, tapped one there, which
// read as a choice; the hasty one, lingering longer, met the coins untouchable.
TEST_F(PacedPlayerTest, ACoinOfATreeGameWithNoPickLeftIsNoChoice) {
    ASSERT_TRUE(openMachine("ZozoVore"));
    for (const Pace pace : {Pace::Patient, Pace::Hasty}) {
        SCOPED_TRACE(pace == Pace::Patient ? "patiently" : "hastily");
        engine::director().pushScene(BonusGameZozoVore::scene());
        ASSERT_TRUE(waitUntil([this] { return find<BonusGameZozoVore>() != nullptr; }, 5));
        const engine::WeakPtr<BonusGameZozoVore> game = find<BonusGameZozoVore>();
        const std::size_t dealt = game->getReelResultSymbolVec().size();
        PacedPlayer player(*this, pace);
        ASSERT_TRUE(playUntilItChooses(
            player, [&] { return !game || find<BonusGameZozoVoreOver>() != nullptr; }, 100, 60))
            << describe();
        EXPECT_EQ(player.choices().size(), dealt) << player.choices().back().taken;
        while (engine::director().runningScene() != nullptr && find<BonusGameZozoVore>() != nullptr) {
            engine::director().popScene();
            step();
        }
        wait(1);
    }
}
