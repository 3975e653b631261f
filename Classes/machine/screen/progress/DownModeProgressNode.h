#pragma once

#include "machine/screen/progress/VerticalBarLayer.h"

class GameMainLayer;

/// The bar that rises with each cascade step of a spin; the fourth to seventh award free spins. Its progress
/// is kept in `DataCenter`, where it outlasts a bonus game.
class DownModeProgressNode : public VerticalBarLayer {
public:
    static DownModeProgressNode* createDownModeProgressNode(GameMainLayer* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onExit() override;

    /// Books one step, which `showProgressEffect` then shows.
    void updateProgressNode();
    void showProgressEffect();
    void rewardFreeSpinAnima();
    /// Starts to empty the bar.
    void drain();
    /// Empties it without the glide, for a spin measured without time.
    void drainAtOnce();

private:
    void showEffect();
    void progressMoveUp();
    void progressMoveDown();

    GameMainLayer* m_parentLayer = nullptr;
    int m_stepCount = 0;
    float m_shownPercent = 0;
};
