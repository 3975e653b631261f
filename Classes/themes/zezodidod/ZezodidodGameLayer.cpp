/*
 * Plays the bonus reel's effect and undoes it on a later call. playBonusEffect() starts a chain:
 * the bonus symbol's animation, then that reel's claw, whose end leaves one wild standing for the
 * whole reel, while a separate timer scratches the extra cells and ends the effect. The steps
 * share m_playBonusPos and m_changeWildPos, copied from the rules' stored positions at the start.
 * m_changedReel and m_reelZOrders hold what was altered until actionDoneSetGameBgAnima() restores
 * it.
 */
#include "themes/zezodidod/ZezodidodGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/setpieces/SymbolServices.h"
#include "reels/ReelContext.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolArt.h"
#include "reels/SymbolSpriteUnit.h"

#include "themes/common/MachineScreen.h"
#include "themes/zezodidod/ZezodidodMachine.h"
#include <fmt/format.h>

using namespace machine;
namespace act = engine::act;

void ZezodidodGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(ZezodidodRules::kBonusReel, now<&ZezodidodGameLayer::playBonusEffect>);
}

void ZezodidodGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    createBonusAni();
}

// Returns null for a reel outside the array, such as the -1 of kNoCell, and for a reel whose claw
// was not made.
SymbolSpriteUnit* ZezodidodGameLayer::bonusChange(int reel) const {
    return reel >= 0 && reel < std::ssize(m_bonusChangeUnit)
               ? m_bonusChangeUnit[static_cast<std::size_t>(reel)].get()
               : nullptr;
}

/// Each reel's claw waits, hidden, over the reel in the overlay.
void ZezodidodGameLayer::createBonusAni() {
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    // The array has six places, so a machine with more reels gets claws on the first six only.
    const int reels = std::min(reelConfig().getReelColumnNum(), static_cast<int>(m_bonusChangeUnit.size()));
    for (int reel = 0; reel < reels; ++reel) {
        auto& change = m_bonusChangeUnit[static_cast<std::size_t>(reel)];
        const engine::Sprite* unit = reelUnit(reel);
        // A reel that already has its claw is passed over, so entering the screen again adds no
        // second one.
        if (change || !unit || !unit->parent()) {
            continue;
        }
        change = SymbolSpriteUnit::createWithName("ZezodidodBonusChange.ccbi");
        if (!change) {
            continue;
        }
        // The reel and the overlay have different coordinate spaces, so the position goes through
        // world space to put the claw over its reel.
        change->setPosition(npc->toLocal(unit->parent()->toWorld(unit->position())));
        npc->addChild(change, kChangeZOrder);
        change->setVisible(false);
    }
    npc->setZOrder(kOverlayZOrder);
    for (int reel = 0; reel < reels; ++reel) {
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            // One claw covers the whole reel, so it is pushed for each row. The reel comes before
            // the row here, while MatrixPos keeps the row in x and the reel in y.
            gameState().pushSprite(m_bonusChangeUnit[static_cast<std::size_t>(reel)], reel, row);
        }
    }
}

void ZezodidodGameLayer::setDisplayVaildLine() {
    if (!rules().getHaveBouns()) {
        displayValidLine();
    }
}

void ZezodidodGameLayer::actionDoneSetGameBgAnima() {
    // A negative reel means the effect altered nothing since the last restore.
    if (m_changedReel < 0) {
        return;
    }
    if (SlotReelLayer* reel = reelLayer(m_changedReel)) {
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            if (SymbolSpriteUnit* cell = reel->getSpUnitInRow(row)) {
                cell->setVisible(true);
            }
        }
    }
    for (std::size_t reel = 0; reel < m_reelZOrders.size(); ++reel) {
        setReelZOrder(static_cast<int>(reel), m_reelZOrders[reel]);
    }
    // Both are reset together: the depths are saved again only while m_changedReel is negative,
    // and the list must then start empty for its index to match the reel.
    m_changedReel = -1;
    m_reelZOrders.clear();
}

// ---- 43: the bonus reel.

void ZezodidodGameLayer::playBonusEffect() {
    if (rules().getHaveBouns()) {
        playBonusAnimation();
    } else {
        // Both branches end the effect: this one after 1.5 seconds, the other at the end of
        // playRandomChangeWildAnima().
        endEffectCallBack(kNextWithoutBonus);
    }
}

void ZezodidodGameLayer::playBonusAnimation() {
    // The outer rules() is the game mode, the inner one the ZezodidodRules within it. The stored
    // position belongs to the stopped spin, not to one being drawn.
    m_playBonusPos = rules().rules().stcBonusPos();
    if (SlotReelLayer* reel = reelLayer(m_playBonusPos.y)) {
        if (SymbolSpriteUnit* bonus = reel->getSpUnitInRow(m_playBonusPos.x)) {
            bonus->runAnimation(ANIM_ACTION);
        }
    }
    m_changeWildPos = rules().rules().getChageWildPos();
    runLater(&ZezodidodGameLayer::playAddBigWildAnimation);
}

