/*
 * Runs a timed chain from the opening of the bonus symbol to the flipping of the listed cells.
 * Counted from bonusAniPlay, the rhino appears at 0.5 seconds, the bump sounds at 1.5 and the
 * screen shakes and the cells flip at 2.2. The rhino comes from createRhinoAni; without it the
 * other steps still run. The queue goes on from rotateDoneCallBack, once for each round of flips.
 */
#include "machine/setpieces/wilds/RhinoPiece.h"

#include "machine/setpieces/PieceContext.h"
#include "reels/RotateSpriteNode.h"

using namespace machine;

void RhinoPiece::createRhinoAni() {
    // The pointer is weak, so a rhino whose node has gone is made anew, while a living one is
    // reused.
    if (!m_rhino) {
        m_rhino = makeWild("Socre_%s.ccbi");
        m_rhino->setVisible(false);
        npcLayer().addChild(m_rhino);
    }
}

bool RhinoPiece::isChangeSmallWild(const MatrixPos& cell) const {
    return contains(m_vecRotateChangeWildPos, cell);
}

void RhinoPiece::playRotateSymbols() {
    m_vecRotateSymbolPos = listedCells(featureKey::kRotateSymbolPos);
    m_vecRotateChangeWildPos = listedCells(featureKey::kChangeWildPos);
    m_bonusPos = outcome().getBonusPos();
    m_screen.runLater(&RhinoPiece::bonusAniPlay);
}

void RhinoPiece::bonusAniPlay() {
    constexpr float kBumpDelay = 1.5f;
    onRows({m_bonusPos}, &SlotReelLayer::openSpecialSymbol);
    playSound("sound_rhino_running.mp3");
    m_screen.runLater(&RhinoPiece::playRhinoAni, 0.5f);
    m_screen.runLater(&RhinoPiece::playRhinoBumpMusic, kBumpDelay);
    m_screen.runLater(&RhinoPiece::hideBonusRhinoSp, kBumpDelay);
}

void RhinoPiece::playRhinoAni() {
    constexpr float kChargeSeconds = 2;
    constexpr float kShakeDelay = 1.7f;
    if (m_rhino) {
        m_rhino->setVisible(true);
        m_rhino->runAnimation(ANIM_ACTION);
        m_rhino->run(act::after(kChargeSeconds, act::hide()));
    }
    m_screen.runLater(&RhinoPiece::shakeAndFlip, kShakeDelay);
}

void RhinoPiece::shakeAndFlip() {
    m_screen.runShakeScreenAni();
    playChoiceSymbolAni();
}

void RhinoPiece::playRhinoBumpMusic() {
    playSound("sound_rhino_bumped.mp3");
}

void RhinoPiece::hideBonusRhinoSp() {
    constexpr int kFigureTag = 203;
    onRows({m_bonusPos}, [](SlotReelLayer& reel, int row) {
        if (engine::Node* figure = reel.getUintSpByTag(row, kFigureTag)) {
            figure->setZOrder(-1);
        }
    });
}

void RhinoPiece::playChoiceSymbolAni() {
    constexpr float kStagger = 0.1f;
    // Set before any flip starts, since rotateDoneCallBack does nothing without it, even when
    // called directly below for want of flips.
    m_awaitsFlips = true;
    auto wildsToCome = m_vecRotateChangeWildPos.size();
    RotateSpriteNode* flip = nullptr;
    float delay = 0;
    for (const MatrixPos& cell : m_vecRotateSymbolPos) {
        SymbolSpriteUnit* stopped = m_screen.getReelCopySymbol(cell);
        if (!stopped) {
            continue;
        }
        flip = RotateSpriteNode::create(stopped->getEnumSymbolSel(), wildInfo(art::kWild),
                                        isChangeSmallWild(cell));
        layOver(flip, *stopped);
        stopped->setVisible(false);
        gameState().pushSprite(flip->getRotateEndSp(), cell.y, cell.x);
        flip->startRotateDelay(std::exchange(delay, delay + kStagger));
        wildsToCome -= flip->getIsChangeWild() ? 1 : 0;
        // Once the last wild is under way, its flip and all later ones report. With five cells and
        // wilds in the second and third, flips three to five report, and the first of them to end
        // moves the queue on. With no wilds at all, every flip reports.
        if (wildsToCome == 0) {
            reportEndOf(*flip);
        }
    }
    // The last flip reports in any case. The count never reaches zero if a listed wild cell was
    // not flipped, and the queue would otherwise wait forever.
    if (flip) {
        reportEndOf(*flip);
    } else {
        rotateDoneCallBack();
    }
}

void RhinoPiece::reportEndOf(RotateSpriteNode& flip) {
    flip.onDone([this] { rotateDoneCallBack(); });
}

void RhinoPiece::rotateDoneCallBack() {
    if (std::exchange(m_awaitsFlips, false)) {
        continueWithLines(1, 0.7f);
    }
}
