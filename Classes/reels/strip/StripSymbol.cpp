#include "reels/strip/StripSymbol.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "reels/ReelContext.h"
#include "reels/effects/BigWilds.h"
#include "reels/effects/LinkCells.h"
#include "reels/window/ReelWindow.h"
#include "tables/CsvUtil.h"

using namespace reels;

namespace {

/// Below every cell, so that no later wild of the spin lies in the result's range.
constexpr float kRangeSpent = -10000;
constexpr int kStripValueTag = 199;

// The made-up values of coins that only pass by.
constexpr int kHighestPassingValue = 3;
constexpr int kHighestPassingCoin = 6;
constexpr int kLowestPassingMultiplier = 2;
constexpr int kHighestPassingMultiplier = 5;

/// A made-up figure that only the look of a symbol scrolling by asks for: drawn from the decoration's stream,
/// so that showing it leaves the game's draws as they were, however many symbols a reel passes before it
/// stops. A tap that stops the reels early passes fewer, and leaves other kinds above the window at rest.
int looked(int low, int high) {
    return engine::Random::decoration().between(low, high);
}

int lookedPassingValue() {
    return looked(1, kHighestPassingValue);
}

/// The kind that a passing big symbol shows, by the machine's weights for a random kind as
/// `getRandomOneSymbolType` draws it, but from the decoration's stream.
int lookedPassingKind() {
    const int position = Draw::weightedAfterFirst(
        engine::Random::decoration(), CsvUtil::sharedCsvUtil()->getCsvLevelData()->vecRandomOneSymbolType);
    return position <= SYMBOL_WILD ? position : SYMBOL_SCORE_9;
}

/// The last mark of a list that lies at the position, or null.
template <class Mark>
const Mark* markAt(const std::vector<Mark>& marks, engine::Vec2 position) {
    const auto found = std::find_if(marks.rbegin(), marks.rend(),
                                    [position](const Mark& mark) { return mark.cellPos == position; });
    return found == marks.rend() ? nullptr : &*found;
}

} // namespace

StripSymbol::StripSymbol(ReelStrip& strip, ReelWindow& window, int index)
    : m_strip(strip), m_window(window), m_marks(strip.marks), m_index(index),
      m_record(strip[index].symbolInfo), m_position(strip[index].cellPos) {
    if (m_record.symbolType == config().getBigSymbolType() && !strip[index].loneBigKind) {
        m_position.y -= strip.cellHeight() / 2;
    }
}

SymbolSpriteUnit* StripSymbol::makeEntering() {
    const engine::Vec2 cellPosition = m_position;
    const bool isWide = isInWideSymbol();
    const bool startsWide =
        isWide && m_strip.reelIndex() == 1 && contains(m_marks.vecBigSymbolPos, m_position);
    chooseEnteringLook();
    if (startsWide) {
        showOnTop(keyed(art::kWideCoinSymbol));
    }
    create();
    m_node->setVisible(!isWide || startsWide);
    if (startsWide) {
        dressWideSymbol(m_position.y == m_marks.changeCellPos.y);
    }
    if (contains(m_marks.vecIcePos, cellPosition)) {
        m_window.addStripIce(cellPosition);
        m_node->setVisible(false);
    }
    reportResultCell();
    dressEnteringValues();
    return finish(m_position, enteringZOrder());
}

SymbolSpriteUnit* StripSymbol::makeResting(bool secondWild) {
    const int rows = m_strip.rows();
    const bool isWide = isMode(MODE_JACKPOT_LIGHTNING_LOCK) && inFreeSpin() && isInWideSymbol();
    const bool startsWide = isWide && m_strip.reelIndex() == 1 && m_index == 0;
    chooseRestingLook(secondWild);
    if (startsWide) {
        show(keyed(art::kWideCoinSymbol));
    }

    const bool scrollsCoins = m_strip.row().lightCoins && inFreeSpin() && m_strip.reelIndex() == coinReel();
    if (!m_strip.vecBottomSymbolType.empty() && (m_index == 0 || m_index == rows - 1) && !scrollsCoins &&
        !gameState().getCurrIsLightningLockLevelFs()) {
        // The kind that a border cell shows at rest is look alone, and its record keeps its own: drawn from
        // the decoration's stream, since which cells of block 0 have a node hangs on how the reels stopped.
        m_node = SymbolSpriteUnit::create(
            symbolInfo(Draw::pick(engine::Random::decoration(), m_strip.vecBottomSymbolType)));
    } else {
        create();
        dressRestingValues();
    }
    m_node->setVisible(!isWide || startsWide);
    if (startsWide) {
        dressWideSymbol(false);
    }

    // A wide symbol that sticks out above the window covers the lowest cells.
    if (isMode(MODE_CHANGE_TO_BIG_SYMBOL) && isMiddleReel(m_strip.reelIndex()) && m_marks.isBigSymbolCopy &&
        !gameState().spin.bigSymbolInWinLine && m_marks.bigSymbolStartRow > 0) {
        m_marks.isBigSymbolCopy = m_index < m_marks.bigSymbolStartRow;
        m_node->setVisible(!m_marks.isBigSymbolCopy);
    }
    return finish(m_strip[m_index].cellPos, restingZOrder());
}

