#pragma once

#include "machine/screen/progress/VerticalBarLayer.h"

#include <array>

/// The multiplier bar of cascading free spins: five steps, each lighting an icon. At rest
/// `DataCenter::getCandyProgressTimer` is the step plus one, and multiplies the line wins.
class CandyProgressNode : public VerticalBarLayer {
public:
    static constexpr int kSteps = 5;
    static constexpr int kFirstMultiplier = 2;

    static CandyProgressNode* createCandyProgressNode();
    CandyProgressNode();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    /// Rises one step, if a raise is pending.
    void updateTimes();
    /// Sinks to the first step.
    void resetTimes();
    // The same steps without their glides, for a spin measured without time.
    void updateTimesAtOnce();
    void resetTimesAtOnce();
    bool getaddRase() const { return m_addRase; }
    void setaddRase(bool pending) { m_addRase = pending; }
    void setTimesSpVisibalFalse();

private:
    void moveBar(int toStep, float seconds, void (CandyProgressNode::*then)());
    void setTimesSpVisibalTrue();
    void riseStep();
    void reduceProgreeCallBack();
    void showIcon(int index, bool shown);

    std::array<engine::RefPtr<engine::Node>, kSteps> m_timesIcons;
    std::array<engine::RefPtr<engine::Node>, kSteps> m_timesTexts;
    int m_timesStep = 1;
    bool m_addRase = false;
};
