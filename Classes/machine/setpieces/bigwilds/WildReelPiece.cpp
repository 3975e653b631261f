/*
 * Turns whole reels wild in three ways. playChangeToWildEffect plays up to five overlays in turn,
 * and the last one schedules the change of all the reels. playChangeToBigWildAnima first animates
 * the bonus symbols, then goes on either to those overlays or to the falling leaves, which end in
 * wilds that are held. Both read the changed reels anew at each step, so that list has to stay the
 * same until the lines go on. playFSReelToBigWildEffect takes its reels from the game state and
 * ends the effects itself.
 */
#include "machine/setpieces/bigwilds/WildReelPiece.h"
#include "machine/setpieces/SetPieceRow.h"

#include "machine/setpieces/PieceContext.h"
#include "machine/setpieces/layers/Overlays.h"

using namespace machine;

namespace {

constexpr int kFirstOverlayTag = 10001;
// Sizes both tables in playChangeToWildEffect and tells showOverlay which step is the last, so the
// two have to share it.
constexpr std::size_t kMostOverlays = 5;

// Gives the create functions of the different overlay classes one common signature, so that
// overlayMaker can return any of them as a plain function pointer.
template <class T>
engine::Node* make() {
    return T::create();
}

engine::Node* (*overlayMaker())() {
    switch (setPieceRow().wildReelOverlay) {
    case SetPieceRow::WildReelOverlay::AirPlane:
        return make<AirPlaneAnima>;
    case SetPieceRow::WildReelOverlay::ArabLight:
        return make<ArabLightAnima>;
    case SetPieceRow::WildReelOverlay::Terracotta:
        return make<TerracottaAnima>;
    case SetPieceRow::WildReelOverlay::CrockGold:
        return make<CrockGoldAnima>;
    case SetPieceRow::WildReelOverlay::Vir777:
        return make<Vir777Anima>;
    // Without an overlay the steps still run, with their sound and the change to wild.
    case SetPieceRow::WildReelOverlay::None:
        break;
    }
    return nullptr;
}

std::vector<int> changedReels() {
    return lineLogic().getCurrChangeWildReelIdx();
}

} // namespace

// ---- Behind an overlay.

void WildReelPiece::playChangeToWildEffect() {
    // The fifth overlay comes with the fourth.
    constexpr std::array<float, kMostOverlays> kStarts{0, 0.2f, 0.4f, 0.6f, 0.6f};
    constexpr std::array<void (WildReelPiece::*)(), kMostOverlays> kSteps{
        &WildReelPiece::playChangeFirstEffect, &WildReelPiece::playChangeSecondEffect,
        &WildReelPiece::playChangeThreeEffect, &WildReelPiece::playChangeFourEffect,
        &WildReelPiece::playChangeFivEffect};
    // Three changed reels give three steps, at 0, 0.2 and 0.4 seconds. Seven give five steps, yet
    // changeSymbolToWild still turns all seven.
    const std::size_t steps = std::min(changedReels().size(), kSteps.size());
    // No step would run to schedule the change, and the queue would wait for good, so it is moved
    // on here.
    if (steps == 0) {
        continueWithLines(0);
        return;
    }
    for (std::size_t step = 0; step < steps; ++step) {
        m_screen.runLater(kSteps[step], kStarts[step]);
    }
}

void WildReelPiece::showOverlay(std::size_t step) {
    const std::vector<int> reels = changedReels();
    // Only the last step schedules the change, so it happens once: with three reels at step 2,
    // with seven at step 4. The delay counts from the start of that step.
    if (step + 1 == std::min(reels.size(), kMostOverlays)) {
        const auto seconds = static_cast<float>(gameState().getSquareModeInfo().delaySeconds);
        m_screen.runLater(&WildReelPiece::changeSymbolToWild, seconds);
    }
    const Cells bonuses = lineLogic().getVecCurrBonusPos();
    // Only the pot reads the row, and it spills from the bonus symbol of its own step.
    const bool spillsGold = setPieceRow().spillsGold || (step == 0 && setPieceRow().spillsGoldFirst);
    if (spillsGold && step < bonuses.size()) {
        // Set before create() below builds the overlay that reads it.
        gameState().spin.goldPotRow = bonuses[step].x;
    }
    if (const auto create = overlayMaker(); create && step < reels.size()) {
        // Each step has its own tag, from 10001 for the first to 10005 for the fifth.
        addOverScreen(create(), reelPointIn(&m_screen, reels[step], {}), 1,
                      kFirstOverlayTag + static_cast<int>(step));
    }
    sound().playEffectMusic(gameState().getSquareModeInfo().soundFile);
}

void WildReelPiece::changeSymbolToWild() {
    onReels(changedReels(), &SlotReelLayer::setChangeWildAnmia);
    continueWithLines(1);
}

