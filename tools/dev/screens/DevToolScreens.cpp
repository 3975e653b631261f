/*
 * Registers pictures of the developer tools: the log overlay and the reel motion panel on a
 * machine, and the test layer of schedules. The overlay and the schedules show shared state, so
 * their openers fill in the settings or ShowProData before the scene or layer that displays them
 * comes up.
 */
#include "app/SampleMachines.h"
#include "devtools/RunInfoOptionLayer.h"
#include "devtools/ShowLogDataManager.h"
#include "devtools/ShowProData.h"
#include "engine/io/Settings.h"
#include "machine/screen/GameScene.h"
#include "tools/dev/ScreenTable.h"
#include "util/SoundEffectControl.h"

namespace {

void showOverlay(Driver& game) {
    // The assignment yields the stored setting itself, so setIsShowLog below is handed the very
    // phrase that the settings hold.
    const std::string& phrase = AppSettings::current().overlayPhrase = "overlay";
    engine::Settings::shared().setBool(SoundEffectControl::kEffectsOffKey, true);
    ShowLogDataManager::getInstance()->setIsShowLog(phrase);
    // The machine's scene is built anew after the settings are in place, so that it starts with
    // the overlay on.
    engine::director().replaceScene(GameScene::createScene());
    game.step();
}

void showReelMotion(Driver& game) {
    if (RunInfoOptionLayer* panel = RunInfoOptionLayer::create()) {
        game.scene()->addChild(panel);
        panel->changeLayerState();
    }
}

void showSchedules(Driver& game) {
    constexpr int kCycle = 120;
    ShowProData& schedules = *ShowProData::SharedProbaInfo();
    // Each total is set before its list, and the listed numbers stay within it: the highest bonus
    // is 101 of 120, the highest scatter 212 of 2 * 120 = 240.
    schedules.setTotalBonusNum(kCycle);
    schedules.setOneBonusNum({3, 17, 42, 58, 77, 101});
    schedules.setThrBonusNum({64});
    schedules.updateBonusShowTestLayer();
    schedules.setTotalScatterNum(2 * kCycle);
    schedules.setTwoScatterNum({9, 33, 150, 212});
    schedules.updateScatterShowTestLayer();
    schedules.setTotalFiveOfKindNum(kCycle);
    schedules.setVaildFiveOfKind({88});
    schedules.updateFiveOfKindShowTestLayer();
    for (int reel = 0; reel < static_cast<int>(ShowTestData::kCases); ++reel) {
        // Reel 0 gets {0, 20, 71} and {40}; reel 1 would get {1, 21, 71} and {47}, so the reels
        // can be told apart.
        schedules.setTotalBigSymble(reel, kCycle);
        schedules.setStcMiddleBigSymble(reel, {reel, 20 + reel, 71});
        schedules.setStcVaildBigSymble(reel, {40 + 7 * reel});
        schedules.updateBigSymbleShowTestLayer(reel);
    }
    schedules.addSpinTimes();
    game.scene()->addChild(schedules.getShowTestDataLayer());
}

} // namespace

void addDevToolScreens(ScreenTable& screens) {
    screens.add("devtools/overlay", showOverlay).onMachine(SampleMachines::kShipped);
    screens.add("devtools/reel-motion", showReelMotion).onMachine(SampleMachines::kShipped);
    screens.add("devtools/schedules", showSchedules);
}
