/*
 * Flies dolphins to the cells that get a random wild and fixes the wilds there, in the same shared
 * grid that HeldWildPiece releases. A list of exactly two cells is held straight away; for others
 * the first pair animates, and the dolphins leave after a pause. That path ends in
 * addFixRandomWildSymbol, which moves the queue on. The free spin path leaves the queue alone
 * until pushFreespinRandomWildSymbol registers its wilds after the stop.
 */
#include "machine/setpieces/wilds/RandomWildPiece.h"

#include "engine/layout/Layout.h"
#include "machine/freespins/RandomWildRestarts.h"
#include "machine/screen/SpinState.h"
#include "machine/setpieces/PieceContext.h"
#include "machine/setpieces/wilds/HeldWildPiece.h"
#include "machine/wins/LineDisplay.h"

using namespace machine;

namespace {
constexpr std::size_t kPair = 2;
constexpr float kPause = 1.5f;
} // namespace

bool RandomWildPiece::isOpeningPair() const {
    return shared().m_vecSpecialWildPos.size() == kPair;
}

void RandomWildPiece::playRandomWildSymbolAnima() {
    m_screen.runLater(isOpeningPair() ? &RandomWildPiece::addFixRandomWildSymbol
                                      : &RandomWildPiece::beforePlaySpecialMoveToWild);
}

void RandomWildPiece::beforePlaySpecialMoveToWild() {
    constexpr float kLinesDelay = 2;
    const Cells& cells = shared().m_vecSpecialWildPos;
    Cells pair = cells;
    // The cap matters for a list of one cell, which resizing to two would pad with a default cell.
    pair.resize(std::min(cells.size(), kPair));
    animate(shared().m_arrFixWildMatrix, pair, "actionframe3");
    // Either way the lines are hidden after 2 seconds, half a second after the dolphins set out at
    // 1.5.
    if (cells.size() == 2 * kPair) {
        m_screen.runLater(&GameMainLayer::displayHideAllLine, kLinesDelay);
    } else {
        m_screen.runLater(&LineDisplay::displayHideAllLineTwo, kLinesDelay);
    }
    m_screen.runLater(&RandomWildPiece::playSpecialMoveToWild, kPause);
}

void RandomWildPiece::playSpecialMoveToWild() {
    // With no dolphin there is no arrival to call addFixRandomWildSymbol, and the queue would
    // stand still, so it is called here.
    if (!sendDolphins(shared().m_vecSpecialWildPos, &RandomWildPiece::addFixRandomWildSymbol)) {
        addFixRandomWildSymbol();
    }
}

bool RandomWildPiece::sendDolphins(const Cells& cells, void (RandomWildPiece::*onArrival)()) {
    constexpr int kZOrder = 10;
    constexpr int kTag = 10002;
    constexpr float kSpeed = 1200;
    constexpr float kJumpHeight = 100;
    constexpr engine::Vec2 kBelowCell{0, -50};
    playSoundFor(cells, "%s_run.mp3");
    bool sent = false;
    for (const MatrixPos& cell : cells) {
        engine::Node* dolphin =
            shared().m_arrFixWildMatrix.get(cell.y, cell.x) ? nullptr : engine::loadLayout("Dolphin.ccbi");
        if (!dolphin) {
            continue;
        }
        const engine::Vec2 target = cellCenter(cell) + kBelowCell;
        dolphin->setPosition(engine::visibleSize().width, target.y);
        dolphin->playTimeline("idleframe");
        m_screen.addChild(dolphin, kZOrder, kTag);
        // The speed is fixed, so the farther cells are reached later. A distance of 1800 takes 1.5
        // seconds with one jump, and anything under 1200 gets 0 jumps, since the count is the
        // seconds cut to a whole number.
        const float seconds = std::abs(dolphin->x() - target.x) / kSpeed;
        dolphin->run(act::sequence(act::jumpTo(seconds, target, kJumpHeight, static_cast<int>(seconds)),
                                   act::removeSelf(), act::call(this, onArrival)));
        sent = true;
    }
    return sent;
}

void RandomWildPiece::holdWilds(const Cells& cells, bool animated) {
    SpriteGrid& held = shared().m_arrFixWildMatrix;
    const Cells added = fix(held, cells, wildInfo(art::kWild2), kTopZOrder);
    if (animated) {
        animate(held, added, "actionframe2");
    }
    // Registration covers the whole list, as wilds held from before take part in the wins too,
    // while only the added ones play their entrance.
    registerFixed(held, cells);
}

/// Every dolphin's arrival runs this. They all come within the pause, so the queue goes on once.
void RandomWildPiece::addFixRandomWildSymbol() {
    constexpr float kReleaseDelay = 2;
    // The first arrival fixes the wilds of the whole list, including cells whose dolphin is still
    // on its way.
    holdWilds(shared().m_vecSpecialWildPos, shared().m_vecSpecialWildPos.size() > kPair);
    playSoundFor(shared().m_vecBigWildCell, "%s_change_to_wild.mp3");
    continueQueue(isOpeningPair() ? 0 : kPause);
    if (isOpeningPair()) {
        m_screen.runLater(&LineDisplay::displayHideAllLineTwo);
    }
    m_screen.part<RandomWildRestarts>().keepTimerRunning();
    // With the flag off, the wilds are given back to the reels two seconds later, through
    // HeldWildPiece and its keepsSpecialWilds check.
    if (!m_screen.spinState().m_bAutoRestarCtrlLine) {
        m_screen.runLater(&HeldWildPiece::clearSpecialWildSymbol, kReleaseDelay);
    }
}

// ---- In free spins.

void RandomWildPiece::playFreespinRandomWildAnima() {
    m_screen.runLater(&RandomWildPiece::playFSSpecialMoveToWild);
}

void RandomWildPiece::playFSSpecialMoveToWild() {
    // The result can be ignored, unlike in playSpecialMoveToWild, because no queue step waits for
    // an arrival here.
    sendDolphins(shared().m_vecFreespinRandomWildPos, &RandomWildPiece::addFixFreespinRandomWildSymbol);
}

void RandomWildPiece::addFixFreespinRandomWildSymbol() {
    holdWilds(shared().m_vecFreespinRandomWildPos, true);
    playSoundFor(shared().m_vecFreespinRandomWildPos, "%s_change_to_wild.mp3");
}

void RandomWildPiece::pushFreespinRandomWildSymbol() {
    shared().m_vecFreespinRandomWildPos = lineLogic().getVecCurrFreespinRandomWildPos();
    registerFixed(shared().m_arrFixWildMatrix, shared().m_vecFreespinRandomWildPos);
    continueWithBlink(0);
}
