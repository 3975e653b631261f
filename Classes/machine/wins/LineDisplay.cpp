/*
 * Builds a node for each win of a spin and plays the show that fits the machine and the spin mode.
 * The wins are saved first, and each node's tag is the index of its win, which leads to the win's
 * entry and its framed cells. The show is a blink of all lines, a single timed display, or all
 * lines followed by turns, with a lightning form for machines that have it. A blink loops as an
 * action of the screen and turns loop as actions of the line nodes, so ending a show means
 * stopping both.
 */
#include "machine/wins/LineDisplay.h"
#include "machine/wins/WinRow.h"

#include "engine/actions/ActionRunner.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "lines/DrawLineLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/RandomWildRestarts.h"
#include "machine/screen/BalanceDisplay.h"
#include "machine/setpieces/SetPieceState.h"
#include "machine/setpieces/bigwilds/GrownBigWildPiece.h"
#include "machine/setpieces/symbols/SymbolUpPiece.h"
#include "machine/wins/LightningLines.h"
#include "machine/wins/WinFrames.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"

using namespace machine;
namespace act = engine::act;

namespace {

constexpr int kLineZOrder = 20;

constexpr float kAllLinesSeconds = 2;
constexpr float kTurnSeconds = 3;
/// Before the first turn of every round.
constexpr float kRoundPause = 0.5f;
constexpr float kBlinkOffSeconds = 1;
constexpr float kBlinkOnSeconds = 2.5f;
constexpr float kCascadeLineSeconds = 1;

bool drawsLines() {
    return !winRow().noDrawnLines;
}

bool animatesBlinkingLines() {
    return winRow().animatesBlinkingLines || (winRow().animatesBlinkingLinesInFreeSpins && isFreeSpinning());
}

/// Unlike `stopAllActions`, lets a timeline of the screen play on.
void stopActionsOf(GameMainLayer& screen) {
    engine::ActionRunner::get().stopAll(screen);
}

/// Shows a line during its own turn, the `index`th of `count`.
engine::Action turnLoop(engine::Node* line, int index, int count, float seconds,
                        const LineDisplay::LineStep& show, const LineDisplay::LineStep& hide) {
    // Each line loops by itself, and they keep step because every round has the same length,
    // `count * seconds + kRoundPause`. The second of three lines at 3 seconds waits 3, shows for
    // 3, then waits 3 + 0.5, which makes 9.5 seconds, as for its neighbours. The steps are
    // captured by value since they outlive the caller's arguments.
    return act::forever(act::sequence(
        act::delay(static_cast<float>(index) * seconds), act::call([show, line] { show(line); }),
        act::delay(seconds), act::call([hide, line] { hide(line); }),
        act::delay(static_cast<float>(count - 1 - index) * seconds + kRoundPause)));
}

} // namespace

// ---- The line nodes.

void LineDisplay::prepareSpinAfterValidLine() {
    // The old nodes go before the saved wins are replaced, as their tags are indices into the old
    // list.
    clearBeforLineInfo();
    m_vecSavedValidLine = lineLogic().getSpinValidLineInfo();
    for (int index = 0; index < getValidLineNum(); ++index) {
        gameState().setLineColorNum(index);
        DrawLineLayer* line = DrawLineLayer::create(m_vecSavedValidLine[static_cast<std::size_t>(index)]);
        line->setVisible(false);
        m_vecDrawLineLayer.emplace_back(line);
        m_screen.addChild(line, kLineZOrder, index);
    }
}

void LineDisplay::clearBeforLineInfo() {
    for (engine::Node* line : lineNodes()) {
        line->removeFromParent();
    }
    m_vecDrawLineLayer.clear();
}

std::vector<engine::Node*> LineDisplay::lineNodes() const {
    std::vector<engine::Node*> lines;
    for (DrawLineLayer* line : m_vecDrawLineLayer) {
        // Null entries are left out, so a position in the result need not equal the win's index;
        // callers look cells up by the node's tag instead.
        if (line) {
            lines.push_back(line);
        }
    }
    return lines;
}

void LineDisplay::setAllLineVisible(bool visible) {
    for (engine::Node* line : lineNodes()) {
        line->setVisible(visible);
    }
}

int LineDisplay::getValidLineNum() const {
    return static_cast<int>(m_vecSavedValidLine.size());
}

bool LineDisplay::judgePosIsInLine(const MatrixPos& cell) const {
    // Only the cells in `winCells` count, not those that a drawn line merely runs through.
    return std::ranges::any_of(m_vecSavedValidLine, [&cell](const LineInfoTag& win) {
        return std::ranges::count(win.winCells, cell) > 0;
    });
}

