#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"

/// A button that offers free coins for a video, and goes when it is pressed or its half minute is over. The
/// machine screen pays when the video has been watched.
class FreeCoinInGameNode : public engine::Node, public engine::LayoutOwner {
public:
    static FreeCoinInGameNode* create();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

private:
    void onPress();
    void updateTime();
    void showTime();

    engine::RefPtr<engine::Label> m_time;
    int m_leftSeconds = 30;
};
