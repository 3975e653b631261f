#include "machine/screen/BlockTouchLayer.h"

#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenControls.h"
#include "machine/screen/SpinBtnNode.h"

using namespace machine;

namespace {

// The rim of the spin button, which does not stop the reels.
constexpr float kSideRim = 40;
constexpr float kBottomRim = 10;
constexpr float kTopRim = 20;

} // namespace

BlockTouchLayer::BlockTouchLayer(GameMainLayer& screen) : m_screen(screen) {
    enableTouches(engine::kMenuPriority);
}

bool BlockTouchLayer::onTouchBegan(const engine::Touch& touch) {
    if (m_screen.isPlayingEffect()) {
        return true;
    }
    if (gameState().getCurrSpinMode() == SPIN_MODE::Auto) {
        endAutoSpin();
    } else if (!m_forwarded && isQuickStop(touch)) {
        m_forwarded = touch;
        gameState().spin.quickStopPressed = true;
        m_screen.part<ScreenControls>().quicklySpinEffect(touch);
    }
    return true;
}

bool BlockTouchLayer::isQuickStop(const engine::Touch& touch) const {
    if (m_screen.getSpinStage() != SPIN_STAGE_RUNNING || !gameState().getQuickStopSlotMode()) {
        return false;
    }
    const ScreenControls& controls = m_screen.part<ScreenControls>();
    const engine::Size button = controls.spinButton()->buttonSize();
    const engine::Vec2 corner = controls.getSpinBtnPosition() - button.center();
    const engine::Rect middle{kSideRim, kBottomRim, button.width - 2 * kSideRim,
                              button.height - kBottomRim - kTopRim};
    return middle.contains(toLocal(touch.location) - corner);
}

void BlockTouchLayer::onTouchEnded(const engine::Touch& touch) {
    if (m_forwarded && m_forwarded->id == touch.id) {
        m_forwarded.reset();
        gameState().spin.quickStopPressed = false;
        m_screen.part<ScreenControls>().recoverSpinBtn(touch);
    }
}

/// The reels have come to rest under a finger that was stopping them. Lifted now, it is a tap of the button,
/// which spins again: the player who taps as the reels land means the next spin, and the shield is no longer
/// there to hear the end of the touch for the button.
void BlockTouchLayer::handOverForwardedTouch() {
    if (const auto touch = std::exchange(m_forwarded, std::nullopt)) {
        gameState().spin.quickStopPressed = false;
        m_screen.part<ScreenControls>().spinButton()->keepTouch(*touch, *this);
    }
}

/// Without this the button would never hear that the finger has lifted, and would take it for a hold.
void BlockTouchLayer::dropForwardedTouch() {
    if (const auto touch = std::exchange(m_forwarded, std::nullopt)) {
        gameState().spin.quickStopPressed = false;
        m_screen.part<ScreenControls>().cancelSpinBtnTouch(*touch);
    }
}
