/*
 * Turns a spin's special-symbol data into art, text and draw order on the stopped cells.
 * copyValueCells walks the rows, lets the slot mode choose how each cell is dressed, and lays the
 * rapid symbols last. The static helpers work on whatever node they are given, so they share no
 * state beyond the game and machine settings. The reloadOb methods take the value or text from
 * their caller, or from the cell, instead of from the spin's list. Throughout, a node takes its
 * layout first and its text, picture or timeline afterwards.
 */
#include "reels/effects/LinkCells.h"

#include "engine/scene/Label.h"
#include "reels/ReelContext.h"

using namespace reels;

namespace {

/// A valued wild shows this share of its multiple of the bet,
constexpr int kWildValueDivisor = 4;
/// and a bonus coin this share of the bet.
constexpr int kBonusCoinDivisor = 100;

// Inside a super wild's layout.
constexpr int kBadgeHolderTag = 100;
// Inside a merged block's.
constexpr int kBlockCoinTag = 123;
constexpr int kBlockJackpotTag = 124;
// Looked up beneath kBlockJackpotTag, not directly in the block's layout.
constexpr int kBlockJackpotPictureTag = 1235;

// One flagged entry is enough, and a cell without entries gives false.
bool showsValue(const MatrixPos& cell) {
    return std::ranges::any_of(valuesAt(cell), &specialSymbolRaseInfo::showValue);
}

} // namespace

// ---- Dressing a node.

int LinkCells::getJackpotType(JACKPOT_TYPE tier) {
    // Art and timeline names number a tier one above its enum value, so an accepted tier of value
    // 2 becomes 3. Anything outside the range falls back to 1, so that a name can still be formed.
    return tier >= JACKPOT_MINI && tier <= JACKPOT_GRAND ? tier + 1 : 1;
}

// The first rule that fits the machine decides, so the order of the tests matters. The caller
// picks which ReelRow flag counts as "coins on top" by passing a pointer to that member. No value
// means that the kind is not counted by row here, and the caller must order it some other way.
std::optional<int> LinkCells::countedZOrder(const ReelStrip& strip, const ReelWindow& window,
                                            TAG_SYMBOL_TYPE type, bool ReelRow::*coinsOnTop) {
    const auto onTopIf = [](bool isOnTop) { return isOnTop ? std::optional(depth::kCoins) : std::nullopt; };
    if (isMode(MODE_JACKPOT_LOCK_IT_LINK) || strip.row().*coinsOnTop) {
        return onTopIf(isCoinOrJackpot(type));
    }
    if (isMode(MODE_LONG_COLUMN_WILD)) {
        return onTopIf(isOneOf(type, SYMBOL_SCATTER, SYMBOL_WILD));
    }
    // Unlike the two rules above, this one gives every kind an order: the collected special its
    // own, and all others that of the coins.
    if (strip.row().collectsSpecials) {
        return type == SYMBOL_SPECIAL_1 ? depth::kCollected : depth::kCoins;
    }
    if (strip.row().orderByType) {
        return window.getSymbolTypeZoderMap(type);
    }
    return std::nullopt;
}

bool LinkCells::isLightningCoin(const ReelStrip& strip, const SymbolSpriteUnit& node) {
    return node.symbolType() == SYMBOL_SPECIAL_1 ||
           (node.symbolType() == SYMBOL_SPECIAL_3 && strip.row().lightCoins);
}

// Both flags must be set: being on a respin machine does not hide the values until a round is
// running.
bool LinkCells::hidesCoinValues() {
    return gameState().respin.isRespinReelMode && gameState().respin.isInRespinMode;
}

bool LinkCells::showsLandedValue(const ReelRow& row) {
    return !hidesCoinValues() || row.coinValuesAsLocked;
}

// The value becomes a child of the label, which is where shownValue looks for it when the label's
// own text is empty.
void LinkCells::hangOnLabel(const SymbolSpriteUnit& coin, SymbolSpriteUnit* value) {
    if (engine::Node* label = coin.layoutChild(ReelTag::kValueLabel)) {
        label->addChild(value, depth::kOverlay);
    }
}

