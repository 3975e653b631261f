#pragma once

#include "engine/scene/Layer.h"

/// The new-player guide: covers the screen, points at the one control of DataCenter's guide step, and reacts
/// only to taps on it. The screens add and remove it.
class CoverLayer : public engine::Layer {
public:
    /// Settings keys; both are true once the guide is done.
    static constexpr const char* kGuideFinishedKey = "new_user_guide_v2_finish";
    static constexpr const char* kGuideKey = "new_user_guide_v2";
    /// A machine tile was tapped; the payload is its place among the highlighted ones, from 1.
    static constexpr const char* kMsgTileTapped = "new_user_guide_click_level";

    /// Sets both keys and flushes.
    static void markGuideFinished();

    bool init() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void initGuideSlot();
    void initGuideGameSpin();
    void initGuideBonusWheel();
    engine::Node* addPicture(const std::string& name, engine::Vec2 position, int zOrder = 0);

    std::vector<engine::RefPtr<engine::Node>> m_targets;
};
