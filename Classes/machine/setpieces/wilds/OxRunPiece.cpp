#include "machine/setpieces/wilds/OxRunPiece.h"

#include "engine/core/Random.h"
#include "machine/screen/CCShake.h"
#include "machine/setpieces/PieceContext.h"

using namespace machine;

void OxRunPiece::getVecInfo() {
    m_vecBonusSymbolPos = outcome().getVecMatrixBonusSymbolPos();
    m_vecCurChangeToWildPos = outcome().getVecChangeToWild();
    m_vecMoveRows = outcome().getVecMoveRows();
    m_screen.runLater(&OxRunPiece::playBonusAnimation);
}

void OxRunPiece::playBonusAnimation() {
    onRows(m_vecBonusSymbolPos, &SlotReelLayer::openSpecialSymbol);
    m_screen.runLater(&OxRunPiece::playMoveRowAnimaOne, 2);
}

void OxRunPiece::playMoveRowAnimaOne() {
    constexpr float kRunSeconds = 3;
    constexpr float kBeyondLeftEdge = -100;
    constexpr float kShakeSeconds = 3.5f;
    constexpr int kLeastShake = 4;
    if (m_vecMoveRows.empty()) {
        clearOxChangeWild();
        return;
    }
    // Which ox runs which gait is look alone: the rules have chosen the rows and their wilds. Drawn from the
    // decoration's stream, so that the spins after the run draw as they would have.
    int gait = Draw::below(engine::Random::decoration(), 2);
    for (const int row : m_vecMoveRows) {
        SymbolSpriteUnit* ox = makeWild("Socre_Ox.ccbi");
        m_oxen.emplace_back(ox);
        ox->setPosition(cellCenter({row, lastReel()}));
        m_screen.addChild(ox, kFigureZOrder);
        ox->run(act::moveTo(kRunSeconds, {kBeyondLeftEdge, ox->y()}));
        // The first to finish ends the run.
        playThen(ox->getFirstNode(), gait++ % 2 == 1 ? "actionframe0" : "actionframe1", [this] {
            if (!m_oxen.empty()) {
                clearOxChangeWild();
            }
        });
    }
    const int further = static_cast<int>(m_vecMoveRows.size()) - 1;
    m_screen.run(CCFallOffShake::create(kShakeSeconds, static_cast<float>(further * further + kLeastShake)));
    playSound("%s_move_anima.mp3");
}

void OxRunPiece::clearOxChangeWild() {
    for (SymbolSpriteUnit* ox : std::exchange(m_oxen, {})) {
        m_screen.removeChild(ox);
    }
    onRows(m_vecCurChangeToWildPos, &SlotReelLayer::reloadSpriteToWild);
    onRows(m_vecCurChangeToWildPos, &SlotReelLayer::playSmallSymbolNormalAnima);
    playSoundFor(m_vecCurChangeToWildPos, "ox_change_to_wild.mp3");
    continueWithLines(1.5f);
}
