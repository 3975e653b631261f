/*
 * Checks the timing and limits of a number counter, two scroll views and a code entry field by
 * moving the game on a counted number of frames. The counter reports through callbacks that the
 * test collects, while the scroll views are handed touches directly and judged by the x of their
 * container. Positions are compared frame by frame, so the numbers depend on the exact order of
 * touches and steps.
 */
#include "dialogs/CountUp.h"
#include "dialogs/CursorTextField.h"
#include "dialogs/NewCCScrollViewLayer.h"
#include "state/DataCenter.h"
#include "tests/support/GameTest.h"

using engine::Node;
using engine::Vec2;
using testing::ElementsAre;
using Widgets = PreparedGameTest;

TEST_F(Widgets, CountUpNeverOvershootsAndEndsOnce) {
    CountUp count(*scene());
    std::vector<int64_t> shown;
    int endings = 0;
    // Clears the collected values but not endings, which adds up over all three runs.
    const auto run = [&](int64_t from, int64_t to, int64_t size) {
        shown.clear();
        count.start({.from = from,
                     .to = to,
                     .step = size,
                     .show = [&](int64_t value) { shown.push_back(value); },
                     .done = [&] { ++endings; }});
    };
    // Steps of 4 give 4 and 8, and the third is cut to 10 in place of 12. The frames left over
    // show nothing more.
    run(0, 10, 4);
    step(9);
    EXPECT_THAT(shown, ElementsAre(4, 8, 10));
    // Counts downwards too, and a step of 0 is taken as 1, since the count would otherwise never
    // arrive.
    run(3, 1, 0);
    step(9);
    EXPECT_THAT(shown, ElementsAre(2, 1));
    run(0, 1000, 1);
    // Jumps straight to the end value. The second call and the later frames must add neither a
    // value nor an ending.
    count.finish();
    count.finish();
    step(9);
    EXPECT_THAT(shown, ElementsAre(1000));
    EXPECT_EQ(endings, 3);
}

TEST_F(Widgets, ScrollViewOverscrollsGlidesAndStopsAtItsEnds) {
    auto* view = scene()->add<CustomScrollViewLayer>(engine::Size{1870, 700});
    auto* strip = engine::create<Node>();
    view->setContainer(strip);
    view->setScrollLayerWidth(1870);
    view->setScrollViewRect(0, 0, 1370, 600);
    const auto pull = [&](float dx) {
        ASSERT_TRUE(view->onTouchBegan({.location = {600, 300}}));
        view->onTouchMoved({.location = {600 + dx, 300}});
        view->onTouchEnded({});
    };

    // At height 700, above the view's 600, so the strip must not follow.
    drag({900, 700}, {300, 700});
    EXPECT_EQ(strip->x(), 0);
    // The strip moves two points for each point of the finger, but past its end it stops at 100.
    // One frame after the release it is back at 0.
    pull(300);
    EXPECT_EQ(strip->x(), 100);
    step();
    EXPECT_EQ(strip->x(), 0);
    // The pull itself moves the strip by -80. The next frame glides by the same 80 and the one
    // after by nine tenths of it, 72, which makes -232.
    pull(-40);
    step(2);
    EXPECT_FLOAT_EQ(strip->x(), -80 - 80 - 72);
    // A finger on the strip holds the glide. Lifted without a move, it lets the glide go on at its
    // next step, 72 * 0.9 = 64.8.
    ASSERT_TRUE(view->onTouchBegan({.location = {600, 300}}));
    step();
    EXPECT_FLOAT_EQ(strip->x(), -232);
    view->onTouchEnded({});
    step();
    EXPECT_FLOAT_EQ(strip->x(), -232 - 64.8f);
    wait(1);
    // The end is the window's width less the strip's, 1370 - 1870 = -500, and the glide is cut off
    // there.
    EXPECT_EQ(strip->x(), -500);
    view->setOverscroll(false);
    pull(-40);
    EXPECT_EQ(strip->x(), -500);
}

