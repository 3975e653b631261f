/*
 * Grows wilds into big wilds in the form that the machine's row names. playWildChangeToBigWild
 * loads the cells and schedules one form, and that form animates them and continues the lines.
 * Planted wilds use the shared m_vecBigWildCell and mark their reels in flags, which
 * playReloadWildSymbolAnima later uses to restore the symbols; the other forms use m_growingCells.
 * playSmallWildAnima is a separate path that raises a small wild first and puts the big one in its
 * place. The fireworks are added to the backdrop once.
 */
#include "machine/setpieces/bigwilds/GrownBigWildPiece.h"
#include "machine/setpieces/SetPieceRow.h"

#include "engine/scene/Particles.h"
#include "machine/freespins/FreeSpinRound.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/screen/ReelGeometry.h"
#include "machine/setpieces/PieceContext.h"
#include "machine/wins/LineDisplay.h"

using namespace machine;

namespace {
constexpr int kWitchTag = 126;
constexpr float kGrowSeconds = 2.5f;
} // namespace

// Both lists are loaded before the form is chosen, because the scheduled step reads them later. A
// row without a known growth hands the queue on at once.
void GrownBigWildPiece::playWildChangeToBigWild() {
    shared().m_vecBigWildCell = outcome().getVecMatrixChangeWildPos();
    m_growingCells = outcome().getVecFreespinChangeBigWild();
    const SetPieceRow::Growth growth = setPieceRow().growth;
    if (growth == SetPieceRow::Growth::SecondAnimation) {
        m_screen.runLater(&GrownBigWildPiece::playWildChangeToBigWildAnimaTwo, 1);
    } else if (growth == SetPieceRow::Growth::FirstAnimation) {
        m_screen.runLater(&GrownBigWildPiece::playWildChangeToBigWildAnimaOne);
    } else if (growth == SetPieceRow::Growth::Plain) {
        m_screen.runLater(&GrownBigWildPiece::playWildChangeToBigWildAnima);
    } else if (growth == SetPieceRow::Growth::Changes) {
        m_screen.runLater(&GrownBigWildPiece::playChangeToBigWild);
    } else if (growth == SetPieceRow::Growth::ExistingBonus) {
        // Replaces the list loaded above. Both lists have to be in place before the particles,
        // which fly from the bonus symbol to the growing cells straight away.
        m_growingCells = outcome().getVecExistBonusChangeBigWildPos();
        m_vecBonusSymbolPos = outcome().getVecMatrixBonusSymbolPos();
        AddCollectParticle_VADE();
        m_screen.runLater(&GrownBigWildPiece::playExistBonusWildChangeToBigWildAnimaOne);
    } else {
        continueWithLines(0);
    }
}

// ---- Planted wilds, with a witch or without.

void GrownBigWildPiece::playWildChangeToBigWildAnimaOne() {
    SymbolSpriteUnit* witch = makeWild("WitchVedudadora.ccbi");
    witch->setPosition(0, m_screen.geometry().reelOrigin(0).y);
    m_screen.addChild(witch, 1, kWitchTag);
    // After her entrance the witch goes over to a second animation, while the growth starts on its
    // own timer two seconds in.
    witch->runAnimationThen("actionframe", [witch] { witch->runAnimation(ANIM_ACTION_2); });
    playSound("vedudadora_witch.mp3");
    m_screen.runLater(&GrownBigWildPiece::playWildChangeToBigWildAnimaTwo, 2);
}

void GrownBigWildPiece::playWildChangeToBigWildAnimaTwo() {
    SetPieceState& state = shared();
    // Marks from an earlier spin would otherwise stay on reels that do not grow this time.
    clearReelFlags();
    growBigWilds(state.m_vecBigWildCell);
    onRows(state.m_vecBigWildCell, [&state](SlotReelLayer& reel, int) {
        state.m_bReelWildFlag[static_cast<std::size_t>(reel.getReelIdex())] = true;
    });
    playSound("%s_change_bigwild.mp3");
    // The witch's tag tells which way this step was reached, and with her on the screen the lines
    // wait 4 seconds instead of 2.5.
    if (m_screen.child(kWitchTag)) {
        continueWithLines(4, 1);
    } else {
        continueWithLines(kGrowSeconds, 1.5f);
    }
}

void GrownBigWildPiece::playReloadWildSymbolAnima() {
    SetPieceState& state = shared();
    onRows(state.m_vecBigWildCell, [&state](SlotReelLayer& reel, int) {
        const auto index = static_cast<std::size_t>(reel.getReelIdex());
        // Reading and clearing the mark in one step means that two cells on the same reel restore
        // it once. The wild flag goes with it, so the reel no longer counts as grown.
        if (std::exchange(state.m_bReelWildReload[index], false)) {
            state.m_bReelWildFlag[index] = false;
            reel.reloadVaildLineBigWildSymbol();
        }
    });
}

void GrownBigWildPiece::clearReelFlags() {
    shared().m_bReelWildFlag.fill(false);
    shared().m_bReelWildReload.fill(false);
}

