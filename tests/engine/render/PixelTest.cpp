#include "engine/core/Clock.h"
#include "engine/core/ReleasePool.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Offscreen.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/GlyphLabel.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Progress.h"
#include "engine/scene/ScissorClip.h"
#include "engine/scene/Shape.h"
#include "engine/scene/ShownPictures.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StencilClip.h"
#include "engine/scene/TextLabel.h"
#include "engine/scene/TiledMap.h"
#include "engine/ui/Menu.h"
#include "tests/engine/render/PictureTest.h"

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

using namespace engine;

namespace {

constexpr int kSide = 100;

class PixelTest : public PictureTest {
public:
    void SetUp() override { ASSERT_TRUE(m_screen); }

    /// A node on the scene with its bottom left corner at the origin.
    template <class T, class... Args>
    T* put(Args&&... args) {
        T* node = add<T>(std::forward<Args>(args)...);
        node->setAnchor({});
        return node;
    }
    Image render() {
        m_screen->render(*scene());
        return m_screen->pixels();
    }
    /// A letter for the colour at each point: Red, Green, Blue, White, Yellow, '.' for black, '?' for others.
    std::string colorsAt(const std::vector<Vec2>& points) {
        const std::vector<std::pair<Color, char>> names{{kRed, 'R'},   {kGreen, 'G'},  {kBlue, 'B'},
                                                        {kWhite, 'W'}, {kYellow, 'Y'}, {kBlack, '.'}};
        const Image image = render();
        std::string letters;
        for (const Vec2 point : points) {
            const Color color = image.pixel(static_cast<int>(point.x), kSide - 1 - static_cast<int>(point.y));
            const auto match = std::ranges::find_if(names, [color](const auto& name) {
                const Color known = name.first;
                return std::abs(known.r - color.r) + std::abs(known.g - color.g) +
                           std::abs(known.b - color.b) <
                       8;
            });
            letters += match == names.end() ? '?' : match->second;
        }
        return letters;
    }
    /// Top left, top right, bottom left and bottom right of a 20 by 20 square at the origin.
    std::string quarters() { return colorsAt({{5, 15}, {15, 15}, {5, 5}, {15, 5}}); }
    int drawCalls() const { return m_screen->renderer().statistics().drawCalls; }

protected:
    std::unique_ptr<Offscreen> m_screen = Offscreen::open({kSide, kSide});
};

TEST_F(PixelTest, SpritesFlipTurnAndTint) {
    auto* sprite = add<Sprite>("quarters.png");
    sprite->setPosition(10, 10);
    EXPECT_EQ(quarters(), "RGBW");
    EXPECT_EQ(colorsAt({{0, 0}, {19, 19}, {20, 19}}), "BG.");
    sprite->setFlipX(true);
    EXPECT_EQ(quarters(), "GRWB");
    sprite->reset("quarters.png");
    sprite->setRotation(90);
    EXPECT_EQ(quarters(), "BRWG");
    sprite->setColor(kYellow);
    EXPECT_EQ(quarters(), ".RYG");
}

TEST_F(PixelTest, SheetFramesMayBeTurnedAndTrimmed) {
    writeFile("quarters.plist", R"(<plist><dict><key>frames</key><dict><key>turned</key><dict>
        <key>frame</key><string>{{0,0},{20,10}}</string><key>rotated</key><true/>
        <key>offset</key><string>{0,5}</string><key>sourceSize</key><string>{20,20}</string>
        </dict></dict></dict></plist>)");
    ASSERT_TRUE(FrameCache::get().addSheet("quarters.plist"));
    put<Sprite>("turned");
    EXPECT_EQ(quarters(), "RB..");
}

TEST_F(PixelTest, AlphaCoversAndLightAddsInOneBatch) {
    Image(20, 20, Color{0, 255, 0, 128}).savePng(folder() + "veil.png");
    put<ColorLayer>(kRed);
    auto* veil = put<Sprite>("veil.png");
    EXPECT_NEAR(render().pixel(5, 95).r, 127, 2);
    EXPECT_NEAR(render().pixel(5, 95).g, 128, 2);
    veil->setOpacity(128);
    EXPECT_NEAR(render().pixel(5, 95).r, 191, 2);

    veil->setOpacity(0);
    put<Sprite>("quarters.png")->setBlend(Blend::Add);
    EXPECT_EQ(quarters(), "RY?W");
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(PixelTest, FineDetailShrinksToItsMean) {
    Image stripes(200, 200, kBlack);
    for (int row = 0; row < 200; row += 4) {
        std::fill_n(stripes.line(row), 200, kWhite);
    }
    put<Sprite>(Picture::of(create<Texture>(stripes)))->setScale(0.125f);
    EXPECT_NEAR(render().pixel(10, 90).r, 64, 4);
}

TEST_F(PixelTest, PicturesStayRightWhenTheAtlasOverflows) {
    put<Sprite>("quarters.png");
    auto* large = put<Sprite>();
    large->setPosition(50, 50);
    for (int round = 0; round < 50; ++round) {
        large->setPicture(Picture::of(create<Texture>(Image(600, 600, round % 2 ? kRed : kBlue))));
        ASSERT_EQ(colorsAt({{15, 15}, {70, 70}}), round % 2 ? "GR" : "GB") << round;
        step();
    }
}

TEST_F(PixelTest, APicturePreloadedWithItsHalvedCopiesAsTheAtlasOverflowsIsPutInWhole) {
    // Four pages of large pictures, drawn: the halved copies of the next one find a gap, its full size none,
    // and the atlas starts afresh between them.
    for (int picture = 0; picture < 4 * 9; ++picture) {
        auto* large = put<Sprite>(Picture::of(create<Texture>(Image(600, 600, kBlue))));
        render();
        large->setVisible(false);
    }
    ASSERT_EQ(m_screen->renderer().statistics().atlasPages, TextureStore::kMostPages);
    const Picture preloaded = Picture::of(create<Texture>(Image(600, 600, kRed)));
    TextureCache::get().preload(*preloaded.texture, true);
    render();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int frame = 0; frame < 5; ++frame) {
        render();
    }
    auto* sprite = put<Sprite>(preloaded);
    sprite->setScale(0.2f);
    EXPECT_EQ(colorsAt({{10, 10}}), "R");
    sprite->setScale(1);
    EXPECT_EQ(colorsAt({{50, 50}}), "R");
}

TEST_F(PixelTest, AtlasPagesAreMadeAsPicturesNeedThem) {
    const auto pagesAfterDrawing = [this] {
        render();
        return m_screen->renderer().statistics().atlasPages;
    };
    EXPECT_EQ(pagesAfterDrawing(), 0);
    put<Sprite>("quarters.png");
    EXPECT_EQ(pagesAfterDrawing(), 1);
    // A page holds three rows of three of these beside the small one; the tenth asks for a second page.
    std::vector<Sprite*> large;
    for (int picture = 0; picture < 10; ++picture) {
        large.push_back(put<Sprite>(Picture::of(create<Texture>(Image(600, 600, kBlue)))));
        EXPECT_EQ(pagesAfterDrawing(), picture < 9 ? 1 : 2) << picture;
        if (picture == 8) {
            // Too tall for a row of its own below the large ones, it still finds room on the page.
            large.push_back(put<Sprite>(Picture::of(create<Texture>(Image(200, 200, kBlue)))));
            EXPECT_EQ(pagesAfterDrawing(), 1);
        }
    }
    for (Sprite* sprite : large) {
        sprite->setVisible(false);
    }
    EXPECT_EQ(quarters(), "RGBW");
    EXPECT_EQ(pagesAfterDrawing(), 2);
    // Once a scene has gone, its pages are filled afresh by what is drawn next, and a page that stays empty
    // goes once the next scene has settled.
    TextureCache::get().removeUnused();
    EXPECT_EQ(quarters(), "RGBW");
    EXPECT_EQ(m_screen->renderer().statistics().atlasPages, 2);
    for (int frame = 0; frame <= static_cast<int>(TextureStore::kSettleSeconds * kFramesPerSecond); ++frame) {
        Clock::get().tick();
    }
    EXPECT_EQ(quarters(), "RGBW");
    EXPECT_EQ(pagesAfterDrawing(), 1);
    large.back()->setVisible(true);
    EXPECT_EQ(pagesAfterDrawing(), 1);
}

TEST_F(PixelTest, TheNextSceneFillsThePageOfWhatStayedBeforeAnEmptyOne) {
    const auto settle = [this] {
        for (int frame = 0; frame <= static_cast<int>(TextureStore::kSettleSeconds * kFramesPerSecond);
             ++frame) {
            Clock::get().tick();
        }
        render();
        return m_screen->renderer().statistics().atlasPages;
    };
    // Nine of these fill the first page; the tenth, the one shown as the scene goes, lies on the second.
    std::vector<Sprite*> gone;
    for (int picture = 0; picture < 9; ++picture) {
        gone.push_back(put<Sprite>(Picture::of(create<Texture>(Image(600, 600, kBlue)))));
        render();
    }
    auto* shown = put<Sprite>(Picture::of(create<Texture>(Image(600, 600, kGreen))));
    ASSERT_EQ(settle(), 2);
    for (Sprite* sprite : gone) {
        sprite->removeFromParent();
    }
    ReleasePool::get().drain();
    render();
    TextureCache::get().removeUnused();
    // The next scene's pictures, a page's worth less the one that stayed, take the second page's room: the
    // first, left empty, goes once the scene has settled, and nothing is drawn from a page that went.
    shown->setPosition(50, 50);
    shown->setZOrder(1);
    for (int picture = 0; picture < 8; ++picture) {
        put<Sprite>(Picture::of(create<Texture>(Image(600, 600, kRed))));
        render();
    }
    EXPECT_EQ(settle(), 1);
    EXPECT_EQ(colorsAt({{10, 10}, {60, 60}}), "RG");
}

TEST_F(PixelTest, AFewSmallPicturesShownAsTheSceneGoesHoldNoPageOfTheirOwn) {
    const auto settle = [this] {
        for (int frame = 0; frame <= static_cast<int>(TextureStore::kSettleSeconds * kFramesPerSecond);
             ++frame) {
            Clock::get().tick();
        }
        render();
        return m_screen->renderer().statistics().atlasPages;
    };
    // The small one lies on the first page beside nine large ones; the middle-sized one finds no room there.
    auto* small = put<Sprite>("quarters.png");
    std::vector<Sprite*> gone;
    for (int picture = 0; picture < 9; ++picture) {
        gone.push_back(put<Sprite>(Picture::of(create<Texture>(Image(600, 600, kBlue)))));
        render();
    }
    auto* middle = put<Sprite>(Picture::of(create<Texture>(Image(300, 300, kGreen))));
    middle->setPosition(50, 50);
    small->setZOrder(1);
    middle->setZOrder(1);
    ASSERT_EQ(settle(), 2);
    for (Sprite* sprite : gone) {
        sprite->removeFromParent();
    }
    ReleasePool::get().drain();
    render();
    TextureCache::get().removeUnused();
    // Both are shown as the next scene starts; its pictures fit beside the middle-sized one.
    for (int picture = 0; picture < 6; ++picture) {
        put<Sprite>(Picture::of(create<Texture>(Image(600, 600, kRed))));
        render();
    }
    EXPECT_EQ(settle(), 1);
    EXPECT_EQ(colorsAt({{5, 15}, {15, 5}, {30, 30}, {60, 60}}), "RWRG");
}

// A picture shown as the scene went keeps its place on the second page; once the next scene has settled, it
// is moved onto the room that the first page has left, if it fits there, and its page goes.
TEST_F(PixelTest, APageThatOnePictureHoldsGoesOnceTheNextSceneSettlesIfThePictureFitsElsewhere) {
    const auto settle = [this] {
        for (int frame = 0; frame <= static_cast<int>(TextureStore::kSettleSeconds * kFramesPerSecond);
             ++frame) {
            Clock::get().tick();
        }
        render();
        return m_screen->renderer().statistics().atlasPages;
    };
    // The next scene's pictures, beside the blue one on the first page: six leave room below them, eight
    // do not.
    for (const auto& [next, pages] : {std::pair{6, 1}, std::pair{8, 2}}) {
        SCOPED_TRACE(next);
        scene()->removeAllChildren();
        ReleasePool::get().drain();
        render();
        TextureCache::get().removeUnused();
        settle();
        // Nine of these fill the first page, so the green one, too large for the room that they leave,
        // lies on a second. Both are more than a few small pictures, and keep their places as the scene goes.
        // Each shows in a corner of the screen of its own: the blue one at the bottom left, the green one
        // above it, the red ones at the bottom right.
        auto* blue = put<Sprite>(Picture::of(create<Texture>(Image(600, 600, kBlue))));
        blue->setPosition(-580, -580);
        std::vector<Sprite*> gone;
        for (int picture = 0; picture < 8; ++picture) {
            gone.push_back(put<Sprite>(Picture::of(create<Texture>(Image(600, 600, kYellow)))));
            render();
        }
        auto* green = put<Sprite>(Picture::of(create<Texture>(Image(520, 520, kGreen))));
        green->setPosition(50, 50);
        ASSERT_EQ(settle(), 2);
        for (Sprite* sprite : gone) {
            sprite->removeFromParent();
        }
        ReleasePool::get().drain();
        render();
        TextureCache::get().removeUnused();
        blue->setZOrder(1);
        green->setZOrder(1);
        for (int picture = 0; picture < next; ++picture) {
            put<Sprite>(Picture::of(create<Texture>(Image(600, 600, kRed))))->setPosition(30, 0);
            render();
        }
        EXPECT_EQ(settle(), pages);
        EXPECT_EQ(colorsAt({{10, 10}, {40, 10}, {60, 60}}), "BRG");
    }
}

TEST_F(PixelTest, PicturesPreloadedForASceneThatWentAreNotPutInUnlessDrawn) {
    const auto videoMemory = [this] {
        render();
        return m_screen->renderer().statistics().textureBytes;
    };
    const std::size_t before = videoMemory();
    // A page's worth and more, named to the decoders by a scene that goes before they are put in.
    std::vector<Picture> preloaded;
    for (int picture = 0; picture < 12; ++picture) {
        preloaded.push_back(Picture::of(create<Texture>(Image(600, 600, picture % 2 ? kRed : kBlue))));
        TextureCache::get().preload(*preloaded.back().texture);
    }
    render();
    TextureCache::get().removeUnused();
    for (int frame = 0; frame < 50; ++frame) {
        render();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(videoMemory(), before);
    // One that the next scene draws after all is put in then, from its own pixels.
    put<Sprite>(preloaded[1]);
    EXPECT_EQ(colorsAt({{50, 50}}), "R");
    EXPECT_GT(videoMemory(), before);
}

TEST_F(PixelTest, AtlasPagesAreMadeAsideBeforeTheFramesThatNeedThem) {
    const auto madeInFrame = [this] { return m_screen->renderer().statistics().atlasPagesMadeInFrame; };
    const auto pages = [this] { return m_screen->renderer().statistics().atlasPages; };
    // The first was made as the renderer was.
    put<Sprite>("quarters.png");
    EXPECT_EQ(quarters(), "RGBW");
    EXPECT_EQ(madeInFrame(), 0);

    // Nine of these fill the page beside the small one: their preloads have the next page made meanwhile,
    // which then holds the pixels put on it like any other.
    std::vector<Picture> preloaded;
    for (int picture = 0; picture < 10; ++picture) {
        preloaded.push_back(Picture::of(create<Texture>(Image(600, 600, picture % 2 ? kRed : kBlue))));
        TextureCache::get().preload(*preloaded.back().texture);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (pages() < 2 && std::chrono::steady_clock::now() < until) {
        render();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    auto* shown = put<Sprite>();
    for (std::size_t picture = 0; picture < preloaded.size(); ++picture) {
        shown->setPicture(preloaded[picture]);
        ASSERT_EQ(colorsAt({{50, 50}}), picture % 2 ? "R" : "B") << picture;
    }
    EXPECT_EQ(pages(), 2);
    EXPECT_EQ(madeInFrame(), 0);

    // Once the scene has settled, pictures drawn without a preload that fill the pages have the frame make
    // the next itself.
    for (int frame = 0; frame <= static_cast<int>(TextureStore::kSettleSeconds * kFramesPerSecond); ++frame) {
        Clock::get().tick();
    }
    render();
    for (int picture = 0; picture < 10 && pages() < 3; ++picture) {
        shown->setPicture(Picture::of(create<Texture>(Image(600, 600, kGreen))));
        render();
    }
    EXPECT_EQ(pages(), 3);
    EXPECT_EQ(madeInFrame(), 1);
}

TEST_F(PixelTest, PicturesSideBySideOnAPageShowNothingOfEachOther) {
    // Side by side on a fresh page, each drawn larger, smaller (from its halved copies) or off whole pixels
    // shows only its own colour: the linear filter reaches its border, never its neighbour nor a texel that
    // no picture wrote.
    auto* red = put<Sprite>(Picture::of(create<Texture>(Image(30, 30, kRed))));
    auto* green = put<Sprite>(Picture::of(create<Texture>(Image(30, 30, kGreen))));
    for (const auto& [scale, shift] :
         {std::pair{3.1f, 0.5f}, std::pair{1.0f, 0.25f}, std::pair{0.3f, 0.6f}, std::pair{0.15f, 0.5f}}) {
        red->setScale(scale);
        green->setScale(scale);
        red->setPosition(shift, shift);
        green->setPosition(50 + shift, 50 + shift);
        const Image image = render();
        int redPixels = 0;
        int greenPixels = 0;
        int others = 0;
        for (int row = 0; row < image.height(); ++row) {
            for (int column = 0; column < image.width(); ++column) {
                const Color color = image.pixel(column, row);
                redPixels += color == kRed ? 1 : 0;
                greenPixels += color == kGreen ? 1 : 0;
                others += color != kRed && color != kGreen && color != kBlack ? 1 : 0;
            }
        }
        EXPECT_GT(redPixels, 0) << scale;
        EXPECT_GT(greenPixels, 0) << scale;
        EXPECT_EQ(others, 0) << scale;
    }
}

TEST_F(PixelTest, PicturesNotDrawnForAWhileLeaveVideoMemoryAndAreMadeAgainWhenDrawn) {
    const auto play = [](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
            Clock::get().tick();
        }
    };
    const auto drawn = [this] {
        render();
        return m_screen->renderer().statistics();
    };
    const auto only = [](const std::vector<Sprite*>& sprites, const Sprite* shown) {
        for (Sprite* sprite : sprites) {
            sprite->setVisible(sprite == shown);
        }
    };
    // Drawn in every frame, it keeps the first page.
    put<Sprite>("quarters.png");
    // Nine of these fill the first page beside it, so the red one lies at the top left of a second; the
    // large one has a texture of its own.
    std::vector<Sprite*> sprites;
    for (int picture = 0; picture < 9; ++picture) {
        sprites.push_back(put<Sprite>(Picture::of(create<Texture>(Image(600, 600, kBlue)))));
    }
    auto* red = sprites.emplace_back(put<Sprite>(Picture::of(create<Texture>(Image(600, 600, kRed)))));
    auto* large = sprites.emplace_back(put<Sprite>(Picture::of(create<Texture>(Image(1000, 700, kYellow)))));
    const auto before = drawn();
    ASSERT_EQ(before.atlasPages, 2);
    only(sprites, nullptr);
    play(TextureStore::kIdleSeconds / 2);
    EXPECT_EQ(drawn().textureBytes, before.textureBytes) << "freed too soon";

    play(TextureStore::kIdleSeconds);
    const auto idle = drawn();
    EXPECT_EQ(idle.atlasPages, 1);
    EXPECT_EQ(before.textureBytes - idle.textureBytes, (2024u * 2024 + 1000 * 700) * sizeof(Color));
    EXPECT_EQ(quarters(), "RGBW");

    // The green one takes the red one's old place on a new second page: the red one is made again from its
    // source, and neither is drawn from the other's pixels.
    auto* green = sprites.emplace_back(put<Sprite>(Picture::of(create<Texture>(Image(600, 600, kGreen)))));
    only(sprites, green);
    EXPECT_EQ(colorsAt({{50, 50}}), "G");
    only(sprites, red);
    EXPECT_EQ(colorsAt({{50, 50}}), "R");
    only(sprites, large);
    EXPECT_EQ(colorsAt({{50, 50}}), "Y");
    EXPECT_EQ(drawn().atlasPages, 2);
}

TEST_F(PixelTest, APictureKeptReadyStaysInVideoMemoryUndrawnUntilTheSceneGoes) {
    const auto play = [](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
            Clock::get().tick();
        }
    };
    const auto videoMemory = [this] {
        render();
        return m_screen->renderer().statistics().textureBytes;
    };
    // Large enough for a texture of its own, whose bytes the statistics show.
    constexpr std::size_t kBytes = 700 * 700 * sizeof(Color);
    Image(700, 700, kBlue).savePng(folder() + "splash.png");
    const std::size_t before = videoMemory();
    TextureCache::get().keepReady("splash.png");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (videoMemory() < before + kBytes && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(videoMemory(), before + kBytes) << "never put in video memory";
    play(TextureStore::kIdleSeconds * 2);
    EXPECT_EQ(videoMemory(), before + kBytes) << "let go of while the scene stays";

    // Once the scene has gone it is a picture like any other, which leaves when it is not drawn.
    auto* holder = put<Sprite>("splash.png");
    holder->setVisible(false);
    TextureCache::get().removeUnused();
    EXPECT_EQ(videoMemory(), before + kBytes);
    play(TextureStore::kIdleSeconds * 2);
    EXPECT_EQ(videoMemory(), before);
    holder->setVisible(true);
    EXPECT_EQ(colorsAt({{50, 50}}), "B");
}

// A picture with a texture of its own that something still holds, as a machine's font in the font cache,
// leaves video memory as the scene goes unless the last frame drew it, rather than half a minute later: the
// next scene mostly draws others. Drawn again, it is made again from its source.
TEST_F(PixelTest, ALargePictureNotDrawnAsTheSceneGoesLeavesVideoMemoryWithIt) {
    const auto videoMemory = [this] {
        render();
        return m_screen->renderer().statistics().textureBytes;
    };
    constexpr std::size_t kBytes = 700 * 700 * sizeof(Color);
    const std::size_t before = videoMemory();
    auto* gone = put<Sprite>(Picture::of(create<Texture>(Image(700, 700, kBlue))));
    auto* shown = put<Sprite>(Picture::of(create<Texture>(Image(700, 700, kGreen))));
    shown->setPosition(50, 0);
    ASSERT_EQ(videoMemory(), before + 2 * kBytes);
    gone->setVisible(false);
    render();
    TextureCache::get().removeUnused();
    EXPECT_EQ(videoMemory(), before + kBytes);
    gone->setVisible(true);
    EXPECT_EQ(colorsAt({{25, 50}, {75, 50}}), "BG");
    EXPECT_EQ(videoMemory(), before + 2 * kBytes);
}

TEST_F(PixelTest, WhatIsShownOrKeptReadyAsTheSceneGoesKeepsItsPlaceAndIsDecodedOnce) {
    std::map<std::string, int> decodes;
    const auto counted = [&decodes](const std::string& name, Color color) {
        return Picture::of(create<Texture>(name, PixelSize{20, 20}, [&decodes, name, color] {
            ++decodes[name];
            return Image(20, 20, color);
        }));
    };
    const auto at = [this](float left, auto picture) {
        auto* sprite = put<Sprite>(std::move(picture));
        sprite->setPosition(left, 0);
        return sprite;
    };
    // A picture of the next scene's spinner, kept ready, drawn once and held by no node as the scene goes,
    // since the spinner shows its pictures in turn; a font on screen; a picture drawn two frames before the
    // scene goes, which goes with it.
    Image(20, 20, kGreen).savePng(folder() + "spinner.png");
    TextureCache::get().keepReady("spinner.png");
    Sprite* spinner = at(0, "spinner.png");
    at(25, counted("font", kBlue));
    Sprite* gone = at(50, counted("gone", kRed));
    render();
    spinner->removeFromParent();
    ReleasePool::get().drain();
    gone->setVisible(false);
    render();
    render();
    // Read again, the spinner's picture would show in red.
    Image(20, 20, kRed).savePng(folder() + "spinner.png");

    TextureCache::get().removeUnused();
    // What the next scene draws first lies where the atlas starts afresh, around what stayed.
    at(75, counted("new", kYellow));
    gone->setVisible(true);
    at(0, "spinner.png");
    EXPECT_EQ(colorsAt({{5, 5}, {30, 5}, {55, 5}, {80, 5}}), "GBRY");
    EXPECT_EQ(decodes, (std::map<std::string, int>{{"font", 1}, {"gone", 2}, {"new", 1}}));
    EXPECT_EQ(m_screen->renderer().statistics().atlasPages, 1);
}

TEST_F(PixelTest, APreloadedPictureIsDecodedAsideAndDrawnAsAny) {
    // Large enough to be still decoding when the frame that handed it over ends.
    Image(1200, 1200, kBlue).savePng(folder() + "large.png");
    TextureCache::get().preload("large.png");
    render();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    put<Sprite>("large.png");
    // Drawn in the frame that finds it decoded, before its turn to be put in video memory; and again.
    EXPECT_EQ(colorsAt({{50, 50}}), "B");
    EXPECT_EQ(colorsAt({{50, 50}}), "B");
}

TEST_F(PixelTest, PicturesDecodedBeforeAnyFrameAreDrawnFromThatDecodingAndTheRestDropped) {
    Image(300, 300, kBlue).savePng(folder() + "first.png");
    Image(300, 300, kBlue).savePng(folder() + "unshown.png");
    TextureCache::get().preload("first.png");
    TextureCache::get().preload("unshown.png");
    TextureCache::get().decodePreloadsNow();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The file changes after the decoding: what is drawn is what was decoded, not read again.
    Image(300, 300, kRed).savePng(folder() + "first.png");
    put<Sprite>("first.png");
    EXPECT_EQ(colorsAt({{50, 50}}), "B");
    // The frame took the one that it drew; the one that it did not draw was dropped as it ended.
    EXPECT_EQ(TextureCache::get().takeDecodedNow(*TextureCache::get().load("first.png")), std::nullopt);
    EXPECT_EQ(TextureCache::get().takeDecodedNow(*TextureCache::get().load("unshown.png")), std::nullopt);
}

TEST_F(PixelTest, APictureFirstDrawnShrunkGrowsFromOneDecodingIfSoon) {
    std::atomic<int> decodes = 0;
    const auto counted = [&decodes](Color color) {
        return Picture::of(create<Texture>("counted", PixelSize{200, 200}, [&decodes, color] {
            ++decodes;
            return Image(200, 200, color);
        }));
    };
    // Drawn shrunk as a popup opens, then two frames later at its full size.
    auto* opening = put<Sprite>(counted(kBlue));
    opening->setScale(0.2f);
    render();
    Clock::get().tick();
    Clock::get().tick();
    opening->setScale(1);
    EXPECT_EQ(colorsAt({{50, 50}}), "B");
    EXPECT_EQ(decodes, 1);

    // One that stays shrunk keeps no full-size pixels: grown long after, it is decoded again.
    opening->removeFromParent();
    decodes = 0;
    auto* staying = put<Sprite>(counted(kRed));
    staying->setScale(0.2f);
    render();
    for (int frame = 0; frame < static_cast<int>((TextureStore::kGrowSeconds + 1) * kFramesPerSecond);
         ++frame) {
        Clock::get().tick();
        render();
    }
    staying->setScale(1);
    EXPECT_EQ(colorsAt({{50, 50}}), "R");
    EXPECT_EQ(decodes, 2);
}

TEST_F(PixelTest, APicturePreloadedWithItsHalvedCopiesGrowsFromOneDecoding) {
    std::atomic<int> decodes = 0;
    const Picture preloaded = Picture::of(create<Texture>("counted", PixelSize{200, 200}, [&decodes] {
        ++decodes;
        return Image(200, 200, kBlue);
    }));
    TextureCache::get().preload(*preloaded.texture, true);
    render();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // One frame takes the pixels from the workers, the next puts them in video memory.
    render();
    render();
    // Drawn first shrunk, as a popup opens, then at full size.
    auto* sprite = put<Sprite>(preloaded);
    sprite->setScale(0.2f);
    EXPECT_EQ(colorsAt({{20, 20}}), "B");
    sprite->setScale(1);
    EXPECT_EQ(colorsAt({{50, 50}}), "B");
    EXPECT_EQ(decodes, 1);
}

TEST_F(PixelTest, AScreenWhosePicturesWereNamedAheadDecodesNoneInTheFrameThatFirstDrawsIt) {
    // A screen as a machine's is built, half a fade before it is first drawn: a picture drawn whole, one
    // drawn shrunk inside a shrunk layer, a bitmap font's page and a button's face. Unnamed, its first frame
    // makes them all itself.
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        const std::string tag = named ? "named" : "unnamed";
        Image(300, 300, kBlue).savePng(folder() + tag + "-back.png");
        Image(400, 400, kRed).savePng(folder() + tag + "-small.png");
        Image(60, 60, kGreen).savePng(folder() + tag + "-face.png");
        Image(20, 10, kYellow).savePng(folder() + tag + "-page.png");
        writeFile(tag + ".fnt", "common lineHeight=10\npage id=0 file=\"" + tag +
                                    "-page.png\"\nchars count=1\nchar id=65 x=0 y=0 width=10 height=10 "
                                    "xadvance=10\n");
        const RefPtr<Node> screen = create<Node>();
        screen->add<Sprite>(tag + "-back.png")->setAnchor({});
        auto* layer = screen->add<Node>();
        layer->setScale(0.5f);
        layer->add<Sprite>(tag + "-small.png")->setScale(0.4f);
        screen->add<BitmapLabel>("A", tag + ".fnt")->setPosition(80, 80);
        screen->add<MenuItem>(tag + "-face.png")->setPosition(20, 80);
        if (named) {
            preloadPicturesShown(*screen);
        }
        // The fade's first half: frames of what was there, while the workers decode.
        render();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        render();
        scene()->addChild(screen.get());
        render();
        const Renderer::Statistics& first = m_screen->renderer().statistics();
        if (named) {
            EXPECT_EQ(first.picturesMadeHere, 0);
            EXPECT_EQ(first.halvingsMadeHere, 0);
        } else {
            EXPECT_EQ(first.picturesMadeHere, 4);
            EXPECT_GT(first.halvingsMadeHere, 0);
        }
        EXPECT_EQ(colorsAt({{70, 20}, {10, 10}}), "BR");
        screen->removeFromParent();
    }
}

TEST_F(PixelTest, OnlyAPictureOnWholePixelsATexelToAPixelIsSampledNearest) {
    Image stripes(20, 20, kBlack);
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; column += 2) {
            stripes.line(row)[column] = kWhite;
        }
    }
    auto* sprite = put<Sprite>(Picture::of(create<Texture>(stripes)));
    const auto across = [this] {
        const Image image = render();
        return std::array{image.pixel(4, 90).r, image.pixel(5, 90).r};
    };
    EXPECT_EQ(across(), (std::array<std::uint8_t, 2>{255, 0}));
    // Half a pixel off, or a little larger, each pixel mixes two stripes, as the linear filter does.
    for (const auto& [shift, scale] : {std::pair{0.5f, 1.0f}, std::pair{0.0f, 1.05f}}) {
        sprite->setPosition(shift, 0);
        sprite->setScale(scale);
        const auto [left, right] = across();
        EXPECT_TRUE(left > 20 && left < 235 && right > 20 && right < 235)
            << shift << " " << scale << ": " << +left << " " << +right;
    }
}

