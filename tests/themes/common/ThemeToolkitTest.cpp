// The screen pieces that themed machines share: the pick item with its shield, the two-way popup, and the
// bonus result that pays once.

#include "dialogs/SwallowTouchLayer.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/screen/SpinState.h"
#include "reels/SlotReelLayer.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchesBeneath.h"
#include "themes/common/BonusSettlement.h"
#include "themes/common/MoveSpin.h"
#include "themes/common/ReelBigWilds.h"
#include "themes/common/ScatterBling.h"
#include "themes/common/ShieldedPickItem.h"
#include "themes/common/TwoWayChoice.h"

using namespace machine;

namespace {

// Plays the shared pieces of themed machines by touch and time and checks what they report. A
// picked item raises the board's shield, plays its reveal and then tells the board, which lowers
// the shield; a two-way popup opens, takes one answer and closes if told to; a settlement pays on
// opening and announces the end when collected. The later tests run on an opened machine, where a
// piece shares coins, free spins and game state with the screen. Several waits are chosen around
// the lengths of the layouts' timelines, so a changed length means changed waits.
constexpr float kReveal = 0.7f;

// Raising the shield is left to the tapped item; the board's own part is to lower it once the
// reveal is reported, or the next item could not be picked. Two lists keep the pick apart from its
// reveal, which comes later.
struct Board : engine::Node, ShieldedPickBoard {
    PickShield shield{*this};
    std::vector<int> picked;
    std::vector<int> revealed;
    PickShield& pickShield() override { return shield; }
    void itemPicked(ShieldedPickItem& item) override { picked.push_back(item.value()); }
    void itemRevealed(ShieldedPickItem& item) override {
        revealed.push_back(item.value());
        shield.lower();
    }
};

class Box : public ShieldedPickItem {
public:
    static Box* make(engine::Node* board, int value, engine::Vec2 place) {
        Box* box = load<Box>("ShieldBox");
        box->setOwner(board);
        box->setValue(value);
        box->setPosition(place);
        // The layout gives this sprite no size, so the area for the taps is set here. Two boxes at
        // one place overlap fully, and one 300 away is clear of them.
        box->m_touchSprite->setSize({80, 80});
        board->addChild(box);
        return box;
    }

private:
    std::string_view revealTimeline() const override { return "open"; }
    // The delay is shorter than the one-second `open` timeline, so the board hears of the pick
    // while the reveal is still playing.
    float revealDelay() const override { return kReveal; }
};

class ShieldedPickTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        writeFile("ShieldBox.ccbi", R"({"root": {"class": "bonus_reward", "children": [
            {"type": "sprite", "member": "touch_sprite"}]}, "timelines": {"open": {"duration": 1}}})");
    }
};

TEST_F(ShieldedPickTest, TheShieldRisesAtTheTapSoThatTapsBeforeTheRevealPickNothing) {
    auto* board = add<Board>();
    Box* under = Box::make(board, 2, {300, 300});
    // Made later, it is served first.
    Box* first = Box::make(board, 1, {300, 300});
    Box* other = Box::make(board, 3, {600, 300});

    tap({300, 300});
    EXPECT_EQ(board->picked, std::vector{1}) << "one tap on two items picks one";
    EXPECT_TRUE(board->shield.isUp());
    EXPECT_EQ(first->runningTimeline(), "open");
    EXPECT_TRUE(board->revealed.empty()) << "the board hears of the pick after its reveal";

    // Half the delay, 0.35 seconds, falls between the tap and its report. The full wait further
    // down brings the time to 1.05 seconds, past the 0.7 that the report needs.
    wait(kReveal / 2);
    tap({600, 300});
    tap({300, 300});
    EXPECT_EQ(board->picked, std::vector{1}) << "taps in the gap do nothing";
    EXPECT_FALSE(other->getHavetouch());

    wait(kReveal);
    EXPECT_EQ(board->revealed, std::vector{1});
    EXPECT_FALSE(board->shield.isUp());
    // The first box is already picked, so this tap goes to the one beneath it, value 2. That pick
    // raises the shield again before the tap at 600 arrives.
    tap({300, 300});
    tap({600, 300});
    wait(kReveal * 2);
    EXPECT_EQ(board->picked, (std::vector{1, 2})) << "a picked item stays picked; the shield is up again";
    EXPECT_EQ(board->revealed, (std::vector{1, 2}));
    EXPECT_TRUE(under->getHavetouch());

    // An item that the board reveals itself at the end takes no tap.
    other->setHavetouch(true);
    // The shield came down again after the second reveal, so it is the item's own flag that
    // refuses this tap.
    tap({600, 300});
    EXPECT_EQ(board->picked.size(), 2u);
}