void ZezodidodGameLayer::playAddBigWildAnimation() {
    if (SymbolSpriteUnit* change = bonusChange(m_playBonusPos.y)) {
        change->setVisible(true);
        // The claw has a timeline for each starting row: a bonus symbol in row 2 plays
        // "actionframe2".
        change->runAnimationThen(fmt::format("actionframe{}", m_playBonusPos.x),
                                 [this] { changeAniCompletedCallBack(); });
    }
    sound().playEffectSound("sound_wolve_bonus_change_wild.mp3");
    // This timer does not depend on the claw's callback, so the effect still reaches its end when
    // the reel has no claw.
    runLater(&ZezodidodGameLayer::playRandomChangeWildAnima, kExtraWildsAfter);
}

void ZezodidodGameLayer::changeAniCompletedCallBack() {
    const int bonusReel = m_playBonusPos.y;
    if (SymbolSpriteUnit* change = bonusChange(bonusReel)) {
        change->setVisible(false);
    }
    SlotReelLayer* reel = reelLayer(bonusReel);
    // The unit in row 0 becomes the one wild that stands for the reel; the rows above it are
    // hidden further down.
    SymbolSpriteUnit* bottom = reel ? reel->getSpUnitInRow(0) : nullptr;
    if (bottom) {
        bottom->reLoadeSymbolSprite(SymbolInfoTag::named(fmt::format("Socre_{}_10.ccbi", themeName())));
        bottom->runAnimationByName("actionframe");
    }
    if (engine::Node* npc = getNpcLayer()) {
        const auto paw = [this] { playWavePawEffect(); };
        // The paw sounds come 0.5 and 1.5 seconds after the claw is done.
        npc->run(
            act::sequence(act::delay(kFirstPaw), act::call(paw), act::delay(kPawInterval), act::call(paw)));
    }
    for (int row = 0; row < reelConfig().getReelRowNum() && bottom; ++row) {
        gameState().pushSprite(bottom, bonusReel, row);
    }
    // Put back as the next spin stops.
    if (m_changedReel < 0) {
        // Saved only while no reel is changed; otherwise the effect's own 98 and 99 would replace
        // the original depths.
        for (int unit = 0; unit < reelConfig().getReelColumnNum(); ++unit) {
            const engine::Sprite* frame = reelUnit(unit);
            // A missing reel still adds an entry, which keeps each index equal to its reel number.
            m_reelZOrders.push_back(frame ? frame->zOrder() : 0);
        }
    }
    m_changedReel = bonusReel;
    for (int unit = 0; unit < reelConfig().getReelColumnNum(); ++unit) {
        // The bonus reel lies one step above the others, so its tall wild is drawn over its
        // neighbours.
        setReelZOrder(unit, unit == bonusReel ? kBonusReelZOrder : kOtherReelZOrder);
    }
    // Starts at 1 because row 0 now holds the wild.
    for (int row = 1; row < reelConfig().getReelRowNum() && reel; ++row) {
        if (SymbolSpriteUnit* cell = reel->getSpUnitInRow(row)) {
            cell->setVisible(false);
        }
    }
}

void ZezodidodGameLayer::playWavePawEffect() {
    sound().playEffectSound("sound_wolve_wave_paw.mp3");
}

void ZezodidodGameLayer::playRandomChangeWildAnima() {
    for (const MatrixPos& cell : m_changeWildPos) {
        SymbolSpriteUnit* stopped = getReelCopySymbol(cell);
        if (!stopped || !stopped->parent()) {
            continue;
        }
        SymbolSpriteUnit* wild =
            SymbolSpriteUnit::create(SymbolInfoTag::named(reels::themed(reels::art::kWild), SYMBOL_SCORE_9));
        if (!wild) {
            continue;
        }
        wild->setPosition(stopped->position());
        // The wild shares the stopped symbol's parent, so the position copied above is valid for
        // it.
        stopped->parent()->addChild(wild, 1, ReelTag::kRowOverlay);
        wild->runAnimation(ANIM_ACTION_2);
        // The symbol underneath stays visible for half a second while the scratch starts over it.
        stopped->run(act::after(kHideCellAfter, act::call([](engine::Node* node) {
                                    SymbolServices::hideSlotReelCopyUnit(node);
                                })));
        gameState().pushSprite(wild, cell.y, cell.x);
        sound().playEffectSound("sound_wolve_scratch.mp3");
    }
    // Outside the loop, so the effect also ends when there are no extra cells or some were passed
    // over.
    endEffectCallBack(kNextAfterExtraWilds);
}

MachineScreen ZezodidodMachine::screen() {
    return screenOf<ZezodidodGameLayer>();
}