// The rasteriser compiles code for each kind of drawing as it is first drawn with, which keeps that code
// resident until it is given back: the renderer says which frames did.
TEST_F(PixelTest, AFrameSaysWhenItFirstDrawsWithAKindOfDrawing) {
    const auto newKinds = [this] {
        render();
        return m_screen->renderer().statistics().newKinds;
    };
    auto* sprite = put<Sprite>("quarters.png");
    EXPECT_GT(newKinds(), 0);
    sprite->setPosition(10.5f, 0);
    // Drawn again only where it changed, with the linear filter: inside a scissor, which is another kind.
    EXPECT_GT(newKinds(), 0);
    EXPECT_GT(m_screen->renderer().statistics().damageRects, 0u);
    sprite->setPosition(20, 0);
    EXPECT_EQ(newKinds(), 0);
    m_screen->renderer().redrawWhole();
    EXPECT_EQ(newKinds(), 0);
    // A stencil's shape, and what it clips.
    auto* square = create<Shape>();
    square->addPolygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, kTransparent);
    auto* clip = add<StencilClip>(square);
    clip->add<ColorLayer>(kGreen);
    clip->setPosition(80, 80);
    EXPECT_GT(newKinds(), 0);
    EXPECT_EQ(colorsAt({{85, 85}, {75, 75}}), "G.");
    clip->setPosition(70, 80);
    EXPECT_GT(newKinds(), 0) << "a stencil inside a scissor";
    sprite->setPosition(30, 0);
    clip->setPosition(60, 80);
    EXPECT_EQ(newKinds(), 0);
}

