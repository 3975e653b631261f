/*
 * Covers several rows of a reel with one symbol, mostly by adding it to the window's layer, hiding
 * cells beneath it and registering it for rows that it stands for. A grown wild starts with a
 * cell's timeline, whose end adds the big wild; the machine's row then decides whether that one
 * plays, changes into its second form or rests. It is found again by its tag, while the fixed
 * copy, the held wild and the tall blocks are kept in members. Those members must be cleared or
 * replaced in step with the layer, and rows are put back from 0 upwards.
 */
#include "reels/effects/BigWilds.h"

#include "reels/ReelContext.h"
#include "reels/strip/StripFeed.h"
#include "util/SoundEffectControl.h"

using namespace reels;

namespace {

// A tall block has three pieces, numbered from 0 at its foot to 2 at its top.
constexpr int kTallWildRows = 3;
// The path to the multiplier badge inside a big wild's layout.
constexpr int kBadgeHolderTag = 998;
constexpr int kBadgeTag = 999;

using Entry = ReelRow::BigWildEntry;

// On a machine with candidates the player's choice picks between two big wilds. Elsewhere the
// result is the big wild or the second small wild, and the two-wild mode forces the big one.
std::string fixedWildLayout() {
    if (reelRow().candidateBigWild) {
        return themed(gameState().getIsChoiceGirl() ? art::kBigWild1 : art::kBigWild);
    }
    const bool isBigWild = reelRow().fixedWildIsBigWild || isMode(MODE_COMMON_SLOT_GAME_TWO_WILD);
    return themed(isBigWild ? art::kBigWild : art::kSecondWild);
}

/// Whether every row of the window that the block at `row` covers still holds its symbol. The last free spin
/// may have a winning line written over the cells that the strips drew, and a block broken so shows its cells
/// one by one, as they pay.
bool isWholeBlock(const std::array<FreeSpinBigWildIndex, kMaxRows>& parts, int rows, int row) {
    const FreeSpinBigWildIndex& part = parts[static_cast<std::size_t>(row)];
    // The foot may lie below the window. Piece 2 at row 0 puts it at row -2, so only row 0 is
    // compared; piece 1 at row 2 of a three-row window puts it at row 1, and rows 1 and 2 are
    // compared.
    const int foot = row - std::clamp(part.ibody, 0, kTallWildRows - 1);
    for (int covered = std::max(foot, 0); covered < std::min(foot + kTallWildRows, rows); ++covered) {
        if (parts[static_cast<std::size_t>(covered)].type != part.type) {
            return false;
        }
    }
    return true;
}

} // namespace

// ---- Grown wilds.

SymbolSpriteUnit* BigWilds::bigWild() const {
    // Looked up at each use and not kept, so a scheduled call or a callback that comes after the
    // wild has gone finds null and leaves the reel alone.
    return m_window.layer().child<SymbolSpriteUnit>(ReelTag::kBigWild);
}

/// The cells under it are hidden, so that none of their edges or badges shows round it; clearing the big wild
/// at the next spin shows them again.
SymbolSpriteUnit* BigWilds::addBigWild(std::string layout, float y) {
    SymbolSpriteUnit* wild =
        m_window.addWild(std::move(layout), {m_window.foot().x, y}, depth::kWild, ReelTag::kBigWild);
    m_window.registerAllRows(wild);
    m_window.hideAllSymbol();
    return wild;
}

// The cell plays "actionframe" with the number appended, such as "actionframe2". The big wild is
// added only when that ends, because adding it hides the cell. A reload of the cell before then
// drops the change.
void BigWilds::playWildChangeToBigWildAnima(int row, int timeline, Form form) {
    m_window.cell(row).runAnimationThen(fmt::format("actionframe{}", timeline), [this, form] {
        form == Form::First ? addChangeBigWildSymbol() : addChangeBigWildSymbolTwo();
    });
}

void BigWilds::addChangeBigWildSymbol() {
    // Some machines set the wild half a cell higher: with cells 120 high its foot is at 60 and not
    // at 0.
    addBigWild(themed(art::kBigWild), m_strip.row().bigWildHalfCellUp ? m_strip.cellHeight() / 2 : 0);
    if (m_strip.row().changesBigWildTwice) {
        m_hasChangeBigWild = true;
    }
    // Both "Changes" cases end in the second form, by way of `playBigWildAnimation`.
    // `PlaysNextFrame` plays one timeline and keeps the first form, and `Nothing` leaves the wild
    // in the idle timeline that loading started.
    switch (m_strip.row().bigWildEntry) {
    case Entry::PlaysNextFrame:
        m_window.layer().scheduleOnce(this, &BigWilds::addBigWildPlayAnima, 0);
        break;
    case Entry::ChangesNextFrame:
        m_window.layer().scheduleOnce(this, &BigWilds::playBigWildAnimation, 0);
        break;
    case Entry::ChangesAtOnce:
        playBigWildAnimation();
        break;
    case Entry::Nothing:
        break;
    }
}

