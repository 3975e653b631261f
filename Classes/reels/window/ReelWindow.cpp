/*
 * Builds and keeps the stopped cells of one reel, and offers the basic steps for laying other
 * symbols over them. initValidSymbolCopy has to run first, because cell and foot index the list it
 * fills without checking it. Cells are then reused from stop to stop: they are placed, hidden or
 * reloaded, while overlays, bottom symbols and ice are separate nodes on the same layer, each kept
 * in its own list so that it can be removed. Row 0 is the lowest, and rows beyond the reel's
 * present count stay hidden until it grows.
 */
#include "reels/window/ReelWindow.h"

#include "engine/scene/Sprite.h"
#include "reels/ReelContext.h"

using namespace reels;

namespace {

constexpr int kDefaultTypeZOrder = 200;
constexpr int kBottomSymbolLift = 3;

/// Which records of the symbol table a machine's opening picture may show.
using Opening = ReelRow::Opening;

constexpr TYPE_SLOT_GAME_MODE kPaySymbolModes[] = {
    MODE_CHANGE_TO_BIG_SYMBOL,
    MODE_MOVE_ALL_SYMBOL,
    MODE_FREESPIN_CHANGE_TO_BIGWILD,
    MODE_REWARD_AUTOSPIN,
    MODE_ROTARY_BONUS,
    MODE_FREESPIN_CHANGE_TYPE,
    MODE_FREESPIN_FIX_FIRST_REEL,
    MODE_FREESPIN_SPECIAL_CHANGE_BIGWILD,
    MODE_FREESPIN_BIG_WILD_CHANGE_WILD,
    MODE_CHANGE_TWO_BIG_WILD,
    MODE_BIG_WILD_AND_FIX_SYMBOL,
    MODE_FREESPIN_SELECT_TYPE,
    MODE_RANDOM_WILD,
    MODE_FREESPIN_FIX_BIG_WILD,
    MODE_OUSIDE_LINE_CHANGE_BIG_WILD,
    MODE_FREESPIN_FIX_BIG_WILD_COLLECT_UNIT,
    MODE_RANDOM_CHANGE_WILD_FS_SHOW_BIG_WILD,
};

// The first rule that fits wins, so the order of the tests matters. A machine that opens on pay
// symbols does so even in the bonus mode that would otherwise only leave out the wild, and a row's
// lastOpening counts only when nothing above it has matched.
Opening openingRule() {
    if (isMode(MODE_BIG_SYMBOL, MODE_SQUARE_SYMBOL, MODE_CHANGE_TO_WILD)) {
        return Opening::AllButBest;
    }
    if (std::ranges::count(kPaySymbolModes, config().getSlotMode()) > 0 ||
        (isMode(MODE_CHANGE_TO_BIG_WILD) && reelRow().opensOnPaySymbolsWithBigWilds) ||
        reelRow().opensOnPaySymbols) {
        return Opening::PaySymbols;
    }
    if (isMode(MODE_BONUS_CHANGE_BIG_WILD)) {
        return Opening::NoWild;
    }
    if (const std::optional<Opening> rule = reelRow().firstOpening) {
        return *rule;
    }
    if (isMode(MODE_BIG_WILD_MODE_FREESPIN_NORMAL_FIX_SYMBOL_MODE, MODE_NEW_FREESPIN_FIX_BIG_WILD,
               MODE_REWARD_AUTOSPIN_STACKED)) {
        return Opening::NoBonus;
    }
    return isMode(MODE_SYMBOL_PAIR_CHANGE_BIG_WILD_STACKED)
               ? Opening::Stacked
               : reelRow().lastOpening.value_or(Opening::LowPaySymbols);
}

int drawOpeningEntry(int stackedEntry) {
    const int kinds = config().getSymbolTypeNum();
    const auto any = [kinds] { return Draw::below(kinds); };
    switch (openingRule()) {
    case Opening::AllButBest:
        return any() + 1;
    case Opening::PaySymbols:
        return Draw::below(kinds - kSpecialKinds);
    case Opening::NoWild:
        return Draw::below(kinds - 1);
    case Opening::NoBonus:
        return Draw::until(any, [](int entry) { return entry != SYMBOL_BONUS; });
    case Opening::NoBonusOrWild:
        return Draw::until(any, [](int entry) { return !isOneOf(entry, SYMBOL_BONUS, SYMBOL_WILD); });
    case Opening::Stacked:
        // Half the draws take the entry shared by the whole reel, so equal symbols tend to stand
        // together; the other half may still hit it by chance.
        return Draw::chance(1, 2) ? stackedEntry : any();
    case Opening::Any:
        return any();
    case Opening::LowPaySymbols:
        break;
    }
    // With 12 kinds of which 3 are special, this draws 1 to 8, while the pay symbol rule draws 0
    // to 8: entry 0 is what the low rule leaves out.
    return Draw::below(kinds - kSpecialKinds - 1) + 1;
}

} // namespace

