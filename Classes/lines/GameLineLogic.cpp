// The evaluation, and the list of wins that it leaves.

#include "lines/GameLineLogic.h"

#include "engine/core/Registry.h"
#include "lines/Lists.h"
#include "lines/OutcomeTraits.h"
#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "state/DataCenter.h"

#include <bit>

namespace {

constexpr int kShortestWin = 3;
constexpr int kFreeSpinsForThree = 5;
constexpr int kFreeSpinsPerScatter = 2;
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

/// One walk over the pay lines. It reads the grid once, and builds a record only for a win.
class GameLineLogic::Scanner {
public:
    enum class Pass { First, Again };

    Scanner(GameLineLogic& logic, Pass pass)
        : m_logic(logic), m_config(*Config::SharedConfig()), m_first(pass == Pass::First),
          m_countsBonus(!m_first ||
                        !spin::modeIn({MODE_WILD_RANDOM_MOVE, MODE_EXIST_BONUS_CHANGE_TO_BIG_WILD})) {
        const bool squares = m_config.getSlotMode() == MODE_SQUARE_SYMBOL;
        const int rows = grid::rows();
        for (int reel = 0; reel < m_reels; ++reel) {
            for (int row = 0; row < rows; ++row) {
                const TAG_SYMBOL_TYPE type = m_config.getSelValidSymbolData(row, reel).symbolType;
                m_grid[reel][row] = squares && type == SYMBOL_SCORE_8 ? SYMBOL_SCORE_9 : type;
                m_holdsScatter |= type == SYMBOL_SCATTER;
                m_holdsBonus |= type == SYMBOL_BONUS;
            }
        }
    }

    /// Rebuilds the wins and the free-spin award. True when some line pays a run of one symbol.
    bool run() {
        m_logic.m_vecSpinValidLineInfo.clear();
        m_logic.m_iFreeSpinTimes = 0;
        bool anyRun = false;
        for (const LineTypeTag& line : m_logic.m_vecLineType) {
            read(line);
            if (m_scatters != 0) {
                scanScatters();
            }
            if (m_bonuses != 0) {
                scanBonuses();
            }
            anyRun |= scanRun();
        }
        return anyRun;
    }

private:
    void read(const LineTypeTag& line) {
        m_line = &line;
        // Only a grid that shows the symbol has lines to look through for it.
        m_scatters = m_holdsScatter ? reelsShowing(SYMBOL_SCATTER) : 0;
        m_bonuses = m_countsBonus && m_holdsBonus ? reelsShowing(SYMBOL_BONUS) : 0;
    }

    /// The line's symbol on a reel. Most lines are told apart by their first two or three.
    TAG_SYMBOL_TYPE typeOn(int reel) const { return m_grid[reel][m_line->rowOnReel[reel]]; }

    unsigned reelsShowing(TAG_SYMBOL_TYPE type) const {
        unsigned reels = 0;
        for (int reel = 0; reel < m_reels; ++reel) {
            reels |= unsigned{typeOn(reel) == type} << reel;
        }
        return reels;
    }

    void scanScatters() {
        if (m_first) {
            m_logic.markLine(m_scatters, m_reels, true);
        }
        const int count = std::popcount(m_scatters);
        if (count < kShortestWin) {
            return;
        }
        m_logic.addAnimationOrEffectType(EFFECT_FREE_SPIN);
        const int award = count == kShortestWin ? kFreeSpinsForThree : kFreeSpinsPerScatter * count;
        m_logic.m_iFreeSpinTimes = std::max(m_logic.m_iFreeSpinTimes, award);

        // A scatter win leads the list; three do not displace an earlier one.
        std::vector<LineInfoTag>& wins = m_logic.m_vecSpinValidLineInfo;
        const bool behind = count == kShortestWin && !wins.empty() && wins[0].symbolType == SYMBOL_SCATTER;
        wins.insert(behind ? wins.end() : wins.begin(), record(SYMBOL_SCATTER, EFFECT_FREE_SPIN, m_scatters));
    }

