/*
 * Plays the change of the bonus pairs, whose cells the rules have already turned wild in the grid
 * by the time the effect is queued. Either effect enters through startChange, which keeps the
 * pairs and the effect for the timed steps that follow. The bonus symbols animate first, then a
 * pulse over each partner ends in a wild or a big wild, and that last step sends the effect queue
 * on. A missing sprite or layer drops its picture but not the step that continues the queue.
 */
#include "themes/sleepingbeauty/SleepingBeautyGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainBgLayer.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/CellLists.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/sleepingbeauty/SleepingBeautyMachine.h"
#include <fmt/format.h>

using namespace machine;
namespace act = engine::act;

namespace {

/// The layout child of the big wild whose timelines start from a row.
constexpr int kBigWildBody = 135;

// The pattern is known only at run time, so fmt cannot check it while compiling; a malformed one
// throws when it is formatted.
std::string layoutOf(std::string_view pattern) {
    return fmt::format(fmt::runtime(pattern), themeName());
}

} // namespace

std::vector<OwnEffect> SleepingBeautyGameLayer::ownEffects() {
    using namespace screenstep;
    return {{SleepingBeautyRules::kPairWilds, now<&SleepingBeautyGameLayer::playPairWilds>},
            {SleepingBeautyRules::kPairBigWilds, now<&SleepingBeautyGameLayer::playPairBigWilds>}};
}

// The held reference keeps a second entry from laying another background. Without a backdrop or a
// loaded layout it stays null, and the next entry tries again.
void SleepingBeautyGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    if (!m_background) {
        if (GameMainBgLayer* backdrop = GameMainBgLayer::Instance()) {
            m_background = engine::loadLayout("SleepingBeautyBg");
            if (m_background) {
                backdrop->addChild(m_background.get());
            }
        }
    }
}

// The flag remembers which look is on, so a timeline starts only when free spins begin or end, not
// at every call.
void SleepingBeautyGameLayer::showGameAnima() {
    if (isFreeSpinning() && !m_freeSpinLook) {
        m_freeSpinLook = true;
        playTimeline("freespin");
    } else if (!isFreeSpinning() && m_freeSpinLook) {
        m_freeSpinLook = false;
        playTimeline("normal");
    }
    m_bigWilds.slideOff();
}

// ---- 87 and 88: the pairs change.

void SleepingBeautyGameLayer::playPairWilds() {
    startChange(SleepingBeautyRules::kPairWilds);
}

void SleepingBeautyGameLayer::playPairBigWilds() {
    startChange(SleepingBeautyRules::kPairBigWilds);
}

// Both members must be set before the first timed step, since the later ones read them instead of
// asking the rules again.
void SleepingBeautyGameLayer::startChange(SymbolLinkTypeTag effect) {
    m_pairs = rules().rules().getPairPos();
    m_effect = effect;
    runLater(&SleepingBeautyGameLayer::playBonusAnima);
}

void SleepingBeautyGameLayer::playBonusAnima() {
    sound().playEffectSound(m_effect == SleepingBeautyRules::kPairWilds
                                ? "sound_sleepingbeauty_wild.mp3"
                                : "sound_sleepingbearty_big_wild.mp3");
    for (const ChangeWildPair& pair : m_pairs) {
        if (SlotReelLayer* reel = reelLayer(pair.first.y)) {
            if (SymbolSpriteUnit* bonus = reel->getSpUnitInRow(pair.first.x)) {
                bonus->runAnimation(ANIM_ACTION);
            }
        }
    }
    // Counted from here, the pulses start at 1 s and last 0.1 + 0.8 + 0.1 s, so the partners turn
    // at about 2 s and the bonus cells at 2.2 s. The queue goes on at about 3 s, or 3.5 s after a
    // big wild.
    runLater(&SleepingBeautyGameLayer::addBonusChangeWildSp, kBonusWildAfter);
    runLater(&SleepingBeautyGameLayer::playChangeWildAnima, kPulseAfter);
}

