#pragma once

#include "dialogs/CustomScrollViewLayer.h"

struct LobbyFields;

/// What the lobby's scroll view asks of its container, the list of machines.
class ScrolledTileList {
public:
    virtual ~ScrolledTileList() = default;

    /// The position of the tile with that index; zero when there is none.
    virtual engine::Vec2 getNodeUIPosByID(int index) = 0;
    virtual bool isPromotionTileVisible() = 0;
    /// The list has moved to `x`.
    virtual void updateNodeStatus(float /*x*/) {}
};

/// The scroll view of the lobby's machine list. It returns to where the player left the list, or brings the
/// machine that DataCenter names into view. Its container should also be a ScrolledTileList.
class NewCCScrollViewLayer : public CustomScrollViewLayer {
public:
    static NewCCScrollViewLayer* create(engine::Size viewSize);

    explicit NewCCScrollViewLayer(engine::Size viewSize);

    /// Replaces the child with this tag, which is also the z-order. Null is ignored.
    void setContainer(engine::Node* container, int tag, TAG_Direction direction);
    void removeContainer(int tag) { removeChildByTag(tag); }

    /// Puts the list where entering will, and clips it to its view, for the frames that the scene change
    /// draws before the lobby enters. It takes nothing of what the entry takes.
    void placeAhead();
    void onEnter() override;
    void onExit() override;

private:
    void onScrolled(float x) override;
    ScrolledTileList* tileList() const;
    void chooseStartPosition(LobbyFields& lobby, ScrolledTileList& list);
    /// The view rectangle, from where the layer stands in the world.
    void showWhereItStands();

    engine::Size m_viewSize;
    bool m_madeInLobby;
};
