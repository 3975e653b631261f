/*
 * Sorts what can be touched into the machine's furniture and everything else by node identity,
 * ancestry and class, and keeps no state between calls.
 */
#include "tools/driver/soak/Offers.h"

#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameSceneBars.h"
#include "util/SceneManage.h"

namespace machineplay {

GameMainLayer* shownScreen() {
    GameMainLayer* screen = GameMainLayer::Instance();
    return screen && screen->isRunning() ? screen : nullptr;
}

bool isFurniture(const Stage::Tappable& tappable) {
    return tappable.node == GameMainLayer::Instance() || tappable.node->ancestor<GameSceneBar>();
}

// The result points into the caller's list, so it dangles once that list is changed or destroyed.
const Stage::Tappable* named(const Tappables& tappables, std::string_view name) {
    const auto found = std::ranges::find_if(tappables, [name](const Stage::Tappable& tappable) {
        // The name alone is not enough: an offer that shares it is passed over.
        return tappable.node->name() == name && isFurniture(tappable);
    });
    return found == tappables.end() ? nullptr : &*found;
}

// Filters its own copy in order, so a caller that passes an lvalue can still find furniture in the
// full list.
Tappables offersAmong(Tappables tappables) {
    std::erase_if(tappables, isFurniture);
    return tappables;
}

bool isButton(const Stage::Tappable& tappable) {
    return dynamic_cast<engine::MenuItem*>(tappable.node) != nullptr;
}

bool isAwayInTheLobby() {
    const eSceneId scene = SceneManage::GetSceneIdCurr();
    return (scene == eSceneId::Lobby || scene == eSceneId::VipRoom) && !engine::director().isChangingScene();
}

} // namespace machineplay
