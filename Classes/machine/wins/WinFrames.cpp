/*
 * Puts a frame over each usable cell of the spin's wins, and later shows, hides or removes those
 * frames. Preparing fills one list of cells per win, in the order of the spin's wins, so a line's
 * number is its index there. The frames made here are children of the screen; this class holds
 * weak pointers to them, in the cells and in a flat list that serves to hide and remove them. A
 * big symbol's frame takes over cells by their position, so the lists must be prepared first.
 */
#include "machine/wins/WinFrames.h"

#include "machine/MachineServices.h"
#include "machine/setpieces/SetPieceState.h"
#include "machine/wins/LineDisplay.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"

using namespace machine;

namespace {

// Below and above the drawn lines.
constexpr int kLineFrameZOrder = 10;
constexpr int kTriggerFrameZOrder = 50;
constexpr int kSquareOverlayTag = 699;

bool isTrigger(const LineInfoTag& win) {
    return win.symbolType == SYMBOL_SCATTER || win.symbolType == SYMBOL_BONUS;
}

// The tablet name is used only if that layout exists, so a theme without one falls back to the
// common layout on a tablet.
std::string frameLayout(std::string_view kind) {
    const std::string name = fmt::format("{}{}", kind, themeName());
    const bool hasTabletForm = DataCenter::isGameInIPad() && engine::layoutExists(name + "_ipad.ccbi");
    return name + (hasTabletForm ? "_ipad.ccbi" : ".ccbi");
}

/// A line's win is its first cells; scatters and bonuses lie anywhere, and keep one point a reel.
ValidSymbolInformation winningCells(const LineInfoTag& win) {
    // A line with a match count of 3 and five listed cells keeps the first three. The cap by the
    // list's size keeps the index in range.
    const int listed = static_cast<int>(win.winCells.size());
    const int count = isTrigger(win) ? listed : std::min(win.matchCount, listed);
    ValidSymbolInformation cells;
    for (int index = 0; index < count; ++index) {
        const MatrixPos& cell = win.winCells[static_cast<std::size_t>(index)];
        // The nth cell of a line takes the nth point, while a scatter or bonus takes the point of
        // its own reel: cells with y 0, 2 and 4 use points 0, 2 and 4. A cell with no such point
        // is dropped.
        const auto point = static_cast<std::size_t>(isTrigger(win) ? cell.y : index);
        if (point < win.linePoints.size()) {
            cells.push_back({win.linePoints[point], cell, nullptr});
        }
    }
    return cells;
}

} // namespace

// The pointer is weak, so a frame that has already gone is passed over.
void FramedCell::showFrame(bool shown) const {
    if (frame) {
        frame->setVisible(shown);
    }
}

void WinFrames::prepareValidSymbolFrame() {
    m_vecValidSymbolInfo.clear();
    // Drops only the pointers whose frame has gone. Frames still on the screen stay there until
    // cleanValidSymbolFrameInfo removes them.
    std::erase_if(m_vecWinFrame, [](const auto& frame) { return !frame; });
    const std::string layout = frameLayout("WinFrame");
    for (const LineInfoTag& win : lineLogic().getSpinValidLineInfo()) {
        // A win without a usable cell still gets its empty list; skipping it would shift the
        // numbers of the wins after it.
        for (FramedCell& framed : m_vecValidSymbolInfo.emplace_back(winningCells(win))) {
            framed.frame =
                addFrame(layout, framed.point, isTrigger(win) ? kTriggerFrameZOrder : kLineFrameZOrder);
            // The frame takes the scale of the symbol copy beneath it, and keeps its own where the
            // cell has no copy.
            if (const SymbolSpriteUnit* symbol = m_screen.getReelCopySymbol(framed.cell)) {
                framed.frame->setScale(symbol->scaleX(), symbol->scaleY());
            }
        }
    }
}

SymbolSpriteUnit* WinFrames::addFrame(const std::string& layout, engine::Vec2 point, int zOrder) {
    // A frame plays its layout's own timeline, not a symbol's.
    SymbolInfoTag info = SymbolInfoTag::named(layout);
    info.animName[ANIM_IDLE] = info.animName[ANIM_ACTION] = info.animName[ANIM_ACTION_1] = "";

    SymbolSpriteUnit* frame = SymbolSpriteUnit::create(std::move(info));
    frame->setName("win_frame");
    frame->setPosition(point);
    frame->setVisible(false);
    m_screen.addChild(frame, zOrder);
    m_vecWinFrame.emplace_back(frame);
    return frame;
}

