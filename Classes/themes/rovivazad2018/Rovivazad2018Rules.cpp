#include "themes/rovivazad2018/Rovivazad2018Rules.h"

#include "engine/core/Log.h"
#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

namespace {

constexpr int kFirstPaySymbol = SYMBOL_SCORE_9 + 1;
constexpr int kLastPaySymbol = SYMBOL_SCORE_1;
/// The reel and the cell where forced big-win free spins put their wild and their fuse.
constexpr int kBigWinReel = 1;
constexpr MatrixPos kBigWinFuse{.x = 2, .y = kBigWinReel};
constexpr int kFewestBigWinSpins = 5;
constexpr int kBigWinSpinChoices = 3;
/// The most free spins that one ball of the pick shows.
constexpr int kMostSpinsABall = 100;
/// The most balls that the player picks.
constexpr int kMostBalls = 100;

std::optional<int> integerOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::vector<std::string_view> partsOf(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        text = at == std::string_view::npos ? std::string_view{} : text.substr(at + 1);
    }
    return parts;
}

int levelInt(const Spin& spin, const char* key) {
    return spin.levelData[key].toInt();
}

/// The most that a ball's portion grows to. Past what a ball shows (a damaged level data, up to billions) it
/// is taken as that, so that the big win's counts that it lets through, and the draws that split them, stay
/// within what the pick can show.
int highestPortion(const Spin& spin) {
    const int highest = levelInt(spin, "onemax_num");
    if (highest > kMostSpinsABall) {
        engine::log::error("a ball of the pick shows at most {} free spins, not {}", kMostSpinsABall,
                           highest);
        return kMostSpinsABall;
    }
    return highest;
}

} // namespace

int Rovivazad2018Rules::ballsToPick(const engine::Json& levelData) {
    const int balls = levelData["choose_num"].toInt();
    if (balls > kMostBalls) {
        engine::log::error("the player picks at most {} balls, not {}", kMostBalls, balls);
        return kMostBalls;
    }
    return std::max(balls, 1);
}

// ---- While the outcome is drawn.

void Rovivazad2018Rules::drawn(Spin& spin) {
    addWild(spin);
    addSantaClausWild(spin);
    allWildDescendARow();
    fusePos(spin);
    // The lines, the scatters' anticipation and the reels' runs follow the rewritten grid. A grid that no
    // step wrote is the one that the game has just priced, and most often a pricing again would give it
    // back as it stands.
    if (spin.grid.anyWritten() || !rulekit::pricingAgainKeepsSpin(spin)) {
        spin.evaluateLines();
    }
    spin.reelRuns = ReelRuns::FromScatters;
}

void Rovivazad2018Rules::addWild(Spin& spin) {
    const int count =
        Draw::weightedAfterFirst(spin.random, spin.mode.inFreeSpins ? spin.level.vecFreespinWild1PosProb
                                                                    : spin.level.vecNormalWild1PosProb);
    // A new wild sits on a reel of its own: the first reels of the whole list shuffled, which is shuffled
    // on every spin, however many wilds come. The lists are kept from spin to spin.
    m_shuffledReels.resize(static_cast<std::size_t>(std::max(spin.grid.reels(), 0)));
    std::iota(m_shuffledReels.begin(), m_shuffledReels.end(), 0);
    Draw::shuffle(spin.random, m_shuffledReels);
    m_addWildCol.assign(m_shuffledReels.begin(),
                        m_shuffledReels.begin() +
                            std::clamp<std::ptrdiff_t>(count, 0, std::ssize(m_shuffledReels)));
    if (m_isBigWinFreeSpin && spin.freeSpins.left == m_bigWinSpinNum &&
        std::ranges::find(m_addWildCol, kBigWinReel) == m_addWildCol.end()) {
        m_addWildCol.push_back(kBigWinReel);
    }
    if (m_addWildCol.empty()) {
        return;
    }
    const int born = bornRow(spin.grid.rows(), levelInt(spin, "wild_bornrow"));
    for (const int reel : m_addWildCol) {
        m_allWilds.push_back({.x = born, .y = reel});
    }
}

void Rovivazad2018Rules::addSantaClausWild(Spin& spin) {
    m_santaWilds.clear();
    if (m_santaLevel <= 0) {
        return;
    }
    const bool free = spin.mode.inFreeSpins;
    if (Draw::weightedAfterFirst(spin.random, free ? spin.level.vecRandomOneSymbolNum
                                                   : spin.level.vecRandomChangeSymbolProb) == 0) {
        return;
    }
    const int wanted = Draw::weightedAfterFirst(spin.random, free ? spin.level.vecFreespinWild2PosProb
                                                                  : spin.level.vecNormalWild2PosProb);
    // A row higher than the window's, since every wild descends next.
    std::vector<MatrixPos> freeCells;
    for (int row = 1; row <= spin.grid.rows(); ++row) {
        for (int reel = 0; reel < spin.grid.reels(); ++reel) {
            if (const MatrixPos cell{.x = row, .y = reel}; !rulekit::holds(m_allWilds, cell)) {
                freeCells.push_back(cell);
            }
        }
    }
    for (int drawn = 0; drawn < wanted && !freeCells.empty(); ++drawn) {
        const MatrixPos cell = Draw::take(spin.random, freeCells);
        m_santaWilds.push_back(cell);
        m_allWilds.push_back(cell);
    }
}

