// The evaluation, and the list of wins that it leaves.

#include "lines/GameLineLogic.h"

#include "engine/core/Registry.h"
#include "lines/FreeSpinRounds.h"
#include "lines/LineEvaluation.h"
#include "lines/LinesThrough.h"
#include "lines/Lists.h"
#include "lines/ResultGrid.h"
#include "lines/SpecialCells.h"
#include "lines/SpinContext.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/DrawnSpin.h"
#include "state/OutcomeRow.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr int kSquareReels = 3;

/// The slot modes whose free spins are a round with a beginning of its own.
bool hasFreeSpinRounds(TYPE_SLOT_GAME_MODE mode) {
    constexpr int kModes[] = {7,  11, 12, 19, 22, 24, 26, 27, 28, 30, 31, 33, 34, 35, 36, 37,
                              39, 40, 42, 44, 45, 46, 47, 48, 49, 50, 51, 53, 54, 55, 57, 59,
                              60, 61, 62, 63, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
    return lists::contains(kModes, mode);
}

LineInfoTag unevaluated(const LineTypeTag& line, int index) {
    LineInfoTag record;
    record.lineIndex = index;
    for (int reel = 0; reel < grid::reels(); ++reel) {
        record.winCells.push_back({line.rowOnReel[reel], reel});
    }
    return record;
}

} // namespace

/// Marks each reel's anticipation from the lines that show scatters or bonuses, as they are read.
class GameLineLogic::ReelMarks final : public LineScanWatcher {
public:
    ReelMarks(GameLineLogic& logic, bool first, const OutcomeRow& row)
        : m_logic(logic), m_first(first), m_bonusSpeedsReels(!row.bonusKeepsReelPace),
          m_remarksBonusReels(row.remarksBonusReels) {}

    /// Whether any line can mark a reel: a later evaluation marks none unless the row remarks the bonus
    /// reels.
    static bool marksAny(bool first, const OutcomeRow& row) { return first || row.remarksBonusReels; }

    void scatters(const LineTypeTag& /*line*/, unsigned reels) override { scattersOn(reels); }
    void bonuses(const LineTypeTag& /*line*/, unsigned reels) override { bonusesOn(reels); }

    /// Marks the reels of a grid whose scatters, and bonuses that count, each lie on fewer than three reels,
    /// as the lines through them would, without reading a line: no line can award anything, and a line
    /// marks by the set of reels on which it shows the symbol alone, so each set that some line shows is
    /// told once, from the lines through each cell. False, with nothing marked, where a line may award or
    /// the lines are too many for the table of the lines through each cell.
    bool markFewReels(const SymbolGrid& grid, bool countsBonus);

private:
    void scattersOn(unsigned reels) {
        if (m_first && firstOf(m_scatterSets, reels)) {
            m_logic.markLine(reels, m_reels, true);
        }
    }

    void bonusesOn(unsigned reels) {
        if (m_first) {
            if (firstOf(m_bonusSets, reels)) {
                m_logic.markLine(reels, m_reels, m_bonusSpeedsReels);
            }
        } else if (m_remarksBonusReels) {
            remarkBonusReels(reels);
        }
    }

    /// Whether no line before showed the symbol on just these reels. A line marks the reels by that set
    /// alone and every mark only raises a reel, the first hit never on the reel too late for it, so that
    /// the marks are the same in any order and the same for one line of each set as for all of them: most
    /// of the lines through a scatter show it on its reel alone.
    static bool firstOf(std::uint64_t& seenSets, unsigned reels) {
        if (reels >= 64) {
            return true;
        }
        const std::uint64_t set = std::uint64_t{1} << reels;
        const bool first = (seenSets & set) == 0;
        seenSets |= set;
        return first;
    }

    void remarkBonusReels(unsigned reels) {
        int seen = 0;
        for (int reel = 0; reel < m_reels; ++reel) {
            if ((reels >> reel & 1) == 0) {
                continue;
            }
            ReelActionType& state = m_logic.m_arrReelActionType[reel];
            if (state == REEL_SPEED_UP) {
                state = REEL_SPEED_UP_HIT;
            } else if (state != REEL_SECOND_HIT && seen < 2) {
                state = seen == 0 ? REEL_FIRST_HIT : REEL_SECOND_HIT;
            }
            ++seen;
        }
    }

    GameLineLogic& m_logic;
    const bool m_first;
    const bool m_bonusSpeedsReels;
    const bool m_remarksBonusReels;
    const int m_reels = grid::reels();
    // A bit for each set of reels that some line showed scatters, or bonuses, on.
    std::uint64_t m_scatterSets = 0;
    std::uint64_t m_bonusSets = 0;
};

