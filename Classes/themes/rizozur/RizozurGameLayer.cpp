/*
 * Plays Rizozur's two effects: lamps that turn the reels of bonus symbols into big wilds, and a
 * pick between coins and free spins. The lamps are made hidden on entering the screen and reused.
 * A chain of timed callbacks then runs from the stopped bonus symbol through its reel's lamp to
 * the big wild, while a separate timer resumes the effect queue and the win lines. Big wilds are
 * held by reel in m_bigWilds, which must be emptied before a reel can get a new one. The pick has
 * a second route that settles it by draws without showing the layer.
 */
#include "themes/rizozur/RizozurGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/rizozur/RizozurSelectLayer.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/rizozur/RizozurMachine.h"
#include <fmt/format.h>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr int kZLamp = 2;

} // namespace

RizozurGameLayer::RizozurGameLayer() {
    holdLinesFor({RizozurRules::kLamps});
}

void RizozurGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    // The lamps have no settling step, while the pick has one because its outcome changes coins or
    // free spins.
    rows.effect(RizozurRules::kLamps, now<&RizozurGameLayer::playBonusAni>)
        .effect(RizozurRules::kChestPick, now<&RizozurGameLayer::showChestPick>, settleChestPick);
}

void RizozurGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    createBonusAni();
}

void RizozurGameLayer::createBonusAni() {
    engine::Node* over = nodes().m_npcLayer;
    if (!over) {
        return;
    }
    for (int reel = 0; reel < std::min(reelConfig().getReelColumnNum(), kMaxReels); ++reel) {
        engine::Sprite* unit = reelUnit(reel);
        auto& lamp = m_lamps[static_cast<std::size_t>(reel)];
        // A lamp that already exists is kept, so entering the screen again adds no second one.
        if (lamp || !unit) {
            continue;
        }
        lamp = SymbolSpriteUnit::createWithName("LampRizozur");
        if (!lamp) {
            continue;
        }
        // The reel unit and the lamp have different parents, so the position goes through world
        // coordinates.
        lamp->setPosition(over->toLocal(unit->toWorld({})));
        lamp->setVisible(false);
        over->addChild(lamp, kZLamp);
    }
}

// ---- The lamps, at the stop of a spin with bonus symbols.

void RizozurGameLayer::playBonusAni() {
    m_bonusCells = rules().rules().presentedBonusCells();
    // The end is timed from here and not from the lamps' callbacks, so the queue goes on even when
    // a lamp is missing or the list is empty.
    runLater(&RizozurGameLayer::endAnimation, kLampsSeconds);
    after(kGenieSoundDelay, [] { playRizozurLampGodMusic(); });
    // Counts down without the unsigned index wrapping: two cells give 1, then 0, and an empty list
    // gives none.
    for (std::size_t index = m_bonusCells.size(); index-- > 0;) {
        playChangeEffectCol(index);
    }
}

void RizozurGameLayer::playRizozurLampGodMusic() {
    sound().playEffectMusic("sound_rizozur_lampgod.mp3");
}

void RizozurGameLayer::playChangeEffectCol(std::size_t index) {
    const MatrixPos cell = m_bonusCells[index];
    if (SymbolSpriteUnit* stopped = getReelCopySymbol(cell)) {
        stopped->runAnimation(ANIM_ACTION);
    }
    // The cell is captured by value, so the delayed call does not depend on m_bonusCells staying
    // unchanged.
    after(kLampDelay, [this, cell] { changeEffectCallBack(cell); });
}

// In a cell, y is the reel and x the row: a bonus at x 1, y 3 plays "action1" on the lamp of reel
// 3. Without a lamp the big wild comes at once.
void RizozurGameLayer::changeEffectCallBack(const MatrixPos& cell) {
    SymbolSpriteUnit* lamp = cell.y < kMaxReels ? m_lamps[static_cast<std::size_t>(cell.y)].get() : nullptr;
    if (!lamp) {
        changeAniCompletedCallBack(cell.y);
        return;
    }
    lamp->setVisible(true);
    lamp->runAnimationByName(fmt::format("action{}", cell.x));
    lamp->run(act::after(kLampSeconds, [this, reel = cell.y] { changeAniCompletedCallBack(reel); }));
}

