/*
 * Keeps a wild on its reel over several spins, growing it by a row each time until it fills the
 * reel or wins. The state lives in the outcome's wild record for each reel; advanceRecords moves
 * the records one step and reports what changed, and the other methods turn that report into
 * sprites. A retired wild loses its record at once, so its sprite is tracked in m_copyInfo until
 * removeAndCopyInfo hands the wild to the reel. moveRecordsOn takes the same step without starting
 * a show.
 */
#include "machine/setpieces/wilds/GrowingWildPiece.h"

#include "machine/setpieces/PieceContext.h"
#include "outcome/ColumnWildInfo.h"

using namespace machine;

namespace {

constexpr int kPair = 2;
constexpr int kTopRow = 2;
constexpr float kGrowSeconds = 1.5f;

/// A pair grows downwards from the row where the wild landed, unless that is the bottom one.
int lowestRow(int size, int anchor) {
    // Row 0 is the bottom. A pair that landed on row 2 covers rows 1 and 2, one on row 1 covers 0
    // and 1, and one on row 0 is held at 0 and so also covers 0 and 1.
    return size == ColumnWildInfo::kFullSize ? 0 : std::max(0, anchor - size + 1);
}

bool isOnLine(const ColumnWildInfo& wild, int reel) {
    const int lowest = lowestRow(wild.iSize, wild.iRow);
    for (const LineInfoTag& line : outcome().getLastLineInfo()) {
        for (const MatrixPos& cell : line.winCells) {
            // The cell must lie inside the block and also show a wild on the reel itself.
            if (cell.y == reel && cell.x >= lowest && cell.x < lowest + wild.iSize &&
                reelConfig().symbolAt(cell.x, reel) == SYMBOL_WILD) {
                return true;
            }
        }
    }
    return false;
}

void registerRows(SymbolSpriteUnit* sprite, int reel, int size, int anchor) {
    for (int row = 0; sprite && row < size; ++row) {
        // The same sprite is registered once for each row it covers: a pair anchored at row 2 goes
        // in for rows 1 and 2. Without a sprite, nothing is registered.
        gameState().pushSprite(sprite, reel, lowestRow(size, anchor) + row);
    }
}

ColumnWildInfo& recordOf(int reel) {
    return outcome().getWildInfo()[static_cast<std::size_t>(reel)];
}

} // namespace

GrowingWildPiece::Changes GrowingWildPiece::advanceRecords() {
    Changes changes;
    for (int reel = 0; reel <= lastReel(); ++reel) {
        ColumnWildInfo& wild = recordOf(reel);
        if (!wild.bHaveWild) {
            continue;
        }
        // A wild that is merely placed does not grow in this pass; it becomes shown below and can
        // grow from the next one.
        const bool grows =
            wild.iShowState == ColumnWildInfo::kShown && wild.iSize < ColumnWildInfo::kFullSize;
        wild.iSize += grows ? 1 : 0;
        // Copied after the growth and before the record may be reset, so the report has the new
        // size and still knows the sprite.
        const Block block{reel, wild.iSize, wild.iRow, wild.pWildSprite};
        if (grows) {
            changes.grown.push_back(block);
        }
        // Tested with the new size, so one block can be reported both as grown and as retired in
        // the same pass.
        if (wild.iSize >= ColumnWildInfo::kFullSize || isOnLine(wild, reel)) {
            // A wild that wins where it landed is its reel's own symbol already.
            if (wild.iSize >= kPair) {
                changes.retired.push_back(block);
            }
            wild = {};
        } else if (wild.iShowState == ColumnWildInfo::kPlaced) {
            wild.iShowState = ColumnWildInfo::kShown;
            changes.placed.push_back(block);
        } else {
            registerRows(wild.pWildSprite, reel, wild.iSize, wild.iRow);
        }
    }
    return changes;
}

void GrowingWildPiece::moveRecordsOn() {
    advanceRecords();
}

void GrowingWildPiece::playWildAniChange() {
    getWildInfoAndPlayAni();
}