void Rovivazad2018Rules::allWildDescendARow() {
    for (MatrixPos& wild : m_allWilds) {
        --wild.x;
    }
    std::erase_if(m_allWilds, [](const MatrixPos& wild) { return wild.x < 0; });
}

void Rovivazad2018Rules::fusePos(Spin& spin) {
    m_drawnFuses.clear();
    std::vector<MatrixPos> candidates;
    for (const MatrixPos& wild : m_allWilds) {
        if (spin.grid.contains(wild)) {
            candidates.push_back(wild);
        }
    }
    // Only a chosen fuse shows symbol 0 under a wild.
    for (const MatrixPos& cell : candidates) {
        if (spin.grid.at(cell) == kFuseSymbol) {
            spin.grid.put(cell,
                          kFirstPaySymbol + Draw::below(spin.random, kLastPaySymbol - kFirstPaySymbol + 1));
        }
    }
    const int fuses = Draw::weightedAfterFirst(spin.random, spin.mode.inFreeSpins
                                                                ? spin.level.vecRandomFsChangeBigSymbolProb
                                                                : spin.level.vecRandomChangeBigSymbolProb);
    for (int drawn = 0; drawn < fuses && !candidates.empty(); ++drawn) {
        const MatrixPos fuse = Draw::take(spin.random, candidates);
        m_drawnFuses.push_back(fuse);
        spin.grid.put(fuse, kFuseSymbol);
    }
    if (m_isBigWinFreeSpin && m_bigWinSpinNum == spin.freeSpins.left + 1 && spin.grid.contains(kBigWinFuse) &&
        !rulekit::holds(m_drawnFuses, kBigWinFuse)) {
        m_drawnFuses.push_back(kBigWinFuse);
        spin.grid.put(kBigWinFuse, kFuseSymbol);
    }
}

// ---- When the reels have stopped.

void Rovivazad2018Rules::stopped(Spin& spin) {
    m_fuses = m_drawnFuses;
    // Scatters under wilds still count: they are taken before the wilds are written.
    rulekit::holdingInto(spin.grid, SYMBOL_SCATTER, m_scatters);
    const std::vector<MatrixPos>& scatters = m_scatters;
    for (const MatrixPos& wild : m_allWilds) {
        if (spin.grid.contains(wild)) {
            spin.grid.put(wild, SYMBOL_WILD);
        }
    }
    if (!m_drawnFuses.empty()) {
        const int side = levelInt(spin, "fuse_latticenumber");
        for (const MatrixPos& fuse : m_drawnFuses) {
            spin.grid.putAll(blastSquare(fuse, side, spin.grid.rows(), spin.grid.reels()), SYMBOL_WILD);
        }
    }
    rulekit::repeatAddEffect(spin);

    if (std::ssize(scatters) >= kScattersForFreeSpins) {
        if (!spin.mode.isFree()) {
            bigWin(spin);
            calculationFreeSpinNum(spin);
            spin.effects.add(kBallPick);
        }
        spin.effects.add(kScatters);
        spin.effects.add(EFFECT_FREE_SPIN);
        spin.effects.remove(EFFECT_FREE_SPIN_OVER);
        // A retrigger awards the count that started the round.
        spin.freeSpins.awarded = m_totalAddFreespinNum;
    }
    if (m_isBigWinFreeSpin && spin.freeSpins.left == 0 && spin.mode.isFree()) {
        m_isBigWinFreeSpin = false;
    }
    if (!m_drawnFuses.empty()) {
        spin.effects.add(kFuseBlast);
    }
    spin.effects.add(kWildAction);
    spin.effects.add(kLines);
}

void Rovivazad2018Rules::bigWin(Spin& spin) {
    if (!spin.bigWinOwed) {
        m_isBigWinFreeSpin = false;
        return;
    }
    m_isBigWinFreeSpin = true;
    m_bigWinSpinNum = kFewestBigWinSpins + Draw::below(spin.random, kBigWinSpinChoices);
    spin.bigWinOwed = false;
}

