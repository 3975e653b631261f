/*
 * Gives a popup one button that works once: touches are off until the popup's delay has passed,
 * and the first accepted tap turns them off again.
 */
#include "themes/ruvudarav/RapidButtonPopup.h"

#include "engine/ui/Menu.h"
#include "util/SoundEffectControl.h"

#include <utility>

namespace {
constexpr float kCloseDelay = 0.5f;
} // namespace

void RapidButtonPopup::bindButton(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.callback("pressBtn", this, &RapidButtonPopup::clickButton);
}

void RapidButtonPopup::allowTouchAfter(float seconds) {
    after(seconds, [this] { m_touchAllowed = true; });
}

void RapidButtonPopup::clickButton() {
    // Reads and clears the flag in one step, so a second tap during the closing delay cannot call
    // close twice.
    if (!std::exchange(m_touchAllowed, false)) {
        return;
    }
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    playTimeline("end");
    after(kCloseDelay, [this] { close(); });
}
