/*
 * Shows multiplier wilds one at a time, taking the front entry of a list on each pass until none
 * is left. Struck wilds loop inside the piece: the warrior's animation leads to
 * changeSmallSymbolToMultiWild, which comes back for the next after a second. The wilds of a win
 * loop through the effect queue instead, with the rest of the list kept in the outcome between
 * passes.
 */
#include "machine/setpieces/wilds/MultiplierWildPiece.h"

#include "machine/screen/ReelGeometry.h"
#include "machine/setpieces/PieceContext.h"
#include "machine/setpieces/layers/Overlays.h"

using namespace machine;

namespace {

constexpr int kWarriorTag = 10012;

// The list must not be empty. Both loops test for that before they get here.
structChangeMultiWild takeFirst(std::vector<structChangeMultiWild>& wilds) {
    const structChangeMultiWild first = wilds.front();
    wilds.erase(wilds.begin());
    return first;
}

} // namespace

// ---- Struck onto the reels.

void MultiplierWildPiece::playChangeToMultiWildEffect() {
    m_struckWilds = outcome().getVecStructChangeMultiWild();
    playChangeToMultiWildEffectAnima();
}

void MultiplierWildPiece::playChangeToMultiWildEffectAnima() {
    constexpr float kEntrySeconds = 1.2f;
    engine::Node* warrior = m_screen.child(kWarriorTag);
    // Two struck wilds give three passes: the warrior enters and strikes, strikes again with
    // "actionframe", then plays "idleframe2" and the effects go on.
    if (m_struckWilds.empty()) {
        playThen(warrior, "idleframe2", [this] { m_screen.showNewAllEffect(); });
        m_screen.endDisPlayCallBack(1);
        lineLogic().setCurrChangeMultiWildNum(0);
    } else if (warrior) {
        playSound("sparta_anima_two.mp3");
        playThen(warrior, "actionframe", [this] { changeSmallSymbolToMultiWild(); });
    } else {
        if ((warrior = SpartaAnima::create())) {
            warrior->setPosition(0, m_screen.geometry().reelOrigin(0).y);
            m_screen.addChild(warrior, 1, kWarriorTag);
        }
        playSound("sparta_anima_one.mp3");
        // The delay runs from the screen and not from the warrior, so the wild changes even if no
        // warrior could be created.
        m_screen.runLater(&MultiplierWildPiece::changeSmallSymbolToMultiWild, kEntrySeconds);
    }
}

void MultiplierWildPiece::changeSmallSymbolToMultiWild() {
    playSound("sparta_anima_three.mp3");
    const structChangeMultiWild wild = takeFirst(m_struckWilds);
    if (SlotReelLayer* reel = m_screen.reelLayer(wild.reel)) {
        reel->setChangeSmallMultiWild(wild.row, wild.symbolMulti);
    }
    m_screen.runLater(&MultiplierWildPiece::playChangeToMultiWildEffectAnima, 1);
}

// ---- Drawn for the wilds of a win.

void MultiplierWildPiece::playWildMultipleEffect() {
    m_multipleWilds = outcome().getVecStructMultipleWild();
    m_screen.runLater(&MultiplierWildPiece::setCurrWildMultipAnima);
}

void MultiplierWildPiece::setCurrWildMultipAnima() {
    constexpr float kDrawSeconds = 4;
    if (m_multipleWilds.empty()) {
        continueWithLines(1);
        return;
    }
    const structChangeMultiWild wild = takeFirst(m_multipleWilds);
    if (SlotReelLayer* reel = m_screen.reelLayer(wild.reel)) {
        reel->playSmallWildAnima(wild.row, wild.symbolMulti);
    }
    // playWildMultipleEffect reads its list from the outcome again on the next pass. Without this
    // the same wild would be drawn each time and the queue would never get past it.
    outcome().setVecStructMultipleWild(m_multipleWilds);
    playSound("classical_num_turnning.mp3");
    lineLogic().addNewEffectToCurrSpinEffect(EFFECT_MULTI_WILD);
    continueQueue(kDrawSeconds);
}
