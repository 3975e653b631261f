/*
 * Moves wilds one reel to the left, and drops new ones into listed cells by way of
 * playEndLineChangWild. getNotLineWild has to read the lists before playBallRoll uses them. That
 * step fixes sprites in m_arrFixUnitMatrix for the staying wilds and for both ends of each move,
 * and hides the stopped symbols beneath. clearStartMoveWildPos then releases the cells left
 * behind, and clearRollingWilds ends it all and shows the hidden symbols again.
 */
#include "machine/setpieces/wilds/RollingWildPiece.h"
#include "machine/setpieces/SetPieceRow.h"

#include "engine/layout/Layout.h"
#include "machine/setpieces/PieceContext.h"
#include "machine/setpieces/symbols/SymbolUpPiece.h"

using namespace machine;

namespace {
bool ridesTrain() {
    return setPieceRow().train;
}
} // namespace

void RollingWildPiece::getNotLineWild() {
    m_vecCurChangeToWildPos.clear();
    m_vecWildPos = listedCells(featureKey::kMoveWild);
    m_vecStayWildPos = listedCells(featureKey::kStayWild);
    m_vecMoveAndStayWildPos = listedCells(featureKey::kMoveAndStayWild);
    continueQueue();
    // Otherwise the lines wait for the wilds that are about to drop in.
    if (outcome().getVecPushSpaceWild().empty()) {
        m_screen.endDisPlayCallBack(0);
    }
}

void RollingWildPiece::playEndLineChangWild() {
    m_vecCurChangeToWildPos = listedCells(featureKey::kChangeSpaceWild);
    m_screen.runLater(&RollingWildPiece::addWildDownWild);
}

void RollingWildPiece::addWildDownWild() {
    onRows(m_vecCurChangeToWildPos, &SlotReelLayer::addFadeInWild);
    playSoundFor(m_vecCurChangeToWildPos, "%s_wild_down.mp3");
    if (setPieceRow().quickLinesAfterDroppedWilds) {
        continueWithLines(1.5f, 0);
    } else {
        continueWithLines(2.5f);
    }
}

void RollingWildPiece::playBallRollDelay() {
    m_screen.runLater(&RollingWildPiece::playBallRoll, 1);
}

void RollingWildPiece::playTrainMoveDelay() {
    m_screen.runLater(&RollingWildPiece::playBallRoll, 0.5f);
}

void RollingWildPiece::playBallRoll() {
    SpriteGrid& wilds = shared().m_arrFixUnitMatrix;
    m_screen.part<SymbolUpPiece>().clearFreeSpinFixSymbol();
    const SymbolInfoTag info = ridesTrain() ? wildInfo(art::kSecondWild) : reels::symbolInfo(SYMBOL_WILD);
    fix(wilds, m_vecStayWildPos, info);
    hideStoppedUnder(m_vecStayWildPos);

    m_vecStartMoveWildPos = m_vecWildPos;
    // Wilds on reel 0 have no reel to their left and are dropped from the move. If no others
    // remain, the queue goes on at once, with the staying wilds already fixed.
    std::erase_if(m_vecStartMoveWildPos, [](const MatrixPos& cell) { return cell.y == 0; });
    if (m_vecStartMoveWildPos.empty()) {
        continueQueue();
        return;
    }
    for (const MatrixPos& from : m_vecStartMoveWildPos) {
        // Same row, one reel to the left: a wild in row 2 of reel 3 goes to row 2 of reel 2. One
        // sprite plays the departure and another the arrival, so both cells need one.
        const MatrixPos to{from.x, from.y - 1};
        fix(wilds, {from, to}, info);
        hideStoppedUnder({from, to});
        animate(wilds, {from}, "actionframe1");
        animate(wilds, {to}, "actionframe2");
    }
    const MatrixPos& first = m_vecStartMoveWildPos.front();
    const SymbolSpriteUnit* leader = wilds.get(first.y, first.x);
    // All departures start together with the same animation, so the first wild's end stands for
    // all. A callback on each would continue the queue several times.
    playThen(leader ? leader->getFirstNode() : nullptr, "actionframe1", [this] { clearStartMoveWildPos(); });
    if (ridesTrain()) {
        playSound("sound_panning_track.mp3");
    }
    sound().playEffectMusic(reels::keyed("%s_wild_jump.mp3"));
}

// The wilds stand over these stopped cells until the next spin, and a taller symbol there would show round
// them.
void RollingWildPiece::hideStoppedUnder(const Cells& cells) {
    for (const MatrixPos& cell : cells) {
        if (SymbolSpriteUnit* stopped = m_screen.getReelCopySymbol(cell)) {
            stopped->setVisible(false);
            // Remembered so that clearRollingWilds can make exactly these symbols visible again.
            m_hiddenStopped.push_back(stopped);
        }
    }
}

void RollingWildPiece::clearStartMoveWildPos() {
    // The reels' own cells get their idle wild before the sprites over them are released.
    onRows(m_vecStartMoveWildPos, &SlotReelLayer::addWildPlayAnimaIdle);
    for (const MatrixPos& cell : m_vecStartMoveWildPos) {
        ShowPanningTrack(cell.y, cell.x);
    }
    release(shared().m_arrFixUnitMatrix, m_vecStartMoveWildPos);
    continueQueue();
}

void RollingWildPiece::ShowPanningTrack(int reel, int row) {
    constexpr float kSeconds = 2;
    // Without the train there is no track and nothing to do. A track removes itself after two
    // seconds, so no member keeps it.
    if (engine::Node* track = ridesTrain() ? engine::loadLayout("PanningTrack.ccbi") : nullptr) {
        track->setPosition(reelPointIn(&npcLayer(), reel, {0, rowCenter(row).y}));
        npcLayer().addChild(track);
        track->playTimeline("actionframe");
        track->run(act::after(kSeconds, act::removeSelf()));
    }
}

void RollingWildPiece::clearRollingWilds() {
    release(shared().m_arrFixUnitMatrix);
    // The round's last stop stays on show without its wilds.
    for (const engine::WeakPtr<SymbolSpriteUnit>& stopped : m_hiddenStopped) {
        // The pointers are weak, and a symbol that has gone since it was hidden reads as null.
        if (stopped) {
            stopped->setVisible(true);
        }
    }
    m_hiddenStopped.clear();
}