void GrowingWildPiece::getWildInfoAndPlayAni() {
    struct Pace {
        float handOver;
        float next;
    };
    constexpr Pace kAfterGrowth{2.5f, 3};
    constexpr Pace kAfterPlacing{0.1f, 0.2f};
    constexpr Pace kOtherwise{0, 0.1f};

    const Changes changes = advanceRecords();
    // Set before any growth starts, since the end of a growth looks here to see whether its wild
    // has been retired.
    m_copyInfo = changes.retired;
    for (const Block& block : changes.grown) {
        grow(block);
    }
    for (const Block& block : changes.placed) {
        stand(block);
    }
    if (!changes.grown.empty()) {
        playSound("rivedidir_change_effect.mp3");
    }
    // Wilds placed in this pass already count as shown, so they too hold the status at false.
    m_screen.setBetBtnStatus(std::ranges::count(outcome().getWildInfo(), ColumnWildInfo::kShown,
                                                &ColumnWildInfo::iShowState) == 0);

    // The hand-over at 2.5 seconds must stay later than the growth of kGrowSeconds, 1.5, because
    // the grown sprite has to reach m_copyInfo before removeAndCopyInfo empties it.
    const Pace pace = !changes.grown.empty()    ? kAfterGrowth
                      : !changes.placed.empty() ? kAfterPlacing
                                                : kOtherwise;
    m_screen.runLater(&GrowingWildPiece::removeAndCopyInfo, pace.handOver);
    continueWithLines(pace.next);
}

void GrowingWildPiece::stand(const Block& block) {
    SymbolSpriteUnit* sprite = makeWild(art::kWild);
    sprite->runAnimation(ANIM_IDLE_2);
    addToReel(sprite, block.reel, rowCenter(block.anchor), kTopZOrder);
    // The record keeps the sprite so that the next pass can animate and replace it.
    recordOf(block.reel).pWildSprite = sprite;
}

void GrowingWildPiece::grow(const Block& block) {
    if (block.anchor < 0 || block.anchor > kTopRow) {
        return;
    }
    if (block.sprite) {
        // A pair uses the timeline of its landing row, and so does a full block that began at the
        // top; any other full block uses 0. A full block anchored at row 1 therefore plays
        // "actionframe0".
        const int from = block.size == kPair || block.anchor == kTopRow ? block.anchor : 0;
        block.sprite->runAnimationByName(fmt::format("actionframe{}", from));
    }
    m_screen.after(kGrowSeconds, [this, block] { replaceWildAfterPlayAni(block); });
}

void GrowingWildPiece::replaceWildAfterPlayAni(const Block& block) {
    const bool isPair = block.size == kPair;
    SymbolSpriteUnit* grown = makeWild(isPair ? art::kWild2 : art::kBigWild);
    if (isPair) {
        grown->runAnimation(ANIM_IDLE_2);
    }
    // Lifts the sprite to its lowest row: with rows 100 high, a pair anchored at row 2 stands 100
    // above the reel's foot.
    const engine::Vec2 lift{0, rowHeight() * static_cast<float>(lowestRow(block.size, block.anchor))};
    addToReel(grown, block.reel, reelFoot() + lift, kTopZOrder);
    registerRows(grown, block.reel, block.size, block.anchor);
    if (block.sprite) {
        block.sprite->removeFromParent();
    }
    // A retired wild has no record left, so its new sprite goes into its entry in m_copyInfo, to
    // be removed at the hand-over. Otherwise the record takes it for the next spin.
    const auto retired = std::ranges::find(m_copyInfo, block.reel, &Block::reel);
    (retired != m_copyInfo.end() ? retired->sprite : recordOf(block.reel).pWildSprite) = grown;
}

void GrowingWildPiece::removeAndCopyInfo() {
    // Emptying the member while taking its contents means that a second call finds nothing to copy
    // or remove.
    for (const Block& block : std::exchange(m_copyInfo, {})) {
        if (SlotReelLayer* reel = m_screen.reelLayer(block.reel)) {
            reel->copyWildInfo(block.reel, block.size, block.anchor);
        }
        if (block.sprite) {
            block.sprite->removeFromParent();
        }
    }
}
