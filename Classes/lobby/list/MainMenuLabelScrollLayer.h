#pragma once

#include "dialogs/NewCCScrollViewLayer.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "lobby/TileBoard.h"
#include "lobby/list/PromotionSlot.h"
#include "state/LevelMap.h"

#include <array>

namespace engine {
class Label;
}
class LevelNodeEnter;
class NormalLevelLayer;
struct LobbyEvent;

/// The strip of the lobby's list, left to right: the carousel, the entrances of the events that run, the
/// machines of the world in view in columns, and the way to the other worlds. It keeps each machine's tile in
/// step with the player's level and its download, starts a download when a tile asks for one, and opens a
/// playable machine. This is the road into every machine but the VIP room's.
///
/// Its layout gives "node_level_ui", where the strip starts, the holders of the carousel and the entrances,
/// and optionally the promotion slot's "Prom" and "Prom_Node", and the worlds' column "World_Node" with its
/// "world_name" and its buttons "btn_next_world" and "btn_before_world".
class MainMenuLabelScrollLayer : public engine::Layer, public engine::LayoutOwner, public ScrolledTileList {
public:
    /// Reads the strip, with `owner` as the owner of its layout.
    static MainMenuLabelScrollLayer* create(engine::Node* owner);

    MainMenuLabelScrollLayer();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

    /// A tap on the machine with that tag, from 1.
    void levelSprClick(int tag);
    /// Redraws every tile from the player's level and the downloads.
    void updataLevelScrollView() { m_board.updataLevelScrollView(); }
    /// Moves the machine columns right, after the promotion slot has taken its room.
    void reloadLevelNodePos(engine::Vec2 shift);

    engine::Vec2 getNodeUIPosByID(int index) override;
    bool isPromotionTileVisible() override { return m_promotion.isShown(); }

    /// Starts the one-time pass of each machine that is offered for a trial.
    void displayOneTimesPassLevel();
    void setLayerPosition(engine::Vec2 point);
    void playMapLevelDownSound();
    /// The next world and the one before.
    void transferNextLayerButton();
    void transferBeforeLayerButton();

    /// The tags of the world in view, first and last; those without a machine have no tile.
    static int firstTag();
    static int lastTag() { return firstTag() + LevelMap::kBigLevelsPerPage - 1; }
    const TileBoard& board() const { return m_board; }
    /// The column that holds a machine, or null.
    LevelNodeEnter* columnOf(int tag) const;
    float firstColumnX() const { return m_firstColumnX; }

private:
    void initNodeLevelUi();
    /// After the last column, when there is more than one world.
    void addWorldColumn(float x);
    void addEntrance(const LobbyEvent& event, engine::Vec2& running);
    void initLayerLevelCCB();
    LevelNodeEnter* entry(int index) const;
    /// Where the new-player guide finds the tiles of the machines that come with the game.
    void initGuideSlotPosAndScale();
    void reciveCoverLayerClick(const engine::Payload& place);

    engine::RefPtr<engine::Node> m_start, m_carouselHolder, m_scratchButton;
    engine::RefPtr<engine::Node> m_worldColumn, m_nextWorld, m_previousWorld;
    engine::RefPtr<engine::Label> m_worldName;
    std::array<engine::RefPtr<engine::Node>, 3> m_eventHolders;
    std::array<engine::WeakPtr<NormalLevelLayer>, 3> m_eventTiles;
    std::array<engine::RefPtr<engine::Node>, LevelMap::kEntriesPerPage> m_containers;
    int m_entryCount = 0;
    float m_firstColumnX = 0;
    TileBoard m_board;
    PromotionSlot m_promotion{*this, [this](float width) { reloadLevelNodePos({width, 0}); }};
};
