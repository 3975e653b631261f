/*
 * Keeps the list's scroll position in DataCenter's lobby fields between visits. Entering chooses a
 * start position, moves the container there and tells the list; leaving writes the container's
 * position back. placeAhead makes the same choice on a copy of the fields, so the one-time
 * requests are still there for the entry.
 */
#include "dialogs/NewCCScrollViewLayer.h"

#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "util/BaseUtil.h"
#include "util/SceneManage.h"

namespace {

constexpr int kNoTarget = -1;
/// A tile no further right than this is in view already.
constexpr float kNearStart = 100;
/// On a window this narrow the first entry scrolls past the promotion tile.
constexpr float kNarrowAspect = 0.845f;
constexpr engine::Vec2 kPastPromotion{-220, 0};

// Mode 0 has its own position and the other modes share the second one. It returns a reference
// because onExit writes through it.
engine::Vec2& savedPosition(LobbyFields& lobby) {
    return lobby.lobbyListMode == 0 ? lobby.lobbyListPos : lobby.lobbyListPosAlt;
}

engine::Vec2& savedPosition() {
    return savedPosition(DataCenter::SharedDataCenter()->lobby);
}

} // namespace

NewCCScrollViewLayer* NewCCScrollViewLayer::create(engine::Size viewSize) {
    return engine::create<NewCCScrollViewLayer>(viewSize);
}

// The scene is read once, here. A view made outside the lobby does not pass its scrolling on to
// the list.
NewCCScrollViewLayer::NewCCScrollViewLayer(engine::Size viewSize)
    : m_viewSize(viewSize), m_madeInLobby(SceneManage::GetSceneIdCurr() == eSceneId::Lobby) {}

void NewCCScrollViewLayer::setContainer(engine::Node* container, int tag, TAG_Direction direction) {
    if (!container) {
        return;
    }
    // The old child goes first; once both carried the tag, removing by tag could not tell them
    // apart.
    removeContainer(tag);
    setDirection(direction);
    container->setAnchor({0, 0});
    container->setTag(tag);
    container->setZOrder(tag);
    CustomScrollViewLayer::setContainer(container);
}

void NewCCScrollViewLayer::placeAhead() {
    // On a copy: the machine to bring into view, the world and the launch's shift are taken by the entry.
    LobbyFields lobby = DataCenter::SharedDataCenter()->lobby;
    if (ScrolledTileList* list = tileList()) {
        chooseStartPosition(lobby, *list);
    }
    setContainerPos(savedPosition(lobby));
    showWhereItStands();
}

void NewCCScrollViewLayer::onEnter() {
    LobbyFields& lobby = DataCenter::SharedDataCenter()->lobby;
    ScrolledTileList* list = tileList();
    if (list) {
        chooseStartPosition(lobby, *list);
    }
    // Cleared after the choice that reads it, and even without a list, so the shift serves one
    // entry only.
    lobby.lobbyPromShiftPending = false;
    setContainerPos(savedPosition());
    if (list) {
        list->updateNodeStatus(savedPosition().x);
    }
    showWhereItStands();
    lobby.lobbyScrollRect = scrollViewRect();
}

void NewCCScrollViewLayer::showWhereItStands() {
    const engine::Vec2 origin = toWorld(-position());
    setScrollViewRect(origin.x, origin.y, m_viewSize.width, m_viewSize.height);
}

void NewCCScrollViewLayer::onExit() {
    if (container()) {
        savedPosition() = container()->position();
    }
}

void NewCCScrollViewLayer::chooseStartPosition(LobbyFields& lobby, ScrolledTileList& list) {
    DataCenter& data = *DataCenter::SharedDataCenter();
    // Another world starts at its beginning.
    if (std::exchange(lobby.lobbyListWorld, data.getMapLayerType()) != data.getMapLayerType()) {
        // Both modes start over. The exchange has already stored the new world, so the next entry
        // there keeps its position.
        lobby.lobbyListPos = lobby.lobbyListPosAlt = {};
    }
    // Reading the target also clears it, so a later entry does not jump to the same machine again.
    if (const int target = std::exchange(lobby.lobbyTargetLevelTag, kNoTarget); target != kNoTarget) {
        const std::string key = data.getCsvNameByTag(target + 1, true);
        const float tileX =
            list.getNodeUIPosByID(CsvUtil::sharedCsvUtil()->getLevelInfoConfig(key).nodeIndex).x;
        if (tileX > kNearStart) {
            // Brings the tile to the middle of the screen: at width 1000, a tile at 700 puts the
            // list at -200.
            lobby.lobbyListPos = {BaseUtil::screenW() / 2 - tileX, 0};
        }
    }
    // Tested last, so the shift past the promotion wins over a target machine.
    if (lobby.lobbyPromShiftPending && list.isPromotionTileVisible() &&
        BaseUtil::aspectScale() < kNarrowAspect) {
        lobby.lobbyListPos = kPastPromotion;
    }
}

void NewCCScrollViewLayer::onScrolled(float x) {
    if (ScrolledTileList* list = m_madeInLobby ? tileList() : nullptr) {
        list->updateNodeStatus(x);
    }
}

ScrolledTileList* NewCCScrollViewLayer::tileList() const {
    // Null for a missing container or one of another type; the callers then leave out the list's
    // part.
    return dynamic_cast<ScrolledTileList*>(container());
}
