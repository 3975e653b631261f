#include "engine/render/Offscreen.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ScissorClip.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StencilClip.h"
#include "tests/engine/render/PictureTest.h"

#include <GLES2/gl2.h>
#include <array>

using namespace engine;

namespace {

constexpr PixelSize kSurface{160, 100};

/// Colours that change across and up, so that a pixel drawn from the wrong place or with another filter
/// shows.
Image gradient(int width, int height, int seed) {
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            image.line(row)[column] = Color{static_cast<std::uint8_t>(column * 7 + seed),
                                            static_cast<std::uint8_t>(row * 11 + seed * 3),
                                            static_cast<std::uint8_t>((column ^ row) * 5), 255};
        }
    }
    return image;
}

bool isSame(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) {
        return false;
    }
    for (int row = 0; row < a.height(); ++row) {
        if (!std::equal(a.line(row), a.line(row) + a.width(), b.line(row),
                        [](Color x, Color y) { return x == y; })) {
            return false;
        }
    }
    return true;
}

enum class Kept {
    OnTheSurface,
    /// As a window's are where its buffers keep nothing.
    InABufferOfItsOwn,
    /// Two buffers drawn in turn, as a window's are where the context tells a buffer's age.
    OnSwappedBuffers,
};

/// Framebuffers of a colour and a stencil, each of the surface's size.
class Buffers {
public:
    explicit Buffers(int count) : m_framebuffers(count), m_colors(count), m_stencils(count) {
        glGenFramebuffers(count, m_framebuffers.data());
        glGenTextures(count, m_colors.data());
        glGenRenderbuffers(count, m_stencils.data());
        for (int index = 0; index < count; ++index) {
            glBindTexture(GL_TEXTURE_2D, m_colors[index]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSurface.width, kSurface.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
            glBindRenderbuffer(GL_RENDERBUFFER, m_stencils[index]);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, kSurface.width, kSurface.height);
            glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffers[index]);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colors[index], 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      m_stencils[index]);
            m_isComplete =
                m_isComplete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;
    ~Buffers() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(static_cast<GLsizei>(m_framebuffers.size()), m_framebuffers.data());
        glDeleteRenderbuffers(static_cast<GLsizei>(m_stencils.size()), m_stencils.data());
        glDeleteTextures(static_cast<GLsizei>(m_colors.size()), m_colors.data());
    }

    bool isComplete() const { return m_isComplete; }
    void bind(std::size_t index) const { glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffers.at(index)); }

private:
    std::vector<GLuint> m_framebuffers;
    std::vector<GLuint> m_colors;
    std::vector<GLuint> m_stencils;
    bool m_isComplete = true;
};

/// With the pixels kept by the surface, in a buffer of the renderer's own, or on buffers swapped in turn.
class DamageTest : public PictureTest, public testing::WithParamInterface<Kept> {
public:
    void SetUp() override { ASSERT_TRUE(m_screen); }

    template <class T, class... Args>
    T* put(Args&&... args) {
        T* node = add<T>(std::forward<Args>(args)...);
        node->setAnchor({});
        return node;
    }
    /// A frame of the world on a viewport of that many pixels, drawn where it changed, then whole.
    std::pair<Image, Image> drawBothWays(PixelSize viewport) {
        Renderer& renderer = m_screen->renderer();
        const auto frame = [&] {
            renderer.beginFrame({viewport.width, viewport.height}, {0, 0, viewport.width, viewport.height});
            scene()->visit(renderer, {});
            renderer.endFrame();
            ++m_frames;
            return renderer.readPixels();
        };
        if (!m_swapped) {
            Image damaged = frame();
            m_statistics = renderer.statistics();
            renderer.redrawWhole();
            return {std::move(damaged), frame()};
        }
        // On the one of the two buffers drawn longer ago, as old as the frames drawn since on either buffer;
        // then whole on a third, as a frame that leaves the two as they were.
        const std::size_t next = m_drawnAt[0] <= m_drawnAt[1] ? 0 : 1;
        m_swapped->bind(next);
        renderer.drawOnBufferOfAge(m_drawnAt[next] < 0 ? 0 : m_frames - m_drawnAt[next]);
        m_drawnAt[next] = m_frames;
        Image damaged = frame();
        m_statistics = renderer.statistics();
        m_swapped->bind(2);
        renderer.drawOnBufferOfAge(0);
        return {std::move(damaged), frame()};
    }

protected:
    /// Keeps the frames as the test's parameter says, and draws two, so that each buffer kept holds one.
    void keepFramesAsTheParameterSays() {
        if (GetParam() == Kept::InABufferOfItsOwn) {
            m_screen->renderer().keepPixelsFor(kSurface);
        }
        if (GetParam() == Kept::OnSwappedBuffers) {
            m_swapped = std::make_unique<Buffers>(3);
            ASSERT_TRUE(m_swapped->isComplete());
        }
        drawBothWays(kSurface);
        drawBothWays(kSurface);
    }