// ---- The look.

void StripSymbol::show(std::string layout) {
    m_record.ccbName = std::move(layout);
}

void StripSymbol::showOnTop(std::string layout) {
    show(std::move(layout));
    m_z = depth::kTop;
}

bool StripSymbol::isInWideSymbol() const {
    return isMiddleReel(m_strip.reelIndex()) && gameState().getCurrIsLightningLockLevelFs();
}

void StripSymbol::chooseEnteringLook() {
    if (m_record.symbolType == config().getBigSymbolType() && !m_strip[m_index].loneBigKind) {
        show(art::chosenBigWild(m_strip).value_or(m_record.ccbName));
    }
    chooseTallWild();
    chooseWildFigure();
    if (m_strip.reelIndex() == 1 && !m_strip.row().wideCoinSymbol && !m_strip.row().lightCoins &&
        ((outcome().getIsCanChange() && m_position.y == m_marks.changeCellPos.y) ||
         (outcome().getIsInVaildChange() && m_position.y == m_marks.invalidChangeCellPos.y))) {
        showOnTop(themed(art::kLargeSymbol));
    }
    if (m_strip.row().directionBonus && contains(m_marks.vecBonusDirPos, m_position) &&
        !bonusDirectionCells().empty()) {
        show(m_strip.row().directionBonus);
    }
    chooseRewardTeaser(SYMBOL_SCORE_9);
    if (contains(m_marks.vecChangeWildSymbolPos, m_position) && !specialWildCells().empty()) {
        // Which of its two arts a special wild shows is look alone, and a tap that stops the reels early
        // makes some cells anew: drawn from the decoration's stream, so that the spins after it draw as
        // they would have.
        m_marks.specialWildVariant =
            isMode(MODE_FREESPIN_CHANGE_TO_BIGWILD, MODE_RANDOM_WILD) ? 0 : looked(0, 1);
        show(themed(art::kSpecialWild, m_marks.specialWildVariant));
    }
    if (contains(m_marks.vecPushSpaceWildY, m_position.y)) {
        show(art::pushedWild());
    }
    chooseRapidSymbol();
    chooseFixedBigWild();
}

void StripSymbol::chooseRestingLook(bool secondWild) {
    const bool isWild = m_record.symbolType == SYMBOL_WILD;
    if (secondWild && isWild && !m_strip.isFreeSpinStrip) {
        show(keyed(art::kWild2));
    }
    chooseTallWild();
    if (m_strip.reelIndex() == 1 && outcome().getIsInVaildChange() &&
        m_position.y == m_marks.invalidChangeCellPos.y) {
        showOnTop(themed(art::kLargeSymbol));
    }
    if (isMode(MODE_BIG_WILD_MODE_FREESPIN_NORMAL_FIX_SYMBOL_MODE) && isWild && inFreeSpin()) {
        showOnTop(themed(art::kWild2));
    }
    chooseRewardTeaser(m_strip.row().rewardBigWild ? SYMBOL_WILD : SYMBOL_SCORE_9);
    chooseWildFigure();
    chooseRapidSymbol();
}

/// The free spins in which the best symbols stand for tall wilds.
void StripSymbol::chooseTallWild() {
    if (m_strip.isFreeSpinStrip && isTallWild(m_record.symbolType)) {
        show(themed(art::kTallWild, m_record.symbolType));
    }
    if (m_record.symbolType == SYMBOL_SCORE_9 && isMode(MODE_BONUS_CHANGE_BIG_WILD_ZOMBIE) && inFreeSpin()) {
        showOnTop(themed(art::kBigWild));
        engine::log::debug("222Zombie"); // machine-name: the log's own word for this reload
    }
}

