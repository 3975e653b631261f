#include "engine/layout/Layout.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/ParseAhead.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapLabel.h"
#include "tests/engine/render/PictureTest.h"

namespace engine {
namespace {

using ParseCacheTest = PictureTest;

std::string layoutWithTag(int tag) {
    return fmt::format(R"({{"root": {{"children": [{{"type": "sprite", "tag": {}}}]}}}})", tag);
}

TEST_F(ParseCacheTest, ALayoutIsParsedAgainOnlyWhenTheFileThatItsNameFindsChanges) {
    writeFile("Kept.ccbi", layoutWithTag(3));
    const auto parsed = LayoutDocument::load("Kept");
    // The names may mean other files now, but this one does not.
    Files::shared().addSearchPath(folder() + "elsewhere/");
    EXPECT_EQ(LayoutDocument::load("Kept"), parsed);

    // Bytes of the same length.
    writeFile("Kept.ccbi", layoutWithTag(4));
    EXPECT_TRUE(loadLayout("Kept")->child(4));
    // A folder put in front with its own copy, as a machine's archive that arrives later.
    ASSERT_TRUE(Files::writeFile(folder() + "archive/Kept.ccbi", layoutWithTag(5)));
    Files::shared().addSearchPath(folder() + "archive/", true);
    EXPECT_TRUE(loadLayout("Kept")->child(5));
    Files::shared().removeSearchPath(folder() + "archive/");
    EXPECT_TRUE(loadLayout("Kept")->child(4));

    ASSERT_TRUE(Files::remove(folder() + "Kept.ccbi"));
    Files::shared().contentChanged();
    EXPECT_FALSE(layoutExists("Kept"));
    expectFault("Kept.ccbi is missing");
    EXPECT_EQ(loadLayout("Kept"), nullptr);
}

TEST_F(ParseCacheTest, AFontIsParsedAgainWhenItsFileOrAPageThatItsNameFindsChanges) {
    // Its page is not beside it, so the page's name is looked for along the search paths.
    ASSERT_TRUE(Files::writeFile(folder() + "fonts/tiny.fnt", *Files::shared().read("tiny.fnt")));
    Files::shared().contentChanged();
    const RefPtr<BitmapFont> parsed = BitmapFont::load("fonts/tiny.fnt");
    ASSERT_TRUE(parsed);
    Files::shared().contentChanged();
    EXPECT_EQ(BitmapFont::load("fonts/tiny.fnt"), parsed);

    ASSERT_TRUE(Files::writeFile(folder() + "archive/quarters.png", *Files::shared().read("quarters.png")));
    Files::shared().addSearchPath(folder() + "archive/", true);
    const RefPtr<BitmapFont> withOtherPage = BitmapFont::load("fonts/tiny.fnt");
    ASSERT_TRUE(withOtherPage);
    EXPECT_NE(withOtherPage, parsed);
    EXPECT_EQ(withOtherPage->pages().at(0).get(), TextureCache::get().loadOptional("quarters.png"));
    EXPECT_NE(withOtherPage->pages().at(0), parsed->pages().at(0));

    writeFile("fonts/tiny.fnt", "common lineHeight=12\npage id=0 file=\"quarters.png\"\nchars count=1\n"
                                "char id=65 x=0 y=0 width=10 height=10 xadvance=10\n");
    EXPECT_EQ(BitmapFont::load("fonts/tiny.fnt")->lineHeight(), 12);
    ASSERT_TRUE(Files::remove(folder() + "fonts/tiny.fnt"));
    Files::shared().contentChanged();
    expectFault("Missing font: fonts/tiny.fnt");
    EXPECT_EQ(BitmapFont::load("fonts/tiny.fnt"), nullptr);
}

TEST_F(ParseCacheTest, WhatIsParsedAheadIsWhatTheBuildFinds) {
    writeFile("Inner.ccbi",
              R"({"root": {"children": [{"type": "label", "tag": 1, "font": "tiny.fnt", "text": "AB"}]}})");
    writeFile("Outer.ccbi", R"({"root": {"children": [{"type": "layout", "file": "Inner", "tag": 2}]}})");
    ParseAhead ahead;
    // One that is missing is left for the build to report, and one named twice is parsed once.
    for (const char* name : {"Outer", "Absent", "Inner"}) {
        ahead.addLayout(name);
    }
    // A file a step when a frame has nothing to spare: the two layouts, the missing one, the font.
    int steps = 1;
    while (ahead.step(std::chrono::microseconds(0))) {
        ++steps;
    }
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(ahead.isDone());

    // Gone from the disk unannounced: the build reads none of them again.
    for (const char* name : {"Inner.ccbi", "Outer.ccbi", "tiny.fnt"}) {
        ASSERT_TRUE(Files::remove(folder() + name));
    }
    Node* built = loadLayout("Outer");
    ASSERT_TRUE(built && built->child(2));
    const auto* label = dynamic_cast<BitmapLabel*>(built->child(2)->child(1));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->size(), (Size{20, 10}));
}

TEST_F(ParseCacheTest, WhatTheLastSceneReadIsForgottenOnceTheNextOneHasStarted) {
    writeFile("Lobby.ccbi", layoutWithTag(1));
    writeFile("Machine.ccbi", layoutWithTag(2));
    const auto lobby = LayoutDocument::load("Lobby");
    LayoutDocument::removeUnused();
    const auto machine = LayoutDocument::load("Machine");
    LayoutDocument::removeUnused();
    EXPECT_EQ(LayoutDocument::load("Machine"), machine);
    EXPECT_NE(LayoutDocument::load("Lobby"), lobby);
}

} // namespace
} // namespace engine