bool GameLineLogic::ReelMarks::markFewReels(const SymbolGrid& grid, bool countsBonus) {
    const std::vector<LineTypeTag>& lines = m_logic.m_vecLineType;
    if (lines.size() > LinesThrough::kMostLines) {
        return false;
    }
    // Where the scatters and the bonuses lie, a bit a row of each reel, read as a pricing reads them.
    const int reels = std::min(grid.reels(), kMaxReels);
    const int rows = std::min(grid.rows(), kMaxRows);
    const SymbolGrid::Table& table = grid.table();
    std::array<unsigned, kMaxReels> scatterRows{};
    std::array<unsigned, kMaxReels> bonusRows{};
    unsigned scatterReels = 0;
    unsigned bonusReels = 0;
    static_assert(SYMBOL_BONUS == SYMBOL_SCATTER + 1);
    // Most drawn grids show neither, and mark nothing: the table is asked first, without a branch.
    if (!grid::showsScatterOrBonus(table)) {
        return true;
    }
    for (int reel = 0; reel < reels; ++reel) {
        for (int row = 0; row < rows; ++row) {
            // Most cells hold neither: one test tells them apart.
            if (const TAG_SYMBOL_TYPE type = table[reel][row];
                static_cast<unsigned>(type - SYMBOL_SCATTER) < 2) [[unlikely]] {
                scatterRows[reel] |= unsigned{type == SYMBOL_SCATTER} << row;
                bonusRows[reel] |= unsigned{type == SYMBOL_BONUS} << row;
                scatterReels |= unsigned{type == SYMBOL_SCATTER} << reel;
                bonusReels |= unsigned{type == SYMBOL_BONUS} << reel;
            }
        }
    }
    if (!countsBonus) {
        bonusReels = 0;
    }
    // Three reels or more: a set less its two lowest bits still has one.
    const auto threeOrMore = [](unsigned set) {
        set &= set - 1;
        return (set & (set - 1)) != 0;
    };
    if (threeOrMore(scatterReels) || threeOrMore(bonusReels)) {
        return false;
    }
    if (m_logic.m_linesThroughEdition != m_logic.m_linesEdition) {
        m_logic.m_linesThrough = LinesThrough::cellsOf(lines);
        m_logic.m_linesThroughEdition = m_logic.m_linesEdition;
    }
    // The lines that show the symbol on each of its one or two reels give the sets: both reels, or one of
    // them alone.
    const auto tellSets = [&](const std::array<unsigned, kMaxReels>& rowsOn, unsigned reelsWith,
                              void (ReelMarks::*tell)(unsigned)) {
        std::array<LinesThrough::Lines, 2> showing{};
        std::array<unsigned, 2> reel{};
        std::size_t found = 0;
        for (unsigned left = reelsWith; left != 0; left &= left - 1, ++found) {
            reel[found] = static_cast<unsigned>(std::countr_zero(left));
            for (unsigned onReel = rowsOn[reel[found]]; onReel != 0; onReel &= onReel - 1) {
                LinesThrough::join(showing[found],
                                   m_logic.m_linesThrough[reel[found]][std::countr_zero(onReel)]);
            }
        }
        const auto any = [](std::uint64_t low, std::uint64_t high) { return (low | high) != 0; };
        const LinesThrough::Lines& first = showing[0];
        const LinesThrough::Lines& second = showing[1];
        if (found == 2 && any(first[0] & second[0], first[1] & second[1])) {
            (this->*tell)(1U << reel[0] | 1U << reel[1]);
        }
        if (found >= 1 && any(first[0] & ~second[0], first[1] & ~second[1])) {
            (this->*tell)(1U << reel[0]);
        }
        if (found == 2 && any(second[0] & ~first[0], second[1] & ~first[1])) {
            (this->*tell)(1U << reel[1]);
        }
    };
    tellSets(scatterRows, scatterReels, &ReelMarks::scattersOn);
    tellSets(bonusRows, bonusReels, &ReelMarks::bonusesOn);
    return true;
}

namespace {

/// How the lines read the grid: a first evaluation may pass over the bonuses.
[[gnu::always_inline]] inline LineRules lineRules(bool first, const OutcomeRow& row) {
    const Config& config = *Config::SharedConfig();
    return {
        .wild = config.getWildType(),
        .shortestTopWin = row.topSymbolPaysPairs ? 2 : 3,
        .countsBonus = !first || !spin::modeIn({MODE_WILD_RANDOM_MOVE, MODE_EXIST_BONUS_CHANGE_TO_BIG_WILD}),
        .secondIsTop = config.getSlotMode() == MODE_SQUARE_SYMBOL,
        .specialFiveOfKind = !row.specialsAreNoFiveOfKind,
    };
}

} // namespace

