// Emerald Lock's moments: its free spins' banner, and its lock series as it opens and locks.

#include "themes/dodazezar/DodAzezarMachine.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "themes/link/dev/LinkMoments.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

using namespace machine;
using namespace linkfamily::moments;

namespace {

/// The lock respin: reel 1 turned to 9s and its first batch locked; later spins start none.
void lockSeries(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, 0);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, 9);
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return gameState().respin.isInRespinMode; }, kLongestRound);
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, 1);
}

/// The series as it opens, before its locks fall.
void lockSeriesOpens(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, 0);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, 9);
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return gameState().respin.rewardSpinNum > 0; }, kLongestRound);
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, 1);
}

} // namespace

void DodAzezarMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "DodAzezar", "free-spin-banner", freeSpinBanner, 1.0f);
    moments::addMoment(screens, "DodAzezar", "series-banner", lockSeriesOpens, 3.6f);
    moments::addMoment(screens, "DodAzezar", "lock-series", lockSeries, 2.5f);
}
