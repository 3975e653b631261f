#pragma once

#include "rewards/SegmentRoulette.h"

/// The coin wheel of the daily bonus. All day it lands on the same segment.
class DailyBonusRoulette : public SegmentRoulette {
public:
    /// Posted when the wheel has stopped.
    static constexpr const char* kMsgStopped = "update_daily_scene";

    static DailyBonusRoulette* createDailyBonusRoulette(engine::LayoutOwner* owner);

    DailyBonusRoulette();

    /// Where a new day's segment is drawn. The popup opens by the calendar, on the first visit of a day, so
    /// the draw comes apart from the game's source: the spins after it meet the draws that they would have
    /// met on any other day.
    static engine::Random& chance();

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
