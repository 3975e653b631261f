/*
 * Lays the fixed units over the reels and keeps them in a table with one slot for each cell. The
 * roulette effect opens the popup, which calls back to land the first unit and later to go on with
 * the effects. The other effect reads the spin's new cells from the shared state, where the game
 * mode has stored them, and adds their units. Both ways end in addFixUnit, and the units stay
 * until the round's end clears the table.
 */
#include "themes/zoriru/ZoriruGameLayer.h"

#include "machine/MachineServices.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/DataCenter.h"
#include "themes/common/MachineScreen.h"
#include "themes/zoriru/ZoriruChoiceLayer.h"
#include "themes/zoriru/ZoriruMachine.h"
#include "util/SoundEffectControl.h"

using namespace machine;

namespace {

/// A fixed unit's layout number is this less the symbol's type: 15 for type 0, 10 for type 5.
constexpr int kUnitNumber = 15;

} // namespace

std::vector<OwnEffect> ZoriruGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZoriruRules::kNewFixedCells, nextFrame<&ZoriruGameLayer::getNewFixSymbolVec>},
            {ZoriruRules::kChoiceRoulette, now<&ZoriruGameLayer::addChoiceSymbolLayer>}};
}

std::string ZoriruGameLayer::getChoiceSymbolFileName(int number, int type) {
    return "Socre_" + themeName() + "_" + std::to_string(number - type) + ".ccbi";
}

SymbolSpriteUnit* ZoriruGameLayer::fixUnit(const MatrixPos& cell) const {
    // Reel 2, row 3 is slot 2 * 7 + 3 = 17. The range check comes first because row 7 of reel 0
    // would otherwise read slot 7, which is reel 1, row 0.
    return inTable(cell) ? m_fixUnits[unitIndex(cell)].get() : nullptr;
}

int ZoriruGameLayer::fixUnitCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_fixUnits, [](const auto& unit) { return unit != nullptr; }));
}

// Prefers the place of the symbol on the reel, then the place computed for the cell, and gives the
// zero point when there is no npc layer either.
engine::Vec2 ZoriruGameLayer::getFirstFixUnitPos() {
    const MatrixPos cell = ZoriruRules::kFirstFixedCell;
    if (const SlotReelLayer* reel = reelLayer(cell.y)) {
        if (const SymbolSpriteUnit* symbol = reel->getSpUnitInRow(cell.x)) {
            return symbol->worldPosition();
        }
    }
    engine::Node* npc = getNpcLayer();
    return npc ? npc->toWorld(getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y)) : engine::Vec2{};
}

void ZoriruGameLayer::addFixUnit(const MatrixPos& cell, int timeline) {
    engine::Node* npc = getNpcLayer();
    // A cell can arrive twice, as a forced line also lists cells that were fixed before; the
    // filled slot keeps it to one unit.
    if (!npc || !inTable(cell) || m_fixUnits[unitIndex(cell)]) {
        return;
    }
    SymbolSpriteUnit* unit =
        SymbolSpriteUnit::createWithName(getChoiceSymbolFileName(kUnitNumber, rules().getChoiceType()));
    if (!unit) {
        return;
    }
    const SymbolSpriteUnit* stopped = reelLayer(cell.y) ? reelLayer(cell.y)->getSpUnitInRow(cell.x) : nullptr;
    unit->setPosition(stopped ? stopped->positionIn(npc)
                              : getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y));
    npc->addChild(unit);
    unit->runAnimation(timeline);
    m_fixUnits[unitIndex(cell)] = unit;
}

// ---- 102: the roulette.

void ZoriruGameLayer::addChoiceSymbolLayer() {
    ZoriruChoiceLayer* roulette = ZoriruChoiceLayer::create(this);
    if (!roulette) {
        // Without its layout the unit lands at once.
        addMiddleChoiceUnit();
        // The popup would have called this on closing, so it has to be called here for the effects
        // to go on.
        showNewAllEffect();
        return;
    }
    roulette->setAnchor({0.5f, 0.5f});
    roulette->setGameMode(&rules());
    rootLayer().addChild(roulette);
}

void ZoriruGameLayer::addMiddleChoiceUnit() {
    addFixUnit(ZoriruRules::kFirstFixedCell, ANIM_ACTION_2);
}

// ---- 38: the cells fixed on this spin.

void ZoriruGameLayer::getNewFixSymbolVec() {
    m_vecNewFixSymbolPos = gameState().findMatrixPosVecForKey(GameModeZoriru::kNewFixedCellsKey);
    playFixSymbolAni();
}

void ZoriruGameLayer::playFixSymbolAni() {
    if (!m_vecNewFixSymbolPos.empty()) {
        sound().playEffectMusic("sound_zoriru_unit_fix.mp3");
        for (const MatrixPos& cell : m_vecNewFixSymbolPos) {
            addFixUnit(cell, ANIM_ACTION);
        }
    }
    // Called for an empty list too, or the effects after this one would not start.
    showNextEffectTime(0);
}

void ZoriruGameLayer::clearFixUnitFreeSpinOver() {
    sound().playBackgroudMusic(gameState().getCurrLevelFreeSpinMusic());
    // Emptying the slots matters as much as removing the units: a slot still filled would make
    // addFixUnit skip that cell in the next round.
    for (auto& unit : m_fixUnits) {
        if (unit) {
            unit->removeFromParent();
            unit = nullptr;
        }
    }
}

MachineScreen ZoriruMachine::screen() {
    return screenOf<ZoriruGameLayer>();
}
