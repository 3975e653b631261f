/*
 * Plays the two wild effects from the results that the rules stored for the finished spin. Each
 * effect first copies those results into members, then hands over to animation steps through
 * runLater, and the steps read only the members. The small wilds' step decides what follows it,
 * while the big wild's step goes on to the lines.
 */
#include "themes/doruzodorudi/DoruZodorUdiGameLayer.h"

#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/doruzodorudi/DoruZodorUdiMachine.h"
#include <fmt/printf.h>

using namespace machine;

DoruZodorUdiGameLayer::DoruZodorUdiGameLayer() {
    holdLinesFor({DoruZodorUdiRules::kSmallWilds, DoruZodorUdiRules::kBigWild});
}

void DoruZodorUdiGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(DoruZodorUdiRules::kSmallWilds, now<&DoruZodorUdiGameLayer::playSmallWilds>);
    rows.effect(DoruZodorUdiRules::kBigWild, now<&DoruZodorUdiGameLayer::playBigWild>);
}

// ---- 87: the small wilds.

void DoruZodorUdiGameLayer::playSmallWilds() {
    m_wildPos = rules().rules().getvecWildPosStore();
    m_wildMulty = rules().rules().getvecIMultyStore();
    runLater(&DoruZodorUdiGameLayer::playSmallWildMultyAni);
}

void DoruZodorUdiGameLayer::playSmallWildMultyAni() {
    sound().playEffectSound("sound_doruzodorudi_normal_wild.mp3");
    // Entry n of one list belongs to entry n of the other; testing both sizes ends the loop at the
    // shorter one.
    for (std::size_t index = 0; index < m_wildPos.size() && index < m_wildMulty.size(); ++index) {
        const int multiplier = m_wildMulty[index];
        // A multiplier of 1 keeps the plain wild's layout, while 5 gives
        // "Socre_DoruZodorUdi_Wild5".
        const std::string layout = multiplier == 1 ? "Socre_DoruZodorUdi_Wild.ccbi"
                                                   : fmt::sprintf("Socre_DoruZodorUdi_Wild%d", multiplier);
        if (SymbolSpriteUnit* sprite = getReelCopySymbol(m_wildPos[index])) {
            sprite->reLoadeSymbolSprite(SymbolInfoTag::named(layout));
            sprite->runAnimation(ANIM_ACTION);
        }
    }
    // Just one way onward is taken: the big wild after 1 second if its effect is queued too,
    // otherwise the lines after 1.5 seconds.
    if (lineLogic().checkCopyCurrSpinEffectType(DoruZodorUdiRules::kBigWild)) {
        runLater(&GameMainLayer::showNewAllEffect, kBigWildAfterSmallWilds);
    } else {
        showNextEffectTime(kLinesAfterSmallWilds);
    }
}

// ---- 88: the big wild column.

void DoruZodorUdiGameLayer::playBigWild() {
    m_fixCol = rules().rules().getFixColStore();
    m_multy = rules().rules().getMultyStore();
    m_789Pos = rules().rules().getvec789PosStore();
    // Both steps are scheduled together, and only playBigWildMultyAni asks for the next effect, so
    // the sequence moves on once.
    runLater(&DoruZodorUdiGameLayer::play789Ani);
    runLater(&DoruZodorUdiGameLayer::playBigWildMultyAni);
}

void DoruZodorUdiGameLayer::play789Ani() {
    for (const MatrixPos& cell : m_789Pos) {
        if (SymbolSpriteUnit* sprite = getReelCopySymbol(cell)) {
            sprite->runAnimation(ANIM_ACTION_2);
        }
    }
}

void DoruZodorUdiGameLayer::playBigWildMultyAni() {
    sound().playEffectSound("sound_wolftotem_freespin_wild.mp3");
    const SlotReelLayer* reel = reelLayer(m_fixCol);
    if (SymbolSpriteUnit* copy = reel ? reel->getFixCopySymbol() : nullptr) {
        copy->reLoadeSymbolSprite(
            SymbolInfoTag::named(fmt::sprintf("Score_%s_Big_Wild_%d", levelKey(), m_multy)));
        copy->runAnimation(ANIM_ACTION);
    }
    // Stands outside the test above, so a reel without a copy symbol skips the animation but does
    // not hold up the lines.
    showNextEffectTime(kLinesAfterBigWild);
}

MachineScreen DoruZodorUdiMachine::screen() {
    return screenOf<DoruZodorUdiGameLayer>();
}
