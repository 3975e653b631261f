/*
 * Plays Zadadi's effects as chains of timed steps. Each chain starts by copying what it needs from
 * the rules' store into members, since its later steps run after the call has returned, and its
 * last step hands the effect queue on. The chosen symbol outlives its own chain: the held symbols
 * of later free spins are drawn with it. Held symbols and their frames are separate nodes over the
 * reels, tracked by weak pointers and removed at different moments.
 */
#include "themes/retired/zadadi/ZadadiGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "reels/SpecialSymbolUnit.h"
#include "reels/SymbolSpriteUnit.h"

#include "themes/common/MachineScreen.h"
#include "themes/retired/zadadi/ZadadiMachine.h"
#include <fmt/format.h>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 100;
constexpr float kBoneStays = 0.5f;
// Equals the bone's jump and stay together, 0.5 + 0.5, so the wilds appear as the bones go.
constexpr float kWildsAfter = 1;
constexpr float kScatterChangeSeconds = 1;

/// 9 less the type, the numbering of the symbols' pictures and of the scatter's timelines.
int pictureNumber(TAG_SYMBOL_TYPE type) {
    return kPaySymbolCount - type;
}

} // namespace

std::vector<OwnEffect> ZadadiGameLayer::ownEffects() {
    using namespace screenstep;
    return {{ZadadiRules::kBones, now<&ZadadiGameLayer::playBones>},
            {ZadadiRules::kSticky, now<&ZadadiGameLayer::playSticky>},
            {ZadadiRules::kChosenSymbol, now<&ZadadiGameLayer::playChosenSymbol>}};
}

std::string ZadadiGameLayer::symbolLayout(TAG_SYMBOL_TYPE type) {
    // A type of 2 gives "Socre_ZadAdi_7.ccbi", as the pictures count down while the types count
    // up.
    return fmt::format("Socre_ZadAdi_{}.ccbi", pictureNumber(type));
}

void ZadadiGameLayer::playBones() {
    m_bonusPos = rules().rules().getBonusPosStore();
    m_changeWildPos = rules().rules().getChangeWildStore();
    runLater(&ZadadiGameLayer::showBonusAni);
}

void ZadadiGameLayer::playSticky() {
    m_stickyPos = rules().rules().getFreeSpinPosStore();
    runLater(&ZadadiGameLayer::showFixSymbol);
}

void ZadadiGameLayer::playChosenSymbol() {
    m_scatterPos = rules().rules().getScatterPosStore();
    // Kept after this effect ends, because showFixSymbol() reads it in the free spins that follow.
    m_chosen = rules().rules().getEnumType();
    runLater(&ZadadiGameLayer::showScatterAni);
}

// ---- The bones of the bonus symbols.

void ZadadiGameLayer::showBonusAni() {
    SymbolSpriteUnit* bonus = getReelCopySymbol(m_bonusPos);
    if (bonus && !m_changeWildPos.empty()) {
        // The bonus picture is chosen by the number of cells that turn wild: three cells load
        // "Socre_ZadAdi_Bonus3.ccbi". With none, the symbol keeps its picture, as the name would
        // end in 0.
        bonus->reLoadeSymbolSprite(
            SymbolInfoTag::named(fmt::format("Socre_ZadAdi_Bonus{}.ccbi", m_changeWildPos.size())));
    }
    engine::Node* npc = getNpcLayer();
    if (bonus && npc) {
        // Bones fly in the layer over the reels, so both ends of the jump are converted to that
        // layer's coordinates.
        const engine::Vec2 start = bonus->positionIn(npc);
        for (const MatrixPos& cell : m_changeWildPos) {
            const SymbolSpriteUnit* target = getReelCopySymbol(cell);
            SpecialSymbolUnit* bone = SpecialSymbolUnit::create("Socre_ZadAdi_Specialgutou.ccbi");
            if (!target || !bone) {
                // A cell passed over here goes without its bone but still turns wild, since
                // showChangeToWildAni() walks the whole list.
                continue;
            }
            bone->playAnim("actionframe");
            bone->setPosition(start);
            npc->addChild(bone);
            bone->run(act::sequence(act::jumpTo(kJumpSeconds, target->positionIn(npc), kJumpHeight, 1),
                                    act::delay(kBoneStays), act::call([bone] { removeBone(bone); })));
        }
    }
    // Scheduled outside the check above, so the wilds come and the queue goes on even when no bone
    // could be shown.
    runLater(&ZadadiGameLayer::showChangeToWildAni, kWildsAfter);
}

