/*
 * Exercises the node tree and the director that runs scenes, by building small trees or
 * journalling scenes and then stepping frames by hand. The node tests read order, geometry and
 * entry counts straight from the tree. The director tests share one journal string: probe scenes
 * append each event to it, and every check drains it, so an expected text covers just the frames
 * since the last check. Scene requests take effect in a later frame, which is why a step stands
 * between a request and its result.
 */
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

#include <climits>

namespace engine {
namespace {

using testing::ElementsAre;

using NodeTest = EngineTest;

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrivalAndTheFirstTagWins) {
    std::vector<Node*> made;
    for (const int z : {INT_MAX, 0, INT_MIN, 0, 0}) {
        scene()->addChild(made.emplace_back(create<Node>()), z, z == 0 ? 7 : 1);
    }
    // Setting the z it already has still moves a node behind its equals: made[1] arrived before
    // made[3] and made[4] but now follows them. That also makes made[3] the first holder of tag 7.
    made[1]->setZOrder(0);
    EXPECT_THAT(scene()->childrenOf(), ElementsAre(made[2], made[3], made[4], made[1], made[0]));
    EXPECT_EQ(scene()->child(7), made[3]);
    // The typed lookup yields null because the nodes tagged 7 are plain nodes, not layers.
    EXPECT_EQ(scene()->child<Layer>(7), nullptr);
}

TEST_F(NodeTest, SpaceConvertsOffStageThroughScaleAndClockwiseRotation) {
    auto* layer = create<Layer>();
    layer->setPosition(10, 20);
    auto* node = layer->add<Node>();
    node->setSize({20, 10});
    node->setAnchor(kAnchorCenter);
    node->setPosition(100, 100);
    node->setScale(2);
    node->setRotation(450);
    EXPECT_EQ(node->rotation(), 450);
    // 450 degrees turns like 90. The point lies (10, 0) from the anchor at (10, 5); scale makes
    // that (20, 0) and the clockwise turn (0, -20). From (100, 100) this gives (100, 80), and the
    // layer's (10, 20) brings it to (110, 100).
    EXPECT_NEAR(node->toWorld({20, 5}).distanceTo({110, 100}), 0, 1e-3);
    EXPECT_NEAR(node->toLocal({110, 100}).distanceTo({20, 5}), 0, 1e-3);
    node->setScale(0);
    // The point is exactly where the anchor sits, yet a node scaled to zero has no inverse
    // transform and must report no hit.
    EXPECT_FALSE(node->containsWorldPoint({110, 120}));
}

TEST_F(NodeTest, ALayerIsNotShiftedByItsAnchorAndAScenesMayBeAChild) {
    auto* layer = add<Layer>();
    layer->setSize({100, 100});
    layer->setAnchor(kAnchorCenter);
    layer->setPosition(10, 10);
    EXPECT_NEAR(layer->toWorld({0, 0}).distanceTo({10, 10}), 0, 1e-3);
    auto* node = add<Node>();
    node->setSize({100, 100});
    node->setAnchor(kAnchorCenter);
    node->setPosition(10, 10);
    // The plain node is shifted by half its size, 10 - 50 = -40, where the layer above kept its
    // origin at 10.
    EXPECT_NEAR(node->toWorld({0, 0}).distanceTo({-40, -40}), 0, 1e-3);

    auto* inner = layer->add<Scene>();
    EXPECT_TRUE(inner->isRunning());
    auto* blank = inner->add<Sprite>("");
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->size(), Size());
}

TEST_F(NodeTest, AChildAddedFromOnEnterEntersAtOnceAndOnlyOnce) {
    struct Counting : Node {
        void onEnter() override { ++entries; }
        void onEnterFinished() override { ++finishes; }
        int entries = 0;
        int finishes = 0;
    };
    struct Adding : Node {
        void onEnter() override {
            // The new node becomes a sibling while the parent's own entering is still under way.
            // It has to be entered before add returns, and not a second time when the parent goes
            // on through its children.
            added = parent()->add<Counting>();
            EXPECT_EQ(added->entries, 1);
        }
        Counting* added = nullptr;
    };
    auto* node = create<Adding>();
    show(node);
    EXPECT_EQ(node->added->entries, 1);
    EXPECT_EQ(node->added->finishes, 1);
}

class DirectorTest : public EngineTest {
protected:
    struct Probe : Scene {
        Probe(std::string& journal, char id) : journal(journal), id(id) { setBackKeyEnabled(true); }
        void note(const char* event) { journal += fmt::format("{}.{} ", id, event); }
        void onEnter() override {
            note("enter");
            if (whenEntered) {
                whenEntered();
            }
        }
        void onExit() override { note("exit"); }
        void onCleanup() override { note("cleanup"); }
        void onBackKey() override { note("back"); }
        bool onTouchBegan(const Touch&) override {
            note("touch");
            return true;
        }