    std::unique_ptr<Offscreen> m_screen = Offscreen::open(kSurface);
    Renderer::Statistics m_statistics;
    std::unique_ptr<Buffers> m_swapped;
    int m_frames = 0;
    std::array<int, 2> m_drawnAt{-1, -1};
};

// Each frame after a change is drawn where it changed since the last one, and must give every pixel that
// drawing it whole gives; the frames that change little must be drawn in part.
TEST_P(DamageTest, AFrameDrawnWhereItChangedEqualsItDrawnWhole) {
    put<Sprite>(Picture::of(create<Texture>(gradient(160, 100, 0))));
    auto* veil = put<ColorLayer>(Color{0, 0, 255, 90}, Size{40, 100});
    veil->setPosition(110, 0);
    auto* mover = put<Sprite>("quarters.png");
    mover->setPosition(10, 10);
    auto* label = put<BitmapLabel>("AB", "tiny.fnt");
    label->setPosition(100, 85);
    auto* clip = add<ScissorClip>(Size{30, 30});
    clip->setPosition(60, 60);
    auto* clipped = clip->add<ColorLayer>(kGreen, Size{20, 20});
    clipped->setAnchor({});
    auto* shape = create<Sprite>("quarters.png");
    shape->setAnchor({});
    auto* stencil = add<StencilClip>(shape);
    stencil->setPosition(120, 10);
    stencil->setAlphaThreshold(0.5f);
    auto* stencilled = stencil->add<Sprite>(Picture::of(create<Texture>(gradient(30, 30, 40))));
    stencilled->setAnchor({});
    auto* swapped = put<Sprite>(Picture::of(create<Texture>(gradient(16, 16, 90))));
    swapped->setPosition(40, 70);
    auto pixels = std::make_shared<Image>(gradient(20, 12, 10));
    auto* changing = create<Texture>("changing", PixelSize{20, 12}, [pixels] { return *pixels; });
    put<Sprite>(Picture::of(changing))->setPosition(80, 10);

    struct Step {
        const char* change;
        std::function<void()> make;
        bool inPart;
        PixelSize viewport = kSurface;
    };
    const std::vector<Step> steps{
        {"nothing", [] {}, true},
        {"moved by part of a pixel", [&] { mover->setPosition(10.4f, 11.7f); }, true},
        {"turned", [&] { mover->setRotation(17); }, true},
        {"faded", [&] { mover->setOpacity(140); }, true},
        {"a longer label", [&] { label->setText("ABBA"); }, true},
        {"a shorter label", [&] { label->setText("B"); }, true},
        {"moved in its clip, partly out", [&] { clipped->setPosition(18, -6); }, true},
        {"a moved clip", [&] { clip->setPosition(64, 58); }, true},
        {"a moved stencil", [&] { shape->setPosition(4, 3); }, true},
        // Its clear reaches the whole surface.
        {"an inverted stencil", [&] { stencil->setInverted(true); }, false},
        {"another picture", [&] { swapped->setPicture(Picture::of(create<Texture>(gradient(16, 16, 150)))); },
         true},
        {"hidden", [&] { swapped->setVisible(false); }, true},
        // The atlas starts afresh, what the last frame drew keeping its place: the next picture drawn may get
        // the page and place of one that it did not draw.
        {"a picture in the old one's place",
         [&] {
             TextureCache::get().removeUnused();
             swapped->setPicture(Picture::of(create<Texture>(gradient(16, 16, 200))));
             swapped->setVisible(true);
         },
         true},
        {"pixels written over",
         [&] {
             *pixels = gradient(20, 12, 70);
             changing->markChanged();
         },
         true},
        {"gone", [&] { mover->removeFromParent(); }, true},
        {"a smaller viewport", [] {}, false, {120, 80}},
        {"the veil over all",
         [&] {
             veil->setSize({160, 100});
             veil->setPosition(0, 0);
         },
         false},
    };
    const Image onTheSurface = drawBothWays(kSurface).second;
    if (GetParam() == Kept::InABufferOfItsOwn) {
        m_screen->renderer().keepPixelsFor(kSurface);
        EXPECT_TRUE(isSame(drawBothWays(kSurface).second, onTheSurface)) << "copied from the buffer";
    }
    if (GetParam() == Kept::OnSwappedBuffers) {
        m_swapped = std::make_unique<Buffers>(3);
        ASSERT_TRUE(m_swapped->isComplete());
        // Each of the two is drawn once, whole, since it holds nothing known.
        for (int buffer = 0; buffer < 2; ++buffer) {
            const auto [first, whole] = drawBothWays(kSurface);
            EXPECT_TRUE(isSame(first, onTheSurface)) << "the first frame on buffer " << buffer;
        }
    }
    // A buffer of the two holds the frame before the last one: the frame drawn on it redraws what changed
    // in both.
    bool lastInPart = true;
    for (const Step& step : steps) {
        step.make();
        const auto [damaged, whole] = drawBothWays(step.viewport);
        EXPECT_TRUE(isSame(damaged, whole)) << step.change;
        const bool inPart = step.inPart && (GetParam() != Kept::OnSwappedBuffers || lastInPart);
        EXPECT_EQ(m_statistics.damagedPixels < kSurface.width * kSurface.height / 2, inPart)
            << step.change << ": " << m_statistics.damagedPixels << " pixels drawn again";
        lastInPart = step.inPart;
    }
}

