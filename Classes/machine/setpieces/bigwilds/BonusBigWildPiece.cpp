/*
 * Shows big wilds that grow from booster or bonus cells. The public methods copy their cells from
 * the listed features into fields and schedule the show, which reads those fields when it runs.
 * The two bonus forms share m_bonusCells and the quake, and differ in its strength and in how the
 * big wilds arrive. The three shows end with continueWithLines, whether or not there were cells.
 */
#include "machine/setpieces/bigwilds/BonusBigWildPiece.h"

#include "engine/scene/Sprite.h"
#include "machine/screen/CCShake.h"
#include "machine/setpieces/PieceContext.h"

using namespace machine;

namespace {
constexpr const char* kSound = "%s_change_to_big_wild.mp3";
// The big wilds come one second into the quake. It lasts 3.5 seconds and the lines wait 1 + 3 = 4,
// so the reels are still again by then.
constexpr float kQuakeLead = 1;
constexpr float kShowSeconds = 3;
} // namespace

void BonusBigWildPiece::getChangeTwoBigWild() {
    m_dropBooters = listedCells(featureKey::kDropBooters);
    m_catchBooters = listedCells(featureKey::kCatchBooters);
    m_screen.runLater(&BonusBigWildPiece::playChangeTwoBigWild);
}

void BonusBigWildPiece::playChangeTwoBigWild() {
    growBigWilds(m_dropBooters);
    // The catcher's reels play their second form over a span that starts and ends at the symbol's
    // own row, unlike the thrower's, which grow the usual way.
    onRows(m_catchBooters,
           [](SlotReelLayer& reel, int row) { reel.playWildChangeToBigWildAnimaTwo(row, row); });
    playSound(kSound);
    continueWithLines(kShowSeconds);
}

void BonusBigWildPiece::quake(float strength) {
    constexpr float kSeconds = 3.5f;
    constexpr int kTag = 1;
    // Several bonus cells may lie on one reel, so the tag is looked for before a shake starts.
    for (const MatrixPos& cell : m_bonusCells) {
        // A second shake would take the jitter of the first for the reel's place.
        if (engine::Node* reel = m_screen.reelUnit(cell.y); reel && !reel->hasAction(kTag)) {
            reel->run(CCFallOffShake::create(kSeconds, strength), kTag);
        }
    }
    onRows(m_bonusCells, &SlotReelLayer::playBonusAnima);
    playSoundFor(m_bonusCells, "%s_shake.mp3");
}

void BonusBigWildPiece::getBonusChangeBigWild() {
    m_bonusCells = listedCells(featureKey::kBonusChangeBigWild);
    m_screen.runLater(&BonusBigWildPiece::playBonusChangeBigWild);
}

void BonusBigWildPiece::playBonusChangeBigWild() {
    constexpr float kStrength = 9;
    quake(kStrength);
    m_screen.runLater(&BonusBigWildPiece::playBonusChangeBigWildAnima, kQuakeLead);
}

void BonusBigWildPiece::playBonusChangeBigWildAnima() {
    // Runs while the reels still shake, and relies on m_bonusCells being unchanged since the
    // quake.
    coverWithBigWilds(m_bonusCells);
    playSoundFor(m_bonusCells, kSound);
    continueWithLines(kShowSeconds);
}

void BonusBigWildPiece::getBonusChangeBigWildMulti() {
    m_bonusCells = listedCells(featureKey::kBonusChangeBigWildMulti);
    m_screen.runLater(&BonusBigWildPiece::PlayBonusChangeBigWildMulti);
}

void BonusBigWildPiece::PlayBonusChangeBigWildMulti() {
    constexpr float kStrength = 14;
    quake(kStrength);
    m_screen.runLater(&BonusBigWildPiece::playBonusChangeBigWildMultiAnima, kQuakeLead);
}

void BonusBigWildPiece::playBonusChangeBigWildMultiAnima() {
    int multiplier = 0;
    // The count goes up before it is used, in the order of the cells: three cells on three reels
    // get 1, 2 and 3. Reordering the list would change which reel shows which multiplier.
    onRows(m_bonusCells, [&multiplier](SlotReelLayer& reel, int) {
        reel.addChangeBigWildSymbolMulti(++multiplier);
        reel.addBigWildPlayAnima();
    });
    playSoundFor(m_bonusCells, kSound);
    continueWithLines(kShowSeconds);
}