class Choice : public TwoWayChoice {
public:
    std::vector<Side> answers;
    int closings = 0;
    bool closes = false;
    bool passesMisses = false;
    bool passesAfterAnswer = false;

private:
    // The answer is built from the public flags at each call, so a test must set them before the
    // popup asks; `open` does so before the popup joins the scene.
    Sides sides() const override {
        return {.firstArea = "touch_sprite1",
                .secondArea = "touch_sprite2",
                .firstTimeline = "left",
                .secondTimeline = "right",
                .shieldsWhileOpening = true,
                .closesItself = closes,
                .passesMisses = passesMisses,
                .passesAfterAnswer = passesAfterAnswer};
    }
    void answered(Side side) override { answers.push_back(side); }
    void closed() override { ++closings; }
};

class TwoWayChoiceTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        // Each timeline lasts one second and `start` plays by itself, which is why the tests wait
        // 1.1 seconds before a touch that is to count.
        writeFile("TestChoice.ccbi", R"({"root": {"class": "test_choice", "children": [
            {"type": "sprite", "member": "touch_sprite1", "pos": [300, 300]},
            {"type": "sprite", "member": "touch_sprite2", "pos": [700, 300]}]},
            "timelines": {"start": {"duration": 1}, "left": {"duration": 1}, "right": {"duration": 1}},
            "autoplay": "start"})");
    }

    Choice* open(bool closes = false, bool passesMisses = false, bool passesAfterAnswer = false) {
        auto* choice = engine::loadLayoutAs<Choice>("test_choice", "TestChoice");
        choice->closes = closes;
        choice->passesMisses = passesMisses;
        choice->passesAfterAnswer = passesAfterAnswer;
        for (std::string_view area : {"touch_sprite1", "touch_sprite2"}) {
            // Squares of 100 at x 300 and x 700 leave the point 500, 500, which the tests use as a
            // miss, outside both.
            find(area, choice)->setSize({100, 100});
        }
        scene()->addChild(choice);
        step();
        return choice;
    }
};

TEST_F(TwoWayChoiceTest, AnswersOnceAndOnlyOnceItHasOpened) {
    Choice* choice = open();
    tap({300, 300});
    EXPECT_TRUE(choice->answers.empty()) << "the opening's shield takes the touch";

    wait(1.1f);
    tap({500, 500});
    EXPECT_TRUE(choice->answers.empty()) << "a touch on neither picture keeps the choice open";
    tap({700, 300});
    // The popup has its answer by now, so this touch on the first picture must not add another.
    tap({300, 300});
    EXPECT_EQ(choice->answers, std::vector{TwoWayChoice::Side::Second});
    EXPECT_EQ(choice->runningTimeline(), "right");
    wait(2);
    EXPECT_TRUE(choice->parent()) << "whoever hears the answer removes it";
}

