/*
 * Takes a reel from its running strip to its stopped cells, in two steps that share the big symbol
 * sprite. Clearing has to come before the next copy, because drawing a big symbol replaces the
 * held pointer without taking the old node off the layer. The copy then goes one of two ways: a
 * big symbol stands over its rows and ends the work, or each row is redrawn and the features lay
 * their wilds, links and ice over the result. Later steps work on what earlier ones drew, so their
 * order decides what is seen.
 */
#include "reels/window/HandOver.h"

#include "reels/ReelContext.h"
#include "reels/ReelParts.h"
#include "reels/strip/StripBigSymbols.h"

using namespace reels;

HandOver::HandOver(ReelParts& parts) : m_parts(parts), m_strip(parts.strip), m_window(parts.window) {}

void HandOver::clearCopyBigSymbolContent() {
    engine::Node& layer = m_window.layer();
    m_strip.marks.vecIcePos.clear();
    m_window.clearStripIce();
    // The exchange empties the member in the same step, so getBigSymbolSp answers null until the
    // next big symbol is drawn.
    layer.removeChild(std::exchange(m_bigSymbolSprite, nullptr));
    m_parts.bigWilds.clearVecFreeBigWild();

    for (int slot = 0; slot < static_cast<int>(ReelWindow::Slot::Count); ++slot) {
        m_window.clearOverlays(static_cast<ReelWindow::Slot>(slot));
    }
    // Big symbols, ice and held wilds hide the cells they stand for, so the cells are shown again
    // here. Only the reel's present rows are touched; the spare rows of a reel that can grow stay
    // as they are.
    m_window.showAllSymbol();
    for (int row = 0; row < m_strip.rows(); ++row) {
        m_window.cell(row).removeChildByTag(ReelTag::kValueOverlay);
        clearReelRowRepaceSp(row);
    }

    // The shown flag belongs to the whole game and not to this reel, so it is reset only by a reel
    // that really carries a held symbol.
    if (layer.child(ReelTag::kHeldSymbol)) {
        layer.removeChildByTag(ReelTag::kHeldSymbol);
        m_parts.bigWilds.forgetHeldWilds();
        gameState().spin.bigSymbolShown = false;
    }
    layer.removeChildByTag(ReelTag::kBigWild);
}

/// On the machines that no list names, the set pieces remove their row overlays themselves.
void HandOver::clearReelRowRepaceSp(int row) {
    if (m_strip.row().clearsCellOverlays) {
        m_window.cell(row).removeChildByTag(ReelTag::kRowOverlay);
    }
    // These overlays hang on the reel's layer and not on a cell, and either of the two flags is
    // enough to have them removed.
    for (const auto list : {&ReelRow::clearsReelOverlays, &ReelRow::clearsMoreReelOverlays}) {
        if (m_strip.row().*list) {
            m_window.layer().removeChildByTag(ReelTag::kRowOverlay);
        }
    }
}

void HandOver::copyFormCurrValidSymbol() {
    const bool underWideSymbol = m_parts.wideSymbol.standsOverThisStop();
    m_window.showBottomSymbol();
    // With a big symbol in the window the rest is skipped: no held or listed wilds, no link values
    // and no final ordering. Frozen cells are hidden under their ice here, whether or not the ice
    // breaks.
    if (const int startRow = getValidBigSymbolLcoal(m_strip); startRow != kNoBigSymbol) {
        drawBigSymbol(startRow);
        coverFrozenCells(true);
        return;
    }

    for (int row = 0; row < windowRows(); ++row) {
        // The hidden rows of a reel that can grow get something to show when it does.
        redrawRow(row, row < m_strip.rows() ? m_strip.validSymbolCells[row].symbolType
                                            : outcome().randomReplaceSymbol(SYMBOL_SCORE_9, SYMBOL_SCORE_1));
    }
    coverFrozenCells(m_strip.row().iceBreaks);
    copyHeldWilds();
    // This follows the ice, which sets the visibility of frozen cells and could otherwise show one
    // again under the wide symbol.
    if (underWideSymbol && !outcome().getIsCanChange()) {
        m_parts.wideSymbol.hideCellsUnder();
    }
    copyListedWilds();
    m_parts.link.copyValueCells();
    orderCells();
}

void HandOver::drawBigSymbol(int startRow) {
    std::string layout = art::chosenBigWild(m_strip).value_or(config().getBigSymbolCCbName());
    if (m_strip.row().twoWildFigures) {
        layout = themed(outcome().getBigWildIsWoman(m_strip.reelIndex()) ? art::kBigWild : art::kWild);
    }
    // The symbol stands on the lower edge of its first row. With a unit height of 100, a start row
    // of 1 and two big rows, the foot is at y 100, rows 1 and 2 are hidden and registered to the
    // big symbol, and the other rows are redrawn as plain cells.
    const engine::Vec2 foot{m_window.foot().x, config().getOneUnitHeigh() * static_cast<float>(startRow)};
    m_bigSymbolSprite =
        m_window.addSymbol(SymbolInfoTag::named(layout, config().getBigSymbolType()), foot, depth::kCoins);
    m_bigSymbolSprite->setSymbolPos({startRow, m_strip.reelIndex()});

    for (int row = 0; row < windowRows(); ++row) {
        if (row >= startRow && row < startRow + bigSymbolRows(m_strip)) {
            m_window.cell(row).setVisible(false);
            m_window.registerRow(m_bigSymbolSprite, row);
        } else {
            redrawRow(row, m_strip.validSymbolCells[row].symbolType);
        }
    }
}

