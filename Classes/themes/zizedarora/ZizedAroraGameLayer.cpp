/*
 * Turns reels full of 9s into big wilds on the screen. playNineReels copies the reel list from the
 * rules, then schedules two steps: the 9s animate first, and 1.2 s after the start a big wild
 * covers each listed reel. Both steps read that copy, m_vecBigWildCol, so it has to be filled
 * before they run.
 */
#include "themes/zizedarora/ZizedAroraGameLayer.h"

#include "machine/MachineServices.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/CellLists.h"
#include "themes/common/MachineScreen.h"
#include "themes/zizedarora/ZizedAroraMachine.h"
#include "util/SoundEffectControl.h"

using namespace machine;

ZizedAroraGameLayer::ZizedAroraGameLayer() {
    holdLinesFor({ZizedAroraRules::kNineReels, EFFECT_THEME_88});
}

void ZizedAroraGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(ZizedAroraRules::kNineReels, now<&ZizedAroraGameLayer::playNineReels>);
}

// ---- 87: the reels of 9s.

void ZizedAroraGameLayer::playNineReels() {
    m_vecBigWildCol = rules().rules().getNormalVecChangeCol();
    runLater(&ZizedAroraGameLayer::playSmallTigerAni);
    runLater(&ZizedAroraGameLayer::symbol9ChangeBigWild, kBigWildAfter);
}

void ZizedAroraGameLayer::playSmallTigerAni() {
    sound().playEffectSound("sound_zizedarora_big_wild.mp3");
    for (const int reel : m_vecBigWildCol) {
        for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
            if (SymbolSpriteUnit* symbol = getReelCopySymbol({.x = row, .y = reel})) {
                symbol->runAnimationByName("actionframe1");
            }
        }
    }
}

void ZizedAroraGameLayer::symbol9ChangeBigWild() {
    for (const int reel : m_vecBigWildCol) {
        SymbolSpriteUnit* wild = createBigSymbol(reel, reelLayer(reel));
        // A reel that gets no big wild is passed over; the effect queue still moves on below.
        if (!wild) {
            continue;
        }
        wild->runAnimation(ANIM_ACTION_1);
        // One sprite stands for the whole reel, so it is pushed once for each row: three rows give
        // three entries of the same sprite.
        for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
            gameState().pushSprite(wild, reel, row);
        }
    }
    // Outside the loop, so the queue is told to go on once, however many reels turned: 1.2 + 2 =
    // 3.2 s after the effect began.
    showNextEffectTime(kLinesAfter);
}

MachineScreen ZizedAroraMachine::screen() {
    return screenOf<ZizedAroraGameLayer>();
}
