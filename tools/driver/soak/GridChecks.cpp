#include "tools/driver/soak/GridChecks.h"
#include "machine/screen/ScreenRow.h"

#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/screen/SlotGameModeTwo.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/XJSlotReelNode.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/OutcomeRow.h"

using namespace machine;

namespace {

constexpr int kShortestRun = 3;

/// These leave every cell as it stopped.
constexpr SymbolLinkTypeTag kPlainEffects[] = {EFFECT_COLLECT_ITEM_APPEAR, EFFECT_FREE_SPIN,
                                               EFFECT_FIVE_OF_KIND,        EFFECT_DOWN_MODE_EXPLOSION,
                                               EFFECT_FREE_SPIN_OVER,      EFFECT_LEVELUP,
                                               EFFECT_MULTI_WILD,          EFFECT_SUB_FREESPIN_COUNT,
                                               ANIMATION_SQUARE,           EFFECT_COLLECT_SAME_SYMBOL};

/// In these modes a feature lays other symbols than wilds over the stopped cells.
constexpr TYPE_SLOT_GAME_MODE kSwappingModes[] = {
    MODE_FREE_SPIN_FIX_SYMBOL, MODE_BIG_WILD_AND_FIX_SYMBOL, MODE_CHANGE_TO_BIG_SYMBOL, MODE_MOVE_ALL_SYMBOL,
    MODE_FREESPIN_CHANGE_TYPE, MODE_FREESPIN_FIX_FIRST_REEL, MODE_RANDOM_CHANGE_TO_WILD};

bool isSetPieceQueued() {
    for (int kind = EFFECT_IDLE; kind < EFFECT_NONE; ++kind) {
        const auto effect = static_cast<SymbolLinkTypeTag>(kind);
        if (lineLogic().checkNextSpinEffectType(effect) && std::ranges::count(kPlainEffects, effect) == 0) {
            return true;
        }
    }
    return false;
}

/// A square machine draws its best symbol in two kinds, which pay alike.
TAG_SYMBOL_TYPE faceOf(TAG_SYMBOL_TYPE type) {
    return reelConfig().getSlotMode() == MODE_SQUARE_SYMBOL && type == SYMBOL_SCORE_8 ? SYMBOL_SCORE_9 : type;
}

const SymbolSpriteUnit* shownOn(const GameMainLayer& screen, const MatrixPos& cell) {
    if (const SlotGameModeTwo* cascade = screen.gameModeTwo()) {
        const auto& column = cascade->column(cell.y)->sprites();
        return cell.x < std::ssize(column) ? column[static_cast<std::size_t>(cell.x)].get() : nullptr;
    }
    return gameState().getSprite(cell.y, cell.x);
}

} // namespace

PricedGrid::PricedGrid(GameMainLayer& screen, bool isRewardSpin)
    : m_hasOwnRules(screen.getGameMode() != nullptr) {
    for (const MatrixPos& cell : grid::visible()) {
        m_symbols[cell.y][cell.x] = grid::at(cell);
        m_paysByPlainLines &= grid::at(cell) <= SYMBOL_WILD;
    }
    const DataCenter& state = gameState();
    const bool isRespin = isRewardSpin || screen.spinState().isHeld() || state.respin.isInRespinMode ||
                          state.respin.isRespinReelMode || state.respin.rewardSpinNum > 0;
    // Some respins pay only when their round ends, or price another grid than the one they show, and a theme
    // may price a line in its own way.
    m_paysByPlainLines &=
        !(isRespin && (m_hasOwnRules || screen.slotMode() == MODE_BONUS_CHOICE_PLAY_MODE)) &&
        !screenRow().winStartsFromCollected && !screenRow().ownLinePricing;

    // A present of extra wilds prices the stopped grid again while the bonus that offered it plays. What is
    // queued then is the new grid's own; the effect that takes the bonus's place lays the wilds, and the
    // reels are held to them once it has.
    m_awaitsGiftedWilds = screenRow().bonusIsAGift && lineLogic().getNowPlayEffectType() == EFFECT_BONUS;
    const bool isFeatureOn = (isSetPieceQueued() && !m_awaitsGiftedWilds) || isRespin || isFreeSpinning();
    m_featureBringsWilds = isFeatureOn;
    m_featureSwapsSymbols =
        isFeatureOn && (m_hasOwnRules || std::ranges::count(kSwappingModes, screen.slotMode()) > 0);
}

TAG_SYMBOL_TYPE PricedGrid::at(const MatrixPos& cell) const {
    return m_symbols[cell.y][cell.x];
}

