#include "themes/razovozuved/RazovoZuvedGameLayer.h"

#include "themes/razovozuved/RazovoZuvedRules.h"

namespace {

constexpr ReelMotion kReelMotion{
    .normalMoveSpeed = 1450,
    .normalRunTimes = 5,
    .maxEffectRunTimes = 15,
    .normalRunIntervalReel = 1,
    .effectRunIntervalReel = 3,
    .beginRunReelIntervalTime = 0,
    .beginJumpTime = 0.2f,
    .beginJumpHeight = 20,
    .downJumpTime = 0.15f,
    .downJumpHeight = 15,
    .quickStopDownJumpTime = 0.1f,
    .quickStopDownJumpHeight = 30,
};

} // namespace

RazovoZuvedGameLayer::RazovoZuvedGameLayer() : TwinRapidGameLayer(razovoZuvedTheme(), kReelMotion) {}

void RazovoZuvedGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    addHooks(rows, razovoZuvedTheme());
}