TEST_F(TwoWayChoiceTest, TouchesOffItsPicturesAndAfterItsAnswerPassAsItsSidesSay) {
    struct Case {
        const char* name;
        bool passesMisses;
        bool passesAfterAnswer;
    };
    for (const Case& with : {Case{"claims every touch", false, false}, Case{"passes misses too", true, true},
                             Case{"passes after the answer only", false, true}}) {
        SCOPED_TRACE(with.name);
        // The layer beneath claims and counts what reaches it, so its count is the number of
        // touches that the popup let through.
        auto* beneath = add<TouchesBeneath>();
        beneath->claims = true;
        beneath->enableTouches(0, true);
        Choice* choice = open(false, with.passesMisses, with.passesAfterAnswer);
        wait(1.1f);
        tap({500, 500});
        const int missed = with.passesMisses ? 1 : 0;
        EXPECT_EQ(beneath->touches, missed) << "a touch on neither picture";
        EXPECT_TRUE(choice->answers.empty());
        tap({300, 300});
        EXPECT_EQ(beneath->touches, missed) << "the answer is the popup's";
        tap({700, 300});
        tap({500, 500});
        // Two touches follow the answer, one on the other picture and one on neither. The three
        // cases end at 0, at 1 + 2 = 3 and at 0 + 2 = 2.
        EXPECT_EQ(beneath->touches, missed + (with.passesAfterAnswer ? 2 : 0)) << "touches after the answer";
        EXPECT_EQ(choice->answers, std::vector{TwoWayChoice::Side::First});
        // Both are taken off so that the next case's touches meet only its own popup and its own
        // counter, which starts from nothing.
        choice->removeFromParent();
        beneath->removeFromParent();
        step();
    }
}

TEST_F(TwoWayChoiceTest, OneThatClosesItselfGoesWhenTheAnswerHasPlayed) {
    // The reference keeps the popup alive after it has left the scene, so that its parent and its
    // count of closings can still be read.
    engine::RefPtr<Choice> choice = open(true);
    wait(1.1f);
    tap({300, 300});
    EXPECT_EQ(choice->answers, std::vector{TwoWayChoice::Side::First});
    // Half a second into the one-second answer the popup must still stand; after 1.5 seconds it
    // must be gone.
    wait(0.5f);
    EXPECT_TRUE(choice->parent());
    wait(1);
    EXPECT_FALSE(choice->parent());
    EXPECT_EQ(choice->closings, 1);
}

class Settlement : public BonusSettlement {
public:
    // The amounts are set before the popup is shown, since it pays as soon as it opens. `total`
    // multiplies the bet: 20 and 650 make 13,000.
    static Settlement* make(std::int64_t bet, std::int64_t total) {
        auto* popup = engine::loadLayoutAs<Settlement>("test_settlement", "TestSettlement");
        popup->setAmounts(bet, total);
        return popup;
    }
};

/// The result of a bonus game, on a machine.
class BonusSettlementTest : public FeatureTest {
public:
    void SetUp() override {
        ASSERT_TRUE(openMachine());
        writeLayout();
        m_listener = engine::create<engine::Node>();
        // The fixture holds this listener itself, apart from the popup, so it goes on counting
        // whatever happens to the popup. A game that ended twice would show as 2.
        m_listener->observe(FeatureMessage::kBonusOver, [this] { ++m_over; });
    }

    static void writeLayout() {
        const std::string file = engine::Files::shared().writablePath() + "TestSettlement.ccbi";
        engine::Files::writeFile(file, R"({"root": {"class": "test_settlement", "children": [
            {"type": "text", "member": "bonus_bet"}, {"type": "text", "member": "bonus_multy"},
            {"type": "text", "member": "bonus_win"}, {"type": "text", "member": "lab_wheelnum"},
            {"type": "sprite", "member": "spr_multi"},
            {"type": "sprite", "member": "collect", "pos": [300, 200]},
            {"type": "sprite", "member": "increase", "pos": [700, 200]}]}})");
    }

    Settlement* showSettlement(std::int64_t bet, std::int64_t total) {
        Settlement* popup = showOnRoot(Settlement::make(bet, total));
        // The layout gives the buttons places but no sizes, so the areas for the taps are set
        // here. The step after them lets the popup open, which is when it pays.
        for (std::string_view button : {"collect", "increase"}) {
            find(button, popup)->setSize({120, 60});
        }
        step();
        return popup;
    }

    engine::RefPtr<engine::Node> m_listener;
    int m_over = 0;
};

