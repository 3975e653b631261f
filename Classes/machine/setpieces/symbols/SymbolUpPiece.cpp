/*
 * Reveals the chosen symbol of a free spin round and then fixes it in further cells as spins land
 * it. The reveal is a chain: mystery symbols play their change, the chosen symbol replaces them,
 * and half a second later the rise is celebrated. Later spins enter at
 * playFreeSpinChooseLineSymbolUp and join the chain at celebrateRise. Both paths place symbols in
 * the shared grid m_arrFixUnitMatrix, and m_risenCells carries the cells of the latest rise to the
 * delayed sounds and frames.
 */
#include "machine/setpieces/symbols/SymbolUpPiece.h"
#include "machine/screen/ScreenRow.h"
#include "machine/setpieces/SetPieceRow.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "machine/setpieces/PieceContext.h"
#include "machine/setpieces/symbols/ChangedSymbolPiece.h"
#include "machine/wins/LineDisplay.h"

using namespace machine;

namespace {

constexpr float kBeat = 0.5f;

// Chooses between two styles: framed symbols play "actionframe3" on replacement and get a frame
// later, while the others play "actionframe2" and at most a sound.
bool framesSymbols() {
    return setPieceRow().framesRisenSymbols;
}

SymbolInfoTag chosenSymbol() {
    return reels::symbolInfo(outcome().getEnumChooseSymbolType());
}

/// The mystery symbol shows the chosen animal of its row, and prowls off to the right.
void dressAsChosenAnimal(engine::Node& mystery) {
    constexpr int kFirstTag = 314; // The frame, the animal and the background.
    constexpr float kProwlSeconds = 5;
    constexpr engine::Vec2 kProwl{200, 0};
    const auto& animals = setPieceRow().chosenAnimals;
    // A negative type becomes a huge index through the cast, so the one comparison rejects it
    // along with types past the end.
    if (const auto type = static_cast<std::size_t>(outcome().getEnumChooseSymbolType());
        type < animals.size()) {
        int tag = kFirstTag;
        for (const char* picture : animals[type]) {
            // The tag moves on even when the sprite is absent, so each following picture still
            // meets its own tag.
            if (auto* sprite = mystery.child<engine::Sprite>(tag++)) {
                sprite->reset(picture);
            }
        }
    }
    mystery.run(act::moveBy(kProwlSeconds, kProwl));
}

} // namespace

// ---- The reveal.

void SymbolUpPiece::playFreeSpinFirstSymbolUp() {
    constexpr int kFirstMarkerTag = 125;
    SpriteGrid& grid = shared().m_arrFixUnitMatrix;
    const Cells& cells = shared().m_vecChooseLineSymbolPos;
    m_screen.lines().hideAllValidLine();
    // Markers hang on the middle reel, index 2 of 5, with one tag for each chosen cell counting up
    // from 125.
    if (engine::Node* middle = m_screen.reelUnit(reelConfig().getReelColumnNum() / 2)) {
        for (int index = 0; index < std::ssize(cells); ++index) {
            middle->removeChildByTag(kFirstMarkerTag + index);
        }
    }
    m_screen.runLater(&SymbolUpPiece::hideValidSymbolForFirstSymbol);

    // Each mystery symbol changes with a sound of its own; the first to finish reveals them all.
    engine::Node* mystery = nullptr;
    for (const MatrixPos& cell : fix(grid, cells, wildInfo("Socre_%s_0.ccbi"))) {
        SymbolSpriteUnit* symbol = grid.get(cell.y, cell.x);
        if (engine::Node* layout = symbol->getFirstNode()) {
            if (!setPieceRow().chosenAnimals.empty()) {
                dressAsChosenAnimal(*layout);
            }
            playSound(setPieceRow().revealSound);
            symbol->runAnimationByName("actionframe");
            mystery = layout;
        }
    }
    // The reveal hangs on the last layout found, so it is requested once however many mystery
    // symbols there are.
    playThen(mystery, "actionframe", [this] { replaceFirstSymbolUp(); });
}

