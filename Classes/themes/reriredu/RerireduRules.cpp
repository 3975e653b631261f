#include "themes/reriredu/RerireduRules.h"

#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"
#include "themes/common/ScatterMoveRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

using namespace rulekit;

namespace {

constexpr int K = cell::kA; // The backed candidate's symbol.
constexpr int O = cell::kB; // The other candidate's.
constexpr int x = cell::kR; // A pay symbol of its own.
constexpr int W = SYMBOL_WILD;
/// The pay types that a moved scatter or bonus symbol leaves behind: 0 to 8.
constexpr int kPayTypes = 9;

/// The two big-win grids, their rows from the top.
using TopRows = std::array<std::array<int, GridPattern::kReels>, GridPattern::kRows>;
constexpr TopRows kPatternA{{
    {K, K, x, K, x},
    {x, O, W, x, x},
    {x, W, K, W, x},
    {K, K, O, K, x},
}};
constexpr TopRows kPatternB{{
    {O, x, W, x, x},
    {K, K, W, K, x},
    {K, K, K, K, x},
    {x, x, O, x, x},
}};
constexpr PatternRanges kBigWinRanges{.random = SymbolRange{.low = 2, .high = 7}};

/// The grid from its rows at the top of the window down, the first on the window's top row.
GridPattern fromTheTop(const TopRows& top, int windowRows) {
    GridPattern pattern;
    pattern.rowCount = std::clamp(windowRows, 0, GridPattern::kRows);
    for (int row = 0; row < pattern.rowCount; ++row) {
        pattern.rows[static_cast<std::size_t>(row)] =
            top[static_cast<std::size_t>(pattern.rowCount - 1 - row)];
    }
    return pattern;
}

/// The cells of every pay line that wins nothing on the priced grid.
std::vector<std::vector<MatrixPos>> losingLines(const Spin& spin) {
    std::vector<std::vector<MatrixPos>> lines;
    const std::vector<LineTypeTag>& payLines = spin.lines.payLines();
    for (std::size_t place = 0; place < payLines.size(); ++place) {
        const bool wins = std::ranges::any_of(
            spin.wins, [place](const LineInfoTag& win) { return win.lineIndex == static_cast<int>(place); });
        if (!wins) {
            lines.push_back(lineCells(payLines[place], spin.grid.reels()));
        }
    }
    return lines;
}

template <class T>
T takeAt(engine::Random& random, std::vector<T>& values) {
    const auto place = static_cast<std::size_t>(Draw::below(random, std::ssize(values)));
    T value = values[place];
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(place));
    return value;
}

} // namespace

// ---- While the outcome is drawn.