bool LineDisplay::isScatterWin(int line) const {
    // A tag outside the saved wins reads as no scatter win rather than reaching past the list.
    return line >= 0 && line < getValidLineNum() &&
           m_vecSavedValidLine[static_cast<std::size_t>(line)].symbolType == SYMBOL_SCATTER;
}

bool LineDisplay::getIsShowAllSymbol() const {
    return winRow().lightningLines;
}

// ---- Starting and stopping.

void LineDisplay::displayValidLine() {
    // Blinking is tested first, so automatic play blinks on a lightning machine too, with the
    // lightning steps that `displayHideAllLine` swaps in. A free spin gets past this test only
    // where the machine keeps lightning lines in free spins and does not ask for the blink during
    // the round.
    const bool blinks = gameState().getCurrSpinMode() == SPIN_MODE::Auto ||
                        (winRow().blinksLinesInFreeSpinRound && gameState().freeSpin.isInFreeSpin) ||
                        (isFreeSpinning() && !winRow().lightningLinesInFreeSpins);
    if (blinks) {
        displayHideAllLine();
    } else if (!isFreeSpinning() && lineLogic().getHaveSquareAnimation() != 0) {
        displayAllValidLine();
        m_screen.runLater(&LineDisplay::hideAllValidLine, kAllLinesSeconds);
    } else if (getIsShowAllSymbol()) {
        startLightning();
    } else {
        displayShowNormalAllLine();
        m_screen.runLater(&LineDisplay::hideNormalAllLine, kAllLinesSeconds);
        // The turns begin at 2 + 0.5 = 2.5 seconds, after the hide at 2, so that the hide cannot
        // undo the first line's turn.
        m_screen.runLater(&LineDisplay::displayValidLineSequence, kAllLinesSeconds + kRoundPause);
    }
}

void LineDisplay::startLightning() {
    m_screen.part<LightningLines>().displayShowNormalAllLineLightning();
    m_screen.symbolLinePlayWildAni();
    m_screen.runLater(&GameMainLayer::displayValidLineSequenceLightning, kAllLinesSeconds);
}

void LineDisplay::displayHideAllLine() {
    // An earlier blink would otherwise run on beside the new one.
    stopActionsOf(m_screen);
    engine::Action show = act::call(this, &LineDisplay::displayAllValidLine);
    engine::Action hide = act::call(this, &LineDisplay::hideAllValidLine);
    if (getIsShowAllSymbol()) {
        auto& lightning = m_screen.part<LightningLines>();
        // Must come before the first blink: a cell still listed from the last spin would get no
        // frame.
        lightning.forgetLitCells();
        m_screen.symbolLinePlayWildAni();
        show = act::call(&lightning, &LightningLines::displayAllValidLineLightning);
        hide = act::call(&lightning, &LightningLines::hideAllValidLineLightning);
    }
    // A round lasts 1 + 2.5 = 3.5 seconds and starts with the dark part, so nothing shows in the
    // first second.
    m_screen.run(
        act::forever(act::sequence(act::delay(kBlinkOffSeconds), show, act::delay(kBlinkOnSeconds), hide)),
        kLoopTag);
}

void LineDisplay::displayHideAllLineTwo() {
    stopActionsOf(m_screen);
    // Runs once and has no hide step: the lines come up after a second and stay.
    m_screen.run(
        act::sequence(act::delay(kBlinkOffSeconds), act::call(this, &LineDisplay::displayAllValidLine)));
}

void LineDisplay::dropModeDisplayLine() {
    // The sound belongs to every mode; only the lines below are for cascading ones.
    sound().playEffectMusic("Orchard_slot_line.mp3");
    if (!isCascadingMode(m_screen.slotMode())) {
        return;
    }
    for (engine::Node* line : lineNodes()) {
        line->setVisible(true);
        for (const FramedCell& framed : m_screen.winFrames().cellsOf(line->tag())) {
            framed.showFrame(true);
        }
        // In a cascading mode `DisplayLineSequenceBack` passes false for frames and line alike, so
        // here it ends the line's second on show while it starts the symbols' win animation.
        line->run(act::sequence(act::delay(kCascadeLineSeconds),
                                act::call([this, line] { DisplayLineSequenceBack(line); })));
    }
}

void LineDisplay::showAllValidLine() {
    constexpr float kLinesLead = 1.5f;
    displayAllValidLine();
    m_screen.balance().updateShowLastWinCoin();

    auto& pieces = m_screen.part<SetPieceState>();
    // The first two cases store their positions now and start their own step 1.5 seconds later,
    // without moving the effect queue on from here; only the last goes on with the queue at once.
    switch (winRow().afterAllLines) {
    case WinRow::AfterAllLines::ChosenSymbolsRise:
        pieces.m_vecChooseLineSymbolPos = ProbabilityCtrl::SharedProbaInfo()->getVecChooseLineSymbolPos();
        m_screen.runLater(&SymbolUpPiece::playFreeSpinFirstSymbolUp, kLinesLead);
        break;
    case WinRow::AfterAllLines::RandomWildsRestart:
        pieces.m_vecFreespinRandomWildPos = lineLogic().getVecCurrFreespinRandomWildPos();
        m_screen.runLater(&RandomWildRestarts::playFreespinAutoRestarEffect, kLinesLead);
        break;
    case WinRow::AfterAllLines::NextEffect:
        m_screen.showNewAllEffect();
        break;
    }
}

