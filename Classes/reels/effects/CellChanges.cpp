/*
 * Changes single cells of a reel in place, without adding symbols over them. Features list their
 * cells in the outcome, the window picks the rows to treat, and each of those cells is reloaded
 * with another layout, raised, or set playing. A reload starts the idle timeline and drops the
 * completion callback, so a timeline that should be seen is started after it. The change to
 * special wilds takes two steps, which share a list of waiting rows: the first plays a timeline,
 * and its end reloads the cells.
 */
#include "reels/effects/CellChanges.h"

#include "engine/core/Log.h"
#include "reels/ReelContext.h"
#include "reels/effects/RowOverlays.h"

using namespace reels;

namespace {

// Inside a bonus symbol's layout.
constexpr int kBonusPictureTag = 201;
constexpr int kBonusHiddenTag = 202;
// Inside a wild's.
constexpr int kDigitHolderTag = 100;
constexpr int kDigitTag = 101;

using CellList = std::vector<MatrixPos> (*)();

// The first list that is not empty is used alone, in this order; the lists are never merged.
std::vector<MatrixPos> multipliedGrowingCells() {
    std::vector<MatrixPos> cells = outcome().getVecMatrixChangeBigWild();
    if (cells.empty()) {
        cells = outcome().getVecMatrixChangeBigWildMuilt();
    }
    return cells.empty() ? outcome().getVecExistBonusChangeBigWildPos() : cells;
}

// Returns the function that fetches the list, not the list itself, so the caller calls twice. The
// lambdas capture nothing, which lets them convert to the plain pointer type.
CellList growingCells() {
    switch (reelRow().growingCells) {
    case ReelRow::GrowingCells::EndLineBigWilds:
        return [] { return outcome().getVecMatrixEndLineBigWild(); };
    case ReelRow::GrowingCells::Booters:
        return [] { return outcome().getVecAllBooters(); };
    case ReelRow::GrowingCells::Multiplied:
        return multipliedGrowingCells;
    case ReelRow::GrowingCells::ExistingBonus:
        break;
    }
    return [] { return outcome().getVecExistBonusChangeBigWildPos(); };
}

} // namespace

void CellChanges::redraw(int row, std::string layout) {
    // The type comes from the configuration and only the layout is replaced, so a cell drawn as a
    // wild here still has its own symbol's type. The row is the first argument, whereas
    // `getSprite` takes the reel first.
    const TAG_SYMBOL_TYPE type = config().symbolAt(row, m_strip.reelIndex());
    m_window.cell(row).reLoadeSymbolSprite(symbolInfo(type, std::move(layout)));
}

void CellChanges::raise(const std::vector<MatrixPos>& cells) {
    for (const int row : m_window.rowsOf(cells)) {
        m_window.cell(row).setZOrder(depth::kRaised);
        m_window.cell(row).runAnimation(ANIM_ACTION);
    }
}

void CellChanges::copySpecialWildSymbol() {
    for (const int row : m_window.rowsOf(specialWildCells())) {
        redraw(row, themed(art::kSpecialWild, m_strip.marks.specialWildVariant));
        m_window.cell(row).setZOrder(depth::kRaised);
        // In the random-wild mode `playNormalWildToSpecialWild` starts the timeline itself.
        if (!isMode(MODE_RANDOM_WILD)) {
            m_window.cell(row).runAnimation(ANIM_ACTION);
        }
    }
}

void CellChanges::copyChangeSpaceWildSymbol() {
    for (const int row : m_window.rowsOf(outcome().getVecPushSpaceWild())) {
        redraw(row, art::pushedWild());
    }
}

void CellChanges::copyRemoveWildSymbol() {
    for (const int row : m_window.rowsOf(outcome().getVecCopyMatrixWildPos())) {
        redraw(row, themed(art::kSecondWild));
    }
}

void CellChanges::copyChangeBigWildSymbol() {
    if (m_strip.row().growsListedWilds) {
        copyFreeSpinChangeBigWildSymbol();
    } else {
        raise(growingCells()());
    }
}