std::string LinkCells::shownValue(const SymbolSpriteUnit& coin) {
    const auto* label = dynamic_cast<const engine::Label*>(coin.layoutChild(ReelTag::kValueLabel));
    // Covers two endings at once: no label gives an empty string, and a label with text gives that
    // text. Only an empty label goes on to the search of its children.
    if (!label || !label->text().empty()) {
        return label ? label->text() : std::string();
    }
    for (const auto& child : label->children()) {
        if (const auto* value = dynamic_cast<const SymbolSpriteUnit*>(child.get())) {
            return value->valueText();
        }
    }
    return {};
}

void LinkCells::showCoinValue(SymbolSpriteUnit& value, const MatrixPos& cell, const ReelRow& row) {
    const auto values = valuesAt(cell);
    if (values.empty()) {
        return;
    }
    // Where a cell has several entries the last one is shown. A cell with none has already
    // returned, leaving the node as it was.
    const specialSymbolRaseInfo& shown = values.back();
    if (!shown.isJackpot || row.landedJackpotCoin == nullptr) {
        value.setValueText(betText(shown.value));
        return;
    }
    // A jackpot's value is its tier's code, not a multiple of the bet: the coin names its jackpot from the
    // moment it lands, as it will when it locks and when it is paid.
    value.setValueText({});
    // The machine's layout name takes the tier's number, and the coin made from it sits on the
    // value node, whose own text has just been emptied.
    value.addChild(
        SymbolSpriteUnit::createWithName(keyed(row.landedJackpotCoin, getJackpotType(shown.jackpotType))),
        depth::kOverlay);
}

// The amount is written even for a jackpot, whose timeline then plays over it. For tier number 3
// the timeline is "jackpot_3" when underscored and "jackpot3" when not.
void LinkCells::showLightningValue(SymbolSpriteUnit& coin, const specialSymbolRaseInfo& value,
                                   bool underscored) {
    coin.setValueText(betText(value.value));
    if (value.isJackpot) {
        coin.runAnimationByName(
            fmt::format("jackpot{}{}", underscored ? "_" : "", getJackpotType(value.jackpotType)));
    }
}

void LinkCells::showBonusCoinValue(SymbolSpriteUnit& coin) {
    // The multiple is 1, so with a bet of 5,000 the coin stands for 5,000 / 100 = 50.
    coin.setValueText(betText(1, kBonusCoinDivisor));
}

void LinkCells::dressValuedWild(SymbolSpriteUnit& wild, const MatrixPos& cell) {
    for (const specialSymbolRaseInfo& value : valuesAt(cell)) {
        if (value.showValue) {
            wild.reLoadeSymbolSprite(SymbolInfoTag::named(keyed(art::kWild2)));
            wild.setValueText(betText(value.value, kWildValueDivisor));
        }
    }
}

void LinkCells::dressSuperWild(SymbolSpriteUnit& wild, int multiplier) {
    wild.reLoadeSymbolSprite(SymbolInfoTag::named(themed("Socre_%s_SuperWild.ccbi")));
    // A multiplier of 1 needs no badge, so its holder is hidden; the picture below is still set
    // inside it.
    if (engine::Node* holder = wild.layoutChild(kBadgeHolderTag); holder && multiplier == 1) {
        holder->setVisible(false);
    }
    setLayoutPicture(wild, {kBadgeHolderTag, ReelTag::kValueLabel}, themed("%s_wild_x%d.png", multiplier));
}

// Only the layout changes here, with the kind passed along as SYMBOL_SPECIAL_1. No amount is
// written.
void LinkCells::dressCollectedSpecial(SymbolSpriteUnit& special, const MatrixPos& cell) {
    if (showsValue(cell)) {
        special.reLoadeSymbolSprite(SymbolInfoTag::named(keyed(art::kValue), SYMBOL_SPECIAL_1));
    }
}

// ---- After the stop.

