/*
 * Runs actions on nodes and checks what they leave behind after an exact number of frames. A frame
 * is a sixtieth of a second: step counts frames, and wait takes seconds. Most tests share m_node,
 * and the calls built by note write letters to m_journal, whose order shows what ran and when. The
 * last tests ask ActionRunner what it still holds, since an action can be stopped for its node
 * before its entry leaves the runner's list.
 */
#include "engine/actions/ActionRunner.h"
#include "engine/actions/Actions.h"
#include "engine/core/ReleasePool.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ActionTest : public EngineTest {
protected:
    Action note(char letter) {
        return act::call([this, letter] { m_journal += letter; });
    }

    RefPtr<Node> m_node = add();
    std::string m_journal;
};

TEST_F(ActionTest, MovesEndExactlyOnTimeAndOnTarget) {
    const Vec2 target{333.3f, -0.1f};
    // 0.1 seconds is six frames, so each move must still count after five and be gone after the
    // sixth. The target has no exact float form and is compared with EXPECT_EQ, so a move has to
    // land on the target itself, not on a sum of its steps.
    for (const Action& move : {act::moveTo(0.1f, target), act::jumpTo(0.1f, target, 50, 3),
                               act::bezierTo(0.1f, {9, 9}, {-70, 3}, target),
                               act::eased(Ease::ElasticOut, act::moveTo(0.1f, target))}) {
        m_node->setPosition(17.7f, 1000);
        m_node->run(move);
        step(5);
        EXPECT_EQ(m_node->actionCount(), 1);
        step();
        EXPECT_EQ(m_node->actionCount(), 0);
        EXPECT_EQ(m_node->position(), target);
    }
}

TEST_F(ActionTest, MovesAddUpAndAReversedActionUndoesItself) {
    // The bezier and moveBy shift one node at the same time, so each must add its own share: (64,
    // 0) and (0, 32) make (64, 32). The longest branch, 0.5 seconds, sets the length of the whole.
    const Action there =
        act::spawn(act::sequence(act::bezierBy(0.2f, {5, 50}, {40, 60}, {64, 0}), act::hide()),
                   act::moveBy(0.5f, {0, 32}), act::scaleBy(0.1f, 2), act::rotateBy(0.3f, 720));
    m_node->run(there);
    wait(0.5f);
    EXPECT_NEAR(m_node->position().distanceTo({64, 32}), 0, 1e-3);
    EXPECT_EQ(m_node->rotation(), 720);
    m_node->run(there.reversed());
    wait(0.5f);
    EXPECT_NEAR(m_node->position().length(), 0, 1e-3);
    EXPECT_EQ(m_node->scale(), 1);
    EXPECT_TRUE(m_node->isVisible());
}

TEST_F(ActionTest, EveryEasingIsContinuousAndMayOvershootThroughASpawn) {
    for (int curve = static_cast<int>(Ease::In); curve <= static_cast<int>(Ease::ElasticOut); ++curve) {
        // 1/1024 is exact in a float, so t reaches 1 without drift. A curve made of pieces that do
        // not meet would show up as a jump between neighbours.
        for (float t = 0; t <= 1; t += 1.0f / 1024) {
            ASSERT_NEAR(ease(Ease(curve), t), ease(Ease(curve), t + 1.0f / 1024), 0.04)
                << curve << " at " << t;
        }
    }
    // The scale goes from 1 to 2, so 2.05 means that progress above 1 has passed through the spawn
    // to its child. The note must still sound only once, although progress goes beyond the end and
    // comes back.
    m_node->run(act::eased(Ease::BackOut, act::spawn(act::scaleTo(1, 2), note('a'))));
    wait(0.6f);
    EXPECT_GT(m_node->scale(), 2.05f);
    wait(0.4f);
    EXPECT_EQ(m_node->scale(), 2);
    EXPECT_EQ(m_journal, "a");
}

TEST_F(ActionTest, ThoseEndingInOneFrameEndInTheOrderTheyStarted) {
    Node* other = add();
    // At 6, 5.4 and 5.7 frames all three fall due in the sixth frame. Neither the earlier due time
    // nor the shared node may change the order, which is that of the run calls.
    m_node->run(act::after(0.1f, note('1')));
    other->run(act::after(0.09f, note('2')));
    m_node->run(act::after(0.095f, note('3')));
    wait(0.1f);
    EXPECT_EQ(m_journal, "123");
}

