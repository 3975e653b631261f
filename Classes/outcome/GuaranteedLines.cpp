#include "outcome/GuaranteedLines.h"
#include "state/OutcomeRow.h"

#include "outcome/BigSymbols.h"
#include "outcome/SymbolDraw.h"
#include "state/Config.h"
#include "state/DataCenter.h"

namespace {

constexpr std::size_t kLineLength = 3;

using SymbolRange = OutcomeRow::SymbolRange;

constexpr SymbolRange kAnyPay{SYMBOL_SCORE_9, SYMBOL_SCORE_1};
constexpr SymbolRange kBelowTop{SYMBOL_SCORE_8, SYMBOL_SCORE_1};
constexpr SymbolRange kTop{SYMBOL_SCORE_9, SYMBOL_SCORE_9};
constexpr SymbolRange kWild{SYMBOL_WILD, SYMBOL_WILD};

/// The line's symbol for a slot mode or a machine. No range leaves it as it is.
template <class Key>
struct LineRule {
    Key key;
    std::optional<SymbolRange> symbols;
};

constexpr LineRule<TYPE_SLOT_GAME_MODE> kSharedModes[] = {
    {MODE_FREESPIN_FIX_FIRST_REEL, kTop},     {MODE_EXIST_BONUS_CHANGE_TO_BIG_WILD, kBelowTop},
    {MODE_BONUS_ROUND_CHANGE_TO_WILD, kWild}, {MODE_FREESPIN_BIG_WILD_CHANGE_WILD, kBelowTop},
    {MODE_CHANGE_TWO_BIG_WILD, kWild},        {MODE_EXIST_BONUS_RANDOM_CHANGE_WILD, kWild},
};

// These two are for machines with their own rules, which get one line a round. The machine's row wins.
constexpr LineRule<TYPE_SLOT_GAME_MODE> kOnceModes[] = {
    {MODE_REWARD_AUTOSPIN_STACKED, kWild},
    {MODE_FREESPIN_DIVIDE_WILD, {}},
    {MODE_SYMBOL_PAIR_CHANGE_BIG_WILD_STACKED, kWild},
    {MODE_FREESPIN_FIX_BIG_WILD_COLLECT_UNIT, SymbolRange{SYMBOL_SCORE_9, SYMBOL_SCORE_4}},
    {MODE_BONUS_CHANGE_BIG_WILD_ZAZARO, kWild},
    {MODE_BONUS_WILD_TO_BIG_WILD, kTop},
    {MODE_RANDOM_CHANGE_WILD_FS_SHOW_BIG_WILD, kBelowTop},
    {MODE_BONUS_RANDOM_CHANGE_WILD, kBelowTop},
    {MODE_NEW_FREESPIN_FIX_BIG_WILD, kWild},
    {MODE_MOVE_BIG_SYMBOL, kBelowTop},
    {MODE_EXIST_WILD_CHANGE_TO_MORE_WILD, kBelowTop},
    {MODE_BIG_WILD_MODE_FREESPIN_ONE_FULL_WILD, kBelowTop},
    {MODE_COMMON_SLOT_GAME_ONE_WILD, kBelowTop},
};

/// True when a row has the key.
template <class Key, std::size_t N>
bool applyRule(const LineRule<Key> (&rules)[N], std::type_identity_t<Key> key,
               std::optional<SymbolRange>& symbols) {
    const auto* rule = std::ranges::find(rules, key, &LineRule<Key>::key);
    if (rule == std::end(rules)) {
        return false;
    }
    if (rule->symbols) {
        symbols = rule->symbols;
    }
    return true;
}

} // namespace

bool GuaranteedLines::isLastFreeSpin() {
    const int spinsLeft = spin::slotMode() == MODE_RANDOM_WILD
                              ? DataCenter::SharedDataCenter()->freeSpin.freeHitsLeft
                              : lines().getFreeSpinCount();
    return spinsLeft == 1 && spin::inFreeSpins();
}

bool GuaranteedLines::isOwed() const {
    return !m_ctrl.getHasForcedLine() &&
           DataCenter::SharedDataCenter()->getLastWin().find_first_not_of('0') == std::string::npos;
}

Cells GuaranteedLines::pickLosingLine(std::size_t length) {
    Cells cells = Draw::pick(lines().getSpinInValidLineInfo()).winCells;
    cells.resize(std::min(cells.size(), length));
    return cells;
}