void RerireduRules::drawn(Spin& spin) {
    m_changeSymbolPosVec.clear();
    getIsInBigWin(spin);
    if (!spin.mode.inFreeSpins) {
        if (!m_voteCells.empty()) {
            publish({});
        }
        return;
    }
    m_throwPosVec = resetScatterAndBonusPos(spin);
    coverFixedReel(spin);
    setChangeSymbol(spin.random, 0);
    if (m_round.choiceMade) {
        setInfoToMapByLevel(spin);
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

std::vector<MatrixPos> RerireduRules::resetScatterAndBonusPos(Spin& spin) {
    const bool scatterCovered = spin.grid.reelShows(fixedReel(), SYMBOL_SCATTER);
    const bool bonusCovered = spin.grid.reelShows(fixedReel(), SYMBOL_BONUS);
    const bool awards = spin.freeSpins.awarded > 0;
    const bool bonusGame = spin.effects.contains(EFFECT_BONUS);
    if (awards || bonusGame) {
        std::vector<std::vector<MatrixPos>> lines = losingLines(spin);
        if (awards && scatterCovered) {
            relocate(spin, lines, SYMBOL_SCATTER);
        }
        if (bonusGame && bonusCovered) {
            relocate(spin, lines, SYMBOL_BONUS);
        }
    }
    std::vector<TAG_SYMBOL_TYPE> kept;
    if (awards) {
        kept.push_back(SYMBOL_SCATTER);
    }
    if (bonusGame) {
        kept.push_back(SYMBOL_BONUS);
    }
    std::vector<MatrixPos> cells;
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        if (reel == fixedReel()) {
            continue;
        }
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            const MatrixPos cell{.x = row, .y = reel};
            if (std::ranges::find(kept, spin.grid.at(cell)) == kept.end()) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

void RerireduRules::relocate(Spin& spin, std::vector<std::vector<MatrixPos>>& lines, TAG_SYMBOL_TYPE type) {
    int count = 0;
    for (const MatrixPos& cell : spin.grid.cells()) {
        if (spin.grid.at(cell) == type) {
            spin.grid.put(cell, static_cast<TAG_SYMBOL_TYPE>(Draw::below(spin.random, kPayTypes)));
            ++count;
        }
    }
    if (lines.empty()) {
        return;
    }
    std::vector<MatrixPos> line = takeAt(spin.random, lines);
    // Each symbol takes a cell drawn among the line's cells left, again while it lies on the fixed reel. A
    // line has one cell a reel: as many as it has off the fixed reel can be placed, and no more.
    for (int placed = 0; placed < count; ++placed) {
        const std::optional<MatrixPos> cell = rulekit::drawFitting(
            spin.random, line, [this](const MatrixPos& each) { return !onFixedReel(each); });
        if (!cell) {
            break;
        }
        std::erase(line, *cell);
        spin.grid.put(*cell, type);
    }
}

void RerireduRules::setChangeSymbol(engine::Random& random, int count) {
    for (int moved = 0; moved < count && !m_throwPosVec.empty(); ++moved) {
        m_changeSymbolPosVec.push_back(takeAt(random, m_throwPosVec));
    }
}

// ---- The big win.

void RerireduRules::getIsInBigWin(const Spin& spin) {
    if (!spin.mode.inFreeSpins && m_isInBigWin) {
        m_isInBigWin = false;
    }
    if (spin.bigWinOwed) {
        m_isInBigWin = true;
        m_bigWinFreeSpin = kLatestBigWin + Draw::below(spin.random, kEarliestBigWin - kLatestBigWin + 1);
    }
}

void RerireduRules::setBigWinInfo(Spin& spin) {
    addBigWinOneTimes(spin);
}

void RerireduRules::addBigWinOneTimes(Spin& spin) {
    const int rows = spin.grid.rows();
    // A copy: the two patterns are made for this window and last only as long as the call.
    const GridPattern pattern =
        choosePattern(spin.random, fromTheTop(kPatternA, rows), fromTheTop(kPatternB, rows));
    writePattern(spin.random, spin.grid, pattern, kBigWinRanges, {.a = backedType(), .b = otherType()});
    // The big wild stands over the fixed reel through the round: the grid pays what it shows.
    if (spin.mode.inFreeSpins && fixedReel() >= 0) {
        coverFixedReel(spin);
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

// ---- The votes.

void RerireduRules::setInfoToMapByLevel(Spin& spin) {
    if (m_isInBigWin && m_bigWinFreeSpin == spin.freeSpins.left) {
        spin.bigWinOwed = false;
        setBigWinInfo(spin);
        m_isInBigWin = false;
    }
    std::vector<MatrixPos> votes;
    if (isAddCandidate(spin)) {
        changeAddCandidatePosInfo(votes);
    } else if (!m_round.guaranteedLineGiven) {
        setChoiceTypeWin(spin, votes);
    }
    publish(std::move(votes));
}

bool RerireduRules::isAddCandidate(const Spin& spin) const {
    return spin.freeSpins.left == 1 && spin.freeSpins.awarded == 0 && m_quennelVoteCount == m_borskVoteCount;
}

void RerireduRules::changeAddCandidatePosInfo(std::vector<MatrixPos>& /*votes*/) const {}

void RerireduRules::setChoiceTypeWin(Spin& spin, std::vector<MatrixPos>& votes) {
    if (spin.freeSpins.left != 1 || spin.freeSpins.awarded != 0) {
        return;
    }
    const int backed = m_round.borskBacked ? m_borskVoteCount : m_quennelVoteCount;
    const int other = m_round.borskBacked ? m_quennelVoteCount : m_borskVoteCount;
    constexpr int kChancesInTen = 7;
    if (backed < other && Draw::below(spin.random, 10) < kChancesInTen) {
        changeAddChoiceTypeSetWin(spin, votes);
    }
}

void RerireduRules::changeAddChoiceTypeSetWin(Spin& spin, std::vector<MatrixPos>& votes) {
    const int needed = std::abs(m_quennelVoteCount - m_borskVoteCount) + 1;
    if (needed > kMostOvertakingVotes) {
        return;
    }
    std::vector<MatrixPos> room = allowAddPosVec(spin);
    if (std::ssize(room) < needed) {
        return;
    }
    int& count = m_round.borskBacked ? m_borskVoteCount : m_quennelVoteCount;
    for (int vote = 0; vote < needed; ++vote) {
        const MatrixPos cell = takeAt(spin.random, room);
        spin.grid.put(cell, backedType());
        votes.push_back(cell);
        ++count;
    }
}

std::vector<MatrixPos> RerireduRules::allowAddPosVec(const Spin& spin) const {
    const std::array taken{SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD, kQuennelVote, kBorskVote};
    return cellsOffFixedReel(spin.grid, taken);
}

int RerireduRules::getChangeWildNum(const Spin& spin) const {
    return drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb);
}

void RerireduRules::resetVoteCount() {
    m_quennelVoteCount = 0;
    m_borskVoteCount = 0;
}

void RerireduRules::publish(std::vector<MatrixPos> votes) {
    m_voteCells = std::move(votes);
    m_voteCellsChanged = true;
}

bool RerireduRules::takeVoteCellsChanged() {
    return std::exchange(m_voteCellsChanged, false);
}

// ---- When the reels have stopped.

void RerireduRules::stopped(Spin& spin) {
    m_changeToWildVec = m_changeSymbolPosVec;
    // No bonus game belongs to this machine: three bonus symbols on a line must not hold the queue.
    if (!spin.mode.inFreeSpins) {
        spin.effects.remove(EFFECT_BONUS);
        if (spin.freeSpins.awarded > 0) {
            spin.effects.add(kCandidateChoice);
        }
        return;
    }
    spin.grid.putAll(m_changeToWildVec, SYMBOL_WILD);
    const bool awards = spin.effects.contains(EFFECT_FREE_SPIN);
    const bool ends = spin.effects.contains(EFFECT_FREE_SPIN_OVER);
    const bool levelUp = spin.effects.contains(EFFECT_LEVELUP);
    repeatAddEffect(spin);
    spin.effects.remove(EFFECT_BONUS);
    if (ends && !awards) {
        spin.effects.add(EFFECT_FREE_SPIN_OVER);
        spin.effects.add(kElection);
    }
    if (levelUp) {
        spin.effects.add(EFFECT_LEVELUP);
    }
    spin.effects.add(kVoteRound);
}
