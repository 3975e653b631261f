/*
 * Plays the bonus symbol's change to wild in one of two forms. In the base game the gathered
 * symbols animate and wilds are then put over their cells; in free spins tall wilds are built
 * hidden on the cells' reels and revealed together. Both forms copy the gathered cells from the
 * rules first, because the later steps run after delays, and both end in showLinesThenNextEffect,
 * which carries the spin on.
 */
#include "themes/retired/ruzovide/RuzovIdeGameLayer.h"

#include "machine/MachineServices.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/HeldColumnWild.h"
#include "themes/common/LinesThenNextEffect.h"
#include "themes/common/MachineScreen.h"
#include "themes/retired/ruzovide/RuzovIdeMachine.h"

using namespace machine;

namespace {

constexpr float kChangeAfter = 1;
constexpr float kTallWildsAfter = 0.5f;
constexpr float kLinesAfter = 2;
constexpr float kGoOnAfter = 3;
constexpr int kTallWildZOrder = 1;

} // namespace

std::vector<OwnEffect> RuzovIdeGameLayer::ownEffects() {
    using namespace screenstep;
    return {{RuzovIdeRules::kChangeToWild, now<&RuzovIdeGameLayer::playChangeWild>},
            {RuzovIdeRules::kChangeToBigWild, now<&RuzovIdeGameLayer::playChangeBigWild>}};
}

std::string RuzovIdeGameLayer::tallWildLayout(int column) {
    return column % 2 == 0 ? "Socre_Panda_Wild1.ccbi" : "Socre_Panda_Wild2.ccbi";
}

void RuzovIdeGameLayer::playChangeWild() {
    m_changePos = rules().rules().getSymbolPos();
    runLater(&RuzovIdeGameLayer::playBonusAni);
    for (const MatrixPos& cell : m_changePos) {
        // A cell without a symbol on the reels is skipped here, but it still gets its wild later.
        if (SymbolSpriteUnit* gathered = getReelCopySymbol(cell)) {
            gathered->runAnimation(ANIM_ACTION);
        }
    }
    runLater(&RuzovIdeGameLayer::playChangeWildAni, kChangeAfter);
}

void RuzovIdeGameLayer::playChangeBigWild() {
    m_changePos = rules().rules().getSymbolPos();
    runLater(&RuzovIdeGameLayer::playBonusAni);
    runLater(&RuzovIdeGameLayer::nextSpecialEffect, kChangeAfter);
}

void RuzovIdeGameLayer::playBonusAni() {
    if (SymbolSpriteUnit* bonus = getReelCopySymbol(rules().rules().getBonusPos())) {
        bonus->runAnimation(ANIM_ACTION);
    }
    sound().playEffectMusic("sound_ruzovide_bonus.mp3");
}

// ---- The base game's wilds.

void RuzovIdeGameLayer::playChangeWildAni() {
    for (const MatrixPos& cell : m_changePos) {
        putWildOver(cell);
    }
    showLinesThenNextEffect(*this, kLinesAfter, kGoOnAfter);
}

// ---- The free spins' tall wilds.

void RuzovIdeGameLayer::nextSpecialEffect() {
    // The list starts afresh for each show; it holds weak pointers, so clearing it removes no
    // sprite.
    m_tallWilds.clear();
    for (const MatrixPos& cell : m_changePos) {
        // The rules gather at most one cell to a reel in free spins, so no column gets two tall
        // wilds.
        playChangeBigWildAni(cell.y);
    }
    runLater(&RuzovIdeGameLayer::playBigSymbolAni, kTallWildsAfter);
}

void RuzovIdeGameLayer::playChangeBigWildAni(int column) {
    SlotReelLayer* reel = reelLayer(column);
    // The symbol in row 0 lends only its horizontal place; the wild itself stands at height 0 of
    // the reel.
    const SymbolSpriteUnit* bottom = getReelCopySymbol({.x = 0, .y = column});
    if (!reel || !bottom) {
        return;
    }
    SymbolSpriteUnit* wild = SymbolSpriteUnit::create(SymbolInfoTag::named(tallWildLayout(column)));
    wild->setPosition({bottom->positionIn(reel).x, 0});
    reel->addChild(wild, kTallWildZOrder, ReelTag::kRowOverlay);
    HeldColumnWild::registerOnColumn(wild, column);
    // Hidden until playBigSymbolAni, half a second later, so that all the tall wilds appear at
    // once.
    wild->setVisible(false);
    m_tallWilds.emplace_back(wild);
}

void RuzovIdeGameLayer::playBigSymbolAni() {
    for (const engine::WeakPtr<SymbolSpriteUnit>& tall : m_tallWilds) {
        // A wild that its reel has cleared in the meantime yields null and is skipped.
        if (SymbolSpriteUnit* wild = tall.get()) {
            wild->setVisible(true);
            wild->runAnimation(ANIM_ACTION_1);
        }
    }
    showLinesThenNextEffect(*this, kLinesAfter, kGoOnAfter);
}

MachineScreen RuzovIdeMachine::screen() {
    return screenOf<RuzovIdeGameLayer>();
}