void StripSymbol::chooseWildFigure() {
    if (m_record.symbolType != SYMBOL_WILD || !m_strip.row().twoWildFigures) {
        return;
    }
    bool isWoman = false;
    // Only the first wild of the result's range marks its reel's figure; any other, of those that pass by and
    // of the later ones of the range, shows a figure that is look alone, drawn from the decoration's stream.
    if (m_position.y < m_marks.wildRangeBottomPos.y || m_position.y > m_marks.bigWildCellPos.y) {
        isWoman = looked(0, 1) == 1;
    } else {
        m_marks.bigWildCellPos.y = kRangeSpent;
        isWoman = drawWomanInResult();
        if (isWoman) {
            outcome().setBigWildIsWoman(m_strip.reelIndex(), true);
        }
    }
    show(themed(isWoman ? art::kBigWild : art::kWild));
}

/// Where a feature shows a pair of big wilds, the second is the figure that the first is not.
bool StripSymbol::drawWomanInResult() const {
    const bool isSpecialPlay = outcome().getIsSpecialPlay();
    const int first = isSpecialPlay ? outcome().getType1WildCol() : 0;
    const int second = isSpecialPlay ? outcome().getType2WildCol() : kMaxReels - 1;
    if (!isSpecialPlay && !inFreeSpin()) {
        return Draw::below(2) == 1;
    }
    if (m_strip.reelIndex() == first) {
        return Draw::below(2) == 0;
    }
    return m_strip.reelIndex() == second && !outcome().getBigWildIsWoman(first);
}

void StripSymbol::chooseRewardTeaser(TAG_SYMBOL_TYPE type) {
    if (contains(m_marks.vecRewardSpinPos, m_position) && outcome().getInVaildRewardAutoSpin()) {
        m_record = symbolInfo(type);
        m_z = depth::kTop;
    }
}

void StripSymbol::chooseRapidSymbol() {
    for (const auto& special : rapidSpecials(m_strip)) {
        if (special->point != m_position) {
            continue;
        }
        show(special->ccbName);
        if (m_strip.row().rapidIcons) {
            m_record.secondType = special->iconType;
        }
        if (!m_strip.row().rapidPlain) {
            m_resultRow = special->pos.x;
        }
    }
}

/// A big wild that will be held over the reel arrives with the result's bottom cell.
void StripSymbol::chooseFixedBigWild() {
    const bool isAnchor = m_position == m_marks.bigWildCellPos;
    const bool isFixedReel = isAnchor && inFreeSpin() && m_strip.reelIndex() == outcome().getFixReelNum();
    if (isFixedReel &&
        (isMode(MODE_COMMON_SLOT_GAME_TWO_WILD) || (isFixedWildMode() && !outcome().getHaveFixBigWild()))) {
        showOnTop(art::edgeBigWild(m_strip).value_or(BigWilds::getBigWildName()));
    } else if (m_position == m_marks.fixBigWildCellPos && inFreeSpinMode()) {
        showOnTop(themed(art::kFirstReelWild));
    } else if (isAnchor && holdsRewardBigWild(m_strip)) {
        show(themed(art::kFirstReelWild));
    } else {
        return;
    }
    m_position.y -= m_strip.cellHeight() / 2;
}

// ---- The node.

void StripSymbol::create() {
    m_node = SymbolSpriteUnit::create(m_record);
}

/// Every block's big symbol draws a passing kind, the landing one too, which then shows the outcome's: the
/// draws after it fall to the blocks above as the rules lay them out. The kinds and values of those that pass
/// are look alone, and come from the decoration's stream.
void StripSymbol::dressWideSymbol(bool isResult) {
    const int passingKind = lookedPassingKind();
    const int number = isResult ? wideSymbolNumber(outcome().getRandomBigSymbolType()) : passingKind;
    m_node->runAnimationByName(fmt::format("action{}", number));
    m_node->setValueText(betText(isResult ? outcome().getRandomBigOneSymbolRase() : lookedPassingValue()));
}

/// Tells the landing effects which nodes show the result's scatters, bonuses and the like.
void StripSymbol::reportResultCell() {
    const auto report = [this](const std::vector<bonusOrScatterInfo>& marks) {
        if (const bonusOrScatterInfo* mark = markAt(marks, m_position)) {
            m_resultRow = mark->row;
        }
    };
    report(m_marks.vecBonusOrScatterInfo);
    report(m_marks.vecSymbolZeroOneInfo);
    report(m_marks.vecAddSymbolInfo);
    if (const bonusOrScatterInfo* wild = markAt(m_marks.vecWildSymbolInfo, m_position);
        wild && isMode(MODE_OUSIDE_LINE_CHANGE_BIG_WILD) &&
        outcome().isHaveNewPos({wild->row, m_strip.reelIndex()})) {
        m_resultRow = wild->row;
    }

    engine::Node* reelSprite = m_window.layer().parent();
    if (m_strip.row().lightCoins && reelSprite && !m_marks.vecBonusOrScatterInfo.empty()) {
        reelSprite->setZOrder(m_marks.vecBonusOrScatterInfo.back().cellPos == m_position ? 2 : 0);
    }
}