TEST_F(BonusSettlementTest, PaysTheBalanceOnceWhenItOpensAndCollectingEndsTheGame) {
    const std::int64_t before = coins();
    // Held by reference, because the test takes the popup off the stage and puts the same one
    // back.
    engine::RefPtr<Settlement> popup = showSettlement(20, 650);
    EXPECT_EQ(popup->bonusWin(), 13'000);
    EXPECT_EQ(textOf("bonus_win", popup), "13,000");
    EXPECT_EQ(coins(), before + 13'000);
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(gameState().bonus.bonusGameWin, 13'000) << "left for the screen to book on the return";

    // Taken off stage and back, as under another scene: nothing more is paid.
    popup->removeFromParent();
    showOnRoot(popup.get());
    step();
    EXPECT_EQ(coins(), before + 13'000);

    tap({300, 200});
    tap({300, 200});
    tap({700, 200});
    EXPECT_EQ(m_over, 1);
    // The tap on `increase` came after the win was collected, so it must not bring up a
    // BigWinEnhance.
    EXPECT_FALSE(find<BigWinEnhance>());
    EXPECT_EQ(coins(), before + 13'000);
}

TEST_F(BonusSettlementTest, InsideFreeSpinsTheWinJoinsTheRoundAndIsPaidWithIt) {
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(reelsTurn));
    // The outcome is set while the reels turn, and the next line waits for them to stop, so that
    // the balance and the round's win are read between spins. This spin uses one of the three,
    // which leaves the 2 checked at the end.
    rig(losingGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::int64_t before = coins();
    const std::int64_t roundBefore = lastWin();

    showSettlement(10, 500);
    EXPECT_EQ(coins(), before) << "the round's result pays it";
    // The win is 10 times 500. It goes into the round's win and into the stored unpaid amount,
    // while the balance stays as it was; paying it here as well would pay it twice.
    EXPECT_EQ(lastWin(), roundBefore + 5'000);
    EXPECT_EQ(unpaidWin(), roundBefore + 5'000) << "stored for the next launch, should the game end here";
    tap({300, 200});
    EXPECT_EQ(m_over, 1);
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 2) << "the round goes on";
}

TEST_F(BonusSettlementTest, ABonusSceneOverFreeSpinsKeepsTheSpinsLeft) {
    awardFreeSpins(3);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_EQ(lineLogic().getFreeSpinCount(), 2);

    // As a themed screen pushes its bonus game.
    reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::BonusGame);
    engine::director().pushScene(engine::create<engine::Scene>());
    wait(1);
    ASSERT_EQ(GameMainLayer::Instance(), nullptr) << "the machine is covered";
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 2);
    EXPECT_TRUE(gameState().freeSpin.isInFreeSpin);

    engine::director().popScene();
    // The machine's layer is not there while the other scene covers it, so the spins have to wait
    // until it can be reached again.
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }));
    // One spin of three was played before the bonus scene, so exactly two are left to play.
    // Reaching 0 after them shows that the return neither restarted the round nor dropped it.
    ASSERT_TRUE(playSpins({losingGrid(), losingGrid()})) << "the round plays its spins out";
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 0);
}

using ReelPiecesTest = FeatureTest;

