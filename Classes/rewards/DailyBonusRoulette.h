#pragma once

#include "rewards/SegmentRoulette.h"

/// The coin wheel of the daily bonus. All day it lands on the same segment.
class DailyBonusRoulette : public SegmentRoulette {
public:
    /// Posted when the wheel has stopped.
    static constexpr const char* kMsgStopped = "update_daily_scene";

    static DailyBonusRoulette* createDailyBonusRoulette(engine::LayoutOwner* owner);

    DailyBonusRoulette();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

private:
    void onSpinMenuCall() override;
    void showChoice(BonusRouletteChooseAni* light) override;
    void rollingActionEnd() override;

    std::array<rewards::LabelRef, kSegments> m_coinLabels;
    rewards::NodeRef m_face, m_lightHolder;
};
