/*
 * Checks how JSON layout files become node trees and how the timelines in them play. The tests
 * write small layouts into the test folder, load them by name and look at the nodes, the bound
 * members, the calls made or the faults reported. Loaders registered by name and parsed files
 * outlive a single load, so the order of registering, loading and purging matters within a test.
 * The timeline tests share one layout that starts playing as it is loaded, and read a journal of
 * what has ended.
 */
#include "engine/layout/Layout.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/layout/ParseAhead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "tests/support/EngineTest.h"
#include "tools/driver/MissRecord.h"

namespace engine {
namespace {

// Root node and owner in one: the layout builds it by class name, then binds the root's own
// members, property and callback.
struct Panel : Layer, LayoutOwner {
    void bind(LayoutBinder& layout) override {
        layout.member("menu", menu);
        layout.optionalMember("extra", extra);
        layout.property("price", price);
        layout.callback("press", this, &Panel::onPress);
    }
    // Leaves -1 if the hook runs before the menu is bound, and 0 if it runs before the menu has
    // its button.
    void onNodeLoaded() override { itemsWhenLoaded = menu ? menu->childCount() : -1; }
    void onPress(MenuItem* item) { pressedTag = item->tag(); }

    RefPtr<Menu> menu;
    RefPtr<Sprite> extra;
    int price = 0;
    int itemsWhenLoaded = 0;
    int pressedTag = 0;
};

// An owner that is no node of the tree. It counts into a variable of the test, so the count can
// still be read once the owner is destroyed.
struct Owner : Object, LayoutOwner {
    explicit Owner(int& presses) : presses(presses) {}
    void bind(LayoutBinder& layout) override {
        layout.member("inner", inner);
        layout.callback("tell", [this] { ++presses; });
    }

    int& presses;
    WeakPtr<Node> inner;
};

using LayoutTest = EngineTest;

TEST_F(LayoutTest, BindsARootClassBeforeItsLoadedHookAndRoutesItsButtons) {
    writeFile("Panel.ccbi",
              R"({"root": {"type": "layer", "class": "panel", "properties": {"price": 30}, "children": [
        {"type": "menu", "member": "menu", "pos": [50, 50], "posPercent": true, "offset": [0, 10], "children": [
            {"type": "button", "tag": 4, "size": [100, 40], "callback": "press"}]}]}})");
    // Names a class that is no Panel on purpose: loadLayoutAs must put its own type in place of
    // this one, or the load below could not give a Panel.
    registerLoader<Layer>("panel");
    auto* panel = loadLayoutAs<Panel>("panel", "Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->itemsWhenLoaded, 1);
    EXPECT_EQ(panel->price, 30);
    // 50 percent on each axis is the middle of the screen-sized layer, and the offset is added
    // after that, in units.
    EXPECT_EQ(panel->menu->position(), (screenCenter() + Vec2{0, 10}));
    show(panel);
    tapMember("menu", 4);
    EXPECT_EQ(panel->pressedTag, 4);
}

TEST_F(LayoutTest, NestedLayoutsBindToTheOwnerWhileItLives) {
    writeFile("Inner.ccbi", R"({"root": {"type": "menu", "tag": 1, "children": [
        {"type": "button", "member": "inner", "size": [50, 50], "callback": "tell"}]}})");
    writeFile("Outer.ccbi",
              R"({"root": {"children": [{"type": "layout", "file": "Inner", "tag": 2, "pos": [80, 80]}]}})");
    int presses = 0;
    auto owner = std::make_unique<Owner>(presses);
    Node* root = loadLayout("Outer.ccbi", owner.get());
    show(root);
    // The button's parent is the menu at the root of Inner, so child(2) is that menu itself: the
    // tag 2 of the nesting entry replaces the menu's own tag 1, and no node is put between.
    EXPECT_EQ(owner->inner->parent(), root->child(2));
    tap(Vec2{80, 80});
    // The button stays on stage with its callback bound, so the second tap reaches it but must
    // find the owner gone and leave the count at 1.
    owner.reset();
    tap(Vec2{80, 80});
    EXPECT_EQ(presses, 1);
}