void StripSymbol::dressEnteringValues() {
    const specialSymbolInfo* mark = markAt(m_marks.vecSpecialSymbolInfo, m_position);
    const bool isFreeSpinWild = m_node->symbolType() == SYMBOL_WILD && (inFreeSpin() || inFreeSpinMode());
    const bool isCoin = m_node->symbolType() == SYMBOL_SPECIAL_1;
    const bool isLightningLock = isMode(MODE_JACKPOT_LIGHTNING_LOCK);

    if (isMode(MODE_SCTTER_CHANGE_WILD)) {
        dressScatterChangeWild(mark);
    } else if (isFreeSpinWild && isMode(MODE_JACKPOT_LOCK_IT_LINK)) {
        m_node->reLoadeSymbolSprite(SymbolInfoTag::named(themed(art::kWild2)));
    } else if (isFreeSpinWild && isLightningLock && m_strip.row().superWilds) {
        dressSuperWild();
    } else if (isLitCoin()) {
        dressLitCoin(mark);
    } else if (!mark) {
        return;
    } else if (isMode(MODE_LONG_COLUMN_WILD)) {
        dressValuedWild(*mark);
    } else if (isCoin && isMode(MODE_SPECIAL_SYMBOL_HIGHT_LIGHT, MODE_JACKPOT_LOCK_IT_LINK)) {
        dressCoin(*mark);
    } else if (isLightningLock && LinkCells::isLightningCoin(m_strip, *m_node)) {
        dressLightningCoin(*mark);
    } else if (mark->isResult && isJackpotSymbol(m_node->symbolType()) &&
               (isMode(MODE_JACKPOT_LOCK_IT_LINK) || (isLightningLock && m_strip.row().superWilds))) {
        m_resultRow = mark->cell.x;
    }
}

void StripSymbol::dressValuedWild(const specialSymbolInfo& mark) {
    if (mark.isResult && m_node->symbolType() == SYMBOL_WILD) {
        LinkCells::dressValuedWild(*m_node, mark.cell);
        m_resultRow = mark.cell.x;
    }
}

void StripSymbol::dressCoin(const specialSymbolInfo& mark) {
    const RespinFields& respin = gameState().respin;
    SymbolSpriteUnit* value = SymbolSpriteUnit::createWithName(keyed(art::kValue));
    if (isMode(MODE_SPECIAL_SYMBOL_HIGHT_LIGHT)) {
        m_node->addChild(value, depth::kOverlay, kStripValueTag);
    } else if (!respin.isRespinReelMode || m_strip.row().coinValuesAsLocked ||
               (mark.isResult && LinkCells::showsLandedValue(m_strip.row()))) {
        // Where a round's landing coins carry their values, those that pass by in it show theirs too.
        LinkCells::hangOnLabel(*m_node, value);
    }
    if (mark.isResult) {
        LinkCells::showCoinValue(*value, mark.cell, m_strip.row());
        m_resultRow = mark.cell.x;
    } else {
        value->setValueText(betText(looked(1, kHighestPassingCoin)));
    }
}

void StripSymbol::dressLightningCoin(const specialSymbolInfo& mark) {
    if (!mark.isResult) {
        m_node->setValueText(betText(lookedPassingValue()));
        return;
    }
    for (const specialSymbolRaseInfo& value : valuesAt(mark.cell)) {
        LinkCells::showLightningValue(*m_node, value, m_strip.row().wideCoinSymbol);
    }
    m_resultRow = mark.cell.x;
}

bool StripSymbol::isLitCoin() const {
    return isMode(MODE_JACKPOT_LOCK_IT_LINK) && m_strip.row().lightCoins &&
           m_node->symbolType() == SYMBOL_SPECIAL_3;
}

void StripSymbol::dressLitCoin(const specialSymbolInfo* mark) {
    // The coins that fill a reel in free spins read their values as they run in, as they do at rest; a
    // jackpot's names its tier.
    if (!mark || !mark->isResult) {
        m_node->setValueText(betText(lookedPassingValue()));
        return;
    }
    for (const specialSymbolRaseInfo& value : valuesAt(mark->cell)) {
        LinkCells::showLightningValue(*m_node, value, false);
    }
}

