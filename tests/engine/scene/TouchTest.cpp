/*
 * Checks how the input dispatcher picks the nodes that hear a touch and what happens when handlers
 * change in the meantime. Most tests put lettered handlers on the scene, tap the centre and
 * compare a journal in which the order of letters is the order of delivery. A touch is offered by
 * priority, lowest number first; nodes that return true from the begin call are its claimers and
 * get the later events.
 */
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

#include <climits>

namespace engine {
namespace {

class TouchTest : public EngineTest {
protected:
    /// Writes its letter when a touch begins, and the capital when it ends.
    struct Handler : Node {
        bool onTouchBegan(const Touch&) override {
            *journal += letter;
            if (whenTouched) {
                // The callback is taken out before it is called, so it runs for one touch only and
                // a later tap finds the handler plain again.
                std::exchange(whenTouched, nullptr)();
            }
            return claims;
        }
        void onTouchEnded(const Touch&) override { *journal += static_cast<char>(std::toupper(letter)); }

        std::string* journal = nullptr;
        char letter = 0;
        bool claims = true;
        std::function<void()> whenTouched;
    };

    // Handlers made here claim by default, and call order matters: between equal priorities the
    // one made later hears a touch first.
    Handler* handler(char letter, int priority, bool swallows = false) {
        auto* node = add<Handler>();
        node->journal = &m_journal;
        node->letter = letter;
        node->enableTouches(priority, swallows);
        return node;
    }
    std::string journalOfTap() {
        tap(screenCenter());
        // Hands over the journal and leaves it empty, so each tap is judged alone.
        return std::exchange(m_journal, {});
    }

