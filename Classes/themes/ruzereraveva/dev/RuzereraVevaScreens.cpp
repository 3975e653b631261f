// Lava Peak's moments: the fire ball and its stones, and the volcano to its end.

#include "themes/ruzereraveva/RuzereraVevaMachine.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

/// A spin that starts one of the two features: 0 the fire ball, 1 the volcano (of twelve 9s).
void lavaPeak(Driver& game, int play) {
    constexpr float kLongestSpin = 30;
    CsvUtil::sharedCsvUtil()->editCsvLevelData([play](CsvLevelsInfo& level) {
        level.vecRandomOnePlayType = {1, play == 0 ? 1 : 0, play == 1 ? 1 : 0};
        level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 0, 1};
        level.vecRandomOneSymbolNum = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    });
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    // The spin drawn before the grid is rigged may have started a feature: the rigged one starts it afresh.
    gameState().respin.rewardSpinNum = 0;
    rigAsDrawn({"12345", "23456", "34567"});
    const SymbolLinkTypeTag effect = play == 0 ? EFFECT_THEME_130 : EFFECT_THEME_88;
    moments::waitForEffect(game, effect, kLongestSpin);
}

void fireBall(Driver& game) {
    lavaPeak(game, 0);
}

void volcano(Driver& game) {
    lavaPeak(game, 1);
}

} // namespace

void RuzereraVevaMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "RuzereraVeva", "fire-ball", fireBall, 0.5f);
    moments::addMoment(screens, "RuzereraVeva", "stones", fireBall, 1.6f);
    moments::addMoment(screens, "RuzereraVeva", "volcano", volcano, 1.2f);
    moments::addMoment(screens, "RuzereraVeva", "collection", volcano, 6);
    moments::addMoment(screens, "RuzereraVeva", "volcano-end", volcano, 24);
}
