#pragma once

#include "engine/core/Payload.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "lobby/MachineGate.h"

#include <vector>

class NormalLevelLayer;
class QuestRewardCoin;

/// The wide picture of a quest: a machine tile a level along a trail, with the level's reward coin beside it.
/// It opens the current level's machine, downloading it first where needed; plays the completion of a level
/// whose tasks are done; and slides to the level that has just become current. The quest map scene scrolls
/// it.
///
/// Its layout comes with the quest and has the anchors "Level_%d" and "coin_%d" for every level.
class QuestMapLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr int kTouchPriority = 0;
    /// A drag longer than this never presses a tile.
    static constexpr float kTapSlop = 50;

    static QuestMapLayer* create(engine::Node* owner);

    QuestMapLayer();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// The x that centres the current level, or its waiting coin; never right of 0 nor past the map's end.
    float targetX() const;

private:
    void buildLevels();
    void clickLevel(int tag);
    void starDownload(NormalLevelLayer* tile, int tag);
    void showProgress(int tag, int percent);
    void downloadEnded(int tag, bool succeeded);
    void levelCompleted();
    void coinCanCollect();
    void autoMoveMap();
    void newLevelUnLock();
    void swallowTouches(bool on);
    std::vector<NormalLevelLayer*> tilesWithTag(int tag) const;

    MachineGate m_gate = MachineGate::lobby();
    DownloadWatch m_downloads{*this, m_gate};
    int m_levelCount = 0;
    std::vector<engine::RefPtr<engine::Node>> m_levelAnchors, m_coinAnchors;
    struct Tile {
        engine::WeakPtr<NormalLevelLayer> node;
        int levelIndex = 0;
    };
    std::vector<Tile> m_tiles;
    std::vector<engine::WeakPtr<QuestRewardCoin>> m_coins;
    engine::WeakPtr<NormalLevelLayer> m_pressed;
    engine::Rect m_touchArea;
    bool m_moved = false;
    bool m_busy = false;
};