void BigWilds::addChangeBigWildSymbolTwo() {
    addBigWild(themed(art::kOtherBigWild), 0);
    if (m_strip.row().changesBigWildTwice) {
        m_hasChangeBigWild = false;
        m_window.layer().scheduleOnce(this, &BigWilds::addBigWildPlayAnima, 0);
    }
}

void BigWilds::addChangeBigWildSymbolMulti(int multiple) {
    // A multiple below 2 shows the picture without a number; 3 gives "wild_x3_Phoenix.png".
    const std::string picture =
        multiple < 2 ? "wild_Phoenix.png" : fmt::format("wild_x{}_Phoenix.png", multiple);
    const SymbolSpriteUnit* wild = addBigWild(themed(art::kBigWild), 0);
    if (engine::Node* badge = setLayoutPicture(*wild, {kBadgeHolderTag, kBadgeTag}, picture)) {
        // Anchored at the middle of its lower edge, so that pictures of different heights stand on
        // the same line.
        badge->setAnchor({0.5f, 0});
    }
}

void BigWilds::addBigWildPlayAnima() {
    if (SymbolSpriteUnit* wild = bigWild()) {
        wild->runAnimation(m_strip.row().bigWildFirstAction ? ANIM_ACTION : ANIM_ACTION_2);
    }
    if (const char* file = m_strip.row().bigWildEntrySound) {
        sound().playEffectMusic(keyed(file));
    }
}

void BigWilds::playBigWildAnimation() {
    if (SymbolSpriteUnit* wild = bigWild()) {
        wild->runAnimationThen("actionframe", [this] { reloadVaildLineBigWildSymbol(); });
    }
}

void BigWilds::reloadVaildLineBigWildSymbol() {
    if (SymbolSpriteUnit* wild = bigWild()) {
        // Only the layout inside the node changes. The node keeps its tag and its place in the
        // layer, so the rows registered to it still point at the right symbol.
        wild->reLoadeSymbolSprite(SymbolInfoTag::named(themed(art::kBigWild2)));
    }
}

void BigWilds::copyWildInfo(int reel, int rows, int kind) {
    constexpr int kTwoRows = 2;
    constexpr int kWholeReel = 3;
    constexpr int kUpperPair = 2;
    if (!isOneOf(rows, kTwoRows, kWholeReel)) {
        return;
    }
    const bool isPair = rows == kTwoRows;
    // A pair of kind 2 covers rows 1 and 2, and a pair of another kind rows 0 and 1. A count of 3
    // covers every row of the strip from row 0, and other counts have been turned away above.
    const int first = isPair && kind == kUpperPair ? 1 : 0;
    const engine::Vec2 foot{m_window.foot().x, static_cast<float>(first) * m_strip.cellHeight()};
    SymbolSpriteUnit* wild = m_window.addWild(themed(isPair ? art::kWild2 : art::kBigWild), foot,
                                              isPair ? depth::kWild : depth::kTop, ReelTag::kBigWild);
    for (int row = first; row < (isPair ? first + kTwoRows : m_strip.rows()); ++row) {
        gameState().pushSprite(wild, reel, row);
    }
}

void BigWilds::setChangeWildAnmia() {
    // The first setting that the machine has wins, and a machine with none of the three keeps its
    // reel as it is. The cells turn wild one by one, or the bottom cell grows, or a separate wild
    // is laid over the cells, which stay visible under it.
    if (m_strip.row().wildReelOfWildCells) {
        for (int row = 0; row < m_strip.rows(); ++row) {
            m_window.cell(row).reLoadeSymbolSprite(symbolInfo(SYMBOL_WILD));
            m_window.registerRow(&m_window.cell(row), row);
        }
    } else if (const char* layout = m_strip.row().wholeReelLayout) {
        growBottomCell(themed(layout));
    } else if (m_strip.row().wholeReelWild) {
        SymbolSpriteUnit* wild = m_window.addWild(themed(art::kBigWild), m_window.cell(0).position(),
                                                  depth::kHeld, ReelTag::kHeldSymbol);
        wild->runAnimation(ANIM_ACTION_2);
        m_window.registerAllRows(wild);
    }
}