void LinkCells::copyValueCells() {
    // Either flag is enough here, whereas hidesCoinValues needs both.
    const bool isRespinning = gameState().respin.isRespinReelMode || gameState().respin.isInRespinMode;
    for (int row = 0; row < windowRows(); ++row) {
        copyValueCell(row);
        // This runs after copyValueCell because dressing can replace the layout and set a z-order
        // of its own. On a link machine in respins, the order set here is the one that stays.
        if (SymbolSpriteUnit& cell = m_window.cell(row); isRespinning && isLinkMode()) {
            cell.setZOrder(m_strip.row().respinOrderByLayout
                               ? ReelWindow::layoutZOrder(cell)
                               : m_window.getSymbolTypeZoderMap(cell.symbolType()));
        }
    }
    // Comes last, so that a rapid symbol replaces whatever the row's dressing gave its cell.
    copyRapidSymbols();
}

void LinkCells::copyValueCell(int row) {
    SymbolSpriteUnit& cell = m_window.cell(row);
    switch (config().getSlotMode()) {
    case MODE_LONG_COLUMN_WILD:
        if (cell.symbolType() == SYMBOL_WILD) {
            dressValuedWild(cell, cellAt(row));
        }
        break;
    case MODE_SPECIAL_SYMBOL_HIGHT_LIGHT:
        if (cell.symbolType() == SYMBOL_SPECIAL_1) {
            showCoinValue(addOverlay(row, keyed(art::kValue)), cellAt(row), m_strip.row());
        }
        break;
    case MODE_JACKPOT_LOCK_IT_LINK:
        copyLockItCell(row);
        break;
    case MODE_JACKPOT_LIGHTNING_LOCK:
        copyLightningCell(row);
        break;
    case MODE_SCTTER_CHANGE_WILD:
        copyScatterChangeWildCell(row);
        break;
    case MODE_SPECIAL_SYMBOL_HIGHT_LIGHT_MERGE:
        // Cells are matched by row and reel. A merged one is only hidden, and keeps its symbol.
        if (contains(gameState().respin.mergedCells, cellAt(row))) {
            cell.setVisible(false);
        }
        break;
    default:
        break;
    }
}

void LinkCells::copyScatterChangeWildCell(int row) {
    SymbolSpriteUnit& cell = m_window.cell(row);
    if (cell.symbolType() == SYMBOL_SPECIAL_1) {
        dressCollectedSpecial(cell, cellAt(row));
    } else if (cell.symbolType() == SYMBOL_SPECIAL_2) {
        showBonusCoinValue(cell);
    }
}

// Outside a round each SYMBOL_SPECIAL_1 coin gets a value node, even if the cell has no entry to
// fill it. Inside one, the machine must have coinValuesAsLocked and the cell must have an entry.
void LinkCells::copyLockItCell(int row) {
    SymbolSpriteUnit& cell = m_window.cell(row);
    if (cell.symbolType() == SYMBOL_WILD && (inFreeSpin() || inFreeSpinMode())) {
        cell.reLoadeSymbolSprite(SymbolInfoTag::named(themed(art::kWild2)));
    } else if (cell.symbolType() == SYMBOL_SPECIAL_1 && showsLandedValue(m_strip.row()) &&
               (!hidesCoinValues() || !valuesAt(cellAt(row)).empty())) {
        // In a round only the coins that this spin landed: the locked ones show theirs on their locks.
        SymbolSpriteUnit* value = SymbolSpriteUnit::createWithName(keyed(art::kValue));
        showCoinValue(*value, cellAt(row), m_strip.row());
        hangOnLabel(cell, value);
    } else if (cell.symbolType() == SYMBOL_SPECIAL_3 && m_strip.row().lightCoins) {
        // The lit coins that fill a reel in free spins take their lit art and value as the lightning
        // machines' do; left as they land, their plates would stay empty.
        copyLightningCell(row);
    }
}