void WinFrames::cleanValidSymbolFrameInfo() {
    m_screen.removeChildByTag(kSquareOverlayTag);
    // The loop ends together with the cells cleared below, so no later turn of it finds them
    // empty.
    m_screen.stopAction(LineDisplay::kLoopTag);
    // The member list is emptied before the walk, so nothing that runs as a frame leaves its
    // parent can change the list being walked.
    for (SymbolSpriteUnit* frame : std::exchange(m_vecWinFrame, {})) {
        if (frame) {
            frame->removeFromParent();
        }
    }
    m_vecValidSymbolInfo.clear();
    m_screen.lines().m_vecSavedValidLine.clear();
}

std::span<const FramedCell> WinFrames::cellsOf(int line) const {
    if (line < 0 || line >= lineCount()) {
        return {};
    }
    return m_vecValidSymbolInfo[static_cast<std::size_t>(line)];
}

void WinFrames::setBigSymbolFrame(const std::vector<MatrixPos>& cells, const engine::Node* sprite) {
    // One frame is made at the sprite's place in the screen's space and handed to each covered
    // cell in turn. The sprite must not be null.
    SymbolSpriteUnit* frame =
        addFrame(frameLayout("WinFrameBigSymbol"), sprite->positionIn(&m_screen), kLineFrameZOrder);
    for (const MatrixPos& cell : cells) {
        replaceSamePosFrame(cell, frame);
    }
}

void WinFrames::replaceSamePosFrame(const MatrixPos& cell, SymbolSpriteUnit* frame) {
    // The same cell can belong to several wins, so the search goes through all the lists and does
    // not stop at the first match.
    for (ValidSymbolInformation& line : m_vecValidSymbolInfo) {
        for (FramedCell& framed : line) {
            // A cell that already has this frame is skipped; otherwise the removal below would
            // take the new frame off the screen.
            if (framed.cell != cell || framed.frame == frame) {
                continue;
            }
            if (framed.frame) {
                framed.frame->removeFromParent();
            }
            framed.frame = frame;
        }
    }
    // A frame from addFrame is already listed. One handed in by another caller is added here, so
    // that hiding and cleaning reach it too.
    if (std::ranges::count(m_vecWinFrame, frame, &engine::WeakPtr<SymbolSpriteUnit>::get) == 0) {
        m_vecWinFrame.emplace_back(frame);
    }
}

void WinFrames::hideSymbolFrame() {
    displayHideSymbolFrame();
    m_screen.lines().setAllLineVisible(false);
}

void WinFrames::showSymbolFrame() {
    m_screen.lines().setAllLineVisible(true);
}

void WinFrames::displayShowSymbolFrame() {
    const SetPieceState& pieces = m_screen.part<SetPieceState>();
    for (const ValidSymbolInformation& line : m_vecValidSymbolInfo) {
        for (const FramedCell& framed : line) {
            framed.showFrame(true);
            // The matrix is asked by reel, then row, and either pointer may be null. The second
            // one does not depend on the cell.
            for (SymbolSpriteUnit* fixed : {pieces.m_arrFixUnitMatrix.get(framed.cell.y, framed.cell.x),
                                            pieces.m_pFirstReelIce.get()}) {
                if (fixed) {
                    fixed->runAnimation(ANIM_ACTION);
                }
            }
        }
    }
}

void WinFrames::displayHideSymbolFrame() {
    // Goes through the flat list, not the cells, so it also reaches a frame that no cell points
    // to.
    for (SymbolSpriteUnit* frame : m_vecWinFrame) {
        if (frame) {
            frame->setVisible(false);
        }
    }
}

void WinFrames::adjustBigSymbolInVaildLine() {
    const TAG_SYMBOL_TYPE bigSymbol = ProbabilityCtrl::SharedProbaInfo()->getRandomBigSymbolType();
    // Written on each call, so a spin without wins sets it to false. Scatter and bonus wins do not
    // count, whatever the big symbol is.
    gameState().spin.bigSymbolInWinLine =
        std::ranges::any_of(lineLogic().getSpinValidLineInfo(), [bigSymbol](const LineInfoTag& win) {
            return !isTrigger(win) && win.symbolType == bigSymbol;
        });
}