bool GameLineLogic::scan(bool first, bool marksReels, const SymbolGrid* inPlay) {
    m_drawnGridMarkedOnly = false;
    WildMultiplier multiplier;
    // Without a multiplying wild every line keeps its 1, and no wild of its wins is asked.
    if (const DrawnSpin& drawn = DrawnSpin::current(); !first && drawn.multipliesWilds()) {
        multiplier = [&drawn](int row, int reel) { return drawn.getStructWildMulti(row, reel); };
    }
    const OutcomeRow& row = outcomeRow();
    // Marks that no line can change are not told of the lines, nor made: a respin's rewritten grid is
    // priced again so on most spins of the machines that rewrite it.
    std::optional<ReelMarks> marks;
    if (marksReels && ReelMarks::marksAny(first, row)) {
        marks.emplace(*this, first, row);
    }
    LineScanWatcher* const watcher = marks ? &*marks : nullptr;
    // The spin's earlier wins are replaced: their list is handed over for the new ones. A grid in hand is
    // a respin's, rewritten over the one drawn, which its stop seldom prices again: the pricer neither
    // compares it with the last grid priced nor keeps it.
    LineWins found =
        inPlay != nullptr
            ? m_pricer->priceOnce(*inPlay, m_vecLineType, m_linesEdition, lineRules(first, row), multiplier,
                                  watcher, std::move(m_vecSpinValidLineInfo))
            : m_pricer->price(grid::value(), m_vecLineType, m_linesEdition, lineRules(first, row), multiplier,
                              watcher, std::move(m_vecSpinValidLineInfo));

    setSpinValidLineInfo(std::move(found.wins));
    m_iFreeSpinTimes = found.freeSpins;
    for (const SymbolLinkTypeTag effect : found.effects) {
        addAnimationOrEffectType(effect);
    }
    return found.anyRun;
}

GameLineLogic::GameLineLogic() : m_pricer(std::make_unique<LinePricer>()) {}

GameLineLogic::~GameLineLogic() = default;

GameLineLogic* GameLineLogic::makeShared() {
    return &engine::Registry::get<GameLineLogic>();
}

void GameLineLogic::sharedGameLineInfo() {
    m_vecLineType = m_lineConfig.getLineInfo();
    ++m_linesEdition;
}

void GameLineLogic::updateLineTypeByCsv() {
    sharedGameLineInfo();
    if (spin::slotMode() == MODE_CHANGE_BET_CHANGE_REEL && DrawnSpin::current().isTallReel()) {
        return;
    }
    m_vecLineType.resize(
        std::clamp(Config::SharedConfig()->getGameLineNum(), 0, lists::count(m_vecLineType)));
    ++m_linesEdition;
}

void GameLineLogic::lineLogicCalculate() {
    resetReelActions();
    const bool anyRun = scan(true);

    const TYPE_SLOT_GAME_MODE mode = spin::slotMode();
    m_iSquareResult = mode == MODE_SQUARE_SYMBOL && anyRun ? isChange2BigSquare() : 0;
    if (m_iSquareResult != 0) {
        addAnimationOrEffectType(ANIMATION_SQUARE);
    }
    if (isCascadingMode(mode) && !m_vecSpinValidLineInfo.empty()) {
        addAnimationOrEffectType(EFFECT_DOWN_MODE_EXPLOSION);
    }
    m_bFreeSpinBeginFlag = beginsFreeSpins();
    removeSpecialVaildLine();
}

bool beginsFreeSpinRound(const GameLineLogic& lines) {
    return lines.getNextFreeTimes() > 0 && lines.getFreeSpinCount() == 0 && !spin::inFreeSpins() &&
           hasFreeSpinRounds(spin::slotMode());
}

bool GameLineLogic::beginsFreeSpins() const {
    return beginsFreeSpinRound(*this);
}