TEST_F(PixelTest, ScissorsNestAndEnd) {
    auto* inner = add<ScissorClip>(Size{50, 50})->add<ScissorClip>(Size{50, 50});
    inner->setPosition(25, 25);
    inner->add<ColorLayer>(kRed)->setPosition(-100, -100);
    put<ColorLayer>(kGreen, Size{10, 10})->setPosition(80, 80);
    EXPECT_EQ(colorsAt({{24, 30}, {25, 25}, {49, 49}, {50, 30}, {85, 85}}), ".RR.G");
}

// A node whose window is not its size: the window moves and scales with the node, and a hidden node draws
// nothing inside it.
TEST_F(PixelTest, ANodeClipsToAWindowOfItsOwn) {
    struct Windowed : Node {
        void visit(Renderer& renderer, const DrawState& parent) override {
            visitClipped(*this, renderer, parent, {10, 10, 20, 20});
        }
    };
    auto* windowed = add<Windowed>();
    windowed->setPosition(5, 5);
    windowed->setScale(2);
    windowed->add<ColorLayer>(kRed)->setPosition(-50, -50);
    EXPECT_EQ(colorsAt({{24, 40}, {26, 26}, {64, 64}, {40, 66}}), ".RR.");
    windowed->setVisible(false);
    EXPECT_EQ(colorsAt({{40, 40}}), ".");
}

