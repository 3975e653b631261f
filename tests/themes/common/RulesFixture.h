#pragma once

// What the machines' rules tests share: the straight pay lines of a window, a level-table row that always
// draws one place, and a fixture that builds the spins they play.

#include "engine/core/Random.h"
#include "outcome/SpinRules.h"
#include "tests/themes/common/GridPictures.h"

#include <gtest/gtest.h>

namespace rulesfixture {

/// One pay line along each row, the bottom row's first.
inline std::vector<LineTypeTag> straightLines(int rows) {
    std::vector<LineTypeTag> lines;
    for (int row = 0; row < rows; ++row) {
        LineTypeTag line{.lineNo = row + 1};
        line.rowOnReel.fill(row);
        lines.push_back(line);
    }
    return lines;
}

/// A weight row that always draws `index`, whether its first number is the total or no weight at all.
inline std::vector<int> always(int index) {
    std::vector<int> row(static_cast<std::size_t>(index) + 2, 0);
    row.front() = 1;
    row.back() = 1;
    return row;
}

/// Builds spins from pictures, priced on the straight lines of their rows.
class RulesTest : public testing::Test {
protected:
    explicit RulesTest(int rows = 3, std::uint32_t seed = 1) : m_random(seed), m_lines(straightLines(rows)) {}

    /// A spin of the kind on the grid pictured, with five free spins left, priced.
    Spin spinOf(const pictures::Picture& picture, SpinKind kind = SpinKind::Paid) {
        Spin spin{.grid = pictures::gridOf(picture),
                  .level = m_level,
                  .levelData = m_levelData,
                  .random = m_random,
                  .lines = m_lines,
                  .mode = {.kind = kind, .inFreeSpins = kind == SpinKind::Free},
                  .freeSpins = {.left = 5}};
        spin.evaluateLines();
        return spin;
    }

    CsvLevelsInfo m_level;
    engine::Random m_random;

private:
    engine::Json m_levelData;
    PayLineEvaluator m_lines;
};

} // namespace rulesfixture
