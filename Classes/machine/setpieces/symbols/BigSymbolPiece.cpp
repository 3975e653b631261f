/*
 * Plays the two kinds of symbol that span several reels, and hands the effect queue on after each.
 * A big symbol shows its change and, when it is in a winning line, breaks up into small ones
 * before the lines go on. A merged square plays its particles over the reels.
 */
#include "machine/setpieces/symbols/BigSymbolPiece.h"
#include "machine/setpieces/SetPieceRow.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Particles.h"
#include "machine/setpieces/PieceContext.h"

using namespace machine;

namespace {

/// The celebration of a square over one, two or three reels.
engine::Particles* loadSquare(int reels) {
    constexpr int kMostReels = 3;
    constexpr int kNumberOfNone = 14;
    if (!setPieceRow().squareCelebrations || reels < 1 || reels > kMostReels) {
        return nullptr;
    }
    // The layouts count down as the square widens: one reel loads number 13, two load 12 and three
    // load 11.
    const std::string name = themed("Socre_%s_%d", kNumberOfNone - reels);
    const bool hasTabletForm = DataCenter::isGameInIPad() && engine::layoutExists(name + "_ipad");
    return engine::loadLayout<engine::Particles>(hasTabletForm ? name + "_ipad" : name);
}

} // namespace

void BigSymbolPiece::playBigSymbolChangeAnima() {
    onReels({1}, &SlotReelLayer::showBigSymbolChangeAnima);
    if (gameState().spin.bigSymbolInWinLine) {
        m_screen.runLater(&BigSymbolPiece::playBigSymbolToSamllSymbolAnima, 1.1f);
    } else {
        continueWithLines(0.5f);
    }
}

void BigSymbolPiece::playBigSymbolToSamllSymbolAnima() {
    // The first and last reels are left out: with a lastReel() of 4, reels 1, 2 and 3 break up.
    for (int reel = 1; reel < lastReel(); ++reel) {
        onReels({reel}, &SlotReelLayer::showBigSymbolToSamllSymbolAnima);
    }
    continueWithLines(1.5f);
}

void BigSymbolPiece::playSquareAnimation() {
    constexpr int kZOrder = 99;
    constexpr int kTag = 699;
    if (engine::Particles* square = loadSquare(lineLogic().getHaveSquareAnimation())) {
        square->setAutoRemove(true);
        square->setPosition(reelPointIn(&m_screen, 0, {}));
        m_screen.addChild(square, kZOrder, kTag);
    }
    // The sound and the delay do not depend on the square, so the queue goes on even when no
    // picture was loaded.
    const SquareModeInfo info = gameState().getSquareModeInfo();
    sound().playEffectMusic(info.soundFile);
    continueQueue(static_cast<float>(info.delaySeconds));
}
