/*
 * Dresses the stopped reels with what the rules present: a tall symbol over each stack and a
 * multiplier layout over each multiplied wild. The rules queue one effect when either list has
 * entries; it lays both and then releases the effect queue. The sprites laid are remembered in
 * m_bigSymbols and m_multiplied, so that later calls can slide them off, forget them, or tell
 * whether a winning line runs through a multiplied wild.
 */
#include "themes/dragonfist/DragonfistGameLayer.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainBgLayer.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/DataCenter.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/dragonfist/DragonfistMachine.h"
#include <fmt/printf.h>

using namespace machine;

namespace {

constexpr float kLinesAfterStacks = 2;
constexpr float kBackgroundAfter = 1;

} // namespace

std::vector<OwnEffect> DragonfistGameLayer::ownEffects() {
    using namespace screenstep;
    return {{DragonfistRules::kBigSymbols, nextFrame<&DragonfistGameLayer::judegePlayAniam>}};
}

void DragonfistGameLayer::showGameAnima() {
    // Rearms the roar, which playLineEffectSound lets through once between two calls of this
    // method.
    m_lineSoundPlayed = false;
    m_bigSymbols.slideOff();
}

void DragonfistGameLayer::actionDoneSetGameBgAnima() {
    m_bigSymbols.clear();
    m_multiplied.clear();
}

void DragonfistGameLayer::playLineEffectSound(SymbolSpriteUnit* node) {
    if (!isFreeSpinning() || !node || m_lineSoundPlayed) {
        return;
    }
    // The list holds weak pointers: a sprite already destroyed reads as null and cannot match,
    // since node was found non-null above.
    if (std::ranges::any_of(m_multiplied, [node](const auto& wild) { return wild.get() == node; })) {
        m_lineSoundPlayed = true;
        sound().playEffectMusic("sound_dragonfist_lion_flaming.mp3");
    }
}

// ---- 103: the tall symbols and the multiplied wilds.

void DragonfistGameLayer::judegePlayAniam() {
    playChangeBigSymbolAnima();
    addWildMulitpInfo();
    // With multiplied wilds but no stack there is nothing tall to look at, so the wait is 0
    // instead of 2 seconds.
    showNextEffectTime(rules().rules().presentedStacks().empty() ? 0 : kLinesAfterStacks);
}

void DragonfistGameLayer::playChangeBigSymbolAnima() {
    const std::vector<DragonfistRules::DragonfistChangeInfo>& stacks = rules().rules().presentedStacks();
    engine::Node* clip = createClipNpc();
    bool soundDue = true;
    for (auto stack = stacks.rbegin(); stack != stacks.rend(); ++stack) {
        const SlotReelLayer* reel = reelLayer(stack->start.y);
        const SymbolSpriteUnit* bottom = reel ? reel->getSpUnitInRow(stack->start.x) : nullptr;
        if (stack->count < 2 || !clip || !bottom || !bottom->parent()) {
            continue;
        }
        // Taken after the checks above, so a skipped stack does not use up the one sound that all
        // the stacks share.
        if (std::exchange(soundDue, false)) {
            sound().playEffectMusic("sound_dragonfist_change_bigkestrel.mp3");
        }
        // The tall symbol stands for the stack's own symbol, not for a wild.
        SymbolSpriteUnit* tall = SymbolSpriteUnit::create(SymbolInfoTag::named(
            "Score_" + levelKey() + "_Big_Symbol" + std::to_string(stack->count) + ".ccbi",
            bottom->symbolType()));
        if (!tall) {
            continue;
        }
        tall->runAnimationByName("actionframe2");
        // The symbol and the clip have different parents, so the position goes through world
        // space.
        tall->setPosition(clip->toLocal(bottom->parent()->toWorld(bottom->position())));
        tall->setSymbolPos(stack->start);
        // Reel 0 gets order 0 and reel 3 gets -3: a reel further left is drawn over those to its
        // right.
        clip->addChild(tall, -stack->start.y);
        for (const MatrixPos& cell : stack->cells) {
            gameState().pushSprite(tall, cell.y, cell.x);
        }
        m_bigSymbols.add(tall, stack->start.y);
    }
}

void DragonfistGameLayer::addWildMulitpInfo() {
    for (const DragonfistRules::DragonfistWildInfo& wild : rules().rules().presentedWilds()) {
        // A multiplier of 4 asks for the layout "Socre_Dragonfist_Wild4"; a wild that gets no
        // sprite is left out of the list and so never roars.
        if (SymbolSpriteUnit* sprite =
                layOverCell(wild.cell, fmt::sprintf("Socre_%s_Wild%d", levelKey(), wild.multiplier))) {
            sprite->runAnimationByName("idleframe2");
            m_multiplied.emplace_back(sprite);
        }
    }
}

// ---- The background of free spins.

void DragonfistGameLayer::setFsEffectChange() {
    runLater(&DragonfistGameLayer::playCheckFsBG, kBackgroundAfter);
}

void DragonfistGameLayer::playCheckFsBG() {
    sound().playBackgroudMusic("dragonfist_bg.mp3");
    GameMainBgLayer::playOnBackdrop("xing2");
}

void DragonfistGameLayer::setFsOverEffectChange() {
    runLater(&DragonfistGameLayer::playCheckFsOverBG, kBackgroundAfter);
}

void DragonfistGameLayer::playCheckFsOverBG() {
    // While a repeat of the free spins is due, the backdrop keeps its free-spin look.
    if (!gameState().freeSpin.repeatDue) {
        GameMainBgLayer::playOnBackdrop("xing3");
    }
}

MachineScreen DragonfistMachine::screen() {
    return screenOf<DragonfistGameLayer>();
}