TEST_F(ReelPiecesTest, BigWildsHopAndLeaveWithTheirReelsAndGoWhenCleared) {
    ASSERT_TRUE(openMachine());
    ReelBigWilds wilds(screen());
    SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(fmt::format("Socre_{}_Wild.ccbi", levelKey()));
    screen().getNpcLayer()->addChild(wild);
    const engine::Vec2 start{300, 120};
    wild->setPosition(start);
    wilds.add(wild, 2);
    // A null wild must register nothing and leave its reel reading as empty.
    wilds.add(nullptr, 3);
    EXPECT_EQ(wilds.onReel(2), wild);
    EXPECT_EQ(wilds.onReel(3), nullptr);

    const SlotReelLayer* reel = screen().reelLayer(2);
    ASSERT_TRUE(reel);
    wilds.slideOff();
    wait(ReelBigWilds::kHopSeconds / 2);
    EXPECT_GT(wild->position().y, start.y) << "it hops first";
    // The slide follows the hop, so the wait adds the second half of the hop to the reel's own run
    // time, with 0.1 seconds to spare.
    wait(ReelBigWilds::kHopSeconds / 2 + reel->reelRunNormalTimeCalc() + 0.1f);
    EXPECT_FLOAT_EQ(wild->position().x, start.x);
    // The height at the end is the reel's distance itself; it is not added to the start height of
    // 120.
    EXPECT_FLOAT_EQ(wild->position().y, reel->getCurrActionSliderDistance()) << "down by the reel's travel";

    wilds.clear();
    EXPECT_FALSE(wild->parent());
    EXPECT_TRUE(wilds.empty());
}

TEST_F(ReelPiecesTest, AScatterLightsUpOverItsStoppedSymbolAndACellWithoutOneGetsNothing) {
    ASSERT_TRUE(openMachine());
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    ScatterBling scatters(screen(), fmt::format("Socre_{}_Scatter.ccbi", levelKey()));
    const MatrixPos cell{1, 2};
    SymbolSpriteUnit* stopped = screen().getReelCopySymbol(cell);
    ASSERT_TRUE(stopped);
    // The reel goes before the row here, the reverse of the order in the cell. `up` depends on
    // this record: once it is cleared below, the same cell gives null.
    gameState().pushPreSprite(stopped, cell.y, cell.x);
    SymbolSpriteUnit* copy = scatters.up(cell, true);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), screen().getNpcLayer());
    EXPECT_EQ(copy->worldPosition(), stopped->worldPosition());
    EXPECT_EQ(copy->zOrder(), ScatterBling::kZOrder);

    // A spin's start forgets the stopped symbols.
    gameState().clearPreSprite();
    EXPECT_EQ(scatters.up(cell, true), nullptr);
    // The refused call adds nothing to the list, which still holds just the first copy.
    EXPECT_EQ(scatters.all().size(), 1u);
    scatters.clear();
    EXPECT_FALSE(copy->parent());
}

} // namespace

namespace {

using MoveSpinTest = FeatureTest;

TEST_F(MoveSpinTest, AnArmedFollowUpPlaysFreeOnceTheScreenIsIdleEvenWhereAStoppedPollerLeftItArmed) {
    ASSERT_TRUE(openMachine());
    // The second pass raises the armed flag beforehand, the state that a stopped poller leaves
    // behind. Arming must clear the way for a new follow-up all the same, or the wait for turning
    // reels would run out.
    for (const bool leftArmed : {false, true}) {
        SCOPED_TRACE(leftArmed);
        const std::int64_t before = coins();
        screen().spinState().m_bMoveAllSymbolAutoArmed = leftArmed;
        movespin::arm(screen());
        EXPECT_TRUE(screen().spinState().m_bMoveAllSymbolPending);
        movespin::poll(screen());
        ASSERT_TRUE(waitUntil(reelsTurn, 10)) << "the follow-up starts by itself";
        // A losing grid pays nothing, so a bet taken for the follow-up would show in the balance
        // compared below and could not be hidden by a win.
        rig(losingGrid());
        ASSERT_TRUE(waitUntilIdle());
        EXPECT_FALSE(screen().spinState().m_bMoveAllSymbolPending);
        EXPECT_EQ(coins(), before) << "it costs nothing";
    }
}

} // namespace
