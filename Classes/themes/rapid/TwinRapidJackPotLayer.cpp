/*
 * Loads a machine's jackpot panel from the layout named after its level key and binds both
 * ladders.
 */
#include "themes/rapid/TwinRapidJackPotLayer.h"

TwinRapidJackPotLayer* TwinRapidJackPotLayer::create(const std::string& levelKey) {
    return engine::loadLayoutAs<TwinRapidJackPotLayer>("RapidJackPotLayer", levelKey + "JackPotLayer");
}

void TwinRapidJackPotLayer::bind(engine::LayoutBinder& layout) {
    m_ladders.bind(layout);
}
