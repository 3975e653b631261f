// Pharaoh's Bolt's moments: a round of coins to its tip and count-up, its free spins' big symbols and the
// banner of a big scatter's three more, and the won popup of a pool.

#include "themes/zidozez/ZiDozezMachine.h"

#include "jackpots/popups/JackpotWonLayer.h"
#include "machine/MachineServices.h"
#include "themes/link/dev/LinkMoments.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

using namespace machine;

void ZiDozezMachine::addDevScreens(ScreenTable& screens) {
    using namespace linkfamily::moments;
    moments::addMoment(screens, "ZiDozez", "free-spin-banner", freeSpinBanner, 1.0f);
    moments::addMoment(screens, "ZiDozez", "round-start", roundStarts, 0.5f);
    moments::addMoment(screens, "ZiDozez", "round-tip", roundStarts, 3.4f);
    moments::addMoment(screens, "ZiDozez", "respins", respins, 1.5f);
    moments::addMoment(screens, "ZiDozez", "count-up", countUp, 0.4f);
    moments::addMoment(screens, "ZiDozez", "free-spin-big-symbol", bigSymbol, 4.0f);
    moments::addMoment(screens, "ZiDozez", "free-spin-big-coin", bigCoin, 1.0f);
    moments::addMoment(screens, "ZiDozez", "more-free-spins", moreFreeSpins, 1.0f);
    screens.add("jackpots/won", [](Driver& game) {
        constexpr std::int64_t kWin = 24'680'000;
        gameState().setCurrLevelCsvName("ZiDozez");
        JackpotWonLayer* popup = JackpotWonLayer::create(nullptr, JACKPOT_MAJOR);
        popup->setWinAndType(kWin, JACKPOT_MAJOR);
        popup->setPosition(engine::screenCenter());
        game.scene()->addChild(popup);
    });
}
