// What changes the frames of a spinning machine, as the player starts its spins.

#include "engine/render/Offscreen.h"
#include "engine/scene/Director.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/SpinState.h"
#include "tests/support/MachineTest.h"
#include "tools/driver/DamageListing.h"
#include "tools/driver/SpinPress.h"

namespace {

class SpinningDamageTest : public MachineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("OrchardNew"));
        ASSERT_TRUE(m_surface);
    }

    /// Steps and draws a frame as play does; the paths of the nodes that changed it.
    std::vector<std::string> nextFrame() {
        step();
        m_surface->render([](engine::Renderer& renderer) { engine::director().draw(renderer); });
        std::vector<std::string> paths;
        for (const DamageListing::Change& change : m_listing.frameDrawn()) {
            paths.push_back(change.path);
        }
        return paths;
    }
    /// Whether any of `frames` frames was changed by a node whose path holds `part`.
    bool anyFrameChangedBy(const std::string& part, int frames) {
        bool changed = false;
        for (int frame = 0; frame < frames; ++frame) {
            changed = std::ranges::any_of(
                          nextFrame(),
                          [&](const std::string& path) { return path.find(part) != std::string::npos; }) ||
                      changed;
        }
        return changed;
    }

    std::unique_ptr<engine::Offscreen> m_surface = engine::Offscreen::open({1370, 768});
    DamageListing m_listing{m_surface->renderer()};
};

// The glow that invites an idle player flashes over the button; a press, as a player spins, puts it out, so
// that while the reels turn only what the player sees move changes the frames.
TEST_F(SpinningDamageTest, ThePressedButtonsGlowDoesNotChangeTheSpinningFrames) {
    nextFrame();
    wait(7);
    EXPECT_TRUE(anyFrameChangedBy("/SpinBtnNode/", 30)) << "the idle glow flashes";

    SpinPress press(*this);
    ASSERT_TRUE(press.whenIdle());
    nextFrame();
    EXPECT_TRUE(screen().spinState().areGatesClosed()) << "the press started a spin";
    EXPECT_TRUE(anyFrameChangedBy("/reel_unit", 30));
    EXPECT_FALSE(anyFrameChangedBy("/SpinBtnNode/", 30));
    EXPECT_FALSE(press.whenIdle()) << "while the reels turn";
}

} // namespace
