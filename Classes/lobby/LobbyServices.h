#pragma once

// What the sources of the lobby and the VIP room all use. For source files only.

#include "dialogs/NodeSetters.h"
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/LobbyMessages.h"
#include "state/DataCenter.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"

namespace lobby {

/// The screens' own touch handlers come after every menu and popup, and swallow nothing.
inline constexpr int kTouchPriority = 1;
/// A touch that travels this far is a drag.
inline constexpr float kDragDistance = 50;

inline DataCenter& gameState() {
    return *DataCenter::SharedDataCenter();
}
inline engine::Settings& settings() {
    return engine::Settings::shared();
}
inline std::int64_t now() {
    return DataCenter::getCurrSystemTime();
}
inline int playerLevel() {
    return gameState().getCurrLevelIdx();
}
int vipLevel();

/// Stores it and flushes.
void storeFlag(std::string_view key, bool value = true);
bool hasEverBought();
bool isGuideFinished();
/// Other games are promoted from level 9 on, and never on the day of installation.
bool mayPromoteOtherGames();

inline bool isTap(const engine::Touch& touch, float dragDistance = kDragDistance) {
    return touch.start.distanceTo(touch.location) < dragDistance;
}
/// Whether the node is there and its box holds the touch, visible or not.
bool isTouched(const engine::Node* node, const engine::Touch& touch);
/// Shrinks a bar on a window that is narrower than the design. Null is ignored.
void fitToWindow(engine::Node* bar);
/// The sparks that follow the finger.
void addFingerTrail(engine::Node& screen, const engine::Touch& touch);
/// Notes the time, and opens the game's page in the host's store.
void openRatingPage();

/// The lobby's worlds, one to a page of the level map: as many as its list fills, the coming-soon column
/// counted, and at least one.
int worldCount();
/// Moves the lobby one world on (1) or back (-1) and shows it afresh through the transition. Nothing
/// happens past the first or the last world.
void turnWorld(int step);

/// The one T that is on stage; T sets and clears it.
template <class T>
engine::WeakPtr<T>& onStage() {
    struct Slot {
        engine::WeakPtr<T> node;
    };
    return engine::Registry::get<Slot>().node;
}

/// For `onExit`: the next T may have been made before this one leaves.
template <class T>
void leaveStage(T* node) {
    if (onStage<T>() == node) {
        onStage<T>() = nullptr;
    }
}

} // namespace lobby
