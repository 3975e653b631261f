/*
 * Loads the ladder panel from its layout, sets the title going on first entry and plays the
 * timeline of a won row. The rows themselves are left to `m_ladder`, which binds to the same
 * layout.
 */
#include "themes/ruvudarav/RuvudAravJackPotLayer.h"

#include "reels/SymbolSpriteUnit.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

RuvudAravJackPotLayer* RuvudAravJackPotLayer::create() {
    return engine::loadLayoutAs<RuvudAravJackPotLayer>("RuvudAravJackPotLayer", "RuvudAravJackPotLayer");
}

void RuvudAravJackPotLayer::bind(engine::LayoutBinder& layout) {
    layout.member("node_title", m_titleNode);
    m_ladder.bind(layout);
}

void RuvudAravJackPotLayer::onEnter() {
    engine::Layer::onEnter();
    createTitle();
}

/// The title is made once, however often the panel enters.
void RuvudAravJackPotLayer::createTitle() {
    // The flag goes up even when the title node is missing, so a later entry does not try again.
    if (std::exchange(m_titled, true) || !m_titleNode) {
        return;
    }
    SymbolSpriteUnit* title = SymbolSpriteUnit::createWithName("RuvudAravJackPotLayer2.ccbi");
    m_titleNode->addChild(title);
    title->runAnimationByName("normal");
}

// Rows count backwards: tier 0 comes as n = 1 and plays "jackPot5", tier 4 as n = 5 and plays
// "jackPot1".
void RuvudAravJackPotLayer::playJackPotAnima(int n) {
    constexpr int kTimelines = RapidJackpotPanel::kRows + 1;
    sound().playEffectMusic("ruvudarav_jackpot_win.mp3");
    playTimeline(fmt::format("jackPot{}", kTimelines - n));
}
