/*
 * Plays the throw in timed steps over the cell lists that the game mode stored. `showThrow` copies
 * the lists and schedules the bonus animation and, a second later, the change effect; that one
 * moves a hidden wild onto each target cell, has its reel turned, and then schedules the next
 * effect and the lines. The hidden wilds are made once on entering, one a reel, which is enough
 * because the rules put at most one paired wild on a reel.
 */
#include "themes/voveveraza/VovEverazaGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/setpieces/SymbolServices.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/Config.h"
#include "util/SoundEffectControl.h"

#include "themes/common/CellRules.h"
#include "themes/common/MachineScreen.h"
#include "themes/voveveraza/VovEverazaMachine.h"
#include <algorithm>

using namespace machine;
using rulekit::holds;
namespace act = engine::act;

namespace {

/// The layout child of a symbol that plays its timelines.
constexpr int kSymbolBody = 135;
constexpr int kThrownWildZOrder = 2;
constexpr const char* kWild = "Socre_VovEveraza_Wild.ccbi";         // key-literal: the machine's own art
constexpr const char* kWildLeft = "Socre_VovEveraza_Wild2.ccbi";    // key-literal: the machine's own art
constexpr const char* kBonusRight = "Socre_VovEveraza_Bonus2.ccbi"; // key-literal: the machine's own art
constexpr const char* kBonusLeft = "Socre_VovEveraza_Bonus4.ccbi";  // key-literal: the machine's own art

} // namespace

void VovEverazaGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(VovEverazaRules::kThrow, now<&VovEverazaGameLayer::showThrow>);
}

void VovEverazaGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    createWildAni_Voveveraza();
}

// On a spin with paired bonus symbols this shows nothing; `playVoveverazaChangeEffect` shows the
// lines itself once the throw is over.
void VovEverazaGameLayer::setDisplayVaildLine() {
    if (gameState().findMatrixPosVecForKey(GameModeVovEveraza::kBonusSymbolPos).empty()) {
        displayValidLine();
    }
}

// The slots are weak pointers, so this gives null for a reel out of range, for one whose wild was
// not made, and for one whose wild is gone.
SymbolSpriteUnit* VovEverazaGameLayer::thrownWild(int reel) const {
    return reel >= 0 && reel < kMostReels ? m_thrownWilds[static_cast<std::size_t>(reel)].get() : nullptr;
}

void VovEverazaGameLayer::createWildAni_Voveveraza() {
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    const int reels = std::min(reelConfig().getReelColumnNum(), kMostReels);
    for (int reel = 0; reel < reels; ++reel) {
        engine::WeakPtr<SymbolSpriteUnit>& slot = m_thrownWilds[static_cast<std::size_t>(reel)];
        const engine::Sprite* unit = reelUnit(reel);
        // A slot that still has its wild is passed over, so entering the screen again adds no
        // second one.
        if (slot || !unit) {
            continue;
        }
        SymbolSpriteUnit* wild = SymbolSpriteUnit::create(SymbolInfoTag::named(kWild));
        // The reel unit and the wild hang under different parents, so the unit's origin goes
        // through world space into the npc layer's own space.
        wild->setPosition(npc->toLocal(unit->toWorld({0, 0})));
        npc->addChild(wild, kThrownWildZOrder);
        wild->setVisible(false);
        slot = wild;
    }
}

// ---- 48: the throw.

void VovEverazaGameLayer::showThrow() {
    // The steps below run later and read these members, so all four lists are taken first, from
    // the same spin.
    m_changeWildCells = gameState().findMatrixPosVecForKey(GameModeVovEveraza::kChangeWildPos);
    m_bonusCells = gameState().findMatrixPosVecForKey(GameModeVovEveraza::kBonusSymbolPos);
    m_bonusDirCells = gameState().findMatrixPosVecForKey(GameModeVovEveraza::kBonusSymbolDir);
    m_wildDirCells = gameState().findMatrixPosVecForKey(GameModeVovEveraza::kWildSymbolDir);
    runLater(&VovEverazaGameLayer::playVoveverazaBonusAni);
    // Counted from here, the change comes at 1 s, the reels turn at about 3.2 s, and the next
    // effect and the lines follow at about 3.3 s.
    runLater(&VovEverazaGameLayer::playVoveverazaChangeEffect, kChangeAfter);
}

void VovEverazaGameLayer::playVoveverazaBonusAni() {
    if (m_bonusCells.empty()) {
        return;
    }
    sound().playEffectSound("sound_voveveraza_throw.mp3");
    for (const MatrixPos& cell : m_bonusCells) {
        SymbolSpriteUnit* bonus = getReelCopySymbol(cell);
        if (engine::Node* body = bonus ? bonus->layoutChild(kSymbolBody) : nullptr) {
            body->playTimeline("actionframe");
        }
    }
}

void VovEverazaGameLayer::playVoveverazaChangeEffect() {
    for (const MatrixPos& cell : m_bonusCells) {
        if (SymbolSpriteUnit* bonus = getReelCopySymbol(cell)) {
            // The art shows the side of the throw: a bonus symbol listed in `m_bonusDirCells` has
            // its wild on a lower reel and takes the left art.
            bonus->reLoadeSymbolSprite(
                SymbolInfoTag::named(holds(m_bonusDirCells, cell) ? kBonusLeft : kBonusRight, SYMBOL_BONUS));
        }
    }
    if (!m_changeWildCells.empty()) {
        sound().playEffectSound("sound_voveveraza_rotate_and_to_three.mp3");
    }
    engine::Node* npc = getNpcLayer();
    for (const MatrixPos& cell : m_changeWildCells) {
        SymbolSpriteUnit* wild = thrownWild(cell.y);
        const SymbolSpriteUnit* target = getReelCopySymbol(cell);
        if (!wild || !npc || !target || !target->parent()) {
            continue;
        }
        // The wild is reused from throw to throw. Stopping its actions drops a reel turn still
        // waiting from an earlier one, since that delay runs on the wild itself.
        wild->stopAllActions();
        wild->setVisible(true);
        wild->reLoadeSymbolSprite(
            SymbolInfoTag::named(holds(m_wildDirCells, cell) ? kWildLeft : kWild, SYMBOL_BONUS));
        wild->setPosition(npc->toLocal(target->parent()->toWorld(target->position())));
        if (engine::Node* body = wild->layoutChild(kSymbolBody)) {
            // The timeline is chosen by row: a wild on row 2 plays "action2".
            body->playTimeline("action" + std::to_string(cell.x));
        }
        SlotReelLayer* reel = reelLayer(cell.y);
        wild->run(act::sequence(act::delay(kReelTurnsAfterThrow), act::call([wild, reel] {
                                    SymbolServices::changeAniCompletedCallBack(wild, reel);
                                })));
    }
    // Scheduled outside the loop, so a cell that was skipped, or an empty list, cannot hold up the
    // remaining effects. The delay is 0.1 s longer than the wait before the reels turn, and must
    // stay the longer of the two.
    runLater(&GameMainLayer::showNewAllEffect, kNextEffectAfterChange);
    runLater(&GameMainLayer::displayValidLine, kNextEffectAfterChange);
}

MachineScreen VovEverazaMachine::screen() {
    return screenOf<VovEverazaGameLayer>();
}