        std::string& journal;
        char id;
        std::function<void()> whenEntered;
    };

    DirectorTest() {
        director().replaceScene(probe('a'));
        // Plays the frame in which scene a enters and drops that entry, so each test starts with
        // an empty journal.
        journalAfter(1);
    }
    // The probes hold a reference to m_journal, which is destroyed before the base class is.
    // Ending the run here lets their last exit and cleanup notes land in a living string.
    ~DirectorTest() override { endRun(); }

    Probe* probe(char id) { return create<Probe>(m_journal, id); }
    std::string journalAfter(int frames) {
        step(frames);
        return std::exchange(m_journal, {});
    }

    std::string m_journal;
};

TEST_F(DirectorTest, APushCoversWithoutCleanUpAndTwoPopsPopOnce) {
    director().pushScene(probe('b'));
    EXPECT_EQ(journalAfter(0), "");
    // The covered scene exits but gets no cleanup, since it stays on the stack to be entered
    // again.
    EXPECT_EQ(journalAfter(1), "a.exit b.enter ");
    director().popScene();
    director().popScene();
    // Both pops fall in the same frame and count as one. Had each counted, scene a would have gone
    // too and the director would have ended.
    EXPECT_EQ(journalAfter(2), "b.exit b.cleanup a.enter ");
    EXPECT_FALSE(director().hasEnded());
    director().popScene();
    step();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(DirectorTest, ATransitionTakesNoInputAndARequestDuringItWaits) {
    scene()->enableTouches(0);
    director().replaceScene(probe('b'), {Transition::Kind::Fade, 0.5f});
    step();
    tap(screenCenter());
    pressBack();
    director().replaceScene(probe('c'));
    // The journal stays empty although scene a listens for touches and the back key: the tap and
    // the key press are dropped, not kept for later.
    EXPECT_EQ(journalAfter(26), "");
    EXPECT_EQ(journalAfter(1), "a.exit a.cleanup b.enter ");
    // The request for c made during the fade is carried out one frame after b has entered, so b
    // still gets its full enter, exit and cleanup.
    EXPECT_EQ(journalAfter(1), "b.exit b.cleanup c.enter ");
    pressBack();
    EXPECT_EQ(journalAfter(0), "c.back ");
}

TEST_F(DirectorTest, AFingerThatWentDownOnTheSceneComingInAndStaysDownTouchesItOnceItHasCome) {
    Probe* next = probe('b');
    // Touches are enabled only on entering, so b is no handler yet when the fingers go down.
    next->whenEntered = [next] { next->enableTouches(0); };
    director().replaceScene(next, {Transition::Kind::Fade, 0.5f});
    step();
    // One finger taps and lifts during the fade; another goes down, moves and is still down at its end.
    InputDispatcher::get().touchBegan(screenCenter(), 1);
    InputDispatcher::get().touchEnded(screenCenter(), 1);
    InputDispatcher::get().touchBegan(screenCenter(), 2);
    step(20);
    InputDispatcher::get().touchMoved(screenCenter() + Vec2{5, 0}, 2);
    EXPECT_EQ(journalAfter(10), "a.exit a.cleanup b.enter ");
    EXPECT_EQ(journalAfter(1), "b.touch ") << "once, for the finger still down";
    EXPECT_EQ(journalAfter(30), "");
    InputDispatcher::get().touchEnded(screenCenter(), 2);
    // The probe writes nothing when a touch ends; this shows that lifting the finger does not
    // begin another touch.
    EXPECT_EQ(journalAfter(1), "");
}

TEST_F(DirectorTest, ARequestFromOnEnterWaitsForTheNextFrame) {
    Probe* passing = probe('b');
    passing->whenEntered = [] { director().popScene(); };
    director().pushScene(passing);
    EXPECT_EQ(journalAfter(1), "a.exit b.enter ");
    EXPECT_EQ(journalAfter(1), "b.exit b.cleanup a.enter ");
}

TEST_F(DirectorTest, EndingStopsTheLoopAndEndingTheRunTakesEverySceneDown) {
    director().pushScene(probe('b'));
    journalAfter(1);
    // Would fire within the 60 frames below if the loop still ran after the end.
    scene()->after(0.1f, [] { ADD_FAILURE(); });
    director().end();
    EXPECT_EQ(journalAfter(60), "");
    endRun();
    // Scene a has no second exit, because it already exited when b covered it.
    EXPECT_EQ(m_journal, "b.exit b.cleanup a.cleanup ");
}

} // namespace
} // namespace engine
