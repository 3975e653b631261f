#pragma once

// What the play tests of the machines whose bonus symbol turns cells wild share: the rules of the machine in
// play, and the checks that hold on each of them.

#include "machine/MachineServices.h"
#include "machine/wins/LineDisplay.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"

#include <algorithm>

/// The fixture of such a machine, on its `GameMode`, which presents the bonus symbol's cells and those it
/// turns wild.
template <class Mode>
class BonusWildsTest : public FeatureTest {
protected:
    static Mode& rules() { return *static_cast<Mode*>(screen().getGameMode()); }
    static bool playing(SymbolLinkTypeTag effect) {
        return machine::lineLogic().getNowPlayEffectType() == effect;
    }

    /// A bonus symbol whose draw turns no cell wild holds nothing back: the spin's lines show at once.
    void expectABonusThatTurnsNoCellWildToShowItsLinesAtOnce() {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandChangeToWildProb = {1, 1};
        });
        pressSpin();
        ASSERT_TRUE(waitUntil(reelsTurn));
        rigRewritten({"0B234", "88834", "01234"});
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
        EXPECT_FALSE(rules().rules().presentedBonusCells().empty());
        EXPECT_TRUE(rules().rules().presentedChangeCells().empty());
        const auto shown = [] {
            return std::ranges::any_of(screen().lines().lineNodes(),
                                       [](const engine::Node* line) { return line->isVisible(); });
        };
        EXPECT_TRUE(waitUntil(shown, 5)) << "no effect holds them back";
        ASSERT_TRUE(waitUntilIdle());
    }
};