void LinkCells::copyLightningCell(int row) {
    SymbolSpriteUnit& cell = m_window.cell(row);
    if (m_strip.row().superWilds && cell.symbolType() == SYMBOL_WILD) {
        if (const auto multiplier = wildMultiplierAt(cellAt(row))) {
            dressSuperWild(cell, *multiplier);
        }
    }
    // The order is read after a super wild has taken its layout. Subtracting the row makes lower
    // rows draw over higher ones: a layout order of 50 gives 50, 49 and 48 for rows 0, 1 and 2.
    cell.setZOrder(m_strip.row().coinOrderByLayout ? ReelWindow::layoutZOrder(cell) - row
                                                   : m_window.getSymbolTypeZoderMap(cell.symbolType()));
    if (!isLightningCoin(m_strip, cell)) {
        return;
    }
    // A coin without entries keeps the art it landed with. With several, each pass dresses the
    // cell again and the last one stays.
    for (const specialSymbolRaseInfo& value : valuesAt(cellAt(row))) {
        const bool lightsUp = cell.symbolType() == SYMBOL_SPECIAL_3;
        if (lightsUp) {
            cell.reLoadeSymbolSprite(SymbolInfoTag::named(
                value.isJackpot ? keyed("Socre_%s_Bonus_fsLight_b%d.ccbi", getJackpotType(value.jackpotType))
                                : keyed("Socre_%s_Bonus_fsLight_b.ccbi")));
        }
        if (lightsUp && value.isJackpot) {
            // The lit jackpot's art names its tier, and shows no amount.
            cell.runAnimationByName(fmt::format("jackpot_{}", getJackpotType(value.jackpotType)));
        } else {
            // A lit jackpot never gets here, so the underscore only matters for SYMBOL_SPECIAL_1:
            // machines with lightCoins play "jackpot3" for tier number 3, the others "jackpot_3".
            showLightningValue(cell, value, lightsUp || !m_strip.row().lightCoins);
        }
        // Taken again because the lit layout may have replaced the one that the earlier order was
        // read from.
        if (m_strip.row().layeredSpecials) {
            cell.setZOrder(ReelWindow::layoutZOrder(cell) - row);
        }
    }
}

void LinkCells::copyRapidSymbols() {
    for (const auto& special : rapidSpecials(m_strip)) {
        // In these positions x is the row and y the reel. The kind comes from the machine's
        // configuration for that place, and the layout from the special itself.
        SymbolInfoTag info = symbolInfo(config().symbolAt(special->pos.x, special->pos.y), special->ccbName);
        if (m_strip.row().rapidIcons) {
            info.secondType = special->iconType;
        }
        m_window.cell(special->pos.x).reLoadeSymbolSprite(std::move(info));
    }
}

// ---- For the screens.

SymbolSpriteUnit& LinkCells::addOverlay(int row, std::string layout, int tag) {
    return addOverlay(row, SymbolInfoTag::named(std::move(layout)), tag);
}

// The overlay is recorded in the row's Value slot and is also a child of the cell, so it moves,
// scales and hides with it. The reference lets the caller add text or a timeline.
SymbolSpriteUnit& LinkCells::addOverlay(int row, SymbolInfoTag info, int tag) {
    SymbolSpriteUnit* overlay = SymbolSpriteUnit::create(std::move(info));
    m_window.setOverlay(ReelWindow::Slot::Value, row, overlay);
    m_window.cell(row).addChild(overlay, depth::kOverlay, tag);
    return *overlay;
}

void LinkCells::reloadObSpecialSymbol(int row, TAG_SYMBOL_TYPE type, const std::string& text,
                                      bool isJackpot) {
    m_window.cell(row).reLoadeSymbolSprite(symbolInfo(type));
    if (isJackpot) {
        return;
    }
    // If a machine sets both flags, the overlay on the cell wins. With neither, the text is not
    // shown.
    if (m_strip.row().valueOverlayOnCell) {
        SymbolSpriteUnit& value = addOverlay(row, keyed(art::kValue));
        value.setValueText(text);
        if (m_strip.row().superWilds) {
            value.runAnimationByName("end");
        }
    } else if (m_strip.row().valueOverlayOnLabel) {
        SymbolSpriteUnit* value = SymbolSpriteUnit::createWithName(keyed(art::kValue));
        value->setValueText(text);
        hangOnLabel(m_window.cell(row), value);
    }
}