void GrownBigWildPiece::clearSpecialWildAndBoolArray() {
    shared().m_vecBigWildCell.clear();
    clearReelFlags();
}

// ---- The marked reels of free spins.

void GrownBigWildPiece::playWildChangeToBigWildAnima() {
    // This form lays big wilds over the cells, while playChangeToBigWild has the reels grow them;
    // the lists and the timing are the same.
    coverWithBigWilds(m_growingCells);
    playSoundFor(m_growingCells, "unicorn_change_to_big_wild.mp3");
    continueWithLines(kGrowSeconds);
}

void GrownBigWildPiece::playChangeToBigWild() {
    growBigWilds(m_growingCells);
    playSoundFor(m_growingCells, "%s_change_to_big_wild.mp3");
    continueWithLines(kGrowSeconds);
}

// ---- Wilds that a bonus symbol feeds.

void GrownBigWildPiece::AddCollectParticle_VADE() {
    constexpr float kTrailSeconds = 1.5f;
    // The trails all start at the first bonus symbol, and front() on an empty list is undefined.
    if (m_vecBonusSymbolPos.empty()) {
        return;
    }
    for (const MatrixPos& cell : m_growingCells) {
        flyBowed(*emitFrom(cellCenter(m_vecBonusSymbolPos.front()), "Vade_buling.plist", kTrailSeconds),
                 cellCenter(cell), 1);
    }
    playSoundFor(m_growingCells, "sound_vade_par.wav");
}

void GrownBigWildPiece::playExistBonusWildChangeToBigWildAnimaOne() {
    onRows(m_vecBonusSymbolPos, &SlotReelLayer::openSpecialSymbol);
    // The bonus symbols get one second to open before the wilds grow.
    m_screen.runLater(&GrownBigWildPiece::playExistBonusWildChangeToBigWildAnimaTwo, 1);
}

void GrownBigWildPiece::playExistBonusWildChangeToBigWildAnimaTwo() {
    for (const MatrixPos& cell : m_growingCells) {
        if (SymbolSpriteUnit* stopped = m_screen.getReelCopySymbol(cell)) {
            // One step above the usual raised depth, set before the growth starts, so that the
            // growing symbols lie over others that are raised.
            stopped->setZOrder(reels::depth::kRaised + 1);
        }
    }
    growBigWilds(m_growingCells);
    m_screen.playTimeline("Untitled Timeline copy");
    playSound("sound_vade_bigwild.wav");
    continueWithLines(2);
}

// ---- To fireworks.

void GrownBigWildPiece::addFireWorksAnima() {
    const GameMainBgLayer* backdrop = GameMainBgLayer::Instance();
    // The flag is set last, and only if a background exists. A call that comes too early leaves it
    // clear, and a later one can still add the fireworks.
    if (backdrop && backdrop->background() && !std::exchange(m_bFireWorksAdded, true)) {
        backdrop->background()->addChild(makeWild("NewYear.ccbi"));
    }
}

void GrownBigWildPiece::playSmallWildAnima() {
    constexpr float kRiseSeconds = 2;
    constexpr float kPause = 0.5f;
    const Cells cells = listedCells(featureKey::kChangeWildPos);
    // Records whether winning lines are saved at this moment, for the round of free spins to read.
    m_screen.freeSpins().m_bSmallWildDelay = !m_screen.lines().m_vecSavedValidLine.empty();
    for (const MatrixPos& cell : cells) {
        if (SymbolSpriteUnit* stopped = m_screen.getReelCopySymbol(cell)) {
            stopped->setZOrder(reels::depth::kRaised);
            SymbolSpriteUnit* wild = makeWild(art::kWild);
            wild->setPosition(stopped->positionIn(&npcLayer()));
            npcLayer().addChild(wild);
            // The timeline depends on the row, as the way to rise differs: a cell in row 1 plays
            // "actionframe1".
            wild->runAnimationByName(fmt::format("actionframe{}", cell.x));
            // The big wild is put in place before the small one removes itself, so the reel is not
            // bare in between.
            wild->run(act::sequence(act::after(kRiseSeconds, [this, cell] { playChangeBigWildAnima(cell); }),
                                    act::removeSelf()));
            m_screen.runShakeScreenAni();
        }
    }
    playSoundFor(cells, "sound_newyear_change_big_wild.mp3");
    // One timer hands the queue on for all cells together, 2 seconds in, when the small wilds have
    // risen. With no cells there is no wait beyond the usual pause.
    m_screen.after(cells.empty() ? 0 : kRiseSeconds, [this] { continueWithLines(kPause, 0); });
}

void GrownBigWildPiece::playChangeBigWildAnima(const MatrixPos& cell) {
    SymbolSpriteUnit* wild = makeWild(art::kBigWild);
    layOver(wild, *m_screen.getReelCopySymbol(cell));
    // Overrides the height taken from the covered symbol, so the big wild stands equally high
    // whichever row the small one was in; a row height of 125 gives 62.
    wild->setY(std::trunc(rowHeight() / 2));
    // Registered for the whole reel, since the big wild now stands for its other rows too.
    registerReel(wild, cell.y);
}