TEST_F(LayoutTest, BadFilesAreFaultsThatNameThem) {
    writeFile("Cut.ccbi", R"({"root": {"children": [)");
    // The child names no type and so is no Menu, which the panel's member demands. The member
    // stays null while the rest of the layout is still built.
    writeFile("Mistyped.ccbi", R"({"root": {"class": "panel", "children": [{"member": "menu"}]}})");
    writeFile("Loop.ccbi", R"({"root": {"children": [{"type": "layout", "file": "Loop"}]}})");
    // Wrong in several places at once: an unknown type, a text for a position, children that are
    // no objects, a track for a node that is not there and a key that is no pair. The load must
    // still give a root.
    writeFile("Odd.ccbi", R"({"root": {"type": "what", "pos": "x", "children": [3, null]},
                              "autoplay": "a", "timelines": {"a": {"tracks": [{"node": 9, "property": "move", "keys": [1]}]}}})");
    for (const char* fault : {"Gone.ccbi is missing", "Cut.ccbi is corrupt", "\"menu\" has the wrong type",
                              "Loop", "Odd.ccbi", "needs a loader", "wrong class"}) {
        expectFault(fault);
    }
    EXPECT_EQ(loadLayout("Gone"), nullptr);
    // No fault is announced above for this name, since a missing optional layout is an ordinary
    // answer.
    EXPECT_EQ(loadOptionalLayout("RightlyGone"), nullptr);
    EXPECT_EQ(loadLayout("Cut"), nullptr);
    EXPECT_EQ(loadLayoutAs<Panel>("panel", "Mistyped")->menu, nullptr);
    EXPECT_TRUE(loadLayout("Loop"));
    EXPECT_TRUE(loadLayout("Odd"));
    // With the loaders gone nothing makes "panel" a Panel, so the typed load gives null instead of
    // a node of another class.
    purgeLoaders();
    EXPECT_EQ(loadLayout<Panel>("Mistyped"), nullptr);
}

TEST_F(LayoutTest, ALayoutThatNestsItselfIsRefusedByThePreloadsAndTheBuild) {
    writeFile("Self.ccbi", R"({"root": {"children": [{"type": "layout", "file": "Self"}]}})");
    // Pong is named twice, so each round from Ping back to Ping doubles the ways through: 2, 4, 8
    // and so on.
    writeFile("Ping.ccbi", R"({"root": {"children": [{"type": "layout", "file": "Pong"},
                                                      {"type": "layout", "file": "Pong"}]}})");
    writeFile("Pong.ccbi", R"({"root": {"children": [{"type": "layout", "file": "Ping"}]}})");
    for (const char* fault :
         {"Self.ccbi nests itself through Self.ccbi", "Ping.ccbi nests itself through Pong.ccbi",
          "Self.ccbi nests Self too deeply", "Ping.ccbi nests Pong too deeply"}) {
        expectFault(fault);
    }
    for (const char* name : {"Self", "Ping"}) {
        // The loop costs only the nested part: the preload still succeeds, the parsing ahead comes
        // to an end and the build returns a root.
        EXPECT_TRUE(preloadLayoutPictures(name));
        ParseAhead ahead;
        ahead.addLayout(name);
        ahead.finish();
        EXPECT_TRUE(ahead.isDone());
        EXPECT_TRUE(loadLayout(name));
    }
}

TEST_F(LayoutTest, AFileIsParsedOnceForEveryNodeThatLoadsIt) {
    writeFile("Symbol.ccbi", R"({"root": {"children": [{"type": "sprite", "tag": 3}]}})");
    ASSERT_TRUE(loadLayout("Symbol"));
    // From here only the parsed copy can answer. It must be found with and without the extension,
    // so both spellings have to lead to the same entry.
    Files::remove(folder() + "Symbol.ccbi");
    for (int symbol = 0; symbol < 3; ++symbol) {
        const Node* again = loadLayout("Symbol.ccbi");
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->child(3));
    }
    purgeLayoutCache();
    expectFault("Symbol.ccbi");
    EXPECT_EQ(loadLayout("Symbol"), nullptr);
}

