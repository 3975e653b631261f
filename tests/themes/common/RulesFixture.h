#pragma once

// What the machines' rules tests share: the straight pay lines of a window, a level-table row that always
// draws one place, and a fixture that builds the spins they play.

#include "tests/themes/common/SpinFixture.h"

#include <gtest/gtest.h>

namespace rulesfixture {

/// One pay line along each row, the bottom row's first.
inline std::vector<LineTypeTag> straightLines(int rows) {
    return pictures::rowLines(rows);
}

/// Builds spins from pictures, priced on the straight lines of their rows, with five free spins left.
class RulesTest : public testing::Test, protected pictures::SpinFixture {
protected:
    explicit RulesTest(int rows = 3, std::uint32_t seed = 1) : SpinFixture(seed, rows) {}

    /// A spin of the kind on the grid pictured, with five free spins left, priced.
    Spin spinOf(const pictures::Picture& picture, SpinKind kind = SpinKind::Paid) {
        return SpinFixture::spinOf(picture, kind, 5);
    }
};

} // namespace rulesfixture
