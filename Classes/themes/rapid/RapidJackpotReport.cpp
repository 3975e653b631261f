#include "themes/rapid/RapidJackpotReport.h"

#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/screen/events/TournamentPanel.h"
#include "util/StringUtil.h"

void rapid::reportJackpot(GameMainLayer& screen, std::int64_t win) {
    screen.addWinToServerStatistics(win);
    screen.part<TournamentPanel>().countWin(win);
    ResultSteps::feedOddsPool(win);
    EventHooks::countQuestTask("WinCoin", win);
    if (StringUtil::toInt64(machine::gameState().getLastWin()) == win) {
        EventHooks::countQuestTask("WinTimes");
    }
}
