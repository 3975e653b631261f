/*
 * Plays the timeline that matches the number of stars whenever that number grows, and opens the
 * star popup on a press.
 */
#include "machine/wins/StarLight.h"

#include "machine/MachineServices.h"
#include "machine/screen/ScreenControls.h"
#include "machine/screen/SpinState.h"
#include "machine/wins/StarLayer.h"

using namespace machine;

StarLight* StarLight::create(GameMainLayer* screen) {
    auto* light = engine::loadLayoutAs<StarLight>("StarLight", "Orchard_StarLight");
    if (light) {
        light->m_screen = screen;
    }
    return light;
}

void StarLight::bind(engine::LayoutBinder& layout) {
    layout.callback("buttonClick", this, &StarLight::buttonClick);
}

void StarLight::updateStarLight() {
    // An equal count plays nothing, so repeated calls are harmless. A rise from 1 to 3 plays just
    // `actionframe3`.
    if (const int stars = StarLayer::starsOf(levelKey()); stars > m_starCount) {
        m_starCount = stars;
        playTimeline(fmt::format("actionframe{}", stars));
    }
}

void StarLight::buttonClick() {
    // The pointer is weak, so the screen may be gone by the time of the press.
    if (!m_screen) {
        return;
    }
    m_screen->spinState().m_fSpinBtnCoolDown = ScreenControls::kCoolDown;
    playClickSound();
    if (StarLayer* popup = StarLayer::create(m_screen, StarLayer::kNoTile)) {
        popup->updateUI(levelKey());
        rootLayer().addChild(popup);
    }
}
