// What the listing of a frame's damage names: the nodes that change what they draw, with their pixels, and no
// node that is animated without changing.
#include "tools/driver/DamageListing.h"
#include "engine/actions/Actions.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/PictureTest.h"

using namespace engine;

namespace {

constexpr PixelSize kSurface{160, 100};

class DamageListingTest : public PictureTest {
public:
    void SetUp() override { ASSERT_TRUE(m_screen); }

    template <class T, class... Args>
    T* put(Args&&... args) {
        T* node = add<T>(std::forward<Args>(args)...);
        node->setAnchor({});
        return node;
    }
    /// Steps a frame, draws it, and lists what changed.
    std::vector<DamageListing::Change> nextFrame() {
        step();
        Renderer& renderer = m_screen->renderer();
        renderer.beginFrame({kSurface.width, kSurface.height}, {0, 0, kSurface.width, kSurface.height});
        scene()->visit(renderer, {});
        renderer.endFrame();
        return m_listing.frameDrawn();
    }

protected:
    std::unique_ptr<Offscreen> m_screen = Offscreen::open(kSurface);
    DamageListing m_listing{m_screen->renderer()};
};

std::vector<std::string> pathsOf(const std::vector<DamageListing::Change>& changes) {
    std::vector<std::string> paths;
    for (const DamageListing::Change& change : changes) {
        paths.push_back(change.path);
    }
    return paths;
}

// A node animated to where, or how, it already is draws the same, and damages nothing; one that moves
// damages where it was and where it is, and no more.
TEST_F(DamageListingTest, NamesTheNodesThatChangeWithTheirPixels) {
    put<ColorLayer>(kBlue, Size{160, 100})->setName("backdrop");
    auto* still = put<Sprite>("quarters.png");
    still->setName("still");
    still->setPosition(10, 10);
    still->run(act::forever(act::moveTo(0.1f, {10, 10})));
    auto* steady = put<Sprite>("quarters.png");
    steady->setName("steady");
    steady->setPosition(100, 60);
    steady->run(act::forever(act::fadeTo(0.1f, 255)));
    auto* label = put<BitmapLabel>("AB", "tiny.fnt");
    label->setName("label");
    label->setPosition(100, 10);
    auto* mover = put<Sprite>("quarters.png");
    mover->setName("mover");
    mover->setPosition(40, 40);

    // Its pictures are put in video memory as the first frames draw them.
    std::vector<DamageListing::Change> first = nextFrame();
    nextFrame();
    EXPECT_THAT(pathsOf(first),
                testing::IsSupersetOf({testing::EndsWith("/backdrop"), testing::EndsWith("/still"),
                                       testing::EndsWith("/mover")}))
        << "the first frame has every node that draws";

    label->setText("AB");
    EXPECT_THAT(nextFrame(), testing::IsEmpty()) << "still animations and a label given its own text";
    EXPECT_EQ(m_screen->renderer().statistics().damagedPixels, 0);

    mover->setPosition(45, 40);
    const std::vector<DamageListing::Change> moved = nextFrame();
    ASSERT_THAT(pathsOf(moved), testing::ElementsAre(testing::EndsWith("/mover")));
    // With the pixel round it that filtering may reach.
    EXPECT_EQ(moved[0].box.x, 39);
    EXPECT_EQ(moved[0].box.y, 39);
    EXPECT_EQ(moved[0].box.width, 27) << "where it was and where it is";
    EXPECT_EQ(moved[0].box.height, 22);
    EXPECT_EQ(m_screen->renderer().statistics().damagedPixels, moved[0].pixels());

    label->setText("BA");
    mover->setVisible(false);
    EXPECT_THAT(pathsOf(nextFrame()),
                testing::UnorderedElementsAre(testing::EndsWith("/label"), testing::EndsWith("/mover")))
        << "a label's new text, and a node gone where it was";
}

} // namespace