void BigWilds::setChangeFixWild() {
    if (m_strip.row().wholeReelWild) {
        // Unlike `setChangeWildAnmia`, which lays a separate wild over the reel for this setting,
        // this turns the bottom cell itself into the big wild.
        growBottomCell(themed(art::kBigWild));
    }
}

void BigWilds::growBottomCell(const std::string& layout) {
    for (int row = 0; row < m_strip.rows(); ++row) {
        // Every cell takes the reel-high layout, but only the bottom one is shown; the others
        // would draw it again, each a row higher.
        m_window.cell(row).reLoadeSymbolSprite(SymbolInfoTag::named(layout));
        m_window.cell(row).setVisible(row == 0);
    }
    m_window.registerAllRows(&m_window.cell(0));
}

// ---- The fixed big wild.

std::string BigWilds::getBigWildName() {
    return reelRow().scrollingBigWild ? themed(art::kBigWild) : fixedWildLayout();
}

bool BigWilds::isSetCopyBigSymbol() {
    // As the free spins end the answer is true whether or not the outcome has a fixed big wild.
    return (inFreeSpinMode() && !outcome().getHaveFixBigWild()) || freeSpinsEndNow();
}

/// False on every reel but the fixed one. The bottom cell stays visible under the copy.
bool BigWilds::replaceFixedCopy(std::string layout) {
    // The old copy goes on every reel, before the check for the fixed one. The member is emptied
    // in the same step, so `getFixCopySymbol` gives null and not a removed node when the function
    // returns false.
    m_window.layer().removeChild(std::exchange(m_fixCopySymbol, nullptr));
    if (m_strip.reelIndex() != outcome().getFixReelNum()) {
        return false;
    }
    m_fixCopySymbol = m_window.addWild(std::move(layout), m_window.foot(), depth::kTop, ReelTag::kHeldSymbol);
    m_window.setRowsVisible(1, m_strip.rows(), false);
    return true;
}

void BigWilds::copyFixBigWildSymbol() {
    if (!replaceFixedCopy(fixedWildLayout())) {
        return;
    }
    // On a machine with candidates the copy is still made as the free spins end, but stays hidden.
    // `copyBigSymbolToCopyLayer` hides it then on every machine.
    m_fixCopySymbol->setVisible(!m_strip.row().candidateBigWild || !freeSpinsEndNow());
    if (isMode(MODE_COMMON_SLOT_GAME_TWO_WILD)) {
        m_window.registerAllRows(m_fixCopySymbol);
    }
}

void BigWilds::copyBigSymbolToCopyLayer() {
    if (replaceFixedCopy(themed(art::kBigWild))) {
        m_fixCopySymbol->setVisible(!freeSpinsEndNow());
    }
}

void BigWilds::copyEdgeBigWild() {
    // Without an edge layout for this strip the replacement is not reached, and an earlier copy
    // stays.
    if (const auto layout = art::edgeBigWild(m_strip); layout && replaceFixedCopy(*layout)) {
        m_window.registerAllRows(m_fixCopySymbol);
    }
}

// ---- Wilds held over the first reel, and tall special wilds.

/// The wild is the record's symbol in the wild's art, and the record keeps that art until the next fill.
SymbolSpriteUnit* BigWilds::holdOverFirstReel(SymbolInfoTag& record) {
    record.ccbName = themed(art::kFirstReelWild);
    return m_window.addSymbol(record, m_window.foot(), depth::kHeld, ReelTag::kHeldSymbol);
}

void BigWilds::copyFirstRellBigWild() {
    if (m_strip.reelIndex() != 0) {
        return;
    }
    for (const int row : m_window.rowsOf(outcome().getVecSpecialWildSymbolPos())) {
        m_window.cell(row).setVisible(false);
        // One wild covers the reel and stands on row 0; the other listed rows only hide their
        // cells.
        if (row == 0) {
            holdOverFirstReel(m_feed.nextCell().symbolInfo);
        }
    }
}

void BigWilds::copyFixReelWild() {
    if (m_strip.reelIndex() == 0) {
        m_window.hideAllSymbol();
        holdOverFirstReel(m_feed.nextCell().symbolInfo);
    }
}

