/*
 * Shows wins through frames and symbol animations, while the line nodes serve mainly to carry the
 * tag that finds a win's cells and the action that times its turn. One show starts the win forms
 * and then lights the frames line by line. The other, a blink, lights them together and remembers
 * which cells it has lit; that list must be emptied before a new blink begins.
 */
#include "machine/wins/LightningLines.h"
#include "machine/wins/WinRow.h"

#include "machine/MachineServices.h"
#include "machine/wins/LineDisplay.h"
#include "machine/wins/WinFrames.h"
#include "reels/SymbolSpriteUnit.h"

using namespace machine;

namespace {

// A cell holds its row in x and its reel in y, and the lookup takes the reel first. Callers test
// for null.
SymbolSpriteUnit* symbolOn(const MatrixPos& cell) {
    return gameState().getSprite(cell.y, cell.x);
}

/// `sparesScatters` is the trait of the machines that leave every scatter dark in this kind of show.
bool getsFrame(const MatrixPos& cell, bool WinRow::*sparesScatters) {
    const SymbolSpriteUnit* symbol = symbolOn(cell);
    // An empty cell counts as no scatter and keeps its frame.
    const bool isScatter = symbol && symbol->symbolType() == SYMBOL_SCATTER;
    return !isScatter || !(winRow().*sparesScatters || LightningLines::isUnframedScatter(cell));
}

void playWinForm(SymbolSpriteUnit& symbol, const MatrixPos& cell) {
    if (winRow().lightningWildsShowValue && symbol.symbolType() == SYMBOL_WILD) {
        symbol.runAnimation(symbol.layoutChild(ReelTag::kValueLabel) ? ANIM_IDLE : ANIM_ACTION);
    } else {
        symbol.runJackpotLightningLockBigSymbolAni(cell.x, cell.y, false);
    }
}

// The slow trait comes first: such a machine takes 3.2 seconds even when free spins are due, where
// another lightning machine would take 4.
float turnSeconds(bool isLightningMachine) {
    constexpr float kUsual = 3;
    constexpr float kSlow = 3.2f;
    constexpr float kBeforeFreeSpins = 4;
    if (winRow().slowLightningLines) {
        return kSlow;
    }
    return isLightningMachine && lineLogic().checkFreeSpinCurrEffect() ? kBeforeFreeSpins : kUsual;
}

} // namespace

bool LightningLines::isUnframedScatter(const MatrixPos& cell) {
    return winRow().noFramesOnLandedScatters && reelConfig().symbolAt(cell.x, cell.y) == SYMBOL_SCATTER;
}

void LightningLines::displayShowNormalAllLineLightning() {
    m_screen.lines().setAllLineVisible(!m_screen.lines().getIsShowAllSymbol());
    playWinForms(true);
}

void LightningLines::playWinForms(bool withSound) {
    for (const engine::Node* line : m_screen.lines().lineNodes()) {
        for (const FramedCell& framed : m_screen.winFrames().cellsOf(line->tag())) {
            if (SymbolSpriteUnit* symbol = symbolOn(framed.cell)) {
                playWinForm(*symbol, framed.cell);
                if (withSound) {
                    m_screen.playLineEffectSound(symbol);
                }
            }
        }
    }
}

void LightningLines::startTurns() {
    LineDisplay& lines = m_screen.lines();
    lines.loopInTurn(turnSeconds(lines.getIsShowAllSymbol()),
                     std::bind_front(&LightningLines::DisplayLineSequenceBackLightning, this),
                     std::bind_front(&LightningLines::HideLineSequenceBackLightning, this));
}

void LightningLines::DisplayLineSequenceBackLightning(engine::Node* line) {
    for (const FramedCell& framed : m_screen.winFrames().cellsOf(line->tag())) {
        // A spared scatter is passed false rather than skipped, which also puts out a frame lit
        // earlier.
        framed.showFrame(getsFrame(framed.cell, &WinRow::noScatterFramesInLightningTurn));
        if (SymbolSpriteUnit* symbol = symbolOn(framed.cell)) {
            m_screen.playLineEffectSound(symbol);
        }
    }
    if (m_screen.lines().getIsShowAllSymbol()) {
        line->setVisible(false);
    }
}

void LightningLines::HideLineSequenceBackLightning(engine::Node* line) {
    for (const FramedCell& framed : m_screen.winFrames().cellsOf(line->tag())) {
        framed.showFrame(false);
    }
    line->setVisible(false);
}

void LightningLines::displayAllValidLineLightning() {
    for (int line = 0; line < m_screen.lines().getValidLineNum(); ++line) {
        for (const FramedCell& framed : m_screen.winFrames().cellsOf(line)) {
            // Two lines of five that cross in one cell add nine entries, not ten. On later blinks
            // the cells are already known, so no frame is set again.
            if (std::ranges::count(m_vecLightningPos, framed.cell) == 0) {
                framed.showFrame(getsFrame(framed.cell, &WinRow::noScatterFramesInLightningBlink));
                m_vecLightningPos.push_back(framed.cell);
            }
        }
    }
    m_screen.lines().setAllLineVisible(false);
    playWinForms(false);
}

void LightningLines::hideAllValidLineLightning() {
    // The frames stay lit, which is why the next blink may skip the cells it knows.
    m_screen.lines().setAllLineVisible(false);
}