    std::string m_journal;
};

TEST_F(TouchTest, GoesByPriorityThenLatestFirstUntilAClaimerSwallows) {
    Handler* last = handler('z', INT_MAX);
    handler('c', 5, true);
    handler('b', 5);
    handler('a', INT_MIN, true)->claims = false;
    // The first handler asks to swallow but claims nothing, so the touch passes on. Of the two at
    // priority 5 the later, b, goes before c; c claims and swallows, so z hears nothing. Only the
    // claimers b and c get the end.
    EXPECT_EQ(journalOfTap(), "abcBC");
    last->setTouchPriority(-1);
    EXPECT_EQ(journalOfTap(), "azbcZBC");
}

TEST_F(TouchTest, ANodeTakesNothingOffStageAndComesBackToItsOldPlace) {
    // The reference keeps the node alive while it has no parent.
    const RefPtr<Handler> older = handler('b', 0);
    handler('a', 0);
    older->removeFromParent();
    EXPECT_EQ(journalOfTap(), "aA");
    scene()->addChild(older);
    // Although b was added back last, a still goes first: the order comes from when touches were
    // enabled, not from the return to the stage.
    EXPECT_EQ(journalOfTap(), "abAB");
}

// A layer out of sight, or under a hidden holder, passes every touch on, as if it were not there; a plain
// node that only watches, hidden as it is, still hears each one first.
TEST_F(TouchTest, AHiddenLayerTakesNothingWhileAHiddenWatcherHearsEveryTouch) {
    struct Wall : Layer {
        bool onTouchBegan(const Touch&) override {
            ++taken;
            return true;
        }
        int taken = 0;
    };
    Handler* watcher = handler('w', INT_MIN);
    watcher->claims = false;
    watcher->setVisible(false);
    auto* holder = add<Node>();
    auto* wall = holder->add<Wall>();
    wall->enableTouches(0, true);
    handler('b', 1);

    EXPECT_EQ(journalOfTap(), "w");
    wall->setVisible(false);
    EXPECT_EQ(journalOfTap(), "wbB");
    wall->setVisible(true);
    holder->setVisible(false);
    EXPECT_EQ(journalOfTap(), "wbB");
    holder->setVisible(true);
    EXPECT_EQ(journalOfTap(), "w");
    // Of the four taps it took the first and the last, when both it and its holder were visible.
    EXPECT_EQ(wall->taken, 2);
}

TEST_F(TouchTest, MovesAndEndsGoOnlyToTheClaimersStillOnStage) {
    struct Claimer : Node {
        bool onTouchBegan(const Touch&) override { return true; }
        void onTouchMoved(const Touch&) override { ++moves; }
        void onTouchEnded(const Touch&) override { ++ends; }
        int moves = 0;
        int ends = 0;
    };
    const RefPtr<Claimer> leaving = add<Claimer>();
    leaving->enableTouches(0, false);
    const RefPtr<Claimer> staying = add<Claimer>();
    staying->enableTouches(1, false);
    // Runs in a frame of the drag, after both nodes have claimed the touch, which they can share
    // because neither swallows.
    staying->after(0, [&] { leaving->removeFromParent(Cleanup::No); });
    drag(screenCenter(), screenCenter() + Vec2{50, 0}, 0.3f);
    // Coming back does not restore the lost claim, so the counts of the returning node must stay
    // at zero after another frame.
    scene()->addChild(leaving);
    step();
    EXPECT_EQ(leaving->moves + leaving->ends, 0);
    EXPECT_GT(staying->moves, 0);
    EXPECT_EQ(staying->ends, 1);
}

TEST_F(TouchTest, ANodeThatLeavesCanHandItsTouchOver) {
    struct Claimer : Node {
        bool onTouchBegan(const Touch&) override { return claims; }
        void onTouchEnded(const Touch&) override { ++ends; }
        bool claims = true;
        int ends = 0;
    };
    const RefPtr<Claimer> leaving = add<Claimer>();
    leaving->enableTouches(0, true);
    const RefPtr<Claimer> heir = add<Claimer>();
    heir->enableTouches(1);
    heir->claims = false;
    const auto handOverAndLift = [&](Node& to) {
        InputDispatcher::get().touchBegan(screenCenter());
        step();
        // The hand-over has to come before the removal, since a node that leaves the stage loses
        // its claim and would have nothing left to give.
        InputDispatcher::get().handOver(0, *leaving, to);
        leaving->removeFromParent(Cleanup::No);
        InputDispatcher::get().touchEnded(screenCenter());
        step();
        scene()->addChild(leaving);
    };
    handOverAndLift(*heir);
    // The heir never claimed the touch and, behind a swallowing handler, was not even offered it;
    // the end reaches it through the hand-over alone.
    EXPECT_EQ(heir->ends, 1);
    // Handed to a claimer of its own, the touch still ends once there.
    leaving->enableTouches(0, false);
    heir->claims = true;
    handOverAndLift(*heir);
    // Here the heir already holds a claim of its own when it receives the second one. The two must
    // merge: the total goes from 1 to 2, not to 3.
    EXPECT_EQ(heir->ends, 2);
    EXPECT_EQ(leaving->ends, 0);
}

TEST_F(TouchTest, ChangesDuringADispatchAreSafe) {
    Handler* first = handler('a', 0);
    Handler* second = handler('b', 1);
    Handler* third = handler('c', 2);
    second->whenTouched = [=, this] {
        first->removeFromParent();
        third->removeFromParent();
        handler('d', 3);
    };
    // The dispatch is at b when the list changes. The removed c is skipped, d has joined too late
    // for this touch, and a has lost its end by leaving.
    EXPECT_EQ(journalOfTap(), "abB");
    EXPECT_EQ(journalOfTap(), "bdBD");
    // The last entry in the list is d, which has the highest priority number, 3; at -1 it will go
    // before b.
    second->whenTouched = [&] { InputDispatcher::get().touchHandlers().back()->setTouchPriority(-1); };
    EXPECT_EQ(journalOfTap(), "bdBD") << "a new priority acts from the next touch";
    EXPECT_EQ(journalOfTap(), "dbDB");
    // Just b and d remain: the handlers removed during the dispatch have left the list as well.
    EXPECT_EQ(InputDispatcher::get().touchHandlers().size(), 2U);
}

} // namespace
} // namespace engine