// ---- By their bonus symbols.

void WildReelPiece::playChangeToBigWildAnima() {
    // Kept until changeSympolAndFixSymol, which holds a wild on each of these reels; the overlay
    // path does not use them.
    m_bonusReels = outcome().getVecBonusNotInLine();
    m_screen.runLater(&WildReelPiece::showBounsSymbolAnima);
}

void WildReelPiece::flyOverShaking() {
    constexpr float kLift = 0.75f;
    if (engine::Node* figure = RerEriFlyAnima::create()) {
        rootLayer().addChild(figure, kFigureZOrder);
        figure->setPosition(engine::screenCenter() + engine::Vec2{0, kLift * figure->height()});
    }
    // The shake and the sound come even if the figure could not be made.
    m_screen.runShakeScreenAni();
    sound().playEffectMusic(themeName() + "_fly.mp3");
}

void WildReelPiece::showBounsSymbolAnima() {
    playSound("crock_bonus_anima_bg.mp3");
    const Cells bonuses = lineLogic().getVecCurrBonusPos();
    onRows(bonuses, &SlotReelLayer::playBonusAnima);
    for (const MatrixPos& cell : bonuses) {
        reelConfig().saveSelValidSymbolType(cell.x, cell.y, Draw::below(kPaySymbolCount));
    }
    if (setPieceRow().tartanWildReels) {
        // Has to be set before the first run of playChangeToWildEffectTarTan, which counts it
        // down.
        m_leavesLeft = changedReels().size();
        m_screen.runLater(&WildReelPiece::flyOverShaking, 0.5f);
        m_screen.runLater(&WildReelPiece::playChangeToWildEffectTarTan, 1);
    } else {
        m_screen.runLater(&WildReelPiece::playChangeToWildEffect, 1);
    }
}

/// The leaves fall from the last reel to the first, ever faster.
void WildReelPiece::playChangeToWildEffectTarTan() {
    constexpr float kGapPerLeaf = 0.1f;
    // Reached after the last leaf, and at once if no reel has changed, so the queue goes on in
    // either case.
    if (m_leavesLeft == 0) {
        m_screen.runLater(&WildReelPiece::changeSympolAndFixSymol, 0.5f);
        return;
    }
    // The count is lowered first, so it serves both as the index of the reel and as the length of
    // the next gap. Five reels take indexes 4 to 0 with gaps of 0.4, 0.3, 0.2, 0.1 and 0 seconds,
    // so the wilds come 1.5 seconds after the first leaf.
    playChangeEffect(--m_leavesLeft);
    m_screen.runLater(&WildReelPiece::playChangeToWildEffectTarTan,
                      kGapPerLeaf * static_cast<float>(m_leavesLeft));
}

void WildReelPiece::playChangeEffect(std::size_t index) {
    if (const std::vector<int> reels = changedReels(); index < reels.size()) {
        const engine::Vec2 middle{reelFoot().x, reelConfig().getReelHeigth() / 2};
        // One above kTopZOrder, where the held wilds lie, so the leaf falls in front of them.
        addToReel(RerEriChangeAnima::create(), reels[index], middle, kTopZOrder + 1);
        playSound("%s_leaf.mp3");
    }
}

void WildReelPiece::changeSympolAndFixSymol() {
    SpriteGrid& held = shared().m_arrFixWildMatrix;
    onReels(changedReels(), &SlotReelLayer::setChangeWildAnmia);
    // The exchange empties the list, so a later round does not hold these reels again. The wilds
    // go into the shared grid before the loop below, which registers them along with those already
    // held there.
    for (const int reel : std::exchange(m_bonusReels, {})) {
        fix(held, {{0, reel}}, wildInfo(art::kLargeSymbol), kTopZOrder);
    }
    // A symbol held on a reel's bottom cell stands for the whole reel; one held higher is its own cell's.
    for (int reel = 0; reel <= lastReel(); ++reel) {
        if (SymbolSpriteUnit* bottom = held.get(reel, 0)) {
            registerReel(bottom, reel);
        }
    }
    continueWithLines(2);
}

// ---- In a free spin.

void WildReelPiece::playFSReelToBigWildEffect() {
    // A fixed reel means there is nothing to turn here, but the effects still have to be ended.
    if (!outcome().GetFixReelId().empty()) {
        m_screen.AllEffectEnd();
        return;
    }
    playSound("sound_divurivivovo_r2_bigwild.mp3");
    const std::vector<int> reels = gameState().findIntVecForKey(featureKey::kFreeSpinWildReels);
    onReels(reels, &SlotReelLayer::setChangeWildAnmia);
    // Two seconds leave time for the change to show; with no reels there is nothing to wait for.
    m_screen.runLater(&GameMainLayer::AllEffectEnd, reels.empty() ? 0 : 2);
}
