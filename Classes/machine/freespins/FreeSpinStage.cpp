/*
 * Fades a light and a glow in or out, but only when the lit state really changes. The layout may
 * lack either node, so each is checked on its own.
 */
#include "machine/freespins/FreeSpinStage.h"

#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

namespace act = engine::act;

namespace {

constexpr float kFadeSeconds = 0.6f;
constexpr float kBreathSeconds = 1.2f;
constexpr int kGlowDimmest = 110;

void fadeIn(engine::Node& node, engine::Action then) {
    // Fades and the endless breathing both drive the opacity, so the old action must stop first.
    // Opacity 0 before showing keeps the node from flashing.
    node.stopAllActions();
    node.setOpacity(0);
    node.setVisible(true);
    node.run(act::sequence(act::fadeIn(kFadeSeconds), std::move(then)));
}

void fadeOut(engine::Node& node) {
    node.stopAllActions();
    node.run(act::sequence(act::fadeOut(kFadeSeconds), act::hide()));
}

} // namespace

void FreeSpinStage::bind(engine::LayoutBinder& layout) {
    layout.optionalMember("freespin_light", m_light);
    layout.optionalMember("freespin_glow", m_glow);
}

void FreeSpinStage::light(bool on) {
    if (std::exchange(m_lit, on) == on) {
        return;
    }
    if (m_light) {
        on ? fadeIn(*m_light, engine::Action{}) : fadeOut(*m_light);
    }
    if (m_glow) {
        // The glow breathes for as long as the round lasts.
        const engine::Action breathe = act::forever(
            act::sequence(act::eased(engine::Ease::SineInOut, act::fadeTo(kBreathSeconds, kGlowDimmest)),
                          act::eased(engine::Ease::SineInOut, act::fadeTo(kBreathSeconds, 255))));
        // Breathing follows the fade-in, so it swings from full opacity down to 110 and back, 2.4
        // seconds a cycle.
        on ? fadeIn(*m_glow, breathe) : fadeOut(*m_glow);
    }
}