TEST_F(LayoutTest, TheLastLoaderWinsAndAPurgeLeavesTheBuiltInTypes) {
    struct First : Node {};
    struct Second : Node {};
    writeFile("Chest.ccbi",
              R"({"root": {"class": "chest", "children": [{"type": "sprite", "member": "lid"}]}})");
    registerLoader<First>("chest");
    registerLoader<Second>("chest");
    // Both types load the same file, so the cast alone tells which registration was used.
    EXPECT_TRUE(dynamic_cast<Second*>(loadLayout("Chest")));
    purgeLoaders();
    expectFault("chest");
    EXPECT_FALSE(dynamic_cast<Second*>(loadLayout("Chest")));
    writeFile("Plain.ccbi",
              R"({"root": {"type": "layer", "children": [{"type": "sprite"}, {"type": "menu"}]}})");
    Node* plain = loadLayout("Plain");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(dynamic_cast<Sprite*>(plain->childAt(0)));
    EXPECT_TRUE(dynamic_cast<Menu*>(plain->childAt(1)));
}

TEST_F(LayoutTest, BackdropsCoverAndBarsSpanAWiderWindowWithoutShrinkingOnANarrowerOne) {
    struct Case {
        PixelSize window;
        float cover, span;
    };
    writeFile("Wide.ccbi", R"({"root": {"type": "layer", "children": [
        {"member": "back", "size": [685, 384], "cover": true, "scale": 2},
        {"member": "bar", "size": [1370, 84], "span": true}]}})");
    // A window of 2560 by 1080 brought to a height of 768 is about 1820 units wide, so 1370 units
    // must grow by 1820 / 1370, about 1.33. At 1024 by 768 the same ratio would be about 0.75, but
    // the scale must stay at 1.
    for (const Case& expected : {Case{{2560, 1080}, 1820.0f / 1370, 1820.0f / 1370}, Case{{1370, 768}, 1, 1},
                                 Case{{1024, 768}, 1, 1}}) {
        SCOPED_TRACE(expected.window.width);
        // Set before the load, because the scales are read from the freshly built tree.
        director().setWindowSize(
            {static_cast<float>(expected.window.width), static_cast<float>(expected.window.height)});
        Node* root = loadLayout("Wide");
        ASSERT_TRUE(root);
        const Node* back = root->childAt(0);
        const Node* bar = root->childAt(1);
        // Its own scale counts: a half-size picture shown at twice its size covers the design's shape
        // already.
        EXPECT_NEAR(back->scaleX(), 2 * expected.cover, 1e-3f);
        // Covering grows both axes alike to keep the picture's shape, while spanning stretches the
        // bar across only.
        EXPECT_FLOAT_EQ(back->scaleX(), back->scaleY());
        EXPECT_NEAR(bar->scaleX(), expected.span, 1e-3f);
        EXPECT_FLOAT_EQ(bar->scaleY(), 1);
    }
}

