/*
 * Plays the two effects that the rules add at the stop, each as a chain of timed steps: an entry
 * method copies the stopped spin's cells out of the rules, later steps read those copies, and the
 * last step hands over to the win lines and the next effect. A step that finds no symbol to
 * animate still passes control on, since the chain has no other way to end. Beside the effects, it
 * sets the reels' drawing order at each spin and repeats a sound through the free spins.
 */
#include "themes/retired/duvuzi/DuvuziGameLayer.h"

#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "reels/SymbolSpriteUnit.h"

#include "themes/common/LinesThenNextEffect.h"
#include "themes/common/MachineScreen.h"
#include "themes/retired/duvuzi/DuvuziMachine.h"
#include <fmt/format.h>

using namespace machine;

namespace {

constexpr float kBigWildsAfter = 0.5f;
constexpr float kBigWildLinesAfter = 0.5f;
constexpr float kBigWildGoOnAfter = 1;
constexpr float kSevensAfter = 1;
constexpr float kSevenLinesAfter = 1.5f;
constexpr float kSevenGoOnAfter = 2;
constexpr float kRaiseAfter = 0.3f;
constexpr float kFlashEvery = 4;
constexpr int kNpcZOrder = 3;
// The reels' drawing order goes from 0 for a plain reel, through 1 for the column held last, to 2
// for a raised one.
constexpr int kOverReels = 1;
constexpr int kLastHeldReel = 1;
constexpr int kRaisedReel = 2;

} // namespace

std::vector<OwnEffect> DuvuziGameLayer::ownEffects() {
    using namespace screenstep;
    return {{DuvuziRules::kBigWilds, now<&DuvuziGameLayer::playBigWilds>},
            {DuvuziRules::kHeldColumn, now<&DuvuziGameLayer::playHeldColumn>}};
}

void DuvuziGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    if (m_heldBigWild.make(fmt::format("Score_{}_Big_Wild.ccbi", themeName()), kOverReels)) {
        getNpcLayer()->setZOrder(kNpcZOrder);
    }
}

void DuvuziGameLayer::showGameAnima() {
    runLater(&DuvuziGameLayer::resetReelZOrder, kRaiseAfter);
}

void DuvuziGameLayer::resetReelZOrder() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        setReelZOrder(reel, 0);
    }
    // The last held reel is set before the current one, so when both are the same reel the higher
    // order wins. Going from reel 3 to reel 4 leaves 3 at order 1 and 4 at order 2. When nothing
    // is held (-1), the old reel keeps order 1 for this one spin and drops to 0 at the next.
    const int held = rules().rules().getFixCol();
    if (m_lastFixCol >= 0) {
        setReelZOrder(m_lastFixCol, kLastHeldReel);
    }
    if (held >= 0) {
        setReelZOrder(held, kRaisedReel);
    }
    m_lastFixCol = held;
}

void DuvuziGameLayer::actionDoneSetGameBgAnima() {
    // Reads the spin in hand's wilds, not the stored ones. The next spin's resetReelZOrder lowers
    // these reels again.
    for (const MatrixPos& cell : rules().rules().getvecPosWild()) {
        setReelZOrder(cell.y, kRaisedReel);
    }
}

void DuvuziGameLayer::copyFromRules() {
    const DuvuziRules& shown = rules().rules();
    m_score7Cells.clear();
    m_bigWildCells.clear();
    m_bonusCell = shown.getposBonus();
    m_bigWildCells = shown.getvecPosWildStore();
    m_shownFixCol = shown.getFixColStore();
    m_score7Cells = shown.getvecScore7();
}

void DuvuziGameLayer::playBigWilds() {
    copyFromRules();
    runLater(&DuvuziGameLayer::playBonusAni);
}

void DuvuziGameLayer::playHeldColumn() {
    copyFromRules();
    runLater(&DuvuziGameLayer::changeWildAni);
}

// ---- The bonus symbol's big wilds.

void DuvuziGameLayer::playBonusAni() {
    if (SymbolSpriteUnit* bonus = getReelCopySymbol(m_bonusCell)) {
        bonus->runAnimation(ANIM_ACTION);
    }
    // Scheduled outside the check above, so a missing bonus symbol costs only its animation and
    // not the rest of the effect.
    runLater(&DuvuziGameLayer::playChangeToBigWildAni, kBigWildsAfter);
}

void DuvuziGameLayer::playChangeToBigWildAni() {
    sound().playEffectMusic("sound_duvuzi_change_big_wild.mp3");
    for (const MatrixPos& cell : m_bigWildCells) {
        // The big wild is given the small symbol's parent, or null when that cell has no symbol;
        // cell.y is the reel.
        const SymbolSpriteUnit* symbol = getReelCopySymbol(cell);
        if (SymbolSpriteUnit* wild = createBigSymbol(cell.y, symbol ? symbol->parent() : nullptr)) {
            wild->runAnimation(ANIM_ACTION_2);
        }
    }
    showLinesThenNextEffect(*this, kBigWildLinesAfter, kBigWildGoOnAfter);
}

// ---- The free spins' held column and sevens.

void DuvuziGameLayer::changeWildAni() {
    sound().playEffectMusic("sound_meudsa_change_small_wild.mp3");
    if (lineLogic().checkCurrSpinEffectType(EFFECT_FREE_SPIN_OVER)) {
        // The round ends: a copy inside the reel stands for the column, and leaves as the reel stops again.
        if (SymbolSpriteUnit* copy = m_heldBigWild.leaveCopyIn(m_shownFixCol)) {
            copy->runAnimation(ANIM_ACTION);
        }
    } else if (SymbolSpriteUnit* held = m_heldBigWild.standOver(m_shownFixCol)) {
        held->runAnimation(ANIM_ACTION);
    }
    // The sevens follow even when no big wild could be placed over the column.
    runLater(&DuvuziGameLayer::Score7ChangeToWild, kSevensAfter);
}

void DuvuziGameLayer::Score7ChangeToWild() {
    for (const MatrixPos& cell : m_score7Cells) {
        putWildOver(cell);
    }
    // Reached with an empty list of sevens too, so a free spin without any still goes on to its
    // lines.
    showLinesThenNextEffect(*this, kSevenLinesAfter, kSevenGoOnAfter);
}

// ---- Free spins' start and end.

void DuvuziGameLayer::setFsEffectChange() {
    OwnEffectsScreenWith::setFsEffectChange();
    runLater(&DuvuziGameLayer::playFlashSound, 1);
}

void DuvuziGameLayer::playFlashSound() {
    sound().playEffectMusic("sound_duvuzi_flash.mp3");
    // Again every few seconds, until the round ends.
    runLater(&DuvuziGameLayer::playFlashSound, kFlashEvery);
}

void DuvuziGameLayer::setFsOverEffectChange() {
    OwnEffectsScreenWith::setFsOverEffectChange();
    cancel(&DuvuziGameLayer::playFlashSound);
}

MachineScreen DuvuziMachine::screen() {
    return screenOf<DuvuziGameLayer>();
}
