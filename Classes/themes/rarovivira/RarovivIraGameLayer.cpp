/*
 * Plays the two effects of a stopped spin and keeps the reels stacked so that wide symbols lie
 * over their neighbours. The rows of `addScreenHooks` lead to `playWildReels` or `playNines`; both
 * copy the rules' cells, hold the lines back and start a chain of `runLater` steps that ends in
 * `showNextEffectTime`. `m_showsLines` links this to the spin: `showGameAnima` sets it, an effect
 * clears it, and `setDisplayVaildLine` reads it.
 */
#include "themes/rarovivira/RarovivIraGameLayer.h"

#include "machine/MachineServices.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"

#include "themes/common/MachineScreen.h"
#include "themes/rarovivira/RarovivIraMachine.h"
#include <fmt/format.h>

using namespace machine;

void RarovivIraGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(RarovivIraRules::kWildReels, now<&RarovivIraGameLayer::playWildReels>)
        .effect(RarovivIraRules::kNines, now<&RarovivIraGameLayer::playNines>);
}

// ---- The spin.

void RarovivIraGameLayer::showGameAnima() {
    m_showsLines = true;
    runLater(&RarovivIraGameLayer::changeReelZorder, kReelOrderAfter);
}

void RarovivIraGameLayer::changeReelZorder() {
    // Every reel goes back to the common order first, or a reel raised at the last stop would stay
    // raised through this spin.
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        setReelZOrder(reel, kReelZOrder);
    }
    setReelZOrder(ProbabilityCtrl::SharedProbaInfo()->getFixReelNum(), kFixedReelZOrder);
}

void RarovivIraGameLayer::actionDoneSetGameBgAnima() {
    // In free spins the order set by `changeReelZorder` stands, with the fixed reel on top.
    if (gameState().freeSpin.isInFreeSpin) {
        return;
    }
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        setReelZOrder(reel, kReelZOrder);
    }
    // In a `MatrixPos`, y is the reel and x the row, so a wild at x 1, y 3 raises reel 3.
    for (const MatrixPos& cell : rules().rules().getvecWildPos()) {
        setReelZOrder(cell.y, kChangedReelZOrder);
    }
}

void RarovivIraGameLayer::setDisplayVaildLine() {
    if (m_showsLines) {
        displayValidLine();
    }
}

// ---- The effects.

void RarovivIraGameLayer::takeEffectCells() {
    m_showsLines = false;
    m_wildPos = rules().rules().getvecWildPos();
    m_symbol9Pos = rules().rules().getvecSymbol9Pos();
}

void RarovivIraGameLayer::playWildReels() {
    takeEffectCells();
    runLater(&RarovivIraGameLayer::showWildChangeToBigWild);
}

void RarovivIraGameLayer::playNines() {
    takeEffectCells();
    runLater(&RarovivIraGameLayer::showSymbol9Ani);
}

/// 111: each changed reel grows a big wild from its winning wild.
void RarovivIraGameLayer::showWildChangeToBigWild() {
    sound().playEffectSound("sound_rarovivira_change_big_wild.mp3");
    // The rules list at most one wild a reel, so no reel gets two big wilds. A cell without a
    // symbol on show is passed over, and the next effect is still called.
    for (const MatrixPos& cell : m_wildPos) {
        const SymbolSpriteUnit* stopped = getReelCopySymbol(cell);
        if (!stopped || !stopped->parent()) {
            continue;
        }
        if (SymbolSpriteUnit* wild = createBigSymbol(cell.y, stopped->parent())) {
            wild->reLoadeSymbolSprite(
                SymbolInfoTag::named(fmt::format("Score_{}_Big_Wild1.ccbi", levelKey())));
            wild->runAnimation(ANIM_ACTION_1);
        }
    }
    showNextEffectTime(kLinesAfterBigWilds);
}

/// 112: the 9s light up, and then the fixed reel's big wild shows their multiplier.
void RarovivIraGameLayer::showSymbol9Ani() {
    for (const MatrixPos& cell : m_symbol9Pos) {
        if (SymbolSpriteUnit* nine = getReelCopySymbol(cell)) {
            nine->runAnimation(ANIM_ACTION_1);
        }
    }
    runLater(&RarovivIraGameLayer::showBigSymbolAni);
}

void RarovivIraGameLayer::showBigSymbolAni() {
    if (!m_symbol9Pos.empty()) {
        sound().playEffectSound("sound_rarovivira_show_num.mp3");
    }
    // The reels hold the copy over the fixed reel through free spins; without it there is nothing to show.
    const SlotReelLayer* reel = reelLayer(rules().rules().getiFixColStore());
    if (SymbolSpriteUnit* copy = reel ? reel->getFixCopySymbol() : nullptr) {
        // The same sum as the rules' `symbolMulti`: two 9s give 3, and so the layout
        // Score_RarovivIra_Big_Wild3.ccbi.
        const auto multiplier = static_cast<int>(m_symbol9Pos.size()) + 1;
        copy->reLoadeSymbolSprite(
            SymbolInfoTag::named(fmt::format("Score_RarovivIra_Big_Wild{}.ccbi", multiplier)));
        copy->runAnimation(ANIM_ACTION);
    }
    showNextEffectTime(kLinesAfterMultiplier);
}

MachineScreen RarovivIraMachine::screen() {
    return screenOf<RarovivIraGameLayer>();
}
