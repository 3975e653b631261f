// The developer moment "free-spins" of every machine: the round that it wins is played as the game plays a
// won round, its spins drawn and shown as free spins by the machine's own rules.

#include "machine/MachineServices.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tools/dev/ScreenTable.h"

#include <ostream>
#include <string>

namespace {

struct WatchedRound {
    const char* key;
    /// What the round's spins may not draw, so that they stay on the machine's screen to be watched.
    void (*tables)(CsvLevelsInfo&) = nullptr;
};

void PrintTo(const WatchedRound& round, std::ostream* out) {
    *out << round.key;
}

class FreeSpinMomentTest : public FeatureTest, public testing::WithParamInterface<WatchedRound> {};

TEST_P(FreeSpinMomentTest, PlaysItsSpinsAsFreeSpins) {
    constexpr int kSpinsWatched = 3;
    const ScreenTable screens = ScreenTable::all();
    const Screen* moment = screens.find(std::string("machine/") + GetParam().key + "/free-spins");
    ASSERT_NE(moment, nullptr);
    ASSERT_TRUE(moment->bringUp(*this));
    if (GetParam().tables != nullptr) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData(GetParam().tables);
    }
    for (int spin = 0; spin < kSpinsWatched; ++spin) {
        ASSERT_TRUE(waitForNextSpin()) << "free spin " << spin + 1 << " did not start";
        EXPECT_TRUE(machine::isFreeSpinning()) << "free spin " << spin + 1;
        EXPECT_TRUE(machine::gameState().freeSpin.isInFreeSpin)
            << "free spin " << spin + 1 << " was drawn by the base game's rules";
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    }
}

// Crystal Fox grows reels in the base game only; Dolphin Reef's dolphin swims in free spins only; Golden
// Orchard has neither, and the moment holds off its harvest, which any spin may draw and which would take the
// screen from the round.
const WatchedRound kRounds[] = {
    {.key = "RarovivIra"},
    {.key = "Vuvuzedoruzur"},
    {.key = "OrchardNew"},
};

INSTANTIATE_TEST_SUITE_P(Machines, FreeSpinMomentTest, testing::ValuesIn(kRounds),
                         [](const auto& info) { return std::string(info.param.key); });

} // namespace