void SleepingBeautyGameLayer::playChangeWildAnima() {
    engine::Node* npc = getNpcLayer();
    const bool big = m_effect == SleepingBeautyRules::kPairBigWilds;
    for (const ChangeWildPair& pair : m_pairs) {
        const SymbolSpriteUnit* partner = getReelCopySymbol(pair.second);
        SymbolSpriteUnit* pulse = npc && partner && partner->parent()
                                      ? SymbolSpriteUnit::createWithName(layoutOf("Socre_{}_10.ccbi"))
                                      : nullptr;
        if (!pulse) {
            // Without the overlay, or the partner's sprite, nothing pulses: the kiss turns wild at once.
            if (big) {
                addKissBigWild(pair.second);
            } else {
                addKissWild(pair.second);
            }
            continue;
        }
        // The pulse carries its partner's cell, which the closing callback reads back to know
        // where the wild belongs.
        pulse->setSymbolPos(pair.second);
        // The partner and the overlay have different parents, so the position goes through world
        // coordinates.
        pulse->setPosition(npc->toLocal(partner->parent()->toWorld(partner->position())));
        npc->addChild(pulse);
        pulse->run(act::sequence(act::delay(0), act::scaleTo(kPulseGrow, kPulseScale), act::delay(kPulseHold),
                                 act::scaleTo(kPulseGrow, 0), act::call([this, pulse, big] {
                                     if (big) {
                                         removeHeatAddBigWild(pulse);
                                     } else {
                                         removeHeatAddWild(pulse);
                                     }
                                 })));
    }
}

// The wild is laid before the pulse is removed, because the cell is read from the pulse and
// removal may destroy it.
void SleepingBeautyGameLayer::removeHeatAddWild(SymbolSpriteUnit* node) {
    addKissWild(node->getSymbolPos());
    node->removeFromParent();
}

void SleepingBeautyGameLayer::addKissWild(const MatrixPos& cell) {
    if (SymbolSpriteUnit* wild = layOverCell(cell, layoutOf("Socre_{}_Wild.ccbi"))) {
        wild->runAnimation(ANIM_ACTION_2);
    }
    runLater(&GameMainLayer::showNewAllEffect, kNextAfterWild);
    runLater(&GameMainLayer::displayValidLine, kLinesAfterChange);
}

void SleepingBeautyGameLayer::removeHeatAddBigWild(SymbolSpriteUnit* node) {
    addKissBigWild(node->getSymbolPos());
    node->removeFromParent();
}

// The big wild is placed by the sprite in row 0 of the partner's reel, whichever row the partner
// is in; that row only picks the timeline, so a partner in row 2 plays "action2".
void SleepingBeautyGameLayer::addKissBigWild(const MatrixPos& cell) {
    engine::Node* clip = createClipNpc();
    const SymbolSpriteUnit* bottom = getReelCopySymbol({.x = 0, .y = cell.y});
    SymbolSpriteUnit* wild = clip && bottom && bottom->parent()
                                 ? SymbolSpriteUnit::createWithName(layoutOf("Score_{}_Big_wild.ccbi"))
                                 : nullptr;
    if (wild) {
        wild->setPosition(clip->toLocal(bottom->parent()->toWorld(bottom->position())));
        wild->setSymbolPos(cell);
        clip->addChild(wild);
        m_bigWilds.add(wild, cell.y);
        if (engine::Node* body = wild->layoutChild(kBigWildBody)) {
            body->playTimeline(fmt::format("action{}", cell.x));
        }
        // One sprite stands for the whole reel, so it is registered under each row: with three
        // rows, under 0, 1 and 2.
        for (int row = 0; row < reelConfig().getReelSymbolNum(cell.y); ++row) {
            gameState().pushSprite(wild, cell.y, row);
        }
    }
    // Outside the check above, so that the queue and the lines go on even when no big wild could
    // be made.
    runLater(&GameMainLayer::showNewAllEffect, kNextAfterBigWild);
    runLater(&GameMainLayer::displayValidLine, kLinesAfterChange);
}

// Covers the bonus cells only; the partners get their wilds as their own pulses end.
void SleepingBeautyGameLayer::addBonusChangeWildSp() {
    for (const ChangeWildPair& pair : m_pairs) {
        layOverCell(pair.first, layoutOf("Socre_{}_Wild2.ccbi"));
    }
}

MachineScreen SleepingBeautyMachine::screen() {
    return screenOf<SleepingBeautyGameLayer>();
}
