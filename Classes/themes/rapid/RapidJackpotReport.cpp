#include "themes/rapid/RapidJackpotReport.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/screen/events/TournamentPanel.h"
#include "util/StringUtil.h"

void rapid::reportJackpot(GameMainLayer& screen, std::int64_t win, ReportedIn totals, WonBy wonBy) {
    switch (totals) {
    case ReportedIn::Wins:
        screen.visitStats().m_lServerWinTotalA += win;
        break;
    case ReportedIn::Features:
        screen.visitStats().m_lServerWinTotalB += win;
        engine::post(ScreenMessage::kFeatureWinReported, win);
        break;
    case ReportedIn::Both:
        screen.addWinToServerStatistics(win);
        break;
    }
    // The ladder is the spin's win on the WIN meter, also on a spin without a line win: the end of the spin's
    // effects shows it there and in the tournament box together.
    screen.spinWin().m_lShowLastWin += win;
    screen.part<TournamentPanel>().countWin(win);
    // The spin's statements were saved as its reels stopped; what the ladder adds to the tournament's score
    // would wait for the next spin, which a game closed or killed first never plays. A measured spin saves
    // nothing.
    if (!screen.events().m_measuring) {
        screen.saveUpdateSqlToDB();
    }
    ResultSteps::feedOddsPool(win);
    EventHooks::countQuestTask("WinCoin", win);
    // The spin that opened the roulette has counted as a win of its own, or not, when its lines were paid.
    if (wonBy == WonBy::RapidSymbols && StringUtil::toInt64(machine::gameState().getLastWin()) == win) {
        EventHooks::countQuestTask("WinTimes");
    }
}
