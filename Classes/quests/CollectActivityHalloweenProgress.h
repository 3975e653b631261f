#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "quests/CollectActivityDataManager.h"

#include <array>

namespace engine {
class Label;
class Progress;
} // namespace engine

/// The collect event's track: a bar that fills from the bottom towards up to 20 coin steps. Each fill after
/// a roulette result runs in 7 ticks; the first step that it reaches is paid, and its popup opens. A full
/// track starts again from the bottom with what overflowed.
class CollectActivityHalloweenProgress : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr int kMaxSteps = 20;
    static constexpr int kFillTicks = 7;
    static constexpr float kTickSeconds = 0.05f;

    static CollectActivityHalloweenProgress* create();

    /// Starts the fill for the latest roulette result, half a second after the track plays.
    void delayUpdateProgress();
    engine::Size getProgressSize() const { return m_barSize; }

    // For tests and the screen.
    std::int64_t shownProgress() const { return m_current; }
    std::int64_t nextThreshold() const { return m_nextThreshold; }
    float percent() const;
    bool isFull() const { return m_isFull; }

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

private:
    void buildBar();
    void updateNextThreshold(std::int64_t progress);
    void startFill();
    void fillTick();
    void place(float percent, std::int64_t progress);
    void showGlow(std::int64_t progress);
    void checkThreshold(std::int64_t progress);
    void onRewardClosed();

    std::array<engine::RefPtr<engine::Label>, kMaxSteps> m_stepLabels;
    engine::RefPtr<engine::Node> m_holder;
    engine::RefPtr<engine::Progress> m_bar;
    engine::RefPtr<engine::Node> m_glow;
    engine::RefPtr<engine::Node> m_giftBox;
    engine::Size m_barSize;
    Collect_Activity_Info m_info;
    int m_animationStep = 0;
    std::int64_t m_from = 0;
    std::int64_t m_current = 0;
    std::int64_t m_length = 0;
    float m_stepSize = 0;
    int m_added = 0;
    std::int64_t m_nextThreshold = 0;
    std::int64_t m_nextReward = 0;
    bool m_isFull = false;
};
