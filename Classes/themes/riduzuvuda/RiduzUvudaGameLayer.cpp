/*
 * Shows the machine's link round over the shared chip look, adding a scatter show, a free-spin
 * banner and coins that ring where they land. The ringing coins are copies laid on the npc layer
 * and remembered in m_landedCoins. They must be gone before the round draws its locked coins or
 * the next game animation starts, so both of those overrides clear the list before calling the
 * base.
 */
#include "themes/riduzuvuda/RiduzUvudaGameLayer.h"

#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "reels/effects/LinkCells.h"
#include "tables/SymbolType.h"
#include "themes/common/MachineScreen.h"
#include "themes/link/LinkChipLook.h"
#include "themes/riduzuvuda/RiduzUvudaMachine.h"

using namespace machine;

namespace {

/// The scatter show plays this long before the queue goes on.
constexpr float kScatterShow = 5.1f;

} // namespace

RiduzUvudaGameLayer::RiduzUvudaGameLayer() : LinkScreenWith(kChipLinkLook) {
    holdLinesFor(linkHeldEffects({EFFECT_THEME_114, LinkRules::kFreeSpinsAdded}));
}

void RiduzUvudaGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    addRoundHooks(rows);
    rows.effect(LinkRules::kScatterShow, nextFrame<&RiduzUvudaGameLayer::showScatterShow>);
}

void RiduzUvudaGameLayer::showScatterShow() {
    showScatters(kScatterShow);
}

void RiduzUvudaGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    addRoundTestCode(effect,
                     {.passedOver = {EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112}});
}

// The banner's closing enters the free spins. When it cannot be shown nothing would close, so the
// free spins are entered here directly.
void RiduzUvudaGameLayer::showFreeSpinLayer() {
    if (!CustomFreeSpinLayer::show(this, "RiduzUvuda_CustomFreespinLayer_1.ccbi")) {
        initFreeSpinTime();
    }
}

void RiduzUvudaGameLayer::buildSpecialAni(SymbolSpriteUnit* symbol) {
    engine::Node* npc = getNpcLayer();
    if (!symbol || !npc) {
        return;
    }
    const TAG_SYMBOL_TYPE type = symbol->symbolType();
    const bool jackpot = isJackpotSymbol(type);
    if (type != SYMBOL_SPECIAL_1 && !jackpot) {
        return;
    }
    // The jackpot's tier is its distance from the mini symbol, so mini itself gives 0; the jackpot
    // symbols and JACKPOT_TYPE must therefore keep the same order.
    SymbolSpriteUnit* ringing = SymbolSpriteUnit::createWithName(
        jackpot ? jackpotCoinName(static_cast<JACKPOT_TYPE>(type - SYMBOL_SPECIAL_JACKPOT_MINI))
                : linkName(look().coins.coin));
    if (!ringing) {
        return;
    }
    // The position is converted to the npc layer's space because the copy is a child of that
    // layer, not of the reel.
    ringing->setPosition(symbol->positionIn(npc));
    npc->addChild(ringing);
    ringing->runAnimationByName("buling");
    // A coin shows the value that its cell shows, which hangs on the cell's label.
    if (!jackpot) {
        ringing->setValueText(LinkCells::shownValue(*symbol));
    }
    m_landedCoins.emplace_back(ringing);
}

// The exchange empties the member before the loop, while the temporary list keeps each coin alive
// until it has left its parent. A second call finds an empty list and does nothing.
void RiduzUvudaGameLayer::bulingSpecialActionEnd() {
    for (const auto& coin : std::exchange(m_landedCoins, {})) {
        coin->removeFromParent();
    }
}

void RiduzUvudaGameLayer::lockCoins(const std::vector<specialSymbolRaseInfo>& specials, bool starting) {
    bulingSpecialActionEnd();
    LinkScreenWith::lockCoins(specials, starting);
}

void RiduzUvudaGameLayer::showGameAnima() {
    bulingSpecialActionEnd();
    LinkScreenWith::showGameAnima();
}

MachineScreen RiduzUvudaMachine::screen() {
    return screenOf<RiduzUvudaGameLayer>();
}
