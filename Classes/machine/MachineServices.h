#pragma once

// Short names for what every part of a machine screen talks to. For source files only.

#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "lines/GameLineLogic.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/LevelBgLayer.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "util/SoundEffectControl.h"

namespace machine {

inline DataCenter& gameState() {
    return *DataCenter::SharedDataCenter();
}

inline Config& reelConfig() {
    return *Config::SharedConfig();
}

inline GameLineLogic& lineLogic() {
    return *GameLineLogic::SharedLineInfo();
}

inline engine::Settings& settings() {
    return engine::Settings::shared();
}

/// Where a machine's popups and banners go.
inline LevelBgLayer& rootLayer() {
    return *LevelBgLayer::Instance();
}

inline const std::string& levelKey() {
    return gameState().getcurrLevelCvsName();
}

inline bool isFreeSpinning() {
    return gameState().getCurrSpinMode() == SPIN_MODE::Free;
}

/// Whether a win belongs to the round's. The spin that awards free spins is no part of it, although the mode
/// changes before its last effects play.
inline bool isInFreeSpinRound() {
    return isFreeSpinning() && !gameState().freeSpin.isFirstFreeSpin;
}

inline bool betsInGems() {
    return gameState().machine.gemBetMode;
}

/// Whether the window is too narrow for the full-size design.
inline bool isNarrowWindow() {
    constexpr float kWidestNarrowWindow = 1136;
    return engine::visibleSize().width <= kWidestNarrowWindow;
}

/// Ends auto spin if it is on.
void endAutoSpin();

/// Loops the machine's own music.
void playMachineMusic();

/// The machine's name in its level table, which its art and sounds are named after.
std::string themeName();

} // namespace machine