TEST_F(PixelTest, StencilsCutInvertAndNest) {
    auto* corner = create<Shape>();
    corner->addPolygon({{0, 0}, {0, 60}, {20, 60}, {20, 20}, {60, 20}, {60, 0}}, kTransparent);
    Image half(20, 20);
    std::fill_n(half.line(0), 20 * 10, kWhite);
    auto* upperHalf = create<Sprite>(Picture::of(create<Texture>(half)));
    upperHalf->setAnchor({});

    auto* outer = add<StencilClip>(corner);
    outer->add<ColorLayer>(kRed);
    auto* inner = outer->add<StencilClip>(upperHalf);
    inner->add<ColorLayer>(kGreen);
    const std::vector<Vec2> points{{5, 5}, {5, 15}, {50, 10}, {30, 30}};
    EXPECT_EQ(colorsAt(points), "GGR.");
    inner->setAlphaThreshold(0.05f);
    EXPECT_EQ(colorsAt(points), "RGR.");
    inner->setInverted(true);
    EXPECT_EQ(colorsAt(points), "GRG.");
}

// Over a red backdrop, "R" where it shows. A picture's pixels are shaded only where nothing opaque covers
// them later, and the picture stays as it would be with all of them.
TEST_F(PixelTest, OpaquePicturesSpareDrawingWhatTheyHideAndNoMore) {
    // Of a frame drawn whole, not only where it changed.
    const auto shaded = [this] {
        m_screen->renderer().redrawWhole();
        render();
        return m_screen->renderer().statistics().pixels;
    };
    put<Sprite>(Picture::of(create<Texture>(Image(kSide, kSide, kRed))));
    EXPECT_EQ(shaded(), kSide * kSide);

    // A frame with a transparent rim hides what is under its opaque middle, less the edge that the filter
    // blends with the rim.
    Image framed(50, 50, kTransparent);
    for (int row = 4; row < 46; ++row) {
        std::fill_n(framed.line(row) + 4, 42, kGreen);
    }
    put<Sprite>(Picture::of(create<Texture>(framed)))->setPosition(5, 5);
    EXPECT_EQ(colorsAt({{6, 6}, {10, 10}, {50, 50}, {53, 53}}), "RGGR");
    // Of the frame, the transparent rim beyond the filter's reach is not drawn either.
    const double firstTwo = kSide * kSide - 40 * 40 + 44 * 44;
    EXPECT_EQ(shaded(), firstTwo);

    // A clipped layer hides only what is inside its clip; under a stencil it hides nothing, and nor does the
    // stencil's own shape, which gives no colour.
    auto* clip = add<ScissorClip>(Size{20, kSide});
    clip->setPosition(60, 0);
    clip->add<ColorLayer>(kBlue);
    auto* shape = create<Sprite>(Picture::of(create<Texture>(Image(35, 35, kWhite))));
    shape->setAnchor({});
    auto* stencil = add<StencilClip>(shape);
    stencil->setInverted(true);
    stencil->setPosition(0, 60);
    stencil->add<ColorLayer>(kGreen);
    EXPECT_EQ(colorsAt({{59, 30}, {70, 30}, {80, 30}, {20, 75}, {50, 75}, {70, 75}}), "RBRRGG");
    const double clipped = 20 * kSide;
    const double stencilled = 35 * 35 + kSide * 40;
    EXPECT_EQ(shaded(), firstTwo - clipped + clipped + stencilled);

    // A veil that is not quite opaque hides nothing.
    put<Sprite>(Picture::of(create<Texture>(Image(kSide, kSide, kWhite))))->setOpacity(250);
    EXPECT_EQ(shaded(), firstTwo + stencilled + kSide * kSide);
}