// The black that a frame starts from is cleared only where no opaque colour drawn later paints all of a
// rectangle drawn in: a clear left out where it shows leaves the last frame's pixels there.
TEST_P(DamageTest, AClearIsLeftOutOnlyWhereOpaqueColourPaintsOverIt) {
    auto* floor = put<ColorLayer>(Color{200, 40, 40, 255}, Size{80, 100});
    auto* mover = put<Sprite>("quarters.png");
    mover->setPosition(10, 10);
    struct Step {
        const char* change;
        std::function<void()> make;
        bool cleared;
    };
    const std::vector<Step> steps{
        {"moved on the opaque layer", [&] { mover->setPosition(30, 40); }, false},
        {"moved onto the bare surface", [&] { mover->setPosition(120, 40); }, true},
        {"moved back across the layer's edge", [&] { mover->setPosition(70, 40); }, true},
        // Where it was must be drawn again too.
        {"moved from the edge onto the layer", [&] { mover->setPosition(20, 60); }, true},
        {"moved on the layer again", [&] { mover->setPosition(40, 20); }, false},
        {"the layer translucent", [&] { floor->setOpacity(200); }, true},
        {"moved on the translucent layer", [&] { mover->setPosition(30, 20); }, true},
    };
    ASSERT_NO_FATAL_FAILURE(keepFramesAsTheParameterSays());
    for (const Step& step : steps) {
        step.make();
        const auto [damaged, whole] = drawBothWays(kSurface);
        EXPECT_TRUE(isSame(damaged, whole)) << step.change;
        // Two buffers drawn in turn each redraw what changed in two frames.
        if (GetParam() != Kept::OnSwappedBuffers) {
            EXPECT_FALSE(m_statistics.damageRects == 0) << step.change;
            EXPECT_EQ(m_statistics.clears > 0, step.cleared) << step.change;
        }
    }
}

// Pictures drawn a texel to a pixel and plain colour are cut to the rectangles of the damage and drawn once
// for all of them; a translucent one that a piece drawn outside them would blend twice, flipped, under what
// moves in two places at once.
TEST_P(DamageTest, ShapesCutToTheDamageGiveThePixelsDrawnWhole) {
    auto* picture = put<Sprite>(Picture::of(create<Texture>(gradient(140, 60, 30))));
    picture->setPosition(10, 20);
    picture->setFlipX(true);
    picture->setOpacity(150);
    put<ColorLayer>(Color{0, 0, 255, 100}, Size{150, 20})->setPosition(5, 50);
    auto* left = put<Sprite>("quarters.png");
    left->setPosition(15, 25);
    auto* right = put<Sprite>("quarters.png");
    right->setPosition(120, 25);
    struct Step {
        const char* change;
        std::function<void()> make;
    };
    const std::vector<Step> steps{
        {"both moved",
         [&] {
             left->setPosition(20, 45);
             right->setPosition(125, 40);
         }},
        {"both moved again",
         [&] {
             left->setPosition(18, 62);
             right->setPosition(110, 55);
         }},
        // Drawn with the linear filter, it is drawn inside a scissor among the cut ones.
        {"one moved by part of a pixel",
         [&] {
             left->setPosition(24.5f, 30.25f);
             right->setPosition(116, 33);
         }},
        {"the picture flipped back",
         [&] {
             picture->setFlipX(false);
             left->setPosition(20, 30);
         }},
    };
    ASSERT_NO_FATAL_FAILURE(keepFramesAsTheParameterSays());
    for (const Step& step : steps) {
        step.make();
        const auto [damaged, whole] = drawBothWays(kSurface);
        EXPECT_TRUE(isSame(damaged, whole)) << step.change;
        EXPECT_GE(m_statistics.damageRects, 1U) << step.change;
    }
    // In two rectangles, with no more calls than drawn whole.
    left->setPosition(14, 24);
    right->setPosition(121, 26);
    const auto [damaged, whole] = drawBothWays(kSurface);
    EXPECT_TRUE(isSame(damaged, whole));
    if (GetParam() != Kept::OnSwappedBuffers) {
        EXPECT_EQ(m_statistics.damageRects, 2U);
        EXPECT_LE(m_statistics.drawCalls, m_screen->renderer().statistics().drawCalls);
    }
}

