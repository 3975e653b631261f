#pragma once

#include "engine/scene/Layer.h"
#include "machine/screen/SpinStage.h"
#include "state/SlotMode.h"

#include <cstdint>
#include <memory>
#include <vector>

class GameMainLayer;
class ReelLanding;
class ReelRunner;
class SlotReelLayer;

/// Runs the reels of a spinning machine: has the outcome drawn, starts and lands the reels, and hands the
/// stopped grid to the screen. Every spin is settled exactly once, however it stops.
///
/// The frame over a reel that may complete a feature is this layer's child `anticipationFrameTag(reel)`.
class SlotGameModeOne : public engine::Layer {
public:
    /// Reel i becomes a child of parent i. Origin i is that parent's corner in this layer's space.
    static SlotGameModeOne* create(std::vector<engine::Node*> reelParents,
                                   std::vector<engine::Vec2> reelOrigins, TYPE_SLOT_GAME_MODE slotMode,
                                   GameMainLayer* owner);
    static constexpr int anticipationFrameTag(int reel) { return reel * 10000; }

    SlotGameModeOne(std::vector<engine::Node*> reelParents, std::vector<engine::Vec2> reelOrigins,
                    TYPE_SLOT_GAME_MODE slotMode, GameMainLayer* owner);
    ~SlotGameModeOne() override;

    /// The spin button: starts a spin, or asks for a quick stop.
    void SpinBtnEnProc();
    SpinStage getSpinStage() const { return m_stage; }
    SpinStage getEnumSpinStage() const { return m_stage; }

    int reelCount() const { return static_cast<int>(m_reels.size()); }
    /// Null for a reel that the machine lacks.
    SlotReelLayer* reel(int index) const;
    std::vector<SlotReelLayer*> getSlotReelLayer() const;
    engine::Node* reelParent(int index) const;
    engine::Vec2 reelOrigin(int index) const { return m_reelOrigins[static_cast<std::size_t>(index)]; }
    GameMainLayer& screen() const { return *m_owner; }

    // ---- Before the reels start.

    /// `drawUpProb`, `drawReel` and `drawBottomProb`.
    void nextReelPrepare();
    /// Draws and evaluates the grid, and draws the slot mode's features.
    void drawUpProb();
    /// Fills every strip around the result.
    void drawReel();
    /// Draws the features that change the grid behind the strips' back.
    void drawBottomProb();
    /// Draws the spin again while the reels stand still (after a bet change, say): each strip is put back in
    /// place and emptied, and then the three draws of `nextReelPrepare` run.
    void redrawIdleReels();
    /// Draws a plain grid again and shows its strips at once.
    void RestartProbalitiyCtrl();
    void resetReelInfo();
    /// A screen that fills the next strips itself keeps the stop from doing so.
    void setControlNextReelData(bool controlled) { m_controlNextReelData = controlled; }
    bool getControlNextReelData() const { return m_controlNextReelData; }

    // ---- After they stop.

    /// Stop and pay: rewrites the grid by slot mode, credits the win, starts the effects, redraws the reels.
    void ActionDoneCallBack();
    /// Pays a grid again without moving the reels. The caller draws its changes, and opens the gate.
    void ActionDoneCallBackTwo();
    void stopReelChangeData();

    /// The reel-high block that a reel has reached; at least 1.
    int getCurrStopReelIdx(int index) const;
    float getStopAfterNeedMoveDistance(int index) const;
    /// Wall-clock milliseconds.
    static std::int64_t getCurrentTime();

private:
    friend class ReelRunner;

    void chooseFixedReel(TYPE_SLOT_GAME_MODE slotMode);
    void payStoppedGrid();
    void actionDonePlayValidLine();

    GameMainLayer* m_owner;
    std::vector<engine::WeakPtr<engine::Node>> m_reelParents;
    std::vector<engine::Vec2> m_reelOrigins;
    std::vector<engine::RefPtr<SlotReelLayer>> m_reels;
    std::unique_ptr<ReelLanding> m_landing;
    std::unique_ptr<ReelRunner> m_runner;
    SpinStage m_stage = SPIN_STAGE_IDLE;
    bool m_controlNextReelData = false;
};