// Opaque colour replaces what lies under it, so a large picture or layer that is opaque wherever it is drawn
// is drawn without blending, which costs less; so is the opaque middle of a picture with a soft rim, drawn a
// texel to a pixel. Anything that lets what is under it show, or mixes in its rim, blends.
TEST_F(PixelTest, WhatIsOpaqueWhereDrawnIsDrawnWithoutBlending) {
    constexpr int kLarge = 300;
    const std::unique_ptr<Offscreen> screen = Offscreen::open({kLarge, kLarge});
    ASSERT_TRUE(screen);
    Image plain(200, 200, kRed);
    Image rimmed(200, 200, Color{0, 0, 128, 128});
    for (int row = 4; row < 196; ++row) {
        std::fill_n(rimmed.line(row) + 4, 192, kGreen);
    }
    Texture* opaque = create<Texture>(plain);
    Texture* soft = create<Texture>(rimmed);
    struct Case {
        const char* what;
        std::function<void(Node&)> make;
        double blended;
    };
    constexpr double kWhole = 200 * 200;
    // The rim less the pixel of the opaque part that the filter mixes with it.
    constexpr double kRim = kWhole - 190 * 190;
    const std::vector<Case> cases{
        {"an opaque picture", [&](Node&) {}, 0},
        {"turned", [&](Node& sprite) { sprite.setRotation(30); }, 0},
        {"faded", [&](Node& sprite) { sprite.setOpacity(250); }, kWhole},
        {"adding light", [&](Node& sprite) { static_cast<Sprite&>(sprite).setBlend(Blend::Add); }, kWhole},
        {"too small to pay", [&](Node& sprite) { sprite.setScale(0.3f); }, 60 * 60},
        {"a soft rim", [&](Node& sprite) { static_cast<Sprite&>(sprite).setPicture(Picture::of(soft)); },
         kRim},
        // Sampled with the linear filter, the middle would not give the same pixels in pieces.
        {"a soft rim off whole pixels",
         [&](Node& sprite) {
             static_cast<Sprite&>(sprite).setPicture(Picture::of(soft));
             sprite.setPosition(20.5f, 20);
         },
         kWhole},
    };
    for (const Case& each : cases) {
        scene()->removeAllChildren();
        auto* sprite = put<Sprite>(Picture::of(opaque));
        sprite->setPosition(20, 20);
        each.make(*sprite);
        screen->renderer().redrawWhole();
        screen->render(*scene());
        const Renderer::Statistics& drawn = screen->renderer().statistics();
        EXPECT_NEAR(drawn.blendedPixels, each.blended, 1) << each.what;
        EXPECT_GT(drawn.pixels, 0) << each.what;
    }

    // A layer of plain opaque colour, a picture with a soft rim, an opaque one beside it, and one over part
    // of it: each shows over what was drawn before it, and only the last needs a batch of its own.
    scene()->removeAllChildren();
    put<ColorLayer>(kBlue);
    put<Sprite>(Picture::of(soft));
    put<Sprite>(Picture::of(create<Texture>(Image(200, 200, kYellow))))->setPosition(210, 0);
    put<Sprite>(Picture::of(opaque))->setPosition(150, 150);
    // Plain colour takes the filter of what was drawn before it: the second frame's layer, the pictures'.
    for (int frame = 0; frame < 2; ++frame) {
        screen->renderer().redrawWhole();
        screen->render(*scene());
    }
    const Renderer::Statistics& drawn = screen->renderer().statistics();
    // Less the corner of the rim that the last one hides.
    EXPECT_EQ(drawn.blendedPixels, kRim - (50 * 50 - 45 * 45));
    EXPECT_EQ(drawn.drawCalls, 3);
    const Image image = screen->pixels();
    const auto at = [&](int x, int y) { return image.pixel(x, kLarge - 1 - y); };
    EXPECT_EQ(at(100, 100), kGreen);
    EXPECT_EQ(at(160, 160), kRed);
    EXPECT_EQ(at(250, 100), kYellow);
    EXPECT_EQ(at(100, 250), kBlue);
    EXPECT_NE(at(1, 1), kBlue);
}

