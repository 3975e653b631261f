/*
 * Runs a cascading spin in steps, each started by a report from the columns. A press draws the
 * grid and sends the old symbols out, spinReelByTag drops the result in, and reelSpinOver
 * evaluates it and passes the win to the screen. If the grid explodes, the winning cells are
 * removed and the refill leads back to reelSpinOver; a step without an explosion opens the done
 * gate. The grid is drawn by drawForTestMode in real spins as well.
 */
#include "machine/screen/SlotGameModeTwo.h"
#include "machine/screen/ScreenRow.h"

#include "machine/screen/GameMainLayer.h"
#include "machine/screen/XJSlotReelNode.h"
#include "machine/setpieces/SetPieceSteps.h"
#include "reels/ReelContext.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"

#include <algorithm>
#include <set>
#include <utility>

using namespace reels;

namespace {

// Seconds from one column to the next.
constexpr float kColumnStep = 0.2f;
// Staggers the drop alone: on a candy machine the old symbols leave all columns without delay.
constexpr float kCandyDropStep = 0.1f;
constexpr std::size_t kForcedRun = 3;

} // namespace

// The origins are not used, since each column hangs on its own sprite.
SlotGameModeTwo* SlotGameModeTwo::create(const std::vector<engine::Node*>& reelSprites,
                                         const std::vector<engine::Vec2>& /*reelOrigins*/,
                                         GameMainLayer* gameLayer) {
    return engine::create<SlotGameModeTwo>(reelSprites, gameLayer);
}

SlotGameModeTwo::SlotGameModeTwo(const std::vector<engine::Node*>& reelSprites, GameMainLayer* gameLayer)
    : m_gameLayer(gameLayer) {
    for (int index = 0; index < config().getReelColumnNum(); ++index) {
        XJSlotReelNode* node = XJSlotReelNode::createInGame(this, index);
        m_reelNodes.emplace_back(node);
        if (index < std::ssize(reelSprites) && reelSprites[static_cast<std::size_t>(index)]) {
            reelSprites[static_cast<std::size_t>(index)]->addChild(node);
        }
    }
}

SlotGameModeTwo::~SlotGameModeTwo() = default;

XJSlotReelNode* SlotGameModeTwo::column(int index) const {
    return index >= 0 && index < columnCount() ? m_reelNodes[static_cast<std::size_t>(index)].get() : nullptr;
}

void SlotGameModeTwo::SpinBtnEnProc() {
    m_gameLayer->cleanValidSymbolFrameInfo();
    m_gameLayer->clearBeforLineInfo();
    // The result is ready before the first column moves, so spinReelByTag has only to drop it.
    drawForTestMode();
    for (XJSlotReelNode* node : m_reelNodes) {
        // The delay grows with the tag: tags 0, 1 and 2 start after 0, 0.2 and 0.4 seconds.
        node->scheduleOnce(&XJSlotReelNode::moveSprites,
                           XJSlotReelNode::isCandy() ? 0 : kColumnStep * static_cast<float>(node->tag()));
    }
}

void SlotGameModeTwo::drawForTestMode() {
    outcome().SlotProbabilityCtrl();
    outcome().freespinAddVadldLineDownMode();
    const bool isCandy = XJSlotReelNode::isCandy();
    // Only a candy machine with its progress showing may get a forced line, and a draw of 0 leaves
    // the grid alone.
    if (isCandy && gameState().getCandyProgressVisible() &&
        outcome().getRandomProb(CsvUtil::sharedCsvUtil()->getCsvLevelData()->vecFsBonusProb) != 0) {
        fixOneLienSymbol();
    }
}

/// Writes a run of three on a pay line that holds no scatter or bonus there: a symbol and a line are drawn
/// together, and drawn again while the line's first cells hold one.
void SlotGameModeTwo::fixOneLienSymbol() {
    // A copy, so cutting the lines here leaves the line logic's own list whole. A line of 5 cells
    // is cut to 3; the minimum keeps a shorter line from being padded with blank cells.
    std::vector<LineInfoTag> lines = lineLogic().getSpinLineEmptyInfo();
    for (LineInfoTag& line : lines) {
        line.winCells.resize(std::min(line.winCells.size(), kForcedRun));
    }
    // Looks at the line only. That is why the check below can pass 0 as its symbol.
    const auto fits = [](const std::pair<TAG_SYMBOL_TYPE, const LineInfoTag*>& drawn) {
        return std::ranges::none_of(drawn.second->winCells, [](const MatrixPos& cell) {
            return isScatterOrBonus(config().symbolAt(cell.x, cell.y));
        });
    };
    // Where every line holds one, no draw could end: the grid stays as drawn.
    if (std::ranges::none_of(lines, [&](const LineInfoTag& line) { return fits({0, &line}); })) {
        return;
    }
    const auto [type, line] = Draw::until(
        [&] {
            const TAG_SYMBOL_TYPE symbol = Draw::below(kPaySymbolCount);
            return std::pair{symbol, &lines[static_cast<std::size_t>(Draw::below(std::ssize(lines)))]};
        },
        fits);
    // Checked once more, so that a pair which does not fit is not written, however the draw came
    // to end.
    if (!fits({type, line})) {
        return;
    }
    for (const MatrixPos& cell : line->winCells) {
        config().saveSelValidSymbolType(cell.x, cell.y, type);
    }
}

