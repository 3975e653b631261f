/*
 * Tells a tap from a hold with a one second timer started by the touch. Lifting or sliding off
 * earlier cancels it and leaves the touch to the menu. When it fires, Timing makes the press
 * itself, and m_holdHasActed keeps the rest of that touch from pressing again.
 */
#include "machine/screen/SpinBtn.h"

#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"

using namespace machine;

namespace {

constexpr float kHoldSeconds = 1;

} // namespace

bool SpinBtn::onTouchBegan(const engine::Touch& touch) {
    if (!Menu::onTouchBegan(touch)) {
        return false;
    }
    m_touch = touch;
    m_holdHasActed = false;
    scheduleOnce(&SpinBtn::Timing, kHoldSeconds);
    return true;
}

void SpinBtn::onTouchMoved(const engine::Touch& touch) {
    m_touch = touch;
    if (!m_holdHasActed && itemAt(touch.location) != selectedItem()) {
        unschedule(&SpinBtn::Timing);
        Menu::onTouchMoved(touch);
    }
}

void SpinBtn::onTouchEnded(const engine::Touch& touch) {
    unschedule(&SpinBtn::Timing);
    if (!m_holdHasActed) {
        Menu::onTouchEnded(touch);
    }
}

void SpinBtn::onTouchCancelled(const engine::Touch& touch) {
    unschedule(&SpinBtn::Timing);
    Menu::onTouchCancelled(touch);
}

void SpinBtn::Timing() {
    if (!selectedItem()) {
        return;
    }
    m_holdHasActed = true;
    // A hold that began on running reels is not to stop them, so the screen drops its press.
    SpinFields& spin = gameState().spin;
    spin.holdStartedAutoSpin = std::exchange(spin.quickStopPressed, false);
    if (!isFreeSpinning()) {
        engine::post(ScreenMessage::kAutoSpinStarted);
        engine::post(ScreenMessage::kStartAutoSpinTimer);
    }
    // Pressed after the auto spin messages are posted, at the finger's latest position.
    Menu::onTouchEnded(m_touch);
}