// A batch draws what does not blend before what does only where they share no pixel: an opaque picture laid
// over a translucent one that it cannot cut away, a turned one, shows over it.
TEST_F(PixelTest, AnOpaquePictureOverATranslucentOneInItsBatchShowsOverIt) {
    const std::unique_ptr<Offscreen> screen = Offscreen::open({300, 300});
    ASSERT_TRUE(screen);
    auto* under = put<Sprite>(Picture::of(create<Texture>(Image(60, 60, Color{0, 0, 128, 128}))));
    under->setPosition(120, 120);
    under->setRotation(30);
    // Off whole pixels, so that both take the linear filter and share a batch.
    put<Sprite>(Picture::of(create<Texture>(Image(200, 200, kRed))))->setPosition(20.5f, 20);
    screen->render(*scene());
    // Inside the turned one, whichever way it turns about its corner.
    EXPECT_EQ(screen->pixels().pixel(145, 300 - 1 - 145), kRed);
}

TEST_F(PixelTest, ATransparentMarginIsNotDrawnButWhatTheFilterReachesIs) {
    put<ColorLayer>(kGreen);
    Image dot(60, 60, kTransparent);
    for (int row = 20; row < 30; ++row) {
        std::fill_n(dot.line(row) + 20, 10, kRed);
    }
    auto* sprite = put<Sprite>(Picture::of(create<Texture>(dot)));
    EXPECT_EQ(colorsAt({{19, 35}, {20, 39}, {29, 30}, {30, 35}}), "GRRG");
    EXPECT_EQ(m_screen->renderer().statistics().pixels, kSide * kSide + 12 * 12);
    // Turned, it keeps its place.
    sprite->setRotation(90);
    sprite->setPosition(0, 60);
    EXPECT_EQ(colorsAt({{31, 31}, {39, 39}, {29, 35}, {41, 35}, {35, 29}, {35, 41}}), "RRGGGG");
}

