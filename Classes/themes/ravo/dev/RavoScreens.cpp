// Raven Crown's moments: at rest, a line win, its free spins' thrown wilds, and the coins that three bonus
// symbols open.

#include "themes/ravo/RavoMachine.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/screen/ScreenMessages.h"
#include "themes/fixedreel/dev/FixedReelMoments.h"
#include "themes/ravo/BonusRavoGame.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RiggedSpin.h"

namespace {

constexpr float kLongestSpin = 30;
constexpr float kIntroTakesATap = 1.5f;
constexpr float kIntroLeaves = 2.2f;
constexpr float kLongestCatch = 10;
constexpr int kMostTaps = 400;

void openCoins(Driver& game) {
    spinOntoRigged(game, {"12345", "BBB45", "34567"});
    game.waitFor<BonusRavoGame>(kLongestSpin);
}

/// Past the intro, the god walking and throwing.
void catchCoins(Driver& game) {
    openCoins(game);
    game.wait(kIntroTakesATap);
    const engine::Size window = engine::visibleSize();
    game.tap(engine::Vec2{window.width / 2, window.height / 2});
    game.wait(kIntroLeaves);
}

/// Every coin offered is caught until the nine are.
void catchAll(Driver& game) {
    catchCoins(game);
    for (int taps = 0; taps < kMostTaps && !game.find<BonusGameOver>(); ++taps) {
        const BonusRavoGame* coins = game.find<BonusRavoGame>();
        if (!coins || coins->catchesLeft() <= 0 ||
            !game.waitUntil([&] { return !game.tappables().empty(); }, kLongestCatch)) {
            break;
        }
        game.tap(game.tappables().back().point);
        game.wait(0.1f);
    }
}

} // namespace

void RavoMachine::addDevScreens(ScreenTable& screens) {
    using namespace fixedreel::moments;
    addReelMoments(screens, "Ravo");
    moments::addMoment(screens, "Ravo", "coins", openCoins, 1);
    moments::addMoment(screens, "Ravo", "coins-playing", catchCoins, 3);
    moments::addMoment(screens, "Ravo", "coins-result", catchAll, 3);
}