void StripSymbol::dressSuperWild() {
    if (gameState().respin.isRespinReelMode) {
        return;
    }
    const specialSymbolInfo* mark = markAt(m_marks.vecSuperWildCellInfo, m_position);
    // Drawn for every wild, also one whose multiplier the spin gives, as the look of one that passes by.
    const int passing = looked(kLowestPassingMultiplier, kHighestPassingMultiplier);
    LinkCells::dressSuperWild(*m_node, mark ? wildMultiplierAt(mark->cell).value_or(passing) : passing);
}

void StripSymbol::dressScatterChangeWild(const specialSymbolInfo* mark) {
    if (m_node->symbolType() == SYMBOL_SPECIAL_2) {
        LinkCells::showBonusCoinValue(*m_node);
    } else if (m_node->symbolType() == SYMBOL_SPECIAL_1 && mark) {
        if (mark->isResult) {
            LinkCells::dressCollectedSpecial(*m_node, mark->cell);
        }
        m_resultRow = mark->cell.x;
    }
}

void StripSymbol::dressRestingValues() {
    const TAG_SYMBOL_TYPE type = m_node->symbolType();
    const auto makeValue = [this] {
        SymbolSpriteUnit* value = SymbolSpriteUnit::createWithName(keyed(art::kValue));
        value->setValueText(betText(lookedPassingValue()));
        return value;
    };
    if (isMode(MODE_SPECIAL_SYMBOL_HIGHT_LIGHT, MODE_SCTTER_CHANGE_WILD)) {
        if (type == SYMBOL_SPECIAL_1) {
            m_node->addChild(makeValue(), depth::kOverlay);
        } else if (type == SYMBOL_SPECIAL_2) {
            LinkCells::showBonusCoinValue(*m_node);
        }
    } else if (isMode(MODE_LONG_COLUMN_WILD) && type == SYMBOL_WILD) {
        m_node->setValueText(betText(lookedPassingValue()));
    } else if (isMode(MODE_JACKPOT_LOCK_IT_LINK)) {
        if ((inFreeSpin() || inFreeSpinMode()) && m_window.cell(0).symbolType() == SYMBOL_WILD) {
            m_node->reLoadeSymbolSprite(SymbolInfoTag::named(themed(art::kWild2)));
        } else if (type == SYMBOL_SPECIAL_1 && !LinkCells::hidesCoinValues()) {
            LinkCells::hangOnLabel(*m_node, makeValue());
        } else if (type == SYMBOL_SPECIAL_1 && m_strip.row().coinValuesAsLocked) {
            SymbolSpriteUnit* value = SymbolSpriteUnit::createWithName(keyed(art::kValue));
            value->setValueText(betText(lookedPassingValue()));
            LinkCells::hangOnLabel(*m_node, value);
        } else if (isLitCoin()) {
            m_node->setValueText(betText(lookedPassingValue()));
        }
    } else if (isMode(MODE_JACKPOT_LIGHTNING_LOCK) && LinkCells::isLightningCoin(m_strip, *m_node)) {
        m_node->setValueText(betText(lookedPassingValue()));
    }
}

/// Where the order counts down with the index, lower cells lie over higher ones.
int StripSymbol::enteringZOrder() const {
    const TAG_SYMBOL_TYPE type = m_node->symbolType();
    if (const auto z = LinkCells::countedZOrder(m_strip, m_window, type, &ReelRow::coinsOnTopRunning)) {
        return *z - m_index;
    }
    if (m_strip.row().orderByLayout) {
        return ReelWindow::layoutZOrder(*m_node) + config().getSlideSymbolNum() - m_index;
    }
    if (isScatterOrBonus(type)) {
        return depth::kRaised;
    }
    return gameState().respin.isInRespinMode ? m_window.getSymbolTypeZoderMap(type) : m_z;
}

int StripSymbol::restingZOrder() const {
    if (m_strip.row().orderByLayout) {
        return ReelWindow::layoutZOrder(m_window.cell(0));
    }
    if (!m_window.symbolTypeZoderMap.empty()) {
        return m_window.getSymbolTypeZoderMap(m_node->symbolType()) - m_index;
    }
    return isScatterOrBonus(m_node->symbolType()) ? depth::kRaised : m_z;
}

SymbolSpriteUnit* StripSymbol::finish(engine::Vec2 position, int z) {
    m_node->setPosition(position);
    m_node->setZOrder(z);
    if (m_strip.row().shrunkSymbols) {
        m_node->setScale(kShrunkScale);
    } else if (m_strip.isTall()) {
        m_node->setScaleY(kTallReelScale);
    }
    if (m_resultRow) {
        gameState().pushPreSprite(m_node, m_strip.reelIndex(), *m_resultRow);
    }
    return m_node;
}
