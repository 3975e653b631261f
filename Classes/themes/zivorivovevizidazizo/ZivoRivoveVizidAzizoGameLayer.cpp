#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoGameLayer.h"

#include "themes/common/MachineScreen.h"
#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoMachine.h"
#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoRules.h"

namespace {

constexpr ReelMotion kReelMotion{
    .normalMoveSpeed = 1600,
    .normalRunTimes = 5,
    .maxEffectRunTimes = 31,
    .effectRunIntervalReel = 6,
    .beginJumpTime = 0,
    .beginJumpHeight = 0,
    .downJumpTime = 0.25f,
    .downJumpHeight = 15,
    .quickStopDownJumpTime = 0.25f,
    .quickStopDownJumpHeight = 15,
};

} // namespace

ZivoRivoveVizidAzizoGameLayer::ZivoRivoveVizidAzizoGameLayer()
    : TwinRapidGameLayer(zivoRivoveVizidAzizoTheme(), kReelMotion) {}

void ZivoRivoveVizidAzizoGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    addHooks(rows, zivoRivoveVizidAzizoTheme());
}

MachineScreen ZivoRivoveVizidAzizoMachine::screen() {
    return screenOf<ZivoRivoveVizidAzizoGameLayer>();
}
