// Every machine's screen finds in its content each timeline that it plays as it opens and as its free spins'
// look comes and goes: its own layout's, its backdrop's, its pools' and its panels'; and the machines whose
// set pieces play timelines in play find theirs as a soak reaches them. The engine plays nothing for a name
// that a layout lacks, so a missing one shows as a look that never changes, and fails nothing else.

#include "tests/machine/freespins/FeatureTest.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/MissRecord.h"
#include "tools/driver/Soak.h"

#include <algorithm>
#include <array>

using testing::IsEmpty;

namespace {

class ScreenTimelinesTest : public FeatureTest, public testing::WithParamInterface<std::string> {};

TEST_P(ScreenTimelinesTest, TheScreenFindsEveryTimelineItPlaysAsItOpensAndAsItsFreeSpinsLookComesAndGoes) {
    ASSERT_TRUE(openMachine(GetParam()));
    MissRecord* record = MissRecord::find();
    ASSERT_TRUE(record);
    wait(5);
    screen().setFsEffectChange();
    wait(2);
    screen().setFsOverEffectChange();
    wait(2);
    EXPECT_THAT(missedTimelines(record->take()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Machines, ScreenTimelinesTest, testing::ValuesIn(catalogueKeys()),
                         [](const testing::TestParamInfo<std::string>& machine) { return machine.param; });

/// A machine whose set pieces play timelines of its symbols, coins and screen in play, the effect that shows
/// a soak reached them, and the paid spins of a soak that does.
struct PlayedSteps {
    const char* machine;
    int effect;
    int spins = 300;

    friend void PrintTo(const PlayedSteps& steps, std::ostream* out) { *out << steps.machine; }
};

/// Misses that the steps make by their own rule, where a layout rightly lacks the name and stays as it is. A
/// symbol starts "idleframe" on every layout that it builds, and one without stands as laid out, which is its
/// rest. The round's coins under the big symbol ("action10") keep the look that their value gave them (a
/// jackpot's tier, shown by a timeline), which a timeline of theirs would undo. A round's end asks of its
/// coins only what they have: the last look that a machine gives them, or none.
bool isKept(const std::string& miss) {
    struct Kept {
        const char* timeline;
        const char* layout; ///< The end of its name; any, when null.
    };
    constexpr std::array<Kept, 2> kKept{
        {{R"(timeline "idleframe" of )", nullptr}, {R"(timeline "action10" of )", "_Special_1.ccbi"}}};
    return std::ranges::any_of(kKept, [&](const Kept& kept) {
        return miss.starts_with(kept.timeline) &&
               (!kept.layout || miss.find(kept.layout) != std::string::npos);
    });
}

class PlayedTimelinesTest : public GameTest, public testing::WithParamInterface<PlayedSteps> {};

TEST_P(PlayedTimelinesTest, TheStepsOfPlayFindEveryTimelineThatTheyPlay) {
    const PlayedSteps& steps = GetParam();
    ASSERT_TRUE(startMachine(steps.machine));
    MissRecord* record = MissRecord::find();
    ASSERT_TRUE(record);
    // The spins draw the steps by chance: a soak that has not met them is followed by another, a few at most.
    constexpr int kMostSoaks = 6;
    std::vector<std::string> missed;
    bool reached = false;
    for (int soaks = 0; soaks < kMostSoaks && !reached; ++soaks) {
        const SoakReport report = soak(*this, steps.machine, steps.spins);
        ASSERT_THAT(report.failures, IsEmpty());
        reached = report.effects.count(steps.effect) > 0;
        for (const std::string& miss : report.misses) {
            if (miss.starts_with("timeline") && !isKept(miss)) {
                missed.push_back(miss);
            }
        }
    }
    ASSERT_TRUE(reached) << "the soaks no longer reach the steps: give them more spins";
    EXPECT_THAT(missed, IsEmpty());
}

// The rounds of the link machines (68 ends one; 114 ends a round of flying chips), the lightning-lock
// machines' big symbol of free spins, the bonus frames, the big wild's butterflies (44), the held wilds of
// reward spins (12) and Storm Totem's own round of them (100), the bites (50), the eagle (18) and the thefts
// (39). A soak's spins rarely wait for the lines in turn, so a line through a thief who stole, which plays
// his steal's win, is arranged by ZorevTest rather than hoped for here.
INSTANTIATE_TEST_SUITE_P(
    Machines, PlayedTimelinesTest,
    testing::Values(PlayedSteps{"RorovadArurozav", 68}, PlayedSteps{"RuzeZirur", 68},
                    PlayedSteps{"VuvedIveru", 68}, PlayedSteps{"ZiDozez", 68}, PlayedSteps{"RiduzUvuda", 114},
                    PlayedSteps{"VedavoDeduvu", 114}, PlayedSteps{"ViziRirid", 68},
                    PlayedSteps{"VevivOzovivezu", 68}, PlayedSteps{"RidEzore", 68},
                    PlayedSteps{"DoriVezi", 64}, PlayedSteps{"Duzado", 44}, PlayedSteps{"Dodazezovaro", 12},
                    PlayedSteps{"RidUzur", 12}, PlayedSteps{"Zombie", 50}, PlayedSteps{"Eagle", 18},
                    PlayedSteps{"Zorev", 39}, PlayedSteps{"ZazadozurAviz", 100}),
    [](const testing::TestParamInfo<PlayedSteps>& steps) { return steps.param.machine; });

} // namespace
