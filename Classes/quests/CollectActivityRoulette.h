#pragma once

#include "dialogs/CustomerLayer.h"
#include "quests/CollectActivityDataManager.h"
#include "rewards/WheelMotion.h"

#include <array>
#include <string>

namespace engine {
class Label;
class Menu;
} // namespace engine

/// The collect event's wheel. Each spin uses one item and lands on a segment drawn by weight: progress for
/// the track, which the screen then fills, or respin time, double experience or multiplier-wheel spins.
///
/// Its button comes back with `CollectMessage::kRouletteButton`: after the track's animation for progress,
/// 3 s after the other prizes.
class CollectActivityRoulette : public CustomerLayer {
public:
    static constexpr int kMaxSegments = 20;
    static constexpr float kPrizeButtonDelay = 3;

    struct Result {
        int number = 0; ///< The segment's position, from 1.
        int kind = 0;   ///< `CollectRouletteKind`.
        std::string value;
    };

    static CollectActivityRoulette* createCollectActivityRoulette(engine::Node* owner);

    void onSpinMenuCall();
    /// Draws, unless `index` names a segment.
    void setRollingResult(int index);
    void updateMenuItemStatus(const engine::Payload& enable);
    void updateSpinLabScaleString(std::int64_t count);

    /// In the roulette's space.
    engine::Vec2 getNodeItemPos() const;
    engine::Vec2 getNodeRemindPos() const;
    engine::Node* remindMarker() const { return m_remindPos.get(); }
    int segmentCount() const { return m_segmentCount; }
    int resultIndex() const { return m_resultIndex; }
    bool isRolling() const { return m_isRolling; }
    engine::Node* wheel() const { return m_wheel.get(); }

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    void rollingStart();
    void rollingActionEnd();
    void enableAfterPrize();

    WheelMotion m_motion{*this, kCollectWheelTuning};
    std::array<Result, kMaxSegments> m_results{};
    Collect_Activity_Info m_info;
    int m_segmentCount = kMaxSegments;
    int m_resultIndex = 0;
    bool m_isRolling = false;
    engine::RefPtr<engine::Node> m_wheel;
    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Label> m_spinCount;
    engine::RefPtr<engine::Node> m_itemPos;
    engine::RefPtr<engine::Node> m_remindPos;
};
