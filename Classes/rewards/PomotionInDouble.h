#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// An invitation to the store in one of two variants, which gives way to the store.
class PomotionInDouble : public Popup<PomotionInDouble> {
public:
    static constexpr PopupLayout kLayout{"double_pomotion_layer", "PomotionInDouble"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onPressBuy();

    rewards::NodeRef m_normalMenu, m_limitMenu, m_normal, m_limit;
};

/// Opens that invitation once in every fifteen counts.
class PomotionControl {
public:
    static PomotionControl* SharedPomotionControl();

    void countDoubleTimes() { ++m_count; }
    void addPomotion();

private:
    int m_count = 0;
};