void LineDisplay::setDisPlayValidLinePlay(bool play) {
    const std::vector<engine::Node*> lines = lineNodes();
    for (int index = 0; engine::Node * line : lines) {
        // Lines without a running loop are left alone, so `play` restarts turns that were going
        // but does not begin any. Without it, the loops just stop.
        if (line->hasAction(kLoopTag)) {
            line->stopAllActions();
            if (play) {
                line->run(turnLoop(line, index, static_cast<int>(lines.size()), kTurnSeconds,
                                   std::bind_front(&LineDisplay::DisplayLineSequenceBack, this),
                                   std::bind_front(&LineDisplay::HideLineSequenceBack, this)),
                          kLoopTag);
            }
        }
        // Counts the skipped lines too, so that each line keeps its own slot in a round sized by
        // `lines.size()`.
        ++index;
    }
}

// Stopping a turn midway skips its hide step, so the frames have to be put out here. The last call
// ends the blink, whose loop runs on the screen and not on the line nodes.
void LineDisplay::hideLineAniUnitCircle() {
    setDisPlayValidLinePlay(false);
    m_screen.winFrames().hideSymbolFrame();
    m_screen.stopAction(kLoopTag);
}

void LineDisplay::playLineInChoiceLater() {
    // The hide left pending by `displayValidLine` would put the frames out again shortly after
    // they are shown.
    m_screen.cancel(&LineDisplay::hideAllValidLine);
    m_screen.winFrames().showSymbolFrame();
}

void LineDisplay::runNodeAnimaSymbol() {
    // The move is the reel's width over its divisor: reels 300 wide shift by -20, -10, 0.03, 10
    // and 20, so the outer ones part furthest and the middle one all but stands still.
    constexpr float kWidthDivisors[] = {-15, -30, 10000, 30, 15};
    constexpr float kMoveSeconds = 1;
    constexpr float kPause = 0.2f;
    for (int reel = 0; const float divisor : kWidthDivisors) {
        // The reel number advances in the condition itself, so a missing or empty reel does not
        // shift the divisors of those after it.
        if (engine::Node* unit = m_screen.reelUnit(reel++); unit && unit->childCount() > 0) {
            const engine::Vec2 home = unit->position();
            unit->run(
                act::sequence(act::moveTo(kMoveSeconds, home + engine::Vec2{unit->width() / divisor, 0}),
                              act::delay(kPause),
                              act::spawn(act::moveTo(kMoveSeconds, home), act::scaleTo(kMoveSeconds, 1))));
        }
    }
}

// ---- All lines at once.

void LineDisplay::displayShowNormalAllLine() {
    setAllLineVisible(drawsLines());
    for (const engine::Node* line : lineNodes()) {
        for (const FramedCell& framed : m_screen.winFrames().cellsOf(line->tag())) {
            // Visibility was set just above, so a machine that draws no lines gets no frames here
            // either.
            if (line->isVisible()) {
                framed.showFrame(true);
            }
        }
    }
    if (winRow().animatesAllLines) {
        playWinOnAllLines(false);
    }
}

// This is also the show step of the blink, so whatever it starts is started again each round.
void LineDisplay::displayAllValidLine() {
    constexpr float kReloadDelay = 2;
    setAllLineVisible(drawsLines() && !winRow().noDrawnLinesInBlink);
    if (!winRow().blinkLeavesScatterFrames) {
        showScatterFrames();
    }
    if (animatesBlinkingLines()) {
        playWinOnAllLines(true);
    }
    if (winRow().reloadsBigWildsAfterBlink && !m_screen.part<SetPieceState>().m_vecBigWildCell.empty()) {
        // Within a blink the 2 seconds end before the lines go dark at 2.5.
        m_screen.runLater(&GrownBigWildPiece::playReloadWildSymbolAnima, kReloadDelay);
    }
}

void LineDisplay::showScatterFrames() {
    for (int line = 0; line < getValidLineNum(); ++line) {
        if (!isScatterWin(line)) {
            continue;
        }
        for (const FramedCell& framed : m_screen.winFrames().cellsOf(line)) {
            // Either trait is enough to keep the frame dark, and passing false also puts out one
            // that was lit.
            framed.showFrame(!winRow().noScatterFramesInBlink &&
                             !LightningLines::isUnframedScatter(framed.cell));
        }
    }
}

