// Every machine's screen finds in its content each timeline that it plays as it opens and as its free spins'
// look comes and goes: its own layout's, its backdrop's, its pools' and its panels'. The engine plays nothing
// for a name that a layout lacks, so a missing one shows as a look that never changes, and fails nothing
// else.

#include "tests/machine/freespins/FeatureTest.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/MissRecord.h"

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

} // namespace
