#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "lobby/TileBoard.h"

#include <array>

class NormalLevelLayer;

/// One page of the map-style lobby: six consecutive tiles of the catalogue on its first six anchors, kept in
/// step with the player's level and the downloads. A tap opens, unlocks or downloads a machine, or does what
/// an entry tile stands for; two buttons switch between the level maps. Its container moves two pages side
/// by side and tells each where in the catalogue it starts.
///
/// Its layout gives the anchors "node_level_ui1" to "node_level_ui27", and the callbacks "level_btn",
/// "transfer_next_btn" and "transfer_before_btn".
class MainMenuSceneScrollLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr const char* kClassName = "MainMenuSceneScrollLayer";
    static constexpr int kAnchors = 27;
    static constexpr int kSlots = 39;
    static constexpr int kShown = 6;
    static constexpr int kMapTypes = 6;

    /// The page and background layouts of a level map.
    static std::string layoutFor(int mapType);
    static std::string backgroundFor(int mapType);
    /// A page of the current level map; null when its layout is missing.
    static MainMenuSceneScrollLayer* create();
    /// Positions in the catalogue run round 1 to its size, both ways.
    static int normalLevel(int position);

    MainMenuSceneScrollLayer();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Fills the six anchors from a catalogue position on.
    void updateUILevelCCB(int start);
    void initLayerLevelCCB(int slot, int position);
    /// Redraws the tiles of the machines shown.
    void updataLevelScrollView();

    void levelSprClick(int tag);
    void touchPromLevel();
    void levelButton(engine::Node* sender);
    void touchOneTimesPassLevel(const std::string& levelKey);
    void touchReviewProm();
    void transferNextLayerButton();
    void transferBeforeLayerButton();

    /// Machines whose resources were renewed are fetched again, once.
    void updateNewLevelRecoverStatus();
    void updateNewLevelIdxStatus();
    void delayInitGuideSlotInfo();

    int getFirstLevel() const { return m_firstLevel; }
    void setFirstLevel(int position) { m_firstLevel = position; }
    float getFirstUiNodePosX() const;
    void setLayerPosition(engine::Vec2 point);
    void playMapLevelDownSound();
    /// Puts the catalogue's promotion tile in the anchors that show the promotion.
    void reloadPromCCB();
    NormalLevelLayer* tileAt(int slot) const;
    const TileBoard& board() const { return m_board; }

private:
    void starDownload();
    void openStarLayer(const engine::Payload& machine);
    void initGuideSlotPosAndScale();
    void reciveCoverLayerClick(const engine::Payload& machine);
    void switchMap(int step);
    engine::Node* holder(int generations) const;

    std::array<engine::RefPtr<engine::Node>, kSlots> m_anchors;
    std::array<engine::WeakPtr<NormalLevelLayer>, kSlots> m_tiles;
    bool m_touchActive = false;
    int m_firstLevel = 1;
    TileBoard m_board;
};
