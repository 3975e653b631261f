#include "themes/dorivezi/DoriVeziRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

/// The cells of the window that hold none of the types, row by row from the bottom and reel by reel within
/// a row: the order the draws pick from. The window is walked in that order, each reel to the rows it shows.
std::vector<MatrixPos> candidates(const SymbolGrid& grid, std::initializer_list<TAG_SYMBOL_TYPE> excluded) {
    std::vector<MatrixPos> cells;
    cells.reserve(static_cast<std::size_t>(grid.rows() * grid.reels()));
    for (int row = 0; row < grid.rows(); ++row) {
        for (int reel = 0; reel < grid.reels(); ++reel) {
            const MatrixPos cell{.x = row, .y = reel};
            if (row < grid.rowsOn(reel) && std::ranges::find(excluded, grid.at(cell)) == excluded.end()) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

/// Up to `count` of the window's cells that hold none of the types, in the order drawn. No count, no draw.
std::vector<MatrixPos> sampleCells(engine::Random& random, const SymbolGrid& grid,
                                   std::initializer_list<TAG_SYMBOL_TYPE> excluded, int count) {
    return count > 0 ? Draw::sample(random, candidates(grid, excluded), count) : std::vector<MatrixPos>{};
}

/// Every part between the separators, empty ones too.
std::vector<std::string_view> partsOf(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty()) {
        return parts;
    }
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::optional<int> integerOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// ---- The free-spin options and the bet.

std::optional<DoriVeziFreeSpinOption> DoriVeziFreeSpinOption::fromLevelData(const engine::Json& levelData,
                                                                            int n) {
    const std::string text = levelData["freespinwildframe_num"].toString();
    int index = 0;
    for (const std::string_view entry : partsOf(text, ';')) {
        if (index++ != n) {
            continue;
        }
        std::vector<int> numbers;
        for (const std::string_view part : partsOf(entry, ',')) {
            const std::optional<int> number = integerOf(part);
            if (!number || *number < 0) {
                return std::nullopt;
            }
            numbers.push_back(*number);
        }
        if (numbers.size() != 3) {
            return std::nullopt;
        }
        return DoriVeziFreeSpinOption{numbers[0], numbers[1], numbers[2]};
    }
    return std::nullopt;
}

DoriVeziBetGuard::Answer DoriVeziBetGuard::ask(Press press, int currentIdx, int betCount, bool framesShown,
                                               bool cycleOver) {
    m_lastPress = press;
    if (m_resetAccepted || !framesShown || cycleOver) {
        return Answer::Allow;
    }
    const int last = std::max(betCount - 1, 0);
    switch (press) {
    case Press::Up:
        m_targetBetIdx = currentIdx + 1 > last ? 0 : currentIdx + 1;
        break;
    case Press::Down:
        m_targetBetIdx = currentIdx - 1 < 0 ? last : currentIdx - 1;
        break;
    case Press::Maximum:
        if (m_targetBetIdx == last) {
            return Answer::Allow;
        }
        m_targetBetIdx = last;
        break;
    }
    return m_targetBetIdx == m_frameBetIdx ? Answer::Allow : Answer::Warn;
}

// ---- The values that free spins switch.

DoriVeziProbs DoriVeziProbs::base(const CsvLevelsInfo& level) {
    return {level.iReelSymLev8Pro, level.iReelSymLev1Pro, level.vecBigWildAccuProb};
}

DoriVeziProbs DoriVeziProbs::freeSpins(const CsvLevelsInfo& level, int kind) {
    switch (kind) {
    case 0:
        return {level.iFs0CommSymbolProb8, level.iFs0CommSymbolProb1, level.vecFs0BigWildAccuProb};
    case 1:
        return {level.iFs1CommSymbolProb8, level.iFs1CommSymbolProb1, level.vecFs1BigWildAccuProb};
    case 2:
        return {level.iFs2CommSymbolProb8, level.iFs2CommSymbolProb1, level.vecFs2BigWildAccuProb};
    default:
        return base(level);
    }
}

void DoriVeziProbs::writeTo(CsvLevelsInfo& level) const {
    level.iReelSymLev8Pro = symbolProb8;
    level.iReelSymLev1Pro = symbolProb1;
    level.vecBigWildAccuProb = bigSymbolProb;
}

// ---- The store.

int DoriVeziRules::settlementSpins(const engine::Json& levelData) {
    return levelData["wildsettlement_spinnum"].toInt(0);
}

void DoriVeziRules::readWildData(std::string_view frames, int count, int threshold, int rows, int reels) {
    m_normalAll.clear();
    for (const std::string_view text : partsOf(frames, ';')) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) {
            continue;
        }
        const std::optional<int> row = integerOf(text.substr(0, comma));
        const std::optional<int> reel = integerOf(text.substr(comma + 1));
        if (!row || !reel || *row < 0 || *row >= rows || *reel < 0 || *reel >= reels) {
            continue;
        }
        const MatrixPos cell{.x = *row, .y = *reel};
        if (!framed(cell)) {
            m_normalAll.push_back(cell);
        }
    }
    m_currSpinNum = std::max(count, 0);
    if (cycleOver(threshold)) {
        removeNormalAllWildFrame();
    }
}

std::string DoriVeziRules::wildDataText() const {
    return rulekit::cellsText(m_normalAll);
}

void DoriVeziRules::removeNormalAllWildFrame() {
    m_normalAll.clear();
    m_currSpinNum = 0;
}

void DoriVeziRules::setFreeSpinOption(int frames, int addSpins) {
    m_fsWildFrameNum = std::max(frames, 0);
    m_fsAddSpinNum = std::max(addSpins, 0);
}

bool DoriVeziRules::sortByPos(const MatrixPos& a, const MatrixPos& b) {
    return a.y != b.y ? a.y < b.y : a.x > b.x;
}

bool DoriVeziRules::framed(const MatrixPos& cell) const {
    return rulekit::holds(m_normalAll, cell);
}

// ---- While the outcome is drawn.

void DoriVeziRules::drawn(Spin& spin) {
    if (spin.mode.inFreeSpins) {
        m_freeSpinFrames = sampleCells(spin.random, spin.grid, {SYMBOL_SCATTER}, m_fsWildFrameNum);
    } else {
        // A cycle that settled (or passed a lowered threshold) ends as the next base spin is drawn, also
        // where no screen clears it, so frames never pile up and pay on every spin.
        if (cycleOver(settlementSpins(spin.levelData))) {
            removeNormalAllWildFrame();
        }
        // The draw does not look at the frames: a bonus symbol may land on a framed cell.
        const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomSpecialSymbolProb);
        spin.grid.putAll(sampleCells(spin.random, spin.grid, {SYMBOL_SCATTER, SYMBOL_SCORE_9}, count),
                         SYMBOL_BONUS);
    }
    // A grid that no step wrote is the one that the game has just priced, and most often a pricing again
    // would give it back as it stands.
    if (spin.grid.anyWritten() || !rulekit::pricingAgainKeepsSpin(spin)) {
        spin.evaluateLines();
    }
    spin.reelRuns = ReelRuns::FromScatters;
}

