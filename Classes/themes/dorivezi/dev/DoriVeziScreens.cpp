#include "themes/dorivezi/DoriVeziMachine.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "state/Config.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/dorivezi/DoriVeziGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

DoriVeziGameLayer& doriVezi() {
    return dynamic_cast<DoriVeziGameLayer&>(*GameMainLayer::Instance());
}

void spin(Driver& game, const RiggedGrid& grid) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomSpecialSymbolProb = {1, 1};
    });
    spinOntoRigged(game, grid);
}

void idle(Driver& game) {
    game.waitUntil([] { return GameMainLayer::Instance()->spinState().areGatesOpen(); }, kLongestSpin);
}

/// Three bonus symbols land and leave their frames, one after the other.
void framesAppear(Driver& game) {
    spin(game, {"12345", "1B3B5", "34B67"});
    moments::waitForEffect(game, DoriVeziRules::kFramesAppear, kLongestSpin);
}

/// The frames of the last spin, at rest.
void framesHeld(Driver& game) {
    framesAppear(game);
    idle(game);
}

/// The frames are due: the next spin turns them all wild.
void settle(Driver& game) {
    framesHeld(game);
    DoriVeziRules& rules = doriVezi().rules().rules();
    rules.readWildData(rules.wildDataText(), doriVezi().rules().settlementSpinNum() - 1,
                       doriVezi().rules().settlementSpinNum(), reelConfig().getReelRowNum(),
                       reelConfig().getReelColumnNum());
    spin(game, {"12345", "23456", "34567"});
    moments::waitForEffect(game, DoriVeziRules::kFramesSettle, kLongestSpin);
}

/// With frames held, a raised bet asks first.
void betWarning(Driver& game) {
    framesHeld(game);
    GameMainLayer::Instance()->bets().press(BarButton::RaiseBet);
}

/// Three scatters: the celebration, then the choice of the free-spin options.
void scatters(Driver& game) {
    spin(game, {"12345", "SSS56", "34567"});
    moments::waitForEffect(game, DoriVeziRules::kScatterCelebration, kLongestSpin);
}

void choice(Driver& game) {
    scatters(game);
    moments::waitForEffect(game, DoriVeziRules::kReelsSlideAway, kLongestSpin);
}

/// The middle option taken: a free spin whose frames fly to their cells and turn them wild.
void freeSpinFrames(Driver& game) {
    choice(game);
    game.wait(2.5f);
    engine::post("addfreespin_num", 1);
    engine::post("remove_fsnumlayer");
    moments::waitForEffect(game, DoriVeziRules::kFreeSpinFrames, kLongestSpin * 2);
}

/// Three scatters in a free spin: the banner of the spins the option adds.
void moreSpins(Driver& game) {
    freeSpinFrames(game);
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() == SPIN_STAGE_IDLE; }, kLongestSpin);
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() != SPIN_STAGE_IDLE; }, kLongestSpin);
    rigSpin({"12345", "SSS56", "34567"});
    game.waitFor<CustomFreeSpinLayer>(kLongestSpin);
}

} // namespace

void DoriVeziMachine::addDevScreens(ScreenTable& screens) {
    screens.add("dorivezi/frames-appear", framesAppear).onMachine("DoriVezi").shotAfter(1.0f);
    screens.add("dorivezi/frames-held", framesHeld).onMachine("DoriVezi").shotAfter(0.5f);
    screens.add("dorivezi/settlement", settle).onMachine("DoriVezi").shotAfter(1.0f);
    screens.add("dorivezi/bet-warning", betWarning).onMachine("DoriVezi").shotAfter(1.5f);
    screens.add("dorivezi/scatters", scatters).onMachine("DoriVezi").shotAfter(1.0f);
    screens.add("dorivezi/choice", choice).onMachine("DoriVezi").shotAfter(2.5f);
    screens.add("dorivezi/free-spin-frames", freeSpinFrames).onMachine("DoriVezi").shotAfter(0.6f);
    screens.add("dorivezi/more-spins", moreSpins).onMachine("DoriVezi").shotAfter(0.8f);
}