void GameLineLogic::markDrawnGrid() {
    const TYPE_SLOT_GAME_MODE mode = spin::slotMode();
    // The big square and the cascade's next step follow from the runs.
    if (mode == MODE_SQUARE_SYMBOL || isCascadingMode(mode)) {
        lineLogicCalculate();
        return;
    }
    resetReelActions();
    const OutcomeRow& row = outcomeRow();
    ReelMarks marks(*this, true, row);
    const SymbolGrid drawn = grid::value();
    const LineRules rules = lineRules(true, row);
    // Most drawn grids can award nothing: their reels are marked without reading a line.
    const LineWins found = marks.markFewReels(drawn, rules.countsBonus)
                               ? LineWins{}
                               : m_pricer->mark(drawn, m_vecLineType, m_linesEdition, rules, &marks);
    m_pricer->spare(std::move(m_vecSpinValidLineInfo));
    m_vecSpinValidLineInfo.clear();
    m_iFreeSpinTimes = found.freeSpins;
    m_iSquareResult = 0;
    m_bFreeSpinBeginFlag = beginsFreeSpins();
    m_markedEffects.clear();
    for (const SymbolLinkTypeTag effect : found.effects) {
        if (!checkNextSpinEffectType(effect)) {
            m_markedEffects.push_back(effect);
        }
        addAnimationOrEffectType(effect);
    }
    removeSpecialVaildLine();
    m_drawnGridMarkedOnly = true;
}

void GameLineLogic::completeMarkedGrid() {
    // The marked effects give way to all of the pricing's, in the order it finds them; the reels keep
    // their marks, which the whole pricing would make the same.
    for (const SymbolLinkTypeTag effect : m_markedEffects) {
        removeAnimationOrEffectTypeToSymbolEffectType(effect);
    }
    scan(true, false);
    removeSpecialVaildLine();
}

void GameLineLogic::repetCalcLineInfo() {
    reprice(nullptr);
}

void GameLineLogic::repetCalcKeeping(std::initializer_list<SymbolLinkTypeTag> kept) {
    repriceKeeping(kept, nullptr);
}

void GameLineLogic::repetCalcKeepingRoundEffects(std::initializer_list<SymbolLinkTypeTag> alsoKept) {
    repriceKeepingRoundEffects(alsoKept, nullptr);
}

void GameLineLogic::repetCalcKeepingRoundEffects(const SymbolGrid& inPlay) {
    repriceKeepingRoundEffects({}, &inPlay);
}

void GameLineLogic::reprice(const SymbolGrid* inPlay) {
    m_vecSymbolEffectType.clear();
    scan(false, true, inPlay);
    removeSpecialVaildLine();
}

void GameLineLogic::repriceKeeping(std::initializer_list<SymbolLinkTypeTag> kept, const SymbolGrid* inPlay) {
    if (kept.size() == 0) {
        reprice(inPlay);
        return;
    }
    // The queue is made anew in its own memory, and what it held is looked at in a list kept for that.
    m_queuedBeforePricing.assign(m_vecSymbolEffectType.begin(), m_vecSymbolEffectType.end());
    reprice(inPlay);
    for (const SymbolLinkTypeTag effect : kept) {
        if (lists::contains(m_queuedBeforePricing, effect)) {
            addAnimationOrEffectType(effect);
        }
    }
}

void GameLineLogic::repriceKeepingRoundEffects(std::initializer_list<SymbolLinkTypeTag> alsoKept,
                                               const SymbolGrid* inPlay) {
    const bool roundEnds = checkFreeSpinOverEffect() && !checkFreeSpinEffect();
    const bool levelUp = checkLevelUpEffect();
    repriceKeeping(alsoKept, inPlay);
    if (roundEnds) {
        addAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
    }
    if (levelUp) {
        addAnimationOrEffectType(EFFECT_LEVELUP);
    }
}

TAG_SYMBOL_TYPE GameLineLogic::getLineSymbolType(const ValidSymbolTag* cells) const {
    const TAG_SYMBOL_TYPE wild = Config::SharedConfig()->getWildType();
    for (int reel = 0; reel < grid::reels(); ++reel) {
        if (cells[reel].symbolType != wild) {
            return cells[reel].symbolType;
        }
    }
    return wild;
}

void GameLineLogic::procLineSymbolInfo(ValidSymbolTag* cells, TAG_SYMBOL_TYPE type) const {
    for (int reel = 0; reel < grid::reels(); ++reel) {
        if (cells[reel].symbolType == Config::SharedConfig()->getWildType()) {
            cells[reel].symbolType = type;
        }
    }
}

int GameLineLogic::isChange2BigSquare() const {
    for (int reel = 0; reel < kSquareReels; ++reel) {
        if (!grid::notHolding(grid::ofReel(reel), {SYMBOL_SCORE_9, SYMBOL_SCORE_8}).empty()) {
            return DataCenter::SharedDataCenter()->getSquareModeInfo().fullSquareOnly ? 0 : reel;
        }
    }
    return kSquareReels;
}

