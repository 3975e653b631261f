// Bargain Bazaar's moments for ./dev open and ./dev shots.

#include "themes/retired/taobao/TaobaoMachine.h"

#include "engine/scene/Director.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/taobao/TaobaoBonusGame.h"
#include "themes/retired/taobao/TaobaoGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

/// A scatter on the bottom row, whose row the sweep turns wild.
void sweepRow(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneBoolTag = {1, 0, 1};
    });
    ::moments::spinOnto(game, {"01234", "56781", "S3456"}, TaobaoRules::kSweep);
}

void openTaobaoBoxes(Driver& game) {
    engine::director().pushScene(TaobaoBonusGame::scene());
    game.step();
}

/// The boxes once the rules have been read, and the first one opened.
void openTaobaoBox(Driver& game) {
    openTaobaoBoxes(game);
    auto* boxes = game.waitFor<TaobaoBonusGame>(5);
    game.wait(TaobaoBonusGame::kIntroSeconds + 0.1f);
    if (boxes && !boxes->boxes().empty()) {
        game.tap(boxes->boxes()[2]->getTouchSprite());
    }
}

} // namespace

void TaobaoMachine::addDevScreens(ScreenTable& screens) {
    screens.add("taobao/sweep", sweepRow).onMachine("Taobao").shotAfter(0.3f);
    screens.add("taobao/wilds", sweepRow).onMachine("Taobao").shotAfter(1.2f);
    screens.add("taobao/boxes-rules", openTaobaoBoxes).onMachine("Taobao").shotAfter(1);
    screens.add("taobao/boxes", openTaobaoBoxes).onMachine("Taobao").shotAfter(4.5f);
    screens.add("taobao/box-open", openTaobaoBox).onMachine("Taobao").shotAfter(1.2f);
}
