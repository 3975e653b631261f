/*
 * Builds the choice popup, names its touch areas and timelines for the base class, and passes the
 * player's answer to the screen as a feature.
 */
#include "themes/vovaro/VovaroChooseLayer.h"

#include "themes/vovaro/VovaroGameLayer.h"

VovaroChooseLayer* VovaroChooseLayer::create(VovaroGameLayer* screen, int freeSpins) {
    auto* layer = engine::loadLayoutAs<VovaroChooseLayer>("game_screen_choose", "GameScreenVovaroChoose");
    if (layer) {
        // Filled in only when the layout has loaded; on null the screen falls back to free spins.
        layer->m_gameLayer = screen;
        layer->m_freeSpinNum = freeSpins;
    }
    return layer;
}

TwoWayChoice::Sides VovaroChooseLayer::sides() const {
    return {.firstArea = "touch_sprite1",
            .secondArea = "touch_sprite2",
            .firstTimeline = "freesping",
            .secondTimeline = "bounsgame",
            .shieldsWhileOpening = true,
            .passesAfterAnswer = true};
}

void VovaroChooseLayer::answered(Side side) {
    // The screen is held weakly, so an answer that comes after it has gone is dropped.
    if (VovaroGameLayer* screen = m_gameLayer.get()) {
        screen->displayChooseView(side == Side::First ? VovaroGameLayer::Choice::FreeSpins
                                                      : VovaroGameLayer::Choice::BonusGame);
    }
}
