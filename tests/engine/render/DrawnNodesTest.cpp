/*
 * Makes sprites, labels, maps and particles from tiny files and checks their sizes, children and
 * lifetimes rather than their pixels. The fixture's constructor has written "quarters.png" and
 * "tiny.fnt" before a test's body runs; a test writes its other files before loading them. Nodes
 * made with add join the scene, those made with create do not.
 */
#include "engine/io/Plist.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "engine/scene/TiledMap.h"
#include "tests/engine/render/PictureTest.h"

using namespace engine;

namespace {

using DrawnNodesTest = PictureTest;

TEST_F(DrawnNodesTest, ResettingASpriteDropsWhatSwappingItsTextureKeeps) {
    Image(4, 6, kRed).savePng(folder() + "small.png");
    auto* sprite = add<Sprite>("quarters.png");
    sprite->setColor(kBlue);
    sprite->setAnchor({});
    sprite->setPosition(3, 4);
    // Gives reset a child to keep: the count of 1 below shows that it spares children, as it does
    // the position.
    sprite->add<Node>();

    sprite->setTexture("small.png");
    EXPECT_EQ(sprite->size(), Size(20, 20));
    EXPECT_EQ(sprite->color(), kBlue);
    EXPECT_EQ(sprite->anchor(), Vec2());

    sprite->reset("small.png");
    EXPECT_EQ(sprite->size(), Size(4, 6));
    EXPECT_EQ(sprite->color(), kWhite);
    EXPECT_EQ(sprite->anchor(), kAnchorCenter);
    EXPECT_EQ(sprite->position(), Vec2(3, 4));
    EXPECT_EQ(sprite->childCount(), 1);
    EXPECT_FALSE(sprite->reset(""));
}

TEST_F(DrawnNodesTest, TexturesFollowTheSearchPathsAndGoWhenUnused) {
    Image(4, 6).savePng(folder() + "machine/quarters.png");
    add<Sprite>("quarters.png");
    Files::shared().addSearchPath(folder() + "machine", true);
    // The 20 by 20 texture of this name is still in use on the scene, yet the name now gives the 4
    // by 6 file from the added path.
    EXPECT_EQ(create<Sprite>("quarters.png")->size(), Size(4, 6));
    FrameCache::get().add("frame", Picture::named("quarters.png"));
    step();

    // Frames go before textures, as a cached frame holds a picture and so keeps its texture in
    // use.
    FrameCache::get().removeUnused();
    TextureCache::get().removeUnused();
    EXPECT_FALSE(FrameCache::get().find("frame"));
    EXPECT_EQ(TextureCache::get().count(), 1u);
}

TEST_F(DrawnNodesTest, BitmapTextKernsWrapsAndShrinks) {
    // A letter takes 10, a space 5, and two Bs close up by 2, so "BB" is 10 - 2 + 10 = 18 wide.
    // "AB AB" takes 45: it fits in 46 but not in 44, where "AB A" makes the wider line, 35. A word
    // too long for a line breaks between letters.
    const std::vector<std::tuple<std::string, float, Size>> cases{
        {"BB", 0, {18, 10}},     {"AB AB A", 46, {45, 20}}, {"AB AB A", 44, {35, 20}},
        {"AAAAA", 25, {20, 30}}, {"A\xff?A", 0, {20, 10}},  {"", 0, {0, 0}}};
    for (const auto& [text, wrapWidth, size] : cases) {
        EXPECT_EQ(create<BitmapLabel>(text, "tiny.fnt", wrapWidth)->size(), size) << text;
    }

    auto* label = create<BitmapLabel>("AAAA", "tiny.fnt");
    Sprite* last = label->letter(3);
    label->setMaxWidth(20);
    // The 40 by 10 text is halved through its letters, not the node's scale: the last centre goes
    // from (35, 5) to (17.5, 2.5).
    EXPECT_EQ(label->size(), Size(20, 5));
    EXPECT_EQ(label->scale(), 1);
    EXPECT_EQ(last->position(), Vec2(17.5, 2.5));
    label->setText("A");
    EXPECT_EQ(label->size(), Size(10, 10));
    EXPECT_EQ(label->childCount(), 0);
}

TEST_F(DrawnNodesTest, ChineseComesFromTheFallbackFontAndWrapsAnywhere) {
    auto* label = create<TextLabel>("恭喜中奖", "Arial", 20);
    EXPECT_NEAR(label->width(), 80, 1);
    const float line = label->height();
    label->setBox({45, 0});
    // Two characters of 20 fit in 45, so four take two lines; the width is the box's, not the
    // text's 40.
    EXPECT_EQ(label->size(), Size(45, 2 * line));
}

TEST_F(DrawnNodesTest, ParticlesKeepTheirLimitAndRemoveThemselves) {
    Plist::write(folder() + "sparks.plist", Json::object({{"maxParticles", 10},
                                                          {"duration", -1},
                                                          {"particleLifespan", 0.5},
                                                          {"emissionRate", 1000},
                                                          {"textureFileName", "quarters.png"}}));
    const WeakPtr<Particles> sparks = add<Particles>("sparks.plist");
    sparks->setDuration(1);
    sparks->setAutoRemove(true);
    wait(0.3f);
    EXPECT_EQ(sparks->particleCount(), 10);
    wait(0.6f);
    EXPECT_TRUE(sparks);
    // Emission ends at 1 second and the last particle dies by 1.5: the node is there at 0.9, gone
    // at 1.6.
    wait(0.7f);
    EXPECT_FALSE(sparks);
}

TEST_F(DrawnNodesTest, BadContentIsNamedAndGivesNothing) {
    const std::string png = *Files::shared().read("quarters.png");
    const std::string map = R"(<map width="2" height="2" tilewidth="1" tileheight="1">
                               <layer><data encoding="csv">1,2,3</data></layer></map>)";
    const std::vector<std::string> spoilt{"",
                                          "rubbish",
                                          png.substr(0, png.size() / 2),
                                          "<plist><dict>",
                                          "common lineHeight=10\nchar id=65 page=7",
                                          map};
    for (std::size_t i = 0; i <= spoilt.size(); ++i) {
        // Called as an argument of each load, so the file is written and its fault expected before
        // anything reads it.
        const auto file = [&](std::string_view ending) {
            const std::string name = fmt::format("bad{}{}", i, ending);
            if (i < spoilt.size()) { // the last round has no files at all
                writeFile(name, spoilt[i]);
            }
            expectFault(name);
            return name;
        };
        EXPECT_FALSE(add<Sprite>(file(".png"))->picture());
        EXPECT_EQ(add<BitmapLabel>("A", file(".fnt"))->size(), Size());
        EXPECT_FALSE(add<TiledMap>(file(".tmx")));
        EXPECT_FALSE(FrameCache::get().addSheet(file("_sheet.plist")));
        const WeakPtr<Particles> particles = add<Particles>(file(".plist"));
        particles->setAutoRemove(true);
        step(2);
        EXPECT_FALSE(particles);
    }
    writeFile("bad.ttf", "rubbish");
    expectFault("bad.ttf");
    EXPECT_EQ(add<TextLabel>("A", "bad.ttf")->size(), Size());
}

} // namespace