void ReelWindow::initValidSymbolCopy() {
    // Drawn once before the loop, so that all rows of the reel share it.
    const int stackedEntry = isMode(MODE_SYMBOL_PAIR_CHANGE_BIG_WILD_STACKED)
                                 ? Draw::below(config().getSymbolTypeNum() - kSpecialKinds)
                                 : 0;
    for (int row = 0; row < windowRows(); ++row) {
        SymbolSpriteUnit* node = SymbolSpriteUnit::create(drawOpeningSymbol(stackedEntry));
        // The node must be in the list before placeCell, which finds it there by its row.
        m_rowSymbolSprite.emplace_back(node);
        if (m_strip.row().shrunkSymbols) {
            node->setScale(kShrunkScale);
        }
        placeCell(row);
        // The symbols of hidden rows are saved under the tall reel's index.
        if (row >= m_strip.rows()) {
            config().saveSelValidSymbolType(row, ReelStrip::kTallReel, node->symbolType());
        }
        const int plainZ = isScatterOrBonus(node->symbolType()) ? depth::kRaised : depth::kPlain;
        // Taking off the row makes a lower symbol overlap the one above it.
        m_layer.addChild(node, m_strip.row().orderByLayout ? layoutZOrder(*node) - row : plainZ);
    }
}

SymbolInfoTag ReelWindow::drawOpeningSymbol(int stackedEntry) const {
    constexpr int kRapidWildLooks = 4;
    SymbolInfoTag info = tableEntry(drawOpeningEntry(stackedEntry));
    const bool isRapid =
        m_strip.row().rapidPlain || m_strip.row().rapidRegistered || m_strip.row().rapidIcons;
    if (isRapid && info.symbolType == SYMBOL_WILD) {
        // Of four equally likely looks, 0 takes the bonus layout, 1 the second wild, and 2 and 3
        // keep the table's own. Only the layout changes; the symbol still counts as a wild.
        if (const int look = Draw::below(kRapidWildLooks); look < 2) {
            info.ccbName = themed(look == 0 ? "Socre_%s_Bonus.ccbi" : art::kWild2);
        }
    }
    return info;
}

void ReelWindow::placeCell(int row) {
    // Positions are cell centres: with cells 100 high, row 2 lies at y 250. The strip's row count
    // and cell height must already be the new ones when a reel changes size.
    cell(row).setPosition(config().getReelWidth() / 2,
                          m_strip.cellHeight() * (static_cast<float>(row) + 0.5f));
    cell(row).setVisible(row < m_strip.rows());
    if (isMode(MODE_CHANGE_BET_CHANGE_REEL)) {
        cell(row).setScaleY(m_strip.isTall() ? kTallReelScale : 1);
    }
}

void ReelWindow::fitRows(bool dealsSymbols) {
    const int rows = windowRows();
    std::vector<TAG_SYMBOL_TYPE> dealt(static_cast<std::size_t>(rows), SYMBOL_WILD);
    for (int row = 0; row < rows; ++row) {
        // For six rows, tall rows 1, 3 and 5 pair with short rows 0, 1 and 2, and tall rows 0, 2
        // and 4 with short rows 3, 4 and 5. Growing reads along this pairing and shrinking reads
        // it backwards, so the visible symbols survive both ways.
        placeCell(row);
        // The three visible symbols are the odd rows of the tall reel, and the hidden ones its even rows.
        const int shortRow = row % 2 == 1 ? row / 2 : row / 2 + rows / 2;
        if (m_strip.isTall()) {
            dealt[static_cast<std::size_t>(row)] = cell(shortRow).symbolType();
        } else {
            dealt[static_cast<std::size_t>(shortRow)] = cell(row).symbolType();
        }
    }
    // Reloading waits for a second pass, because a cell reloaded in the first could still be
    // needed as the source of a later row.
    for (int row = 0; dealsSymbols && row < rows; ++row) {
        cell(row).reLoadeSymbolSprite(symbolInfo(dealt[static_cast<std::size_t>(row)]));
    }
}

std::vector<int> ReelWindow::rowsOf(const std::vector<MatrixPos>& cells) const {
    std::vector<int> rows;
    for (const MatrixPos& listed : cells) {
        // Hidden rows pass this test too, since hasRow goes by the cells made and not by the rows
        // shown.
        if (listed.y == m_strip.reelIndex() && hasRow(listed.x)) {
            rows.push_back(listed.x);
        }
    }
    return rows;
}

void ReelWindow::setRowsVisible(int first, int end, bool visible) {
    for (int row = std::max(first, 0); row < end && hasRow(row); ++row) {
        cell(row).setVisible(visible);
    }
}