void ZadadiGameLayer::removeBone(engine::Node* bone) {
    bone->removeFromParent();
}

void ZadadiGameLayer::showChangeToWildAni() {
    for (const MatrixPos& cell : m_changeWildPos) {
        putWildOver(cell);
    }
    showNextEffectTime(1);
}

// ---- The held symbols of free spins.

void ZadadiGameLayer::showFixSymbol() {
    // Frames stay up from one spin to the next, so the old set goes before the new one is laid, or
    // they would pile up on the same cells.
    removeFrameUnits();
    engine::Node* npc = getNpcLayer();
    for (const MatrixPos& cell : m_stickyPos) {
        const SymbolSpriteUnit* stopped = getReelCopySymbol(cell);
        if (!npc || !stopped) {
            continue;
        }
        const engine::Vec2 point = stopped->positionIn(npc);
        const engine::Sprite* unit = reelUnit(cell.y);
        // The copy is not a child of the reel and does not inherit its scale, so it takes that
        // scale itself, or 1 when the reel has no unit.
        const float scale = unit ? unit->scale() : 1;
        SymbolSpriteUnit* fixed = SymbolSpriteUnit::create(SymbolInfoTag::named(symbolLayout(m_chosen)));
        fixed->setPosition(point);
        fixed->setScale(scale);
        npc->addChild(fixed);
        // Reel first, then row: a cell's y is its reel and its x the row on it.
        gameState().pushSprite(fixed, cell.y, cell.x);
        m_fixedUnits.emplace_back(fixed);
        SymbolSpriteUnit* frame =
            SymbolSpriteUnit::create(SymbolInfoTag::named("Socre_ZadAdi_SpecialRim.ccbi"));
        frame->setPosition(point);
        frame->setScale(scale);
        npc->addChild(frame);
        m_frameUnits.emplace_back(frame);
    }
    showNextEffectTime(1);
}

void ZadadiGameLayer::actionDoneSetGameBgAnima() {
    removeFixedUnits();
}

void ZadadiGameLayer::showGameAnima() {
    // Frames survive an ordinary spin here and are removed when the current spin's effects include
    // the end of the round.
    if (lineLogic().checkCopyCurrSpinEffectType(EFFECT_FREE_SPIN_OVER)) {
        removeFrameUnits();
    }
}

void ZadadiGameLayer::removeFixedUnits() {
    for (const engine::WeakPtr<SymbolSpriteUnit>& unit : m_fixedUnits) {
        // The layer owns the unit, so the pointer is empty if the node has already gone.
        if (SymbolSpriteUnit* fixed = unit.get()) {
            fixed->removeFromParent();
        }
    }
    m_fixedUnits.clear();
}

void ZadadiGameLayer::removeFrameUnits() {
    for (const engine::WeakPtr<SymbolSpriteUnit>& unit : m_frameUnits) {
        if (SymbolSpriteUnit* frame = unit.get()) {
            frame->removeFromParent();
        }
    }
    m_frameUnits.clear();
}

// ---- The scatters of an award.

void ZadadiGameLayer::showScatterAni() {
    // The timeline shares the pictures' numbering: a chosen type of 2 plays "actionframe7", the
    // change that ends in picture 7.
    const std::string timeline = fmt::format("actionframe{}", pictureNumber(m_chosen));
    for (const MatrixPos& cell : m_scatterPos) {
        if (SymbolSpriteUnit* scatter = getReelCopySymbol(cell)) {
            scatter->runAnimationByName(timeline);
        }
    }
    runLater(&ZadadiGameLayer::reloadScatterSymbol, kScatterChangeSeconds);
}

// Runs once the timelines have had their second, and looks each scatter up again instead of
// holding pointers across the wait. That wait is already spent, so the queue goes on with no
// further delay.
void ZadadiGameLayer::reloadScatterSymbol() {
    for (const MatrixPos& cell : m_scatterPos) {
        if (SymbolSpriteUnit* scatter = getReelCopySymbol(cell)) {
            scatter->reLoadeSymbolSprite(SymbolInfoTag::named(symbolLayout(m_chosen)));
        }
    }
    showNextEffectTime(0);
}

MachineScreen ZadadiMachine::screen() {
    return screenOf<ZadadiGameLayer>();
}
