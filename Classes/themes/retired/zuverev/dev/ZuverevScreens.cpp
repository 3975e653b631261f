// Rainforest Kong's moments for ./dev open and ./dev shots.

#include "themes/retired/zuverev/ZuverevMachine.h"

#include "engine/scene/Director.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/zuverev/BonusZuverevGame.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

/// Free spins that turn two bananas a spin wild.
void markBananas(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigPro = {1, 0, 0, 1};
    });
    ::moments::enterFreeSpins(game);
}

/// The star pick with its first reward turned.
void turnZuverevReward(Driver& game) {
    engine::director().pushScene(BonusZuverevGame::scene());
    auto* stars = game.waitFor<BonusZuverevGame>(5);
    game.wait(BonusZuverevGame::kOpeningSeconds + 0.1f);
    if (stars && !stars->rewards().empty()) {
        game.tap(stars->rewards()[4]->touchSprite());
    }
}

} // namespace

void ZuverevMachine::addDevScreens(ScreenTable& screens) {
    screens.add("zuverev/big-wild", markBananas).onMachine("Zuverev").shotAfter(5.9f);
    screens.add("zuverev/wilds", markBananas).onMachine("Zuverev").shotAfter(7.5f);
    screens.add("zuverev/star-turned", turnZuverevReward).onMachine("Zuverev").shotAfter(1.2f);
}
