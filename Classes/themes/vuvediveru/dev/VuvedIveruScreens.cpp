// Olympus Bolts' moments: scatters and a tall wild, a round of coins to the Grand, its free spins' big
// symbols, and its pools' bolts.

#include "themes/vuvediveru/VuvedIveruMachine.h"

#include "machine/MachineServices.h"
#include "machine/screen/events/EventHooks.h"
#include "state/Config.h"
#include "themes/link/dev/LinkMoments.h"
#include "themes/vuvediveru/VuvedIveruGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/dev/screens/TournamentMachine.h"
#include "tournaments/TaskDateManager.h"

using namespace machine;
using namespace linkfamily::moments;

namespace {

/// The first coin of a round of Major coins, as its bolt and its pool's fly, at the first bet that opens
/// the Major.
void majorPoolBolt(Driver& game) {
    const int bets = static_cast<int>(Config::SharedConfig()->getBetCoinNum().size());
    for (int bet = gameState().getLastBetValueIdx();
         bet < bets && gameState().getTotalBetNum() < VuvedIveruGameLayer::kMajorFrom; ++bet) {
        gameState().setLastBetValueIdx(bet);
    }
    GameMainLayer::Instance()->setBetChangeData();
    startRound(game, 6, 6, 8);
    game.waitUntil([] { return linkScreen() && linkScreen()->walk().running(); }, kLongestRound);
}

/// A completed challenge's toast in free spins, where the round's count stands in the title's place.
void freeSpinTaskToast(Driver& game) {
    freeSpinBar(game);
    game.wait(2);
    TaskDateManager::getInstance()->updateTaskData("task_tournament");
    GameMainLayer::Instance()->events().offerTaskTip();
}

} // namespace

void VuvedIveruMachine::addDevScreens(ScreenTable& screens) {
    // Its pools stand close under the bar on either side of the middle, where a completed challenge's toast
    // drops.
    moments::addTaskToastOn(screens, "VuvedIveru");
    linkfamily::moments::addRoundMoments(screens, "VuvedIveru");
    moments::addMoment(screens, "VuvedIveru", "grand", grand, 3.0f);
    moments::addMoment(screens, "VuvedIveru", "free-spin-big-symbol", bigSymbol, 4.0f);
    moments::addMoment(screens, "VuvedIveru", "free-spin-big-coin", bigCoin, 1.0f);
    moments::addMoment(screens, "VuvedIveru", "free-spin-bar", freeSpinBar, 1.0f);
    moments::addMoment(screens, "VuvedIveru", "free-spin-task-toast", freeSpinTaskToast, 1.0f);
    moments::addMoment(screens, "VuvedIveru", "jackpot-coin", jackpotCoin, 1.7f);
    moments::addMoment(screens, "VuvedIveru", "pool-bolt", poolBolt, 0.3f);
    moments::addMoment(screens, "VuvedIveru", "major-pool-bolt", majorPoolBolt, 0.3f);
}