void GameLineLogic::addSpinValidLine(LineInfoTag win) {
    const auto earlier = std::ranges::find(m_vecSpinValidLineInfo, win.lineIndex, &LineInfoTag::lineIndex);
    if (earlier != m_vecSpinValidLineInfo.end()) {
        m_vecSpinValidLineInfo.erase(earlier);
    }
    lists::addOnce(m_vecSpinValidLineInfo, win);
}

void GameLineLogic::setSpinValidLineInfo(std::vector<LineInfoTag> wins) {
    const Config& config = *Config::SharedConfig();
    // Every hook of the rules hands the wins back, most often with their points, or with none: the window
    // is asked for its reels only when a win lacks them.
    int reels = -1;
    for (LineInfoTag& win : wins) {
        if (!win.linePoints.empty() || win.lineIndex < 0 || win.lineIndex >= lists::count(m_vecLineType)) {
            continue;
        }
        if (reels < 0) {
            reels = grid::reels();
        }
        const LineTypeTag& line = m_vecLineType[win.lineIndex];
        win.linePoints.reserve(reels);
        for (int reel = 0; reel < reels; ++reel) {
            win.linePoints.push_back(config.getSelValidSymbolData(line.rowOnReel[reel], reel).position);
        }
    }
    m_vecSpinValidLineInfo = std::move(wins);
}

void GameLineLogic::removeSpinValidLineInfoByType(TAG_SYMBOL_TYPE type) {
    std::erase_if(m_vecSpinValidLineInfo, [=](const LineInfoTag& win) { return win.symbolType == type; });
}

void GameLineLogic::removeSpecialVaildLine() {
    // Every pricing ends here, and most machines' rows pay no link respins: the row is asked first.
    if (!outcomeRow().linkRespinLines ||
        !spin::modeIn({MODE_SPECIAL_SYMBOL_HIGHT_LIGHT, MODE_JACKPOT_LOCK_IT_LINK,
                       MODE_JACKPOT_LIGHTNING_LOCK, MODE_SCTTER_CHANGE_WILD,
                       MODE_SPECIAL_SYMBOL_HIGHT_LIGHT_MERGE})) {
        return;
    }
    if (DrawnSpin::current().getRandomBigSymbolType() == SYMBOL_SCATTER) {
        removeSpinValidLineInfoByType(SYMBOL_SCATTER);
        removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_FREE_SPIN);
    }
    const DataCenter& data = *DataCenter::SharedDataCenter();
    if (data.respin.isRespinReelMode && (data.respin.isInRespinMode || spin::rewardSpinsLeft() > 0)) {
        m_vecSpinValidLineInfo.clear();
        removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_FIVE_OF_KIND);
    }
    std::erase_if(m_vecSpinValidLineInfo, [](const LineInfoTag& win) {
        return win.symbolType == SYMBOL_SPECIAL_1 || win.symbolType == SYMBOL_SPECIAL_2 ||
               isJackpotSymbol(win.symbolType);
    });
}

void GameLineLogic::setAllLineMulti(int factor) {
    for (LineInfoTag& win : m_vecSpinValidLineInfo) {
        win.lineMultiplier *= factor;
    }
}

void GameLineLogic::setSymbolTypeLineMulti(const std::vector<MatrixPos>& cells, int factor) {
    for (LineInfoTag& win : m_vecSpinValidLineInfo) {
        for (const MatrixPos& cell : cells) {
            if (lists::contains(win.winCells, cell)) {
                win.lineMultiplier *= factor;
            }
        }
    }
}

std::vector<LineInfoTag> GameLineLogic::getSpinLineEmptyInfo() const {
    std::vector<LineInfoTag> lines;
    for (const LineTypeTag& line : m_vecLineType) {
        lines.push_back(unevaluated(line, lists::count(lines)));
    }
    return lines;
}

std::vector<LineInfoTag> GameLineLogic::getSpinInValidLineInfo() const {
    return lists::keepIf(getSpinLineEmptyInfo(), [this](const LineInfoTag& line) {
        return std::ranges::count(m_vecSpinValidLineInfo, line.lineIndex, &LineInfoTag::lineIndex) == 0;
    });
}

std::vector<int> GameLineLogic::getBonusNotInLine(const std::vector<int>& reels) const {
    return lists::keepIf(reels, [this](int reel) {
        return std::ranges::none_of(grid::ofReel(reel),
                                    [this](const MatrixPos& cell) { return isWinningCell(cell); });
    });
}

bool GameLineLogic::isWinningCell(const MatrixPos& cell) const {
    return std::ranges::any_of(m_vecSpinValidLineInfo,
                               [&](const LineInfoTag& win) { return lists::contains(win.winCells, cell); });
}