void CellChanges::copyFreeSpinChangeBigWildSymbol() {
    raise(outcome().getVecFreespinChangeBigWild());
}

void CellChanges::setBonusDirection() {
    const char* layout = m_strip.row().directionBonus;
    // A machine without such a layout gets an empty list, so the loop never builds a record from
    // the null name.
    const std::vector<MatrixPos> cells = layout ? bonusDirectionCells() : std::vector<MatrixPos>{};
    engine::log::debug("######vecPosTmp{}", cells.size());
    for (const int row : m_window.rowsOf(cells)) {
        m_window.cell(row).reLoadeSymbolSprite(SymbolInfoTag::named(layout, SYMBOL_BONUS));
    }
}

void CellChanges::playBonusAnima(int row) {
    m_window.cell(row).runAnimation(m_strip.row().firstActionBonus ? ANIM_ACTION : ANIM_ACTION_2);
}

void CellChanges::openSpecialSymbol(int row) {
    if (m_strip.row().specialOpensInPlace) {
        m_window.cell(row).runAnimation(ANIM_ACTION_1);
    } else {
        // A list of one cell, given this reel's own index so that the window's choice of rows
        // keeps it.
        raise({{row, m_strip.reelIndex()}});
    }
}

void CellChanges::playBonusChangeAni(TAG_SYMBOL_TYPE type, int row) {
    setLayoutPicture(m_window.cell(row), {kBonusPictureTag}, fmt::format("SnowWhite_Animation{}.png", type));
    m_window.cell(row).runAnimation(ANIM_ACTION_0);
}

void CellChanges::showBounsSp(int row) {
    if (engine::Node* hidden = m_window.cell(row).layoutChild(kBonusHiddenTag)) {
        hidden->setVisible(true);
    }
}

void CellChanges::playSmallWildAnima(int row, int digit) {
    m_window.cell(row).runAnimation(ANIM_ACTION_1);
    setLayoutPicture(m_window.cell(row), {kDigitHolderTag, kDigitTag},
                     fmt::format("font_{}_Classical.png", digit));
}

void CellChanges::reloadSpriteToWild(int row) {
    SymbolInfoTag wild = symbolInfo(SYMBOL_WILD);
    // Some descriptors carry the suffix already, and adding it twice would name a layout that does
    // not exist.
    if (!wild.ccbName.ends_with(".ccbi")) {
        wild.ccbName += ".ccbi";
    }
    m_window.cell(row).reLoadeSymbolSprite(std::move(wild));
}

void CellChanges::reloadObSprite(int row, TAG_SYMBOL_TYPE type) {
    // The numbered variant goes between the stem and the suffix, which some descriptors already carry.
    constexpr std::string_view kSuffix = ".ccbi";
    // The suffix is cut off first, so both kinds of descriptor give one result: for type 3, "Name"
    // and "Name.ccbi" both become "Name_3.ccbi".
    std::string stem = symbolInfo(type).ccbName;
    if (stem.ends_with(kSuffix)) {
        stem.resize(stem.size() - kSuffix.size());
    }
    m_window.cell(row).reLoadeSymbolSprite(symbolInfo(type, fmt::format("{}_{}.ccbi", stem, type)));
}

void CellChanges::reloadChangeSprite(int row, TAG_SYMBOL_TYPE type) {
    SymbolInfoTag info = symbolInfo(type);
    // The wild's layout is named outright, suffix included, because the machine decides which of
    // two wilds appears. The rest of the record stays the wild's own.
    if (type == SYMBOL_WILD) {
        info.ccbName = themed(m_strip.row().secondWildOnChange ? art::kSecondWild : art::kWild);
    } else if (!info.ccbName.ends_with(".ccbi")) {
        info.ccbName += ".ccbi";
    }
    m_window.cell(row).reLoadeSymbolSprite(std::move(info));
}

void CellChanges::reloadGiftToMultiWild(int row, int multiple) {
    m_window.cell(row).reLoadeSymbolSprite(SymbolInfoTag::named(themed("%s_Wild.ccbi")));
    RowOverlays::showMultiplier(m_window.cell(row), multiple);
}