// Does more than `setAllLineVisible(false)`: the frames go out and the symbols return to rest as
// well.
void LineDisplay::hideAllValidLine() {
    for (engine::Node* line : lineNodes()) {
        HideLineSequenceBack(line);
    }
}

void LineDisplay::playWinOnAllLines(bool reloadsBigWilds) {
    auto& pieces = m_screen.part<SetPieceState>();
    for (const engine::Node* line : lineNodes()) {
        for (const FramedCell& framed : m_screen.winFrames().cellsOf(line->tag())) {
            // A free-spin wild on the cell plays in addition to the cell's own symbol, which
            // `playWin` handles below.
            if (SymbolSpriteUnit* wild = pieces.m_pFreeSpinWildSymbol.get(framed.cell.y, framed.cell.x)) {
                wild->runAnimation(ANIM_ACTION);
            }
            const auto reel = static_cast<std::size_t>(framed.cell.y);
            // The exchange clears the flag as it reads it, so several lines through one reel mark
            // it for reload once. `reloadsBigWilds` is tested first, so a show without a reload
            // leaves the flag set for a later one.
            if (reloadsBigWilds && std::exchange(pieces.m_bReelWildFlag[reel], false)) {
                pieces.m_bReelWildReload[reel] = true;
            }
            playWin(framed.cell);
        }
    }
}

// ---- One line after another.

void LineDisplay::displayValidLineSequence() {
    // Cascading modes take no turns; what the lines still had running is stopped instead.
    if (isCascadingMode(m_screen.slotMode())) {
        for (engine::Node* line : lineNodes()) {
            line->stopAllActions();
        }
        return;
    }
    loopInTurn(kTurnSeconds, std::bind_front(&LineDisplay::DisplayLineSequenceBack, this),
               std::bind_front(&LineDisplay::HideLineSequenceBack, this));
}

void LineDisplay::displayValidLineSequenceLightning() {
    m_screen.part<LightningLines>().startTurns();
}

void LineDisplay::loopInTurn(float seconds, const LineStep& show, const LineStep& hide) {
    const std::vector<engine::Node*> lines = lineNodes();
    for (int index = 0; engine::Node * line : lines) {
        // Old loops must end first, or a line would follow two timings at once. All lines start
        // afresh in the same call, which is what puts their rounds in step.
        line->stopAllActions();
        line->run(turnLoop(line, index++, static_cast<int>(lines.size()), seconds, show, hide), kLoopTag);
    }
}

void LineDisplay::DisplayLineSequenceBack(engine::Node* line) {
    const bool cascades = isCascadingMode(m_screen.slotMode());
    for (const FramedCell& framed : m_screen.winFrames().cellsOf(line->tag())) {
        framed.showFrame(!cascades && !winRow().noFramesInTurn);
        playWin(framed.cell);
    }
    // A scatter win still has its turn, with frames and symbols, but no line is drawn for it.
    line->setVisible(!cascades && !isScatterWin(line->tag()) && drawsLines() && !winRow().noDrawnLinesInTurn);
}

void LineDisplay::HideLineSequenceBack(engine::Node* line) {
    for (const FramedCell& framed : m_screen.winFrames().cellsOf(line->tag())) {
        framed.showFrame(false);
        playRest(framed.cell);
    }
    line->setVisible(false);
}

// ---- A winning symbol.

void LineDisplay::playWin(const MatrixPos& cell) {
    SymbolSpriteUnit* symbol = gameState().getSprite(cell.y, cell.x);
    // A cell without a sprite gives neither animation nor sound.
    if (!symbol) {
        return;
    }
    if (winRow().lockedSymbolWins) {
        symbol->runJackpotLightningLockBigSymbolAni(cell.x, cell.y, false);
    } else {
        symbol->runAnimation(ANIM_ACTION);
    }
    m_screen.playLineEffectSound(symbol);
}

void LineDisplay::playRest(const MatrixPos& cell) {
    SymbolSpriteUnit* symbol = gameState().getSprite(cell.y, cell.x);
    if (!symbol) {
        return;
    }
    // The same call as in `playWin`; its last argument alone, true here, tells rest from win.
    if (winRow().lockedSymbolWins) {
        symbol->runJackpotLightningLockBigSymbolAni(cell.x, cell.y, true);
    } else {
        // Such a wild is sent back into its action, so it keeps moving between the turns.
        const bool neverRests = winRow().multiWildsNeverRest && symbol->tag() == ReelTag::kMultiWild;
        symbol->runAnimation(neverRests ? ANIM_ACTION : ANIM_IDLE);
    }
}
