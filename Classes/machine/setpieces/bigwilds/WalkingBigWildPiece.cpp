/*
 * Moves one big wild from reel to reel by replacing it: stepOn sends the old sprite off and builds
 * a new one on the reel the outcome names. A separate figure, made beforehand by preAddBigWildAni,
 * can cover the change with a walk. After the stop addFreeSpinBigWild registers the wild on that
 * same reel, and clearFirstReelBigWild ends its life.
 */
#include "machine/setpieces/bigwilds/WalkingBigWildPiece.h"

#include "machine/setpieces/PieceContext.h"

using namespace machine;

namespace {
constexpr const char* kWalkSound = "nilequeen_freespin_move_effect.mp3";
}

void WalkingBigWildPiece::preAddBigWildAni() {
    if (!m_moveNode) {
        m_moveNode = makeWild("%sMove.ccbi");
        m_moveNode->setVisible(false);
        m_screen.addChild(m_moveNode);
    }
}

void WalkingBigWildPiece::playBigWildAniPre() {
    // The first step has no wild to walk from, so the new one simply appears.
    if (!m_bigWild || !m_moveNode) {
        stepOn("actionframe1");
        playSound(kWalkSound);
        return;
    }
    m_moveNode->setVisible(true);
    // The wild sits on a reel and the figure on the screen, so the position is converted.
    m_moveNode->setPosition(m_bigWild->positionIn(&m_screen));
    playThen(m_moveNode->getFirstNode(), "idleframe", [this] { playBigWildAniMove(); });
}

void WalkingBigWildPiece::playBigWildAniMove() {
    constexpr float kWalkSeconds = 1.5f;
    playThen(m_moveNode->getFirstNode(), "actionframe", [this] { m_moveNode->setVisible(false); });
    playSound(kWalkSound);
    m_screen.runLater(&WalkingBigWildPiece::playMoveBigWildInNilequeen, kWalkSeconds);
}

void WalkingBigWildPiece::playMoveBigWildInNilequeen() {
    stepOn("idleframe");
}

void WalkingBigWildPiece::playMoveBigWild() {
    playSound("%s_change_to_big_wild.mp3");
    stepOn("actionframe1");
}

void WalkingBigWildPiece::stepOn(std::string_view entry) {
    if (SymbolSpriteUnit* leaving = m_bigWild) {
        leaving->runAnimation(ANIM_ACTION_2);
        const engine::Node* layout = leaving->getFirstNode();
        // The old sprite stays until its exit animation is over, or goes at once if it has no
        // layout to time.
        leaving->run(act::after(layout ? layout->timelineDuration("actionframe2") : 0, act::removeSelf()));
    }
    const int reel = outcome().getFreeSpinChangeColNum();
    m_bigWild = makeWild(art::kBigWild);
    addToReel(m_bigWild, reel, reelFoot());
    m_bigWild->runAnimationByName(entry);
    // Once set, the flag stays set here: a step to reel 3 leaves it as it was, a step to reel 0
    // raises it.
    gameState().spin.movingBigWild |= reel == 0;
}

void WalkingBigWildPiece::addFreeSpinBigWild() {
    if (m_bigWild) {
        registerReel(m_bigWild, outcome().getFreeSpinChangeColNum());
    }
    continueWithLines(0);
}

void WalkingBigWildPiece::clearFirstReelBigWild() {
    // Emptying the pointer first makes a second call do nothing, and lets the next walk start
    // afresh.
    if (SymbolSpriteUnit* wild = std::exchange(m_bigWild, nullptr)) {
        onReels({0}, &SlotReelLayer::addChangeBigWildSymbol);
        wild->removeFromParent();
    }
}