// This only draws the node. If it is to stand for a cell, the caller must also register it, as the
// wins look symbols up by their registration.
SymbolSpriteUnit* ReelWindow::addSymbol(SymbolInfoTag info, engine::Vec2 position, int z, int tag) {
    SymbolSpriteUnit* node = SymbolSpriteUnit::create(std::move(info));
    node->setPosition(position);
    m_layer.addChild(node, z, tag);
    return node;
}

SymbolSpriteUnit* ReelWindow::addWild(std::string layout, engine::Vec2 position, int z, int tag) {
    return addSymbol(SymbolInfoTag::named(std::move(layout)), position, z, tag);
}

void ReelWindow::registerRow(SymbolSpriteUnit* node, int row) const {
    gameState().pushSprite(node, m_strip.reelIndex(), row);
}

void ReelWindow::registerAllRows(SymbolSpriteUnit* node) const {
    for (int row = 0; row < m_strip.rows(); ++row) {
        registerRow(node, row);
    }
}

void ReelWindow::registerMiddleReels(SymbolSpriteUnit* node) const {
    for (int reel = 1; isMiddleReel(reel); ++reel) {
        // The row count of this reel is used for all the middle reels.
        for (int row = 0; row < m_strip.rows(); ++row) {
            gameState().pushSprite(node, reel, row);
        }
    }
}

SymbolSpriteUnit* ReelWindow::overlay(Slot slot, int row) const {
    return m_overlays[static_cast<std::size_t>(slot)][static_cast<std::size_t>(row)];
}

void ReelWindow::setOverlay(Slot slot, int row, SymbolSpriteUnit* node) {
    auto& held = m_overlays[static_cast<std::size_t>(slot)][static_cast<std::size_t>(row)];
    // The old node leaves its parent before the new one is noted, so the caller should pass a
    // different node, or null to empty the slot.
    if (held) {
        held->removeFromParent();
    }
    held = node;
}

void ReelWindow::clearOverlays(Slot slot) {
    for (int row = 0; row < kMaxRows; ++row) {
        setOverlay(slot, row, nullptr);
    }
}

void ReelWindow::showBottomSymbol() {
    if (m_vecBottomSymbolInfo.empty()) {
        return;
    }
    // Only the first record noted is drawn and the others are dropped. The reference points into
    // the list, so the list may be cleared only after the symbol is made.
    const SymbolInfoTag& info = m_vecBottomSymbolInfo.front();
    const int z = m_strip.row().layeredSpecials ? outcome().getSymbolZorder(info.ccbName)
                                                : getSymbolTypeZoderMap(info.symbolType);
    // Half a unit below the edge is the centre of the row just under the window.
    m_vecBottomSymbolSprite.emplace_back(addSymbol(info, {foot().x, -config().getOneUnitHeigh() / 2},
                                                   z + kBottomSymbolLift, ReelTag::kBottomSymbol));
    m_vecBottomSymbolInfo.clear();
}

void ReelWindow::removeSymbolBottmQuick() {
    removeAll(m_vecBottomSymbolSprite);
    // Records still waiting are dropped as well, so that a later stop does not draw them.
    m_vecBottomSymbolInfo.clear();
}

void ReelWindow::addStripIce(engine::Vec2 position) {
    // All the pieces share one tag, so the list is what lets clearStripIce find each of them.
    m_vecIceBreakSprite.emplace_back(
        addWild(themed(art::kIce), position, depth::kAboveTop, ReelTag::kRowOverlay));
}

void ReelWindow::clearStripIce() {
    removeAll(m_vecIceBreakSprite);
}

int ReelWindow::getSymbolTypeZoderMap(TAG_SYMBOL_TYPE type) const {
    const auto found = symbolTypeZoderMap.find(type);
    return found == symbolTypeZoderMap.end() ? kDefaultTypeZOrder : found->second;
}

int ReelWindow::layoutZOrder(const SymbolSpriteUnit& node) {
    return outcome().getSymbolZorder(node.getCCBName());
}

void reels::removeAll(std::vector<engine::RefPtr<SymbolSpriteUnit>>& nodes) {
    // The caller's list is already empty while the nodes are being removed, and the exchanged copy
    // keeps them alive until the loop ends.
    for (SymbolSpriteUnit* node : std::exchange(nodes, {})) {
        node->removeFromParent();
    }
}

engine::Node* reels::setLayoutPicture(const SymbolSpriteUnit& symbol, std::initializer_list<int> tags,
                                      const std::string& picture) {
    engine::Node* node = symbol.getFirstNode();
    for (const int tag : tags) {
        // A missing step turns the path null and it stays null, so the result is null both for a
        // broken path and for an end that is not a sprite.
        node = node ? node->child(tag) : nullptr;
    }
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite) {
        sprite->reset(picture);
    }
    return sprite;
}