void HandOver::redrawRow(int row, TAG_SYMBOL_TYPE type) {
    SymbolSpriteUnit& cell = m_window.cell(row);
    // The row count is tested first, because the list of lone rows is read by row and a hidden row
    // must not reach it.
    const bool lone = row < m_strip.rows() && loneBigKindRows(m_strip)[static_cast<std::size_t>(row)];
    cell.reLoadeSymbolSprite(lone ? symbolInfo(type, themed(art::kLoneBestSymbol))
                                  : getChangeBonusType(type));
    m_window.registerRow(&cell, row);
    // The order is worked out after the reload, since it depends on the symbol and layout that the
    // cell has now.
    const int plainZ = isScatterOrBonus(cell.symbolType()) ? depth::kRaised : depth::kPlain;
    cell.setZOrder(m_strip.row().orderByLayout ? ReelWindow::layoutZOrder(cell) - row : plainZ);
}

/// A bonus symbol stays the kind that it was drawn as when it scrolled in.
SymbolInfoTag HandOver::getChangeBonusType(TAG_SYMBOL_TYPE type) const {
    return type == SYMBOL_BONUS && m_strip.row().bonusKinds
               ? outcome().getBonusCCBNameByType(gameState().getRioBonusType())
               : symbolInfo(type);
}

void HandOver::coverFrozenCells(bool hidesCells) {
    if (!m_strip.row().iceCovers) {
        return;
    }
    // The ice of the previous stop goes here and not in clearCopyBigSymbolContent, so it outlasts
    // that call.
    removeAll(vecSpriteIceTime);
    for (int row = 0; row < windowRows(); ++row) {
        for (const MatrixPos& frozen : gameState().getMatrixPos()) {
            // A frozen position holds the row in x and the reel in y, so positions of other reels
            // are passed over.
            if (frozen != MatrixPos{row, m_strip.reelIndex()}) {
                continue;
            }
            SymbolSpriteUnit* ice =
                m_window.addWild(themed(art::kIce), m_window.cell(row).position(), depth::kRaised);
            ice->setSymbolPos(frozen);
            vecSpriteIceTime.emplace_back(ice);
            if (m_strip.row().iceBreaks) {
                ice->runAnimation(ANIM_ACTION);
            }
            m_window.cell(row).setVisible(!hidesCells);
        }
    }
}

void HandOver::copyHeldWilds() {
    BigWilds& wilds = m_parts.bigWilds;
    if (isMode(MODE_MOVE_ALL_SYMBOL) && !outcome().getVecValidSymbolInfo().empty()) {
        m_window.hideAllSymbol();
    }
    if (holdsRewardBigWild(m_strip)) {
        wilds.copyFirstRellBigWild();
    }
    if (m_strip.isFreeSpinStrip) {
        wilds.copyBigWildOrSmallWild();
    }
    if (m_strip.row().firstReelBigWild && outcome().getFixBigWildState()) {
        wilds.copyFixReelWild();
    }
    // At most one of these copies is made. The mode that shows a big wild comes first, then edge
    // wilds, then fixed wilds, so a machine that fits several gets the earliest.
    if (BigWilds::isSetCopyBigSymbol()) {
        if (isMode(MODE_RANDOM_CHANGE_WILD_FS_SHOW_BIG_WILD)) {
            wilds.copyBigSymbolToCopyLayer();
        } else if (m_strip.row().edgeBigWilds) {
            wilds.copyEdgeBigWild();
        } else if (isFixedWildMode() ||
                   (isMode(MODE_COMMON_SLOT_GAME_TWO_WILD) && !m_strip.row().noFixedCopy)) {
            wilds.copyFixBigWildSymbol();
        }
    }
    if (outcome().getIsCanChange()) {
        m_parts.wideSymbol.changeBigSymbolCopy();
    }
}

/// A cell that a later step draws again loses the animation that an earlier one started.
void HandOver::copyListedWilds() {
    const auto anyOf = [](std::initializer_list<std::vector<MatrixPos>> lists) {
        return std::ranges::any_of(lists, [](const std::vector<MatrixPos>& list) { return !list.empty(); });
    };
    CellChanges& cells = m_parts.cells;
    cells.copySpecialWildSymbol();
    // copyChangeBigWildSymbol can run up to three times in one stop: here, after the direction
    // bonuses, and for machines that grow listed wilds. A change to it must allow for being
    // repeated.
    if (anyOf({outcome().getVecExistBonusChangeBigWildPos(), outcome().getVecMatrixEndLineBigWild()})) {
        cells.copyChangeBigWildSymbol();
    }
    cells.copyChangeSpaceWildSymbol();
    cells.copyRemoveWildSymbol();
    if (!bonusDirectionCells().empty()) {
        cells.setBonusDirection();
    }
    if (anyOf({outcome().getVecAllBooters(), outcome().getVecMatrixChangeBigWild(),
               outcome().getVecMatrixChangeBigWildMuilt()})) {
        cells.copyChangeBigWildSymbol();
    }
    // A direction bonus that the lists above raised is drawn again, so that it rests pointing its way.
    if (!m_strip.marks.vecBonusDirPos.empty()) {
        cells.setBonusDirection();
    }
    // The machines that grow these wilds raise them as their own list.
    if (m_strip.row().growsListedWilds) {
        cells.copyChangeBigWildSymbol();
    } else {
        cells.copyFreeSpinChangeBigWildSymbol();
    }
}

/// Lower rows lie over higher ones.
void HandOver::orderCells() {
    for (int row = 0; row < windowRows(); ++row) {
        SymbolSpriteUnit& cell = m_window.cell(row);
        // A cell without a counted order keeps the one that redrawRow or a later feature gave it.
        if (const auto z =
                LinkCells::countedZOrder(m_strip, m_window, cell.symbolType(), &ReelRow::coinsOnTopStopped)) {
            cell.setZOrder(*z - row);
        }
    }
}