std::optional<std::string> PricedGrid::checkLineWin(std::int64_t paid) const {
    if (!m_paysByPlainLines) {
        return std::nullopt;
    }
    const int lines = reelConfig().getGameLineNum();
    if (lines <= 0) {
        return fmt::format("the lines of {} cannot be priced: the level table has {} pay lines", text(),
                           lines);
    }
    std::int64_t lineBets = 0;
    for (const LineInfoTag& line : lineLogic().getSpinLineEmptyInfo()) {
        lineBets += priceLine(line.lineIndex, line.winCells);
    }
    const std::int64_t due = lineBets * (gameState().getTotalBetNum() / lines);
    if (due == paid) {
        return std::nullopt;
    }
    return fmt::format("the lines of {} paid {}, not {}", text(), paid, due);
}

/// The longest run of any one symbol from the left, with wilds standing in.
std::int64_t PricedGrid::priceLine(int lineIndex, const std::vector<MatrixPos>& cells) const {
    const auto runOf = [&](TAG_SYMBOL_TYPE symbol) {
        const auto end = std::ranges::find_if_not(cells, [&](const MatrixPos& cell) {
            const TAG_SYMBOL_TYPE type = faceOf(at(cell));
            return type == symbol || type == SYMBOL_WILD;
        });
        return static_cast<int>(end - cells.begin());
    };
    TAG_SYMBOL_TYPE best = SYMBOL_WILD;
    for (TAG_SYMBOL_TYPE symbol = SYMBOL_SCORE_9; symbol <= SYMBOL_SCORE_1; ++symbol) {
        best = runOf(symbol) > runOf(best) ? symbol : best;
    }
    // A machine whose top symbol pays pairs prices a run of two of it; a longer run of another stays the
    // best. Two wilds alone are no pair.
    const bool topInPair =
        std::any_of(cells.begin(), cells.begin() + std::min<std::ptrdiff_t>(2, std::ssize(cells)),
                    [&](const MatrixPos& cell) { return faceOf(at(cell)) == SYMBOL_SCORE_9; });
    if (outcomeRow().topSymbolPaysPairs && runOf(best) < kShortestRun && runOf(SYMBOL_SCORE_9) == 2 &&
        topInPair) {
        best = SYMBOL_SCORE_9;
    }
    if (runOf(best) < (best == SYMBOL_SCORE_9 && outcomeRow().topSymbolPaysPairs ? 2 : kShortestRun)) {
        return 0;
    }
    return std::int64_t{gameState().getSymbolWinRate(best, runOf(best))} * multiplierOf(lineIndex, cells);
}

int PricedGrid::multiplierOf(int lineIndex, const std::vector<MatrixPos>& cells) const {
    const DataCenter& state = gameState();
    if (screenRow().multiplierBar && state.getCandyProgressVisible()) {
        return state.getCandyProgressTimer();
    }
    int multiplier = screenRow().finalMultiplier ? state.getFinalMulty() : 1;
    if (m_hasOwnRules) {
        // Only the rules know theirs.
        const auto& wins = lineLogic().getSpinValidLineInfo();
        const auto win = std::ranges::find_if(wins, [lineIndex](const LineInfoTag& line) {
            return line.lineIndex == lineIndex && line.effectType != EFFECT_FREE_SPIN &&
                   line.effectType != EFFECT_BONUS;
        });
        return multiplier * (win == wins.end() ? 1 : win->lineMultiplier);
    }
    for (const MatrixPos& cell : cells) {
        if (at(cell) == SYMBOL_WILD) {
            multiplier *= ProbabilityCtrl::SharedProbaInfo()->getStructWildMulti(cell.x, cell.y);
        }
    }
    return multiplier;
}

std::optional<std::string> PricedGrid::checkReels(const GameMainLayer& screen) const {
    if (m_featureSwapsSymbols) {
        return std::nullopt;
    }
    for (const MatrixPos& cell : grid::visible()) {
        if (at(cell) == SYMBOL_WILD && m_featureBringsWilds) {
            continue;
        }
        const SymbolSpriteUnit* shown = shownOn(screen, cell);
        if (!shown || faceOf(shown->symbolType()) != faceOf(at(cell))) {
            return fmt::format("reel {} row {} shows {} for the grid {}", cell.y, cell.x,
                               shown ? fmt::format("symbol {}", int{shown->symbolType()}) : "nothing",
                               text());
        }
    }
    return std::nullopt;
}

/// Reel by reel, each from the bottom up.
std::string PricedGrid::text() const {
    constexpr std::string_view kLetters = "012345678SBW";
    std::string letters;
    for (const MatrixPos& cell : grid::visible()) {
        const auto type = static_cast<std::size_t>(at(cell));
        letters += cell.x == 0 && cell.y > 0 ? "|" : "";
        letters += type < kLetters.size() ? kLetters[type] : '?';
    }
    return letters;
}