// ---- When the reels have stopped.

void DoriVeziRules::stopped(Spin& spin) {
    m_normalAdd.clear();
    m_endedFreeSpins = false;
    rulekit::holdingInto(spin.grid, SYMBOL_SCATTER, m_scatters);
    m_lastStopWasFree = spin.mode.isFree();
    if (m_lastStopWasFree) {
        stoppedInFreeSpins(spin);
    } else {
        stoppedInBasePlay(spin);
    }
}

void DoriVeziRules::stoppedInFreeSpins(Spin& spin) {
    spin.grid.putAll(m_freeSpinFrames, SYMBOL_WILD);
    spin.evaluateLines();
    spin.effects.add(kFreeSpinFrames);
    if (std::ssize(m_scatters) >= 3) {
        spin.effects.add(kScatterCelebration);
        spin.effects.add(EFFECT_FREE_SPIN);
        spin.effects.remove(EFFECT_FREE_SPIN_OVER);
        spin.freeSpins.awarded = m_fsAddSpinNum;
    }
    m_endedFreeSpins = spin.effects.contains(EFFECT_FREE_SPIN_OVER);
}

void DoriVeziRules::stoppedInBasePlay(Spin& spin) {
    ++m_currSpinNum;
    if (m_currSpinNum >= settlementSpins(spin.levelData)) {
        spin.grid.putAll(m_normalAll, SYMBOL_WILD);
        spin.evaluateLines();
        spin.effects.add(kFramesSettle);
    }
    for (const MatrixPos& cell : spin.grid.holding({SYMBOL_BONUS})) {
        if (!framed(cell)) {
            m_normalAll.push_back(cell);
            m_normalAdd.push_back(cell);
        }
    }
    if (!m_normalAdd.empty()) {
        std::ranges::sort(m_normalAdd, sortByPos);
        spin.effects.add(kFramesAppear);
    }
    if (std::ssize(m_scatters) >= 3) {
        m_fsAddSpinNum = 0;
        spin.effects.add(kScatterCelebration);
        spin.effects.add(kReelsSlideAway);
        spin.effects.add(EFFECT_FREE_SPIN);
    }
    std::erase_if(spin.wins, [](const LineInfoTag& win) { return win.symbolType == SYMBOL_BONUS; });
    spin.effects.remove(EFFECT_BONUS);
}
