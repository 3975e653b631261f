// Mermaid's Pearls' moments: scatters and a tall wild, a round of coins to full reels and its result, its
// free spins' big symbols, and the board of its pools.

#include "themes/rorovadarurozav/RorovadArurozavMachine.h"

#include "themes/link/dev/LinkMoments.h"
#include "themes/rorovadarurozav/JackpotIllustrationBoardLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/dev/screens/TournamentMachine.h"

void RorovadArurozavMachine::addDevScreens(ScreenTable& screens) {
    // Its title stands close under the bar on a wide window, where a completed challenge's toast drops.
    moments::addTaskToastOn(screens, "RorovadArurozav");
    using namespace linkfamily::moments;
    moments::addMoment(screens, "RorovadArurozav", "free-spin-banner", freeSpinBanner, 1.0f);
    linkfamily::moments::addRoundMoments(screens, "RorovadArurozav");
    moments::addMoment(screens, "RorovadArurozav", "full-reels", fullReels, 1.4f);
    moments::addMoment(screens, "RorovadArurozav", "result", result, 1.5f);
    moments::addMoment(screens, "RorovadArurozav", "free-spin-big-symbol", bigSymbol, 4.0f);
    moments::addMoment(screens, "RorovadArurozav", "free-spin-big-coin", bigCoin, 1.0f);
    moments::addMoment(screens, "RorovadArurozav", "jackpot-coin", jackpotCoin, 1.7f);
    moments::addMoment(screens, "RorovadArurozav", "more-free-spins", moreFreeSpins, 1.0f);
    screens.popup<JackpotIllustrationBoardLayer>("jackpots/board");
}