// A buffer of the renderer's own reaches the surface whole each frame: the first drawn onto it, the later
// ones by a blit where the context offers one, each pixel as it was drawn.
using KeptBufferTest = DamageTest;

TEST_F(KeptBufferTest, EachFrameReachesTheSurfaceWhole) {
    put<Sprite>(Picture::of(create<Texture>(gradient(160, 100, 0))));
    auto* mover = put<Sprite>("quarters.png");
    mover->setPosition(10, 10);
    Renderer& renderer = m_screen->renderer();
    renderer.keepPixelsFor(kSurface);
    const auto onTheSurface = [] {
        Image image(kSurface.width, kSurface.height);
        glReadPixels(0, 0, kSurface.width, kSurface.height, GL_RGBA, GL_UNSIGNED_BYTE, image.line(0));
        for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(image.line(top), image.line(top) + image.width(), image.line(bottom));
        }
        return image;
    };
    float across = 10;
    for (const char* frame : {"the first", "the second", "the third"}) {
        renderer.beginFrame({kSurface.width, kSurface.height}, {0, 0, kSurface.width, kSurface.height});
        scene()->visit(renderer, {});
        renderer.endFrame();
        EXPECT_TRUE(isSame(onTheSurface(), renderer.readPixels())) << frame;
        across += 7;
        mover->setPosition(across, 30);
    }
}

// A frame drawn whole on a viewport narrower than the surface, as a window resized to another shape draws it,
// clears the bars beside the viewport, though opaque colour paints all of the viewport: the surface holds an
// older frame's pixels there.
using LetterboxTest = DamageTest;

TEST_F(LetterboxTest, AFrameDrawnWholeClearsTheSurfaceBesideItsViewport) {
    auto* floor = put<ColorLayer>(kRed, Size{160, 100});
    Renderer& renderer = m_screen->renderer();
    const auto drawWhole = [&](Renderer::Viewport viewport) {
        renderer.redrawWhole();
        renderer.beginFrame({kSurface.width, kSurface.height}, viewport);
        scene()->visit(renderer, {});
        renderer.endFrame();
    };
    drawWhole({0, 0, kSurface.width, kSurface.height});
    floor->setColor(kGreen);
    drawWhole({20, 0, 120, kSurface.height});
    Image surface(kSurface.width, kSurface.height);
    glReadPixels(0, 0, kSurface.width, kSurface.height, GL_RGBA, GL_UNSIGNED_BYTE, surface.line(0));
    for (const int column : {0, 19, 140, 159}) {
        EXPECT_EQ(surface.line(50)[column], kBlack) << "beside the viewport, column " << column;
    }
    EXPECT_EQ(surface.line(50)[20], kGreen);
    EXPECT_EQ(surface.line(50)[139], kGreen);
}

INSTANTIATE_TEST_SUITE_P(, DamageTest,
                         testing::Values(Kept::OnTheSurface, Kept::InABufferOfItsOwn, Kept::OnSwappedBuffers),
                         [](const auto& info) {
                             switch (info.param) {
                             case Kept::OnTheSurface:
                                 return "OnTheSurface";
                             case Kept::InABufferOfItsOwn:
                                 return "InABufferOfItsOwn";
                             case Kept::OnSwappedBuffers:
                                 break;
                             }
                             return "OnSwappedBuffers";
                         });

} // namespace
