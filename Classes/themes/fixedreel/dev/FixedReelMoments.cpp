/*
 * Brings a machine into set states for its developer screens, by rigging a spin or starting free
 * spins. `addReelMoments` lists each state under a name, with the function that opens it and a
 * time. Three of its five names share `playFreeSpins` and differ only in that time: 4.5, 6.6 and
 * 8.2.
 */
#include "themes/fixedreel/dev/FixedReelMoments.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace fixedreel::moments {

void atRest(Driver& /*game*/) {}

void winLine(Driver& game) {
    spinOntoDrawn(game, fittedToMachine({"01234", "88834", "01234"}));
}

void throwCoins(Driver& game) {
    // The table is changed before the spin starts, so that the spin's draw finds the new values.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
    });
    spinOntoDrawn(game, fittedToMachine({"01234", "5B678", "01234"}));
}

void playFreeSpins(Driver& /*game*/) {
    constexpr int kFreeSpins = 10;
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
    });
    ::moments::awardFreeSpins(kFreeSpins);
}

void addReelMoments(ScreenTable& screens, const std::string& machine) {
    ::moments::addMoment(screens, machine, "rest", atRest, 1);
    ::moments::addMoment(screens, machine, "win", winLine, 4);
    ::moments::addMoment(screens, machine, "free-spin", playFreeSpins, 4.5f);
    ::moments::addMoment(screens, machine, "throw", playFreeSpins, 6.6f);
    ::moments::addMoment(screens, machine, "landed", playFreeSpins, 8.2f);
}

} // namespace fixedreel::moments