void SlotGameModeTwo::spinReelByTag() {
    const float step = XJSlotReelNode::isCandy() ? kCandyDropStep : kColumnStep;
    for (XJSlotReelNode* node : m_reelNodes) {
        node->scheduleOnce(&XJSlotReelNode::dropSprite, step * static_cast<float>(node->tag()));
    }
}

// Evaluation comes first, as the explosion check and the payment build on it. The closing win
// effect waits for the step that explodes nothing, while the coin display follows each step except
// on candy machines.
void SlotGameModeTwo::reelSpinOver() {
    lineLogic().lineLogicCalculate();
    const bool explodes = lineLogic().checkDropOverForModeTwo();
    const bool isCandy = XJSlotReelNode::isCandy();
    if (explodes && !isCandy && screenRow().cascadeBar) {
        setpieces::advanceCascadeProgress(*m_gameLayer);
    }
    m_gameLayer->cleanValidSymbolFrameInfo();
    m_gameLayer->clearBeforLineInfo();
    m_gameLayer->calculateLastWinCoin();
    if (!explodes) {
        m_gameLayer->addLastWinSomeEffect();
    }
    if (!isCandy) {
        m_gameLayer->updataShowCoin();
    }
    m_gameLayer->prepareSpinAfterValidLine();
    m_gameLayer->prepareValidSymbolFrame();
    playEffects(!explodes);
}

void SlotGameModeTwo::playEffects(bool endsSpin) {
    m_gameLayer->saveUpdateSqlToDB();
    lineLogic().saveCurrModeTwoEffectData();
    m_gameLayer->showNewAllEffect();
    // While more symbols are to fall the gate stays shut. It opens only after the effects have
    // been started.
    if (endsSpin) {
        m_gameLayer->setDoneCallBackOver(true);
    }
    gameState().changeIsInFreeSpinFlag();
}

// In a cell, x is the row and y the column. The set merges a cell shared by several lines, so it
// is removed once, and cells outside the window are dropped.
std::map<int, std::set<int>> SlotGameModeTwo::winningRows() const {
    std::map<int, std::set<int>> rowsByColumn;
    for (const LineInfoTag& win : lineLogic().getSpinValidLineInfo()) {
        for (const MatrixPos& cell : win.winCells) {
            if (column(cell.y) && cell.x >= 0 && cell.x < windowRows()) {
                rowsByColumn[cell.y].insert(cell.x);
            }
        }
    }
    return rowsByColumn;
}

// Works on the wins of the latest evaluation and does not evaluate again; the caller does so
// before the next call.
bool SlotGameModeTwo::explodeForTestMode() {
    const std::map<int, std::set<int>> rowsByColumn = winningRows();
    for (const auto& [index, rows] : rowsByColumn) {
        column(index)->refillForTestMode({rows.begin(), rows.end()});
    }
    return !rowsByColumn.empty();
}

void SlotGameModeTwo::destroySymbolOnLine() {
    const std::map<int, std::set<int>> rowsByColumn = winningRows();
    if (rowsByColumn.empty()) {
        // No refill will come, and the grid has been paid already.
        after(0, [this] {
            // reelSpinOver took this grid for an exploding one and left out the win effect and the
            // gate, so both are made up for here.
            m_gameLayer->addLastWinSomeEffect();
            playEffects(true);
        });
        return;
    }
    // Map keys ascend, so wins in columns 0, 1 and 2 give 2. Set before the removals start, so
    // that a column asking during them gets this explosion's value.
    m_lastDestroyColumn = rowsByColumn.rbegin()->first;
    for (const auto& [index, rows] : rowsByColumn) {
        column(index)->removeSprite({rows.begin(), rows.end()});
    }
}