void CellChanges::reloadObNewCopyWild(int row) {
    SymbolSpriteUnit& cell = m_window.cell(row);
    cell.reLoadeSymbolSprite(symbolInfo(SYMBOL_WILD, keyed(art::kWild2)));
    if (m_strip.row().layeredSpecials) {
        // Worked out after the reload, so that it follows the symbol that the cell now shows.
        cell.setZOrder(ReelWindow::layoutZOrder(cell));
    }
}

// ---- Special wilds.

void CellChanges::playNormalWildToSpecialWild(int row) {
    SymbolSpriteUnit& cell = m_window.cell(row);
    if (isMode(MODE_RANDOM_WILD)) {
        // The cell takes the second wild only while no random wild positions are listed; otherwise
        // it keeps its layout. The timeline plays in both cases.
        if (lineLogic().getVecCurrFreespinRandomWildPos().empty()) {
            cell.reLoadeSymbolSprite(SymbolInfoTag::named(themed(art::kWild2)));
        }
        cell.runAnimation(ANIM_ACTION_2);
        return;
    }

    const bool hasTwo = m_strip.row().twoSpecialWilds;
    // The symbol that changes is the wild on machines with the reward big wild, and else the best
    // symbol. Machines with two special wilds change the plain wild as well. Cells with other
    // symbols are passed over and not noted.
    const TAG_SYMBOL_TYPE turning = m_strip.row().rewardBigWild ? SYMBOL_WILD : SYMBOL_SCORE_9;
    if (cell.symbolType() == turning || (hasTwo && cell.symbolType() == SYMBOL_WILD)) {
        m_vecSpecialWildRow.push_back(row);
        cell.runAnimationThen(hasTwo ? "actionframe" : "actionframe2", [this] { reloadSpecialWildSymbol(); });
    }
}

void CellChanges::reloadSpecialWildSymbol() {
    const TAG_SYMBOL_TYPE turning = m_strip.row().rewardBigWild ? SYMBOL_WILD : SYMBOL_SCORE_9;
    // The first timeline to end deals with all the waiting rows. If rows 0 and 2 wait and row 0
    // ends first, both are reloaded, and the reload of row 2 drops its callback. The list is
    // emptied before the loop, so a later call finds nothing to do.
    for (const int row : std::exchange(m_vecSpecialWildRow, {})) {
        SymbolSpriteUnit& cell = m_window.cell(row);
        if (m_strip.row().twoSpecialWilds) {
            reloadPlain(row, cell.symbolType());
        } else if (cell.symbolType() == turning) {
            // Named without a type, the record is a wild's, so a best symbol changes its type here
            // and not only its look.
            cell.reLoadeSymbolSprite(SymbolInfoTag::named(themed(art::kWild2)));
        }
    }
}

void CellChanges::reloadSpecialWildSymbolTwo(int row) {
    if (m_strip.row().twoSpecialWilds) {
        // The type is taken from the symbol registered for the row, which may be another node than
        // the cell, such as a wild laid over it. It must be read before the cell is registered in
        // its place below.
        const SymbolSpriteUnit* shown = gameState().getSprite(m_strip.reelIndex(), row);
        if (!shown || !reloadPlain(row, shown->symbolType())) {
            return;
        }
    } else {
        m_window.cell(row).reLoadeSymbolSprite(SymbolInfoTag::named(themed(art::kWild2)));
    }
    m_window.registerRow(&m_window.cell(row), row);
}

// Puts the plain layout back for the two symbols that can change; for others it returns false and
// leaves the cell alone. The type is passed along because a record named without one would make
// the best symbol a wild.
bool CellChanges::reloadPlain(int row, TAG_SYMBOL_TYPE type) {
    if (!isOneOf(type, SYMBOL_SCORE_9, SYMBOL_WILD)) {
        return false;
    }
    m_window.cell(row).reLoadeSymbolSprite(
        SymbolInfoTag::named(themed(type == SYMBOL_WILD ? art::kWild : art::kBestSymbol), type));
    return true;
}
