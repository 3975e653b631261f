#include "machine/screen/BlockTouchLayer.h"

#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenControls.h"
#include "machine/screen/ScreenNodes.h"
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
        // A set piece that plays by itself (a wild flying off, a symbol changing) holds the machine for a
        // moment after the reels have stopped, with SPIN looking ready: a player's tap on it then means the
        // next spin, which starts as soon as the pieces are done.
        if (gameState().getCurrSpinMode() == SPIN_MODE::Normal && isOnSpinButton(touch, {})) {
            m_screen.part<ScreenControls>().keepTap(ScreenControls::KeptTap::Spin);
        }
        keepTapOnHome(touch);
        return true;
    }
    if (gameState().getCurrSpinMode() == SPIN_MODE::Auto) {
        endAutoSpin();
    } else if (!m_forwarded && isQuickStop(touch)) {
        m_forwarded = touch;
        gameState().spin.quickStopPressed = true;
        m_screen.part<ScreenControls>().quicklySpinEffect(touch);
        return true;
    }
    keepTapOnHome(touch);
    return true;
}

/// The way home is closed while the spin in play runs out, also the last one of an auto spin that the
/// player has just ended: a tap on it then is kept for when the spin is done, rather than lost.
void BlockTouchLayer::keepTapOnHome(const engine::Touch& touch) {
    const engine::Menu* home = m_screen.nodes().m_menuBtnHome;
    if (gameState().getCurrSpinMode() == SPIN_MODE::Normal && home && home->itemAt(touch.location)) {
        m_screen.part<ScreenControls>().keepTap(ScreenControls::KeptTap::Home);
    }
}

bool BlockTouchLayer::isQuickStop(const engine::Touch& touch) const {
    return m_screen.getSpinStage() == SPIN_STAGE_RUNNING && gameState().getQuickStopSlotMode() &&
           isOnSpinButton(touch, {.side = kSideRim, .bottom = kBottomRim, .top = kTopRim});
}

bool BlockTouchLayer::isOnSpinButton(const engine::Touch& touch, Rims rims) const {
    const ScreenControls& controls = m_screen.part<ScreenControls>();
    const engine::Size button = controls.spinButton()->buttonSize();
    const engine::Vec2 corner = controls.getSpinBtnPosition() - button.center();
    const engine::Rect inside{rims.side, rims.bottom, button.width - 2 * rims.side,
                              button.height - rims.bottom - rims.top};
    return inside.contains(toLocal(touch.location) - corner);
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