void LinkCells::reloadObSpecialSymbolAni(int row, TAG_SYMBOL_TYPE type, std::int64_t value,
                                         std::optional<JACKPOT_TYPE> jackpot) {
    SymbolSpriteUnit& cell = m_window.cell(row);
    cell.reLoadeSymbolSprite(symbolInfo(type));
    // A second call reloads the symbol but keeps the value already hanging there, so that values
    // do not pile up.
    if (cell.child(ReelTag::kValueOverlay)) {
        return;
    }
    const bool isLit = m_strip.row().lightCoins;
    SymbolSpriteUnit& overlay =
        addOverlay(row, keyed(isLit ? "Socre_%s_Bonus_Light_b.ccbi" : art::kValue), ReelTag::kValueOverlay);
    if (jackpot) {
        const char* layout = isLit ? "Socre_%s_Bonus_Light_b%d.ccbi" : "Socre_%s_Special_Jackpot%d.ccbi";
        overlay.addChild(SymbolSpriteUnit::createWithName(keyed(layout, getJackpotType(*jackpot))),
                         depth::kOverlay);
    } else {
        // The value is already in coins, so it does not go through betText, which would multiply
        // it by the bet.
        overlay.setValueText(gameState().getStarLevelCoin(value, 1));
    }
}

void LinkCells::reloadWideSpecial(TAG_SYMBOL_TYPE type, std::int64_t value) {
    SymbolSpriteUnit& cell = m_window.cell(0);
    cell.reLoadeSymbolSprite(symbolInfo(type, keyed(art::kWideCoinSymbol)));
    // The cell may still be hidden from the time when the wide symbol covered it. Its old value is
    // then removed, so that this call always shows the new one.
    cell.setVisible(true);
    cell.removeChildByTag(ReelTag::kValueOverlay);

    // The value copy is the cell's own symbol, so that it plays and reports as the cell does.
    SymbolSpriteUnit& overlay = addOverlay(0, cell.getEnumSymbolSel(), ReelTag::kValueOverlay);
    overlay.runAnimationByName("action10");
    overlay.setValueText(gameState().getStarLevelCoin(value, 1));
    // The held symbol gives way to cell 0, which is then registered for the middle reels in its
    // place.
    m_window.layer().removeChildByTag(ReelTag::kHeldSymbol);
    m_window.registerMiddleReels(&cell);
}

void LinkCells::reloadObTemplateMatrix(int row, TAG_SYMBOL_TYPE type, int multiple, const std::string& layout,
                                       const std::string& jackpotPicture, bool isJackpot) {
    SymbolSpriteUnit& cell = m_window.cell(row);
    cell.reLoadeSymbolSprite(symbolInfo(type, layout));
    cell.runAnimationByName("reloadframe");
    engine::Node* coin = cell.layoutChild(kBlockCoinTag);
    engine::Node* jackpot = cell.layoutChild(kBlockJackpotTag);
    // A layout that lacks either part keeps its new art and timeline, and nothing is switched.
    // Otherwise exactly one of the two parts is left visible.
    if (!coin || !jackpot) {
        return;
    }
    coin->setVisible(!isJackpot);
    jackpot->setVisible(isJackpot);
    if (isJackpot) {
        setLayoutPicture(cell, {kBlockJackpotTag, kBlockJackpotPictureTag}, jackpotPicture);
    } else if (auto* label = coin->child<engine::Label>(ReelTag::kValueLabel)) {
        label->setText(betText(multiple));
    }
}

// The overlay repeats the cell's own text, so both read the same while its timeline plays.
void LinkCells::reloadObSpecialBonusSymbolAni(int row) {
    SymbolSpriteUnit& overlay = addOverlay(row, keyed("Socre_%s_Special_2.ccbi"));
    overlay.runAnimationByName("xiaoshi");
    overlay.setValueText(m_window.cell(row).valueText());
}