    void scanBonuses() {
        if (m_first) {
            m_logic.markLine(m_bonuses, m_reels, m_bonusSpeedsReels);
        } else if (m_remarksBonusReels) {
            remarkBonusReels();
        }
        if (std::popcount(m_bonuses) < kShortestWin) {
            return;
        }
        m_logic.addAnimationOrEffectType(EFFECT_BONUS);
        m_logic.m_vecSpinValidLineInfo.push_back(record(SYMBOL_BONUS, EFFECT_BONUS, m_bonuses));
    }

    void remarkBonusReels() {
        int seen = 0;
        for (const MatrixPos& cell : cellsOn(m_bonuses)) {
            ReelActionType& state = m_logic.m_arrReelActionType[cell.y];
            if (state == REEL_SPEED_UP) {
                state = REEL_SPEED_UP_HIT;
            } else if (state != REEL_SECOND_HIT && seen < 2) {
                state = seen == 0 ? REEL_FIRST_HIT : REEL_SECOND_HIT;
            }
            ++seen;
        }
    }

    bool scanRun() {
        int length = 0;
        while (length < m_reels && typeOn(length) == m_wild) {
            ++length;
        }
        const TAG_SYMBOL_TYPE symbol = length < m_reels ? typeOn(length) : m_wild;
        if (symbol == SYMBOL_SCATTER || symbol == SYMBOL_BONUS) {
            if (length >= kShortestWin) {
                payLeadingWilds(length);
            }
            return false;
        }
        while (length < m_reels && (typeOn(length) == symbol || typeOn(length) == m_wild)) {
            ++length;
        }
        if (length < (symbol == SYMBOL_SCORE_9 ? m_shortestTopWin : kShortestWin)) {
            return false;
        }
        payRun(symbol, length);
        return true;
    }

    void payLeadingWilds(int length) {
        LineInfoTag win = runRecord(SYMBOL_WILD, length);
        const Cells bonuses = cellsOn(m_bonuses);
        win.winCells.insert(win.winCells.begin(), bonuses.begin(), bonuses.end());
        m_logic.m_vecSpinValidLineInfo.push_back(std::move(win));
    }

    void payRun(TAG_SYMBOL_TYPE symbol, int length) {
        LineInfoTag win = runRecord(symbol, length);
        if (length == m_reels &&
            !(symbol == SYMBOL_SPECIAL_1 && machineHas(OutcomeTrait::SpecialsAreNoFiveOfKind))) {
            win.effectType = EFFECT_FIVE_OF_KIND;
            m_logic.addAnimationOrEffectType(EFFECT_FIVE_OF_KIND);
        }
        m_logic.m_vecSpinValidLineInfo.push_back(std::move(win));
    }

    /// Every wild of the line multiplies it, also one beyond the run.
    LineInfoTag runRecord(TAG_SYMBOL_TYPE symbol, int length) const {
        LineInfoTag win = record(symbol, EFFECT_IDLE, (1u << length) - 1);
        for (int reel = 0; !m_first && reel < m_reels; ++reel) {
            if (typeOn(reel) == m_wild) {
                win.lineMultiplier *=
                    ProbabilityCtrl::SharedProbaInfo()->getStructWildMulti(m_line->rowOnReel[reel], reel);
            }
        }
        return win;
    }

    LineInfoTag record(TAG_SYMBOL_TYPE symbol, SymbolLinkTypeTag effect, unsigned reelBits) const {
        LineInfoTag win;
        win.symbolType = symbol;
        win.effectType = effect;
        win.lineIndex = static_cast<int>(m_line - m_logic.m_vecLineType.data());
        win.matchCount = std::popcount(reelBits);
        win.winCells = cellsOn(reelBits);
        win.linePoints.reserve(m_reels);
        for (int reel = 0; reel < m_reels; ++reel) {
            win.linePoints.push_back(m_config.getSelValidSymbolData(m_line->rowOnReel[reel], reel).position);
        }
        return win;
    }

    Cells cellsOn(unsigned reelBits) const {
        Cells cells;
        cells.reserve(std::popcount(reelBits));
        for (int reel = 0; reel < m_reels; ++reel) {
            if (reelBits >> reel & 1) {
                cells.push_back({m_line->rowOnReel[reel], reel});
            }
        }
        return cells;
    }

