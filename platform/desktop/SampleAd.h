#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

/// Stands in for an ad or a rewarded video: covers the game for a few seconds, and can be skipped.
class SampleAd : public engine::Layer {
public:
    /// Told, once the ad has gone, whether it ran to its end.
    using Callback = std::function<void(bool watched)>;

    SampleAd(const std::string& headline, int seconds, Callback onEnd);

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void countDown();
    void end(bool watched);

    engine::RefPtr<engine::Label> m_countdown;
    int m_secondsLeft;
    Callback m_onEnd;
};