// The fixture is the layout's owner too, so the call in the middle of "slide" writes to the same
// journal as the timeline ends, and their order can be compared.
class TimelineTest : public EngineTest, public LayoutOwner {
protected:
    TimelineTest() {
        writeFile("Show.ccbi", R"({
            "root": {"children": [{"id": 1, "pos": [10, 0], "scale": 2}]}, "autoplay": "open",
            "timelines": {
                "open": {"duration": 0.5, "tracks": [{"node": 1, "property": "scale", "keys": [[0, 0], [0.5, 3]]}]},
                "slide": {"duration": 1, "next": "blip", "calls": [{"time": 0.5, "callback": "half"}],
                          "tracks": [{"node": 1, "property": "move", "keys": [[0, [0, 0]], [1, [100, 0]]]}]},
                "blip": {},
                "beat": {"over": true, "duration": 0.5,
                         "tracks": [{"node": 1, "property": "move", "keys": [[0, [0, 0]], [0.5, [0, 20]]]}]}}})");
        m_root = loadLayout("Show", this);
        // Set after "open" has started by itself, yet in time for its end, which comes only after
        // 0.5 seconds on stage.
        m_root->onTimelineEnd([this] { m_journal += m_root->lastTimeline() + ' '; });
        scene()->addChild(m_root);
    }
    void bind(LayoutBinder& layout) override {
        layout.callback("half", [this] { m_journal += "half "; });
    }

    // A strong reference, so that tests can take the root off the scene and put it back.
    RefPtr<Node> m_root;
    std::string m_journal;
};

TEST_F(TimelineTest, TheOneCallbackFiresAfterEveryTimelineButNeverAtOnce) {
    wait(0.5f);
    EXPECT_EQ(m_journal, "open ");
    m_root->playTimeline("blip");
    // "blip" has no length, but its end is told in a later step, never from inside playTimeline.
    EXPECT_EQ(m_journal, "open ");
    step();
    m_root->playTimeline("slide");
    // A name that is not found leaves the running timeline alone: "slide" still makes its call at
    // 0.5, ends at 1 and goes on to "blip".
    EXPECT_FALSE(m_root->playTimeline("absent"));
    wait(2);
    EXPECT_EQ(m_journal, "open blip half slide blip ");
}

TEST_F(TimelineTest, WhatPlaysNothingIsRecordedWithTheLayoutThatLacksItAndOnlyWhileARecorderListens) {
    // Taking the entries empties the record, so the second use below sees only what was missed
    // after the first.
    const auto described = [] {
        std::vector<std::string> lines;
        for (const MissRecord::Entry& entry : MissRecord::find()->take()) {
            lines.push_back(fmt::format("{} x{}", entry.describe(), entry.times));
        }
        return lines;
    };
    EXPECT_FALSE(m_root->playTimeline("absent"));
    EXPECT_FALSE(m_root->playTimeline("absent"));
    EXPECT_TRUE(m_root->playTimeline("blip"));
    EXPECT_FALSE(add<Node>()->playTimeline("open"));
    Audio::shared().playEffect("nowhere.mp3");
    Audio::shared().playMusic("");
    EXPECT_THAT(described(),
                testing::ElementsAre("timeline \"absent\" of Show.ccbi (engine::Node) x2",
                                     "timeline \"open\" of a node that is no layout's root (engine::Node) x1",
                                     "sound \"nowhere.mp3\" (engine::Node) x1"));

    // Without a recorder the misses go nowhere, while the return values stay the same.
    misses::setRecorder({});
    EXPECT_FALSE(m_root->playTimeline("absent"));
    EXPECT_TRUE(m_root->playTimeline("slide"));
    EXPECT_THAT(described(), testing::IsEmpty());
}

TEST_F(TimelineTest, AWatchedNameNotesEachLayoutAskedForItWhetherItHasItOrNot) {
    MissRecord& record = *MissRecord::find();
    EXPECT_TRUE(m_root->playTimeline("blip")); // before the watch
    record.watch("blip");
    record.watch("absent");
    // "slide" leads on to "blip", but no time passes here, so the watched name has not been asked
    // for yet.
    EXPECT_TRUE(m_root->playTimeline("slide"));
    EXPECT_THAT(record.askedFor("blip"), testing::IsEmpty());
    EXPECT_TRUE(m_root->playTimeline("blip"));
    EXPECT_TRUE(m_root->playTimeline("blip"));
    EXPECT_FALSE(m_root->playTimeline("absent"));
    EXPECT_FALSE(add<Node>()->playTimeline("blip"));
    // Two plays on one layout make one entry, and the node that belongs to no layout is noted
    // under an empty name.
    EXPECT_THAT(record.askedFor("blip"), testing::ElementsAre("Show.ccbi", ""));
    EXPECT_THAT(record.askedFor("absent"), testing::ElementsAre("Show.ccbi"));
    EXPECT_THAT(record.askedFor("slide"), testing::IsEmpty());
    // Watching leaves the record of misses as it was.
    EXPECT_EQ(record.take().size(), 2U);
}