/// A big symbol with another symbol written into it would no longer be one, and its reel would show it from
/// its lowest cell up all the same.
std::optional<Cells> GuaranteedLines::pickFreeSpinLine(std::size_t length) const {
    const Cells covered = m_bigSymbols.coveredCells();
    std::vector<Cells> candidates;
    for (const LineInfoTag& line : lines().getSpinInValidLineInfo()) {
        Cells cells = line.winCells;
        cells.resize(std::min(cells.size(), length));
        // Here the big symbol is the wild, which the line keeps wherever it stands.
        if (spin::modeIn({MODE_BIG_WILD, MODE_COMMON_SLOT_GAME_ONE_WILD})) {
            cells = grid::notHolding(cells, {SYMBOL_WILD});
        }
        if (std::ranges::none_of(cells,
                                 [&](const MatrixPos& cell) { return lists::contains(covered, cell); })) {
            candidates.push_back(std::move(cells));
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    return Draw::pick(candidates);
}

TAG_SYMBOL_TYPE GuaranteedLines::chooseSymbol() {
    // Any pay symbol is drawn first, whatever a rule then puts in its place; a rule's own range is drawn
    // after it.
    const TAG_SYMBOL_TYPE plain = symbolDraw::anyPay();
    const TYPE_SLOT_GAME_MODE mode = spin::slotMode();
    const TAG_SYMBOL_TYPE chosen = m_shared.m_eChooseSymbolType;
    std::optional<SymbolRange> symbols;
    if (spin::modeIn({MODE_FREE_SPIN_FIX_SYMBOL, MODE_BIG_WILD_AND_FIX_SYMBOL, MODE_FREESPIN_SELECT_TYPE}) &&
        chosen != SYMBOL_NONE) {
        symbols = SymbolRange{chosen, chosen};
    }
    applyRule(kSharedModes, mode, symbols);

    bool once = mode == MODE_MOVE_ALL_SYMBOL;
    if (spin::hasOwnRules()) {
        if (mode == MODE_BIG_WILD_MODE_FREESPIN_NORMAL_FIX_SYMBOL_MODE) {
            const TAG_SYMBOL_TYPE type = m_ctrl.getNewLevelModeChooseSymbolType();
            symbols = SymbolRange{type, type};
        }
        if (mode != MODE_RANDOM_CHANGE_WILD_FS_SHOW_BIG_WILD || !lines().checkBounsGameEffect()) {
            once |= applyRule(kOnceModes, mode, symbols);
        }
        if (const OutcomeRow& row = outcomeRow(); row.forcesLineOnce) {
            if (row.forcedLineSymbols) {
                symbols = row.forcedLineSymbols;
            }
            once = true;
        }
    }
    m_ctrl.setHasForcedLine(once);
    if (symbols) {
        return symbols->low == symbols->high ? symbols->low : Draw::between(symbols->low, symbols->high);
    }
    // Where the best symbol is the big one, a reel would take a lone cell of it for the foot of one.
    const bool sparesTop = Config::SharedConfig()->getBigSymbolType() == SYMBOL_SCORE_9;
    return sparesTop && plain == SYMBOL_SCORE_9 ? symbolDraw::payBelowTop() : plain;
}

bool GuaranteedLines::mayAddFreeSpinLine() {
    return isLastFreeSpin();
}

void GuaranteedLines::freespinAddVaildLine() {
    if (!isLastFreeSpin() || awardsFreeSpins() || !isOwed()) {
        return;
    }

    // A big symbol on the middle reels needs just one wild before it.
    const bool leadsIntoBigSymbol = spin::slotMode() == MODE_CHANGE_TO_BIG_SYMBOL &&
                                    lines().checkNextSpinEffectType(EFFECT_BIG_SYMBOL_CHANGE);
    const std::optional<Cells> cells = pickFreeSpinLine(leadsIntoBigSymbol ? 1 : kLineLength);
    if (!cells) {
        return;
    }
    const TAG_SYMBOL_TYPE symbol = chooseSymbol();
    grid::putAll(*cells, leadsIntoBigSymbol ? SYMBOL_WILD : symbol);
    lines().repetCalcKeeping({EFFECT_BIG_SYMBOL_CHANGE});
}

void GuaranteedLines::freespinAddVadldLineDownMode() {
    if (lines().getFreeSpinCount() != 0 || !spin::isFreeSpin() || !isOwed()) {
        return;
    }
    const Cells cells = pickLosingLine(kLineLength);
    if (cells.empty()) {
        return;
    }
    const TAG_SYMBOL_TYPE plain = symbolDraw::anyPay();
    const bool sparesTop = spin::slotMode() == MODE_DOWN_PORGRESS_MODE && !lines().checkBounsGameEffect();
    grid::putAll(cells, sparesTop ? symbolDraw::payBelowTop() : plain);
}

void GuaranteedLines::respinAddVaildLine() {
    if (!m_ctrl.getIsRewardAutoSpin() || !lines().getSpinValidLineInfo().empty() ||
        spin::rewardSpinsLeft() != 1) {
        return;
    }
    const Cells cells = pickLosingLine(kLineLength);
    if (cells.size() < kLineLength) {
        return;
    }
    // The first reel is held, and so is a top symbol on the second.
    const bool wild = spin::hasOwnRules() && spin::slotMode() == MODE_REWARD_AUTOSPIN_STACKED;
    const TAG_SYMBOL_TYPE plain = symbolDraw::anyPay();
    const TAG_SYMBOL_TYPE symbol = wild ? SYMBOL_WILD : plain;
    if (grid::at(cells[1]) != SYMBOL_SCORE_9) {
        grid::put(cells[1], symbol);
    }
    grid::put(cells[2], symbol);
    lines().repetCalcLineInfo();
}