// What an opaque picture hides is left out, and the frame shows what it would with all of it: the same
// picture under a stencil that keeps everything, where nothing counts as covering, gives the same pixels.
// Each case moves the picture's filtered edge to where a wrong cut would show: sub-pixel places, stretched
// and shrunk to a smaller level, flipped, turned, and faded by its parent.
TEST_F(PixelTest, WhatOpaquePicturesHideIsCutWithoutChangingAPixel) {
    Image framed(37, 29, kTransparent);
    for (int row = 3; row < 26; ++row) {
        for (int column = 5; column < 32; ++column) {
            framed.line(row)[column] = Color{column * 7, row * 9, 200};
        }
    }
    Texture* texture = create<Texture>(framed);
    put<Sprite>("quarters.png")->setScale(kSide / 20.0f);
    auto* open = add<Node>();
    auto* kept = add<StencilClip>(create<Shape>());
    kept->setInverted(true);

    struct Case {
        Vec2 position;
        Vec2 scale;
        float rotation = 0;
        int parentOpacity = kOpaque;
    };
    const std::vector<Case> cases{
        {{10, 10}, {1, 1}},        {{10.37f, 20.61f}, {2.3f, 2.7f}}, {{90.2f, 5.5f}, {-1.9f, 1.4f}},
        {{30, 40}, {0.6f, 0.45f}}, {{60, 20}, {3.1f, -2.2f}, 90},    {{70.5f, 80.25f}, {1.5f, 1.5f}, 180},
        {{45, 40}, {2, 2}, 7},     {{20, 20}, {2, 2}, 0, 128},
    };
    // The largest difference of a channel between the frame with cuts and the one without.
    const auto worstDifference = [&] {
        kept->setVisible(false);
        const Image cut = render();
        kept->setVisible(true);
        open->setVisible(false);
        const Image whole = render();
        open->setVisible(true);
        int worst = 0;
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                const Color a = cut.pixel(column, row);
                const Color b = whole.pixel(column, row);
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        return worst;
    };
    const auto addToBoth = [&](Texture* picture, const Case& place) {
        for (Node* parent : {open, static_cast<Node*>(kept)}) {
            parent->setOpacity(place.parentOpacity);
            Sprite* copy = parent->add<Sprite>(Picture::of(picture));
            copy->setAnchor({});
            copy->setPosition(place.position);
            copy->setScale(place.scale.x, place.scale.y);
            copy->setRotation(place.rotation);
        }
    };
    const auto clear = [&] {
        for (Node* parent : {open, static_cast<Node*>(kept)}) {
            parent->removeAllChildren();
        }
    };
    for (const Case& place : cases) {
        addToBoth(texture, place);
        EXPECT_LE(worstDifference(), 2)
            << "at " << place.position.x << ", " << place.position.y << " scaled " << place.scale.x << ", "
            << place.scale.y << " turned " << place.rotation << " faded to " << place.parentOpacity;
        clear();
    }

    // More covers than are kept, cutting what is under them into more pieces than are made.
    Texture* square = create<Texture>(Image(34, 34, kWhite));
    for (int index = 0; index < 40; ++index) {
        addToBoth(index % 3 ? square : texture,
                  {{static_cast<float>(index * 13 % 66) + 0.3f, static_cast<float>(index * 7 % 66) + 0.6f},
                   {1, 1}});
    }
    EXPECT_LE(worstDifference(), 2) << "a crowd";
}

