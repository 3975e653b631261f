#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
}

/// Three boxes, for a link machine whose window is fully lit. Whichever is picked holds the reward that the
/// machine has decided; the other two show decoys.
class FullLightingRewardLayer : public CustomerLayer {
public:
    static constexpr const char* kMsgOver = "lightingfullreward_over";

    /// Reads the layout of the machine in play. The reward counts in line counts; below 1 it is the grand
    /// jackpot.
    static FullLightingRewardLayer* create(engine::Node* owner, int rewardValue);
    /// One decoy, by a row of nine weights, drawn from the decoration's stream; a row of another length is a
    /// content fault.
    static int drawDecoy(std::vector<int> weights);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    static constexpr std::size_t kBoxes = 3;

    void pick(std::size_t box);
    void animationCompleteCallback();

    std::array<engine::RefPtr<engine::Node>, kBoxes> m_boxes;
    std::array<engine::RefPtr<engine::Label>, kBoxes> m_labels;
    int m_rewardValue = 0;
    bool m_canPick = true;
};