void RizozurGameLayer::changeAniCompletedCallBack(int reel) {
    if (reel < kMaxReels && m_lamps[static_cast<std::size_t>(reel)]) {
        m_lamps[static_cast<std::size_t>(reel)]->setVisible(false);
    }
    // A reel with two bonus symbols shows one big wild.
    engine::Node* clip = createClipNpc();
    const SymbolSpriteUnit* bottom = getReelCopySymbol({.x = 0, .y = reel});
    // Must come before createBigWild, which fills the reel's slot. With bonus symbols in rows 0
    // and 2 of one reel, the second callback stops here.
    if (m_bigWilds.onReel(reel) || !clip || !bottom || !bottom->parent()) {
        return;
    }
    if (SymbolSpriteUnit* wild = createBigWild(reel)) {
        wild->setPosition(clip->toLocal(bottom->parent()->toWorld(bottom->position())));
        clip->addChild(wild);
    }
}

/// The reel's big wild, kept in its slot and animated by the wins over every row of the reel.
SymbolSpriteUnit* RizozurGameLayer::createBigWild(int reel) {
    SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(fmt::format("Socre_{}_10", themeName()));
    if (!wild) {
        return nullptr;
    }
    m_bigWilds.add(wild, reel);
    // The same sprite is registered once per row, so on a reel of three rows a win through row 0,
    // 1 or 2 finds it.
    for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
        gameState().pushSprite(wild, reel, row);
    }
    return wild;
}

// The wild comes back without a position or parent set here.
SymbolSpriteUnit* RizozurGameLayer::changeBigWildAnima(int reel) {
    return createBigWild(reel);
}

void RizozurGameLayer::endAnimation() {
    runLater(&GameMainLayer::showNewAllEffect, kQueueAfterLamps);
    runLater(&GameMainLayer::displayValidLine, kLinesAfterLamps);
}

// ---- The big wilds leave with the next spin's reels.

void RizozurGameLayer::showGameAnima() {
    m_bigWilds.slideOff();
}

// A reel still holding a wild when its lamp ends would get no new one.
void RizozurGameLayer::actionDoneSetGameBgAnima() {
    m_bigWilds.clear();
}

// ---- The chest pick.

void RizozurGameLayer::showChestPick() {
    runLater(&RizozurGameLayer::showSelectLayer, kChestPickDelay);
}

void RizozurGameLayer::settleChestPick(GameMainLayer& /*screen*/) {
    // An even draw picks the side: 0 pays a coin prize and adds it to the test total, 1 keeps a
    // drawn number of free spins.
    if (Draw::below(2) == 0) {
        const std::int64_t prize = RizozurSelectLayer::drawCoinPrize();
        RizozurSelectLayer::payCoinsForFreeSpins(prize);
        gameState().addTestTotalWinCoinNum(prize);
    } else {
        RizozurSelectLayer::keepFreeSpins(RizozurSelectLayer::drawFreeSpins());
    }
}

// Takes the free-spin side every time, giving the line logic and the test count the same drawn
// number.
void RizozurGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    if (effect == RizozurRules::kChestPick) {
        const int spins = RizozurSelectLayer::drawFreeSpins();
        lineLogic().setCurrFreeSpinTimes(spins);
        gameState().addChoiceFreeSpinCountNumInInTest(spins);
    }
}

void RizozurGameLayer::showSelectLayer() {
    RizozurSelectLayer* pick = RizozurSelectLayer::create(this);
    if (pick && !pick->offersBothSides()) {
        engine::log::fault("The chest pick lacks one of its pictures");
        // Dropping the pointer sends an incomplete layout down the same path as one that failed to
        // load.
        pick = nullptr;
    }
    if (pick) {
        rootLayer().addChild(pick);
    } else {
        // Without its layout, or with one that offers no choice, the spin's own free spins are played.
        showNewAllEffect();
    }
}

MachineScreen RizozurMachine::screen() {
    return screenOf<RizozurGameLayer>();
}