// On the first reel row 0 makes the wild and the higher rows register that same node, so row 0
// must come first. On the other reels each row goes back to the best symbol and is registered as
// itself.
void BigWilds::reloadFixSymbol(int row) {
    SymbolSpriteUnit& cell = m_window.cell(row);
    const bool isFirstReel = m_strip.reelIndex() == 0;
    if (isFirstReel && row == 0) {
        m_specialBigWild = holdOverFirstReel(m_strip[0].symbolInfo);
    } else {
        cell.reLoadeSymbolSprite(SymbolInfoTag::named(themed(art::kBestSymbol)));
        // Hides the cell on the first reel. Elsewhere it keeps the cell's state, so a cell that
        // was already hidden is not brought back.
        cell.setVisible(cell.isVisible() && !isFirstReel);
    }
    m_window.registerRow(isFirstReel ? m_specialBigWild.get() : &cell, row);
}

void BigWilds::reloadTallSpecialWild(int row) {
    SymbolSpriteUnit& cell = m_window.cell(row);
    const bool onEveryReel = m_strip.row().tallSpecialWild;
    // The tall wild covers every reel on some machines and only the first on others. Under it row
    // 0 makes the wild and the higher rows take a small wild that is hidden; where nothing covers
    // the reel, each row shows its small wild.
    const bool isCovered = onEveryReel || m_strip.reelIndex() == 0;
    if (row > 0 || !isCovered) {
        cell.reLoadeSymbolSprite(SymbolInfoTag::named(themed(art::kWild)));
        cell.setVisible(cell.isVisible() && !isCovered);
        if (onEveryReel || !isCovered) {
            m_window.registerRow(&cell, row);
        } else if (m_specialBigWild) {
            m_window.registerRow(m_specialBigWild, row);
        }
    } else if (onEveryReel) {
        m_specialBigWild =
            m_window.addWild(themed(art::kLargeSymbol), cell.position(), depth::kHeld, ReelTag::kHeldSymbol);
        m_window.registerAllRows(m_specialBigWild);
    } else {
        // A fresh record takes the art here, so none of the strip's records is altered.
        SymbolInfoTag plain;
        m_specialBigWild = holdOverFirstReel(plain);
        m_window.registerRow(m_specialBigWild, row);
    }
}

// Lets go of the references only; the nodes are not taken off the layer here.
void BigWilds::forgetHeldWilds() {
    m_fixCopySymbol = nullptr;
    m_specialBigWild = nullptr;
}

// ---- The tall wilds of a prepared strip.

void BigWilds::copyBigWildOrSmallWild() {
    const int rows = m_strip.rows();
    m_window.hideAllSymbol();
    for (int row = 0; row < rows; ++row) {
        const TAG_SYMBOL_TYPE type = m_strip.rowBigWildIndex[row].type;
        if (!isTallWild(type) || !isWholeBlock(m_strip.rowBigWildIndex, rows, row)) {
            m_window.cell(row).setVisible(true);
            continue;
        }
        // The block is drawn lower by its piece number, so that its foot lies where piece 0 would
        // be. In a three-row window, piece 2 at row 0 is drawn two cells down and registered at
        // row 0, and the loop goes on with row 1. Piece 0 at row 1 would reach row 3, so it is
        // registered at row 2 and the loop ends.
        const int body = std::clamp(m_strip.rowBigWildIndex[row].ibody, 0, kTallWildRows - 1);
        const engine::Vec2 drop{0, static_cast<float>(body) * m_strip.cellHeight()};
        // A block of one of the two best symbols, which it pays as.
        SymbolSpriteUnit* block = m_window.addSymbol(SymbolInfoTag::named(themed(art::kTallWild, type), type),
                                                     m_window.cell(row).position() - drop, depth::kAboveTop);
        m_vecFreeBigWildSprite.emplace_back(block);
        // It is registered at the highest row that it covers.
        row = std::min(row + kTallWildRows - body, rows) - 1;
        m_window.registerRow(block, row);
    }

    // Lists the pieces cut off by the top edge: if the top row holds piece 1, piece 2 is noted; if
    // it holds piece 2, nothing is. A broken block adds none.
    if (const FreeSpinBigWildIndex& top = m_strip.rowBigWildIndex[rows - 1];
        isTallWild(top.type) && isWholeBlock(m_strip.rowBigWildIndex, rows, rows - 1)) {
        for (int body = top.ibody + 1; body < kTallWildRows; ++body) {
            m_vecStrBurrerBigWild.push_back({body, top.type});
        }
    }
    outcome().setVecReelSymbolTypeToSlotReelLayer(m_vecStrBurrerBigWild, m_strip.reelIndex());
}

// Has to run before the next `copyBigWildOrSmallWild`, which only appends: otherwise the old
// blocks would stay on the reel and their pieces would be handed to the outcome again.
void BigWilds::clearVecFreeBigWild() {
    removeAll(m_vecFreeBigWildSprite);
    m_vecStrBurrerBigWild.clear();
}
