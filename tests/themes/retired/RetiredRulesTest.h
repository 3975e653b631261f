#pragma once

// What the retired machines' rules tests share: the machine's rules, and a spin of a pictured grid played
// through them, drawn and stopped.

#include "tests/themes/common/SpinFixture.h"

#include <gtest/gtest.h>

template <class Rules>
class RetiredRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    explicit RetiredRulesTest(std::uint32_t seed, int rows = 3) : SpinFixture(seed, rows) {}

    /// Draws and stops a spin of the grid: a free one with five spins left, and `awarded` free spins as its
    /// scatters would give them.
    Spin play(const pictures::Picture& picture, SpinKind kind = SpinKind::Paid, int awarded = 0) {
        Spin spin = spinOf(picture, kind, kind == SpinKind::Free ? 5 : 0);
        spin.freeSpins.awarded = awarded;
        drawAndStop(m_rules, spin);
        return spin;
    }

    Rules m_rules;
};