TEST_F(ActionTest, AfterAStopFromWithinOnlyTheInstantStepsRightAfterItRun) {
    for (const Action& stop : {act::removeSelf(), act::call([](Node* node) { node->stopAllActions(); })}) {
        m_journal.clear();
        // Each stop gets a node of its own, because removeSelf takes it off the stage. The delay
        // before c is shorter than a frame but still not instant, so it ends the run, and forever
        // starts no second round.
        add()->run(act::forever(
            act::sequence(act::delay(0.1f), stop, note('a'), note('b'), act::delay(0.001f), note('c'))));
        wait(1);
        EXPECT_EQ(m_journal, "ab");
    }
}

TEST_F(ActionTest, RepeatsLoseNoRoundsAndAnInstantLoopRunsOnceAFrame) {
    // Five rounds of 0.01 seconds fill exactly three frames. A frame is longer than a round, so
    // the time left over must carry into the next round; one round a frame would give only three
    // letters.
    m_node->run(act::repeat(act::after(0.01f, note('r')), 5));
    step(3);
    EXPECT_EQ(std::exchange(m_journal, {}), "rrrrr");
    // The loop has no length, so repeating it until the frame's time is used up would never end.
    // The 7 is the tag that stopAction finds it by.
    m_node->run(act::forever(note('f')), 7);
    step(3);
    m_node->stopAction(7);
    step(3);
    EXPECT_EQ(m_journal, "fff");
}

TEST_F(ActionTest, WaitsOffStageAndDiesWithItsNode) {
    RefPtr<Node> offStage = create<Node>();
    // The target is on stage, but the node that runs the action is not, and that is what makes it
    // wait. Half of the way from 255 to 55 is 155.
    offStage->run(act::on(m_node, act::fadeTo(1, 55)));
    wait(1);
    EXPECT_EQ(m_node->opacity(), kOpaque);
    scene()->addChild(offStage);
    wait(0.5f);
    EXPECT_EQ(m_node->opacity(), 155);
    // Half a second of the fade is left, so a count of zero cannot come from its running out.
    offStage->removeFromParent(Cleanup::No);
    offStage.reset();
    step();
    EXPECT_EQ(ActionRunner::get().actionCount(), 0U);
}

// A run of spins with no frame between them starts a fade and stops it again on every spin.
TEST_F(ActionTest, ActionsStoppedBetweenFramesAreNotHeld) {
    ActionRunner& runner = ActionRunner::get();
    const std::size_t before = runner.heldCount();
    for (int round = 0; round < 100; ++round) {
        m_node->stopAllActions();
        m_node->run(act::fadeOut(0.2f));
        m_node->run(act::fadeIn(0.3f), 7);
        m_node->stopAction(7);
    }
    // The one extra entry is the last round's fadeOut, as each earlier one was stopped by the
    // round after it.
    EXPECT_EQ(runner.heldCount(), before + 1);
    EXPECT_EQ(m_node->actionCount(), 1);

    // Within a step a stop only marks the entry: the step is walking the list.
    m_node->run(act::sequence(act::call([this] { m_node->stopAllActions(); }), act::fadeIn(1)));
    step();
    EXPECT_EQ(m_node->actionCount(), 0);
    EXPECT_EQ(runner.heldCount(), before);

    // Dropping a stopped action may release the last hold on another node, whose own actions then stop while
    // the drop is under way: both go, and the list stays whole for the next frame.
    {
        RefPtr<Node> held = create<Node>();
        held->run(act::fadeOut(1));
        m_node->run(act::sequence(act::delay(1), act::call([held] { held->setVisible(false); })), 3);
    }
    ReleasePool::get().drain(); // the sequence's call holds the node alone
    m_node->run(note('a'));
    // The three are the held node's fade, the sequence tagged 3 and the note. The first two were
    // started before the note, so removing them must not make the list lose it or run it twice.
    ASSERT_EQ(runner.heldCount(), before + 3);
    m_node->stopAction(3);
    EXPECT_EQ(runner.heldCount(), before + 1) << "the released node's fade went with it";
    step();
    step();
    EXPECT_EQ(m_journal, "a");
    EXPECT_EQ(runner.heldCount(), before);
}

} // namespace
} // namespace engine