void SymbolUpPiece::hideValidSymbolForFirstSymbol() {
    onRows(shared().m_vecChooseLineSymbolPos, &SlotReelLayer::hideCopySymbolForFirstSymbolUp);
}

void SymbolUpPiece::replaceFirstSymbolUp() {
    SpriteGrid& grid = shared().m_arrFixUnitMatrix;
    // Where the row clears chosen line symbols, this empties the grid of its mystery symbols, so
    // that the chosen symbol can take the same cells.
    clearFreeSpinFixSymbol();
    const Cells added = fix(grid, shared().m_vecChooseLineSymbolPos, chosenSymbol(), kTopZOrder);
    if (framesSymbols()) {
        animate(grid, added, "actionframe3");
    }
    // The queue is given 1 and the rise kBeat, 0.5, so the rise begins before the queue moves on.
    continueQueue(1);
    m_screen.runLater(&SymbolUpPiece::delayPlaySymbolUpAnima, kBeat);
}

void SymbolUpPiece::delayPlaySymbolUpAnima() {
    const SpriteGrid& grid = shared().m_arrFixUnitMatrix;
    Cells risen = shared().m_vecChooseLineSymbolPos;
    // Drops cells that hold no symbol in the grid, so that neither the animation nor the sounds
    // count them.
    std::erase_if(risen, [&grid](const MatrixPos& cell) { return !grid.get(cell.y, cell.x); });
    if (!framesSymbols()) {
        animate(grid, risen, "actionframe2");
    }
    celebrateRise(std::move(risen), kBeat);
}

// ---- Each free spin.

void SymbolUpPiece::playFreeSpinChooseLineSymbolUp() {
    SpriteGrid& grid = shared().m_arrFixUnitMatrix;
    const Cells cells = outcome().getVecChooseLineSymbolPos();
    const Cells added = fix(grid, cells, chosenSymbol());
    animate(grid, added, "actionframe2");
    // Symbols fixed by earlier spins are registered again with the new ones, whereas the animation
    // and sounds are for the added cells.
    registerFixed(grid, cells);
    celebrateRise(added, 0.7f);
    continueWithLines(1.5f);
}

void SymbolUpPiece::celebrateRise(Cells risen, float frameDelay) {
    // The delayed methods take no arguments and read this member when they run, so it must be set
    // before they are scheduled; another rise before then would replace the list.
    m_risenCells = std::move(risen);
    playSoundFor(m_risenCells, "%s_symbol_up.mp3");
    if (framesSymbols()) {
        m_screen.runLater(&SymbolUpPiece::addFixAnimation, frameDelay);
    } else if (setPieceRow().risenSymbolsSound) {
        m_screen.runLater(&SymbolUpPiece::playFixSound, kBeat);
    }
}

void SymbolUpPiece::addFixAnimation() {
    for (const MatrixPos& cell : m_risenCells) {
        SymbolSpriteUnit* symbol = shared().m_arrFixUnitMatrix.get(cell.y, cell.x);
        // The frame is loaded after the symbol is checked, so a cell that has been emptied during
        // the delay is skipped and no layout is made for it.
        if (engine::Node* frame = symbol ? engine::loadLayout("ZidaDovudFixed.ccbi") : nullptr) {
            frame->playTimeline("idleframe");
            symbol->addChild(frame, kFixedZOrder);
        }
    }
    playSoundFor(m_risenCells, "%s_fix.mp3");
}

void SymbolUpPiece::playFixSound() {
    playSoundFor(m_risenCells, "oz_fix.mp3");
}

// Runs in the middle of the reveal as well as from the spin start hook, so a change here affects
// both. Rows with any other kind of clearing leave everything in place.
void SymbolUpPiece::clearFreeSpinFixSymbol() {
    const ScreenRow::RoundClearing clears = screenRow().roundClears;
    if (clears == ScreenRow::RoundClearing::ChosenLineSymbols) {
        release(shared().m_arrFixUnitMatrix);
    } else if (clears == ScreenRow::RoundClearing::ChangedSymbols) {
        m_screen.part<ChangedSymbolPiece>().clearChangedSymbols();
    }
}
