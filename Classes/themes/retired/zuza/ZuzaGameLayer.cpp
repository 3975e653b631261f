/*
 * Shows the multipliers of a free spin's wilds. The effect hook copies positions and multipliers
 * from the rules, and a deferred step then gives each wild its new art, animates it and times the
 * next effect. Both lists pair by index, so they must be taken from the same stopped spin.
 */
#include "themes/retired/zuza/ZuzaGameLayer.h"

#include "machine/MachineServices.h"
#include "reels/SymbolSpriteUnit.h"

#include "themes/common/MachineScreen.h"
#include "themes/retired/zuza/ZuzaMachine.h"
#include <fmt/format.h>

using namespace machine;

void ZuzaGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(ZuzaRules::kWildMultipliers, now<&ZuzaGameLayer::playWildMultipliers>);
}

ZuzaGameLayer::ZuzaGameLayer() {
    holdLinesFor({EFFECT_THEME_87, ZuzaRules::kWildMultipliers});
}

// A multiplier of 3 gives a name that ends in _Wild3.ccbi.
std::string ZuzaGameLayer::multiplierWildLayout(int multiplier) {
    return fmt::format("Socre_{}_Wild{}.ccbi", themeName(), multiplier);
}

void ZuzaGameLayer::playWildMultipliers() {
    m_wildPos.clear();
    m_multipliers.clear();
    m_wildPos = rules().rules().getFreeSpinWildPos();
    m_multipliers = rules().rules().getFreeSpinRaseNum();
    runLater(&ZuzaGameLayer::showFreeSpinRaseAni);
}

void ZuzaGameLayer::showFreeSpinRaseAni() {
    for (std::size_t index = 0; index < m_wildPos.size() && index < m_multipliers.size(); ++index) {
        // A cell holds its row in x and its reel in y, and the lookup takes the reel first.
        const MatrixPos& cell = m_wildPos[index];
        // A wild without a registered unit is passed over; the others still change.
        if (SymbolSpriteUnit* wild = gameState().getSprite(cell.y, cell.x)) {
            wild->reLoadeSymbolSprite(SymbolInfoTag::named(multiplierWildLayout(m_multipliers[index])));
            wild->runAnimation(ANIM_ACTION_2);
        }
    }
    showNextEffectTime(1);
}

MachineScreen ZuzaMachine::screen() {
    return screenOf<ZuzaGameLayer>();
}