TEST_F(Widgets, LobbyListCentresItsTargetOnceAndThenRemembersItsPlace) {
    // Gives the same position, x 1000, for whatever id is asked, so the expected place does not
    // depend on a real list.
    struct List : Node, ScrolledTileList {
        Vec2 getNodeUIPosByID(int) override { return {1000, 0}; }
        bool isPromotionTileVisible() override { return false; }
    };
    const auto enterLobby = [&] {
        auto* view = NewCCScrollViewLayer::create({1370, 500});
        view->setContainer(engine::create<List>(), 1, TAG_Direction::Horizontal);
        show(view);
        return view->container();
    };
    DataCenter::SharedDataCenter()->lobby.lobbyTargetLevelTag = 3;
    Node* list = enterLobby();
    // Half the view's width less the target's x: 685 - 1000 = -315.
    EXPECT_EQ(list->x(), -315);
    list->setX(-50);
    // A new list is built on each entry, so the place has to be remembered outside it, and the
    // target must not centre the list again.
    EXPECT_EQ(enterLobby()->x(), -50);
}

TEST_F(Widgets, AScrollViewGlidesAtTheFingersPaceAndRestsWhenTheFingerWasHeldStill) {
    auto* view = scene()->add<CustomScrollViewLayer>(engine::Size{4000, 700});
    auto* strip = engine::create<Node>();
    view->setContainer(strip);
    view->setScrollLayerWidth(4000);
    view->setScrollViewRect(0, 0, 1370, 600);
    const auto glideAfter = [&](int framesBetweenMoves, int framesHeld) {
        // Starts well inside the range, whose far end is 1370 - 4000 = -2630. Four moves reach
        // -1320 and a glide of 800 ends at -2120, so no end cuts the distance short.
        strip->setX(-1000);
        EXPECT_TRUE(view->onTouchBegan({.location = {600, 300}}));
        for (int move = 1; move <= 4; ++move) {
            step(framesBetweenMoves);
            view->onTouchMoved({.location = {600 - 40.0f * move, 300}});
        }
        step(framesHeld);
        // Read before the finger is lifted, so that the result holds the glide alone and not the
        // drag.
        const float lifted = strip->x();
        view->onTouchEnded({});
        wait(3);
        return lifted - strip->x();
    };

    const float everyFrame = glideAfter(1, 0);
    // The steps 80, 72, 64.8 and so on add up to 80 / 0.1 = 800.
    EXPECT_NEAR(everyFrame, 80 / (1 - 0.9f), 1) << "a move each frame glides on by its last step";
    EXPECT_EQ(glideAfter(1, 30), 0) << "held still for half a second before it was lifted";
    // The same moves spread over four frames each are a pace of 20 a frame and not 80, so the
    // glide must stay under half of the first one.
    const float coarse = glideAfter(4, 0);
    EXPECT_GT(coarse, 0);
    EXPECT_LT(coarse, everyFrame / 2) << "a long move now and then is a slow drag, not a fling";
}

TEST_F(Widgets, CodeFieldFiltersLimitsAndGivesUpTheKeyboard) {
    auto* field = CursorTextField::textFieldWithPlaceHolder("Code", "", 24);
    scene()->addChild(field);
    field->setInputTextSize(4);
    // The space is dropped from the first text, the one with a line break adds nothing, and é is
    // left out. That makes ABC, D fills the limit of 4, and E and F are refused.
    for (const char* typed : {"A B", "x\ny", "Cé", "DE", "F"}) {
        type(typed);
    }
    EXPECT_EQ(field->text(), "ABCD");
    // One more backspace than there are letters, so the last one meets an empty field.
    for (int letter = 0; letter < 5; ++letter) {
        engine::InputDispatcher::get().backspace();
    }
    // A tap elsewhere gives up the keyboard, so "late" is not taken and the empty field reads as
    // its prompt.
    tap(Vec2{900, 600});
    type("late");
    EXPECT_EQ(field->text(), "Please enter PROMO CODE");
}