void Rovivazad2018Rules::calculationFreeSpinNum(Spin& spin) {
    m_totalAddFreespinNum = Draw::weightedAfterFirst(spin.random, spin.level.vecFreeSpinProb);
    const int balls = ballsToPick(spin.levelData);
    const int highest = highestPortion(spin);
    if (m_isBigWinFreeSpin) {
        // The pick shows the award on its balls, each at most the highest portion: a count past all of them
        // at their highest (a damaged level data, up to billions) would leave the last ball to fill holding
        // the rest, shown and played as that many free spins, and is passed over.
        const std::int64_t most = std::int64_t{balls} * std::max(highest, 0);
        std::vector<int> counts;
        // The parts are views into this text, which must outlive them.
        const std::string listed = spin.levelData["bigwin_freespinnum"].toString();
        for (const std::string_view part : partsOf(listed, ',')) {
            if (const std::optional<int> count = integerOf(part); count && *count >= 0 && *count <= most) {
                counts.push_back(*count);
            } else if (count) {
                engine::log::error(
                    "the big win's {} free spins are not a count that the pick's balls can show; "
                    "passed over",
                    *count);
            }
        }
        if (!counts.empty()) {
            m_totalAddFreespinNum = Draw::pick(spin.random, counts);
        }
    }
    m_addFreespinNum =
        splitAward(spin.random, m_totalAddFreespinNum, balls, levelInt(spin, "onemin_num"), highest);
}

std::vector<int> Rovivazad2018Rules::splitAward(engine::Random& random, int total, int balls, int lowest,
                                                int highest) {
    // At least one ball, so that the pick ends.
    balls = std::max(balls, 1);
    if (balls > total) {
        return {};
    }
    std::vector<int> open(static_cast<std::size_t>(balls), lowest);
    std::vector<int> closed;
    // In 64 bits: the balls' least portions of a damaged level data may add up past what an int holds.
    for (std::int64_t left = total - std::int64_t{lowest} * std::ssize(open); left > 0; --left) {
        if (open.empty()) {
            // More than the balls may hold: the last to close takes the rest, so that they add up.
            closed.back() = static_cast<int>(
                std::min<std::int64_t>(closed.back() + left, std::numeric_limits<int>::max()));
            break;
        }
        const auto ball = open.begin() + Draw::below(random, std::ssize(open));
        if (++*ball >= highest) {
            closed.push_back(*ball);
            open.erase(ball);
        }
    }
    closed.insert(closed.end(), open.begin(), open.end());
    Draw::shuffle(random, closed);
    return closed;
}

int Rovivazad2018Rules::bornRow(int rows, int born) {
    // A new wild comes down a row in the spin it is born in: born one row above the highest a wild may be
    // stored on, it stands there once the spin has drawn.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{rows} + born, kMaxRows));
}

std::vector<MatrixPos> Rovivazad2018Rules::blastSquare(const MatrixPos& fuse, int side, int rows, int reels) {
    side = std::max(side, 1);
    const int half = (side - 1) / 2;
    // Only the part of the square inside the window, so that a side far past it (a damaged level data)
    // costs no more than the window. Worked in 64 bits: the square's far edge may lie past any int.
    const auto span = [&](int centre, int size) {
        const std::int64_t first = std::int64_t{centre} - half;
        return std::pair{static_cast<int>(std::max<std::int64_t>(first, 0)),
                         static_cast<int>(std::min<std::int64_t>(first + side, size))};
    };
    const auto [firstRow, endRow] = span(fuse.x, rows);
    const auto [firstReel, endReel] = span(fuse.y, reels);
    std::vector<MatrixPos> cells;
    for (int row = firstRow; row < endRow; ++row) {
        for (int reel = firstReel; reel < endReel; ++reel) {
            cells.push_back({.x = row, .y = reel});
        }
    }
    return cells;
}

// ---- Kept between visits.

void Rovivazad2018Rules::removeAllWild() {
    m_allWilds.clear();
    m_addWildCol.clear();
    m_santaWilds.clear();
    m_drawnFuses.clear();
}

std::string Rovivazad2018Rules::wildDataText() const {
    return rulekit::cellsText(m_allWilds);
}

void Rovivazad2018Rules::readWildData(std::string_view text, int reels) {
    m_allWilds.clear();
    for (const std::string_view part : partsOf(text, ';')) {
        const std::vector<std::string_view> numbers = partsOf(part, ',');
        if (numbers.size() != 2) {
            continue;
        }
        const std::optional<int> row = integerOf(numbers[0]);
        const std::optional<int> reel = integerOf(numbers[1]);
        if (row && reel && *row >= 0 && *row < kMaxRows && *reel >= 0 && *reel < reels &&
            std::ranges::none_of(m_allWilds,
                                 [&](const MatrixPos& wild) { return wild.x == *row && wild.y == *reel; })) {
            m_allWilds.push_back({.x = *row, .y = *reel});
        }
    }
}