TEST_F(TimelineTest, ANewTimelineDropsTheOldCompletionAndRestoresWhatItAnimated) {
    const Node* actor = m_root->childAt(0);
    EXPECT_EQ(actor->scale(), 0);
    wait(0.25f);
    // Scale keys multiply the layout's own scale of 2: halfway to 3 is 1.5, which gives 3, and the
    // end gives 6.
    EXPECT_FLOAT_EQ(actor->scale(), 3);
    m_root->playTimeline("slide");
    EXPECT_EQ(actor->scale(), 2);
    wait(0.4f);
    // Move keys add to the layout's position: 10 + 100 * 0.4 = 50. The call at 0.5 is not reached,
    // so the journal stays empty.
    EXPECT_FLOAT_EQ(actor->x(), 50);
    EXPECT_EQ(m_journal, "");
}

TEST_F(TimelineTest, OnePlayedOverTheLastPutsNothingOfItBack) {
    const Node* actor = m_root->childAt(0);
    wait(0.5f);
    ASSERT_FLOAT_EQ(actor->scale(), 6) << "the opening's last look";
    m_root->playTimeline("beat");
    wait(0.5f);
    EXPECT_FLOAT_EQ(actor->scale(), 6) << "what the opening left stays under the beat";
    EXPECT_FLOAT_EQ(actor->y(), 20);
    // The keys count from the layout's position, not from where the last play ended, so y returns
    // to 0 instead of climbing from 20 to 40.
    m_root->playTimeline("beat");
    EXPECT_FLOAT_EQ(actor->y(), 0) << "it plays again from its start";
}

TEST_F(TimelineTest, TheCallbackMayClearItselfStartAnotherOrRemoveTheNode) {
    m_root->playTimeline("slide");
    m_root->onTimelineEnd([this] {
        // The callback is replaced while it runs and must still be able to go on. The timeline it
        // then starts takes the place of "blip", which would have followed "slide".
        m_root->onTimelineEnd(nullptr);
        m_root->playTimeline("open");
    });
    wait(1.1f);
    EXPECT_EQ(m_root->runningTimeline(), "open");

    // Leaves the scene as the holder of the node. The callback captures a weak pointer, since a
    // strong one would make the node keep itself alive and the last check would fail.
    const WeakPtr<Node> root = std::exchange(m_root, nullptr);
    root->onTimelineEnd([root] { root->removeFromParent(); });
    wait(1);
    EXPECT_FALSE(root);
}

TEST_F(TimelineTest, WaitsOffStageAndAStopCancelsItEvenInTheFrameItIsDue) {
    // Without cleanup the timeline is kept but stands still off stage, so after the return it
    // still has its full 0.5 seconds to run, and its end falls in the same frame as the stop
    // below.
    m_root->removeFromParent(Cleanup::No);
    wait(1);
    scene()->addChild(m_root);
    scene()->run(act::after(0.5f, [this] { m_root->stopAllActions(); }));
    wait(1);
    EXPECT_EQ(m_journal, "");
}

TEST_F(TimelineTest, CleanUpCancelsItEvenInTheFrameItIsDueAndTheCallbackStays) {
    scene()->run(act::after(0.5f, [this] {
        // Removal with cleanup cancels the timeline for good: being back on stage within the same
        // frame must not revive it. The callback belongs to the node and survives, as "blip"
        // shows.
        m_root->removeFromParent();
        scene()->addChild(m_root);
    }));
    wait(1);
    EXPECT_EQ(m_journal, "");
    m_root->playTimeline("blip");
    step(2);
    EXPECT_EQ(m_journal, "blip ");
}

} // namespace
} // namespace engine