// A picture whose pixels change is measured again: what was a transparent margin may now show.
TEST_F(PixelTest, APictureThatChangesShowsItsNewMargin) {
    auto image = std::make_shared<Image>(60, 60, kTransparent);
    for (int row = 20; row < 30; ++row) {
        std::fill_n(image->line(row) + 20, 10, kRed);
    }
    auto* texture = create<Texture>("changing", PixelSize{60, 60}, [image] { return *image; });
    put<Sprite>(Picture::of(texture));
    EXPECT_EQ(colorsAt({{5, 55}, {25, 35}}), ".R");
    *image = Image(60, 60, kGreen);
    texture->markChanged();
    EXPECT_EQ(colorsAt({{5, 55}, {25, 35}}), "GG");
}

TEST_F(PixelTest, BitmapAndGlyphLabelsPlaceTheirLetters) {
    auto* label = put<BitmapLabel>("AB\nBA", "tiny.fnt");
    EXPECT_EQ(quarters(), "RGGR");
    label->letter(1)->setVisible(false);
    label->letter(3);
    EXPECT_EQ(quarters(), "R.GR");
    label->removeFromParent();

    auto* glyphs = put<GlyphLabel>("39", "quarters.png", Size{10, 10}, '0');
    glyphs->setText("392");
    EXPECT_EQ(colorsAt({{5, 5}, {15, 5}, {25, 5}}), "W.B");
    // A mark between figures takes less than half a cell, so the figure after it comes closer.
    glyphs->setText("2.3");
    EXPECT_FLOAT_EQ(glyphs->width(), 10 + (10 * GlyphLabel::kMarkShare) + 10);
    EXPECT_EQ(colorsAt({{5, 5}, {12, 5}, {20, 5}, {26, 5}}), "B.W.");
}

TEST_F(PixelTest, TextIsCentredInItsOutline) {
    auto* label = add<TextLabel>("I", "No such font", 80);
    label->setPosition(50, 50);
    label->setColor(kGreen);
    label->setOutline(6, kRed);
    std::vector<Vec2> row;
    std::vector<Vec2> column;
    for (int at = 0; at < kSide; ++at) {
        row.emplace_back(at, 50);
        column.emplace_back(50, at);
    }
    for (const std::string& cut : {colorsAt(row), colorsAt(column)}) {
        EXPECT_THAT(cut, testing::MatchesRegex("[.?]+R{4,7}[?]*G+[?]*R{4,7}[.?]+"));
        EXPECT_NEAR(cut.find('G') + cut.rfind('G'), kSide - 1, 3) << cut;
    }
}

TEST_F(PixelTest, ProgressShowsItsShare) {
    using enum Progress::Fill;
    auto* progress = put<Progress>("quarters.png");
    const std::vector<std::tuple<Progress::Fill, float, std::string>> cases{
        {Right, 50, "R.B."},  {Left, 50, ".G.W"},   {Up, 50, "..BW"},      {Down, 50, "RG.."},
        {Radial, 25, ".G.."}, {Radial, 75, ".GBW"}, {Radial, 200, "RGBW"}, {Right, -1, "...."}};
    for (const auto& [fill, percent, expected] : cases) {
        progress->setFill(fill);
        progress->setPercent(percent);
        EXPECT_EQ(quarters(), expected);
    }
}

TEST_F(PixelTest, ANineSliceStretchesOnlyItsMiddle) {
    put<NineSlice>("quarters.png", Size{100, 20})->setInsets({.left = 12, .right = 2});
    EXPECT_EQ(colorsAt({{8, 15}, {11, 15}, {40, 15}, {99, 5}}), "RGGW");
}

TEST_F(PixelTest, AHollowNineSliceDrawsOnlyItsRim) {
    auto* frame = put<NineSlice>("quarters.png", Size{kSide, kSide});
    frame->setInsets({.left = 5, .bottom = 5, .right = 5, .top = 5});
    frame->setHollow(true);
    EXPECT_EQ(colorsAt({{2, 2}, {50, 50}, {3, 97}, {97, 97}}), "B.RG");
}

TEST_F(PixelTest, ACanvasShowsWhatWasErased) {
    auto* canvas = put<Canvas>("quarters.png");
    EXPECT_EQ(quarters(), "RGBW");
    canvas->eraseCircle({0, 20}, 9);
    canvas->eraseRect({10, -50, 500, 60});
    EXPECT_EQ(quarters(), ".GB.");
    EXPECT_EQ(canvas->image().pixel(0, 0), kTransparent);
    EXPECT_EQ(canvas->image().pixel(9, 9), kRed);
}

TEST_F(PixelTest, AMapDrawsItsVisibleLayersAndKnowsItsProperties) {
    writeFile("board.tmx", R"(<map width="2" height="2" tilewidth="10" tileheight="10">
        <properties><property name="prize" value="500"/></properties>
        <tileset firstgid="1" tilewidth="10" tileheight="10"><image source="quarters.png"/>
          <tile id="2"><properties><property name="kind" value="snake"/></properties></tile></tileset>
        <layer name="ground"><data encoding="csv">4,0,
          2,1</data></layer>
        <layer name="rules" visible="0"><data encoding="base64">AAAAAAMAAAAAAAAAAAAAAA==</data></layer></map>)");
    auto* map = add<TiledMap>("board.tmx");
    EXPECT_EQ(quarters(), "W.GR");
    EXPECT_EQ(map->properties()["prize"].toInt(), 500);
    EXPECT_EQ(map->tileProperties(map->tileAt("rules", 1, 0))["kind"].asString(), "snake");
    EXPECT_EQ(map->tileAt("ground", 2, 0), 0);
}

} // namespace
