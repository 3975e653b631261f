#pragma once

#include "machine/screen/progress/VerticalBarLayer.h"

/// A ten-step bar that keeps its count between runs. What overflows it waits for `updateMoreProgress`.
class MoveProgressNode : public VerticalBarLayer {
public:
    static constexpr const char* kCountKey = "curr_progress_val";

    static MoveProgressNode* createMoveProgressNode();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onExit() override;

    void updateProgressNode(int steps);
    void updateMoreProgress();
    bool isReplaying() const { return m_isReplaying; }

private:
    void progressMoveUp();
    void myParentShowNewAllEffect();

    float m_fLastMoveVal = 0;
    float m_fEndMoveVal = 0;
    bool m_hasMore = false;
    bool m_isReplaying = false;
};
