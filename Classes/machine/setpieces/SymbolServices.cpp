/*
 * Performs single steps on reel symbols: covering one with a wild, standing a big wild on a reel,
 * lifting a symbol out for a timeline, and hiding or sounding one. A lifted symbol makes a round
 * trip: playSpecialSymbolSpriteAnima moves it to the npc layer under kLiftedTag, and when its time
 * is up the screen's specialSymbolCallBack is called to end the lift. The endings take general
 * node types and check them by cast, so an unsuitable node does nothing. Of the methods here,
 * playWildShowAni alone moves the effect queue on.
 */
#include "machine/setpieces/SymbolServices.h"
#include "machine/setpieces/SetPieceRow.h"

#include "machine/setpieces/PieceContext.h"

using namespace machine;

namespace {
/// Marks a lifted symbol, and its action.
constexpr int kLiftedTag = 9997;
} // namespace

// The old symbol is hidden rather than removed, and its delay lets the wild's animation cover it
// first. With no old symbol the wild still comes back, animated and told its cell, but without a
// place on the reel.
SymbolSpriteUnit* SymbolServices::changeSpiteToWild(SymbolSpriteUnit* old, const MatrixPos& cell,
                                                    float hideAfter, const char* layout) {
    SymbolSpriteUnit* wild = makeWild(layout);
    wild->runAnimation(ANIM_ACTION_2);
    wild->setSymbolPos(cell);
    if (old) {
        layOver(wild, *old);
        old->run(act::after(hideAfter, act::hide()));
    }
    return wild;
}

SymbolSpriteUnit* SymbolServices::createBigSymbol(int reel, engine::Node* parent) {
    SymbolSpriteUnit* wild = makeWild(art::kBigWild);
    if (const SymbolSpriteUnit* bottom = m_screen.getReelCopySymbol({0, reel}); bottom && parent) {
        // Half a row below the centre of the row 0 symbol is that row's lower edge: with rows of
        // 100 and a centre at y 50, the wild stands at y 0. If the symbol or the parent is
        // missing, the wild is returned unplaced and unregistered.
        wild->setPosition(bottom->positionIn(parent) - engine::Vec2{0, rowHeight() / 2});
        parent->addChild(wild, reels::depth::kRaised, ReelTag::kRowOverlay);
        registerReel(wild, reel);
    }
    return wild;
}

void SymbolServices::playSpecialSymbolSpriteAnima(SymbolSpriteUnit* symbol, const std::string& timeline,
                                                  float seconds, bool bounces) {
    // The tag on the running action marks a symbol that is already lifted; a second lift would
    // start its timeline and its return over again.
    if (!symbol || symbol->hasAction(kLiftedTag)) {
        return;
    }
    const MatrixPos cell = symbol->getSymbolPos();
    const engine::Vec2 place = reelPointIn(&npcLayer(), cell.y, rowCenter(cell.x));
    // Taking off the row puts lower rows in front: a layout order of 10 gives 10 in row 0 and 8 in
    // row 2. Other machines keep the order the symbol had, which is why this is read before the
    // move.
    const int z = setPieceRow().ordersCopiesByLayout
                      ? outcome().getSymbolZorder(symbol->getCCBName()) - cell.x
                      : symbol->zOrder();
    symbol->removeFromParent();
    npcLayer().addChild(symbol, z, kLiftedTag);
    symbol->setPosition(place);
    symbol->runAnimationByName(timeline);

    engine::Action show = act::after(seconds, [this, symbol] { m_screen.specialSymbolCallBack(symbol); });
    if (bounces) {
        const ReelMotion& motion = reelConfig().getReelMotion();
        const SlotReelLayer* reel = m_screen.reelLayer(cell.y);
        // The negative height makes the jump dip below the place and come back to it. A reel that
        // was stopped quickly uses its own time and height, and eases out.
        const engine::Action bounce =
            reel && reel->getIsSQuicktop()
                ? act::eased(Ease::SineOut, act::jumpTo(motion.quickStopDownJumpTime, place,
                                                        -motion.quickStopDownJumpHeight))
                : act::jumpTo(motion.downJumpTime, place, -motion.downJumpHeight);
        // The bounce runs beside the wait, not after it, so the symbol still returns after
        // `seconds` when the bounce is the shorter of the two.
        show = act::spawn(show, bounce);
    }
    symbol->run(show, kLiftedTag);
}

void SymbolServices::specialSymbolCallBack(engine::Node* node) {
    auto* symbol = dynamic_cast<SymbolSpriteUnit*>(node);
    if (!symbol) {
        return;
    }
    // Read before the symbol leaves its parent, because the world position depends on the parent;
    // the reel then turns it into its own coordinates.
    const engine::Vec2 place = symbol->worldPosition();
    symbol->removeFromParent();
    SlotReelLayer* reel = m_screen.reelLayer(symbol->getSymbolPos().y);
    if (reel && m_screen.getSpinStage() != SPIN_STAGE_IDLE) {
        reel->addChild(symbol, outcome().getSymbolZorder(symbol->getCCBName()), ReelTag::kRowOverlay);
        symbol->setPosition(reel->toLocal(place));
    }
}

void SymbolServices::setSpDisVisable(engine::Node* symbol) {
    hideSlotReelCopyUnit(symbol);
}

void SymbolServices::hideSlotReelCopyUnit(engine::Object* symbol) {
    if (auto* unit = dynamic_cast<SymbolSpriteUnit*>(symbol)) {
        unit->setVisible(false);
    }
}

void SymbolServices::changeAniCompletedCallBack(engine::Node* symbol, engine::Node* reel) {
    if (auto* layer = dynamic_cast<SlotReelLayer*>(reel); layer && dynamic_cast<SymbolSpriteUnit*>(symbol)) {
        layer->setChangeWildAnmia();
        symbol->setVisible(false);
    }
}

void SymbolServices::playChangeBeforeAni(engine::Node* symbol) {
    if (auto* unit = dynamic_cast<SymbolSpriteUnit*>(symbol)) {
        unit->runAnimation(ANIM_ACTION_2);
        playSound("%s_wolf_appear.mp3");
    }
}

void SymbolServices::RemoveBoomAnima(engine::Node* explosion) {
    if (explosion) {
        explosion->removeFromParent();
    }
}

void SymbolServices::playWildShowAni() {
    for (const MatrixPos& cell : outcome().getNewWildPos()) {
        // Cells hold the row in x and the reel in y, and getSprite takes the reel first.
        if (SymbolSpriteUnit* wild = gameState().getSprite(cell.y, cell.x)) {
            wild->runAnimation(ANIM_ACTION_3);
        }
    }
    continueQueue(1);
}

void SymbolServices::playBigWildLineAnimaSound(SymbolSpriteUnit* unit) {
    constexpr SymbolLinkTypeTag kLouder[] = {EFFECT_BONUS, EFFECT_BIGWIN, EFFECT_MEGAWIN, EFFECT_LEVELUP,
                                             EFFECT_FREE_SPIN_OVER};
    const auto isDue = [](SymbolLinkTypeTag effect) { return lineLogic().checkCurrSpinEffectType(effect); };
    if (unit && !unit->getIsPlaySoundStatus() && unit->getEnumSymbolSel().ccbName == themed(art::kBigWild) &&
        std::ranges::none_of(kLouder, isDue)) {
        // Set only when the sound really plays. A call held back by a larger celebration leaves
        // the flag clear, so a later call can still play it.
        unit->setIsPlaySoundStatus(true);
        playSound("sound_newyear_big_wild_play.mp3");
    }
}
