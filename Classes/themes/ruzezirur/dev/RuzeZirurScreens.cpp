// Lotus Storm's moments: scatters and a tall wild, a round of coins to the Grand, and its free spins' big
// symbols.

#include "themes/ruzezirur/RuzeZirurMachine.h"

#include "themes/link/dev/LinkMoments.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/dev/screens/TournamentMachine.h"

void RuzeZirurMachine::addDevScreens(ScreenTable& screens) {
    // Its pools beside a short title stand close under the bar on a wide window, where a completed
    // challenge's toast drops.
    moments::addTaskToastOn(screens, "RuzeZirur");
    using namespace linkfamily::moments;
    moments::addMoment(screens, "RuzeZirur", "free-spin-banner", freeSpinBanner, 1.0f);
    linkfamily::moments::addRoundMoments(screens, "RuzeZirur");
    moments::addMoment(screens, "RuzeZirur", "grand", grand, 3.0f);
    moments::addMoment(screens, "RuzeZirur", "free-spin-big-symbol", bigSymbol, 4.0f);
    moments::addMoment(screens, "RuzeZirur", "free-spin-big-coin", bigCoin, 1.0f);
    moments::addMoment(screens, "RuzeZirur", "free-spin-bar", freeSpinBar, 1.0f);
    moments::addMoment(screens, "RuzeZirur", "jackpot-coin", jackpotCoin, 1.7f);
    moments::addMoment(screens, "RuzeZirur", "more-free-spins", moreFreeSpins, 1.0f);
}