    GameLineLogic& m_logic;
    const Config& m_config;
    const bool m_first;
    const bool m_countsBonus;
    const int m_reels = grid::reels();
    const TAG_SYMBOL_TYPE m_wild = m_config.getWildType();
    const int m_shortestTopWin = machineHas(OutcomeTrait::TopSymbolPaysPairs) ? 2 : kShortestWin;
    const bool m_bonusSpeedsReels = !machineHas(OutcomeTrait::BonusKeepsReelPace);
    const bool m_remarksBonusReels = machineHas(OutcomeTrait::RemarksBonusReels);
    TAG_SYMBOL_TYPE m_grid[kMaxReels][kMaxRows]{};
    bool m_holdsScatter = false;
    bool m_holdsBonus = false;

    // The line in hand, and a bit for each reel with a scatter or a bonus on it.
    const LineTypeTag* m_line = nullptr;
    unsigned m_scatters = 0;
    unsigned m_bonuses = 0;
};

GameLineLogic* GameLineLogic::SharedLineInfo() {
    return &engine::Registry::get<GameLineLogic>();
}

void GameLineLogic::sharedGameLineInfo() {
    m_vecLineType = m_lineConfig.getLineInfo();
}

void GameLineLogic::updateLineTypeByCsv() {
    sharedGameLineInfo();
    if (spin::slotMode() == MODE_CHANGE_BET_CHANGE_REEL && ProbabilityCtrl::SharedProbaInfo()->isTallReel()) {
        return;
    }
    m_vecLineType.resize(
        std::clamp(Config::SharedConfig()->getGameLineNum(), 0, lists::count(m_vecLineType)));
}

void GameLineLogic::lineLogicCalculate() {
    resetReelActions();
    const bool anyRun = Scanner(*this, Scanner::Pass::First).run();

    const TYPE_SLOT_GAME_MODE mode = spin::slotMode();
    m_iSquareResult = mode == MODE_SQUARE_SYMBOL && anyRun ? isChange2BigSquare() : 0;
    if (m_iSquareResult != 0) {
        addAnimationOrEffectType(ANIMATION_SQUARE);
    }
    if (isCascadingMode(mode) && !m_vecSpinValidLineInfo.empty()) {
        addAnimationOrEffectType(EFFECT_DOWN_MODE_EXPLOSION);
    }
    m_bFreeSpinBeginFlag =
        m_iFreeSpinTimes > 0 && m_iFreeSpinCount == 0 && !spin::inFreeSpins() && hasFreeSpinRounds(mode);
    removeSpecialVaildLine();
}

void GameLineLogic::repetCalcLineInfo() {
    m_vecSymbolEffectType.clear();
    Scanner(*this, Scanner::Pass::Again).run();
    removeSpecialVaildLine();
}

void GameLineLogic::repetCalcKeeping(std::initializer_list<SymbolLinkTypeTag> kept) {
    const std::vector<SymbolLinkTypeTag> before = std::exchange(m_vecSymbolEffectType, {});
    repetCalcLineInfo();
    for (const SymbolLinkTypeTag effect : kept) {
        if (lists::contains(before, effect)) {
            addAnimationOrEffectType(effect);
        }
    }
}

void GameLineLogic::repetCalcKeepingRoundEffects(std::initializer_list<SymbolLinkTypeTag> alsoKept) {
    const bool roundEnds = checkFreeSpinOverEffect() && !checkFreeSpinEffect();
    const bool levelUp = checkLevelUpEffect();
    repetCalcKeeping(alsoKept);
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

void GameLineLogic::removeSpinValidLineInfoByType(TAG_SYMBOL_TYPE type) {
    std::erase_if(m_vecSpinValidLineInfo, [=](const LineInfoTag& win) { return win.symbolType == type; });
}

void GameLineLogic::removeSpecialVaildLine() {
    if (!spin::modeIn({MODE_SPECIAL_SYMBOL_HIGHT_LIGHT, MODE_JACKPOT_LOCK_IT_LINK,
                       MODE_JACKPOT_LIGHTNING_LOCK, MODE_SCTTER_CHANGE_WILD,
                       MODE_SPECIAL_SYMBOL_HIGHT_LIGHT_MERGE}) ||
        !machineHas(OutcomeTrait::LinkRespinLines)) {
        return;
    }
    if (ProbabilityCtrl::SharedProbaInfo()->getRandomBigSymbolType() == SYMBOL_SCATTER) {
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
