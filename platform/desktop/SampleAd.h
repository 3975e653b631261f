#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Progress;
} // namespace engine

/// An ad or a rewarded video while no advertiser has one to show: covers the game for a few seconds, and can
/// be skipped. It shows a card with the game's own film, a line for the player and a clock that runs down the
/// seconds, dressed in the content's pictures and lettering where it has them and in plain colours where it
/// does not.
class SampleAd : public engine::Layer {
public:
    /// Told, once the ad has gone, whether it ran to its end.
    using Callback = std::function<void(bool watched)>;

    SampleAd(const std::string& headline, const std::string& sentence, int seconds, Callback onEnd);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void update(float dt) override;

private:
    void addCard(const std::string& headline, const std::string& sentence);
    void addClock(engine::Node& card, engine::Vec2 centre);
    void addSkip(engine::Node& card, engine::Vec2 centre);
    void countDown();
    void end(bool watched);

    engine::RefPtr<engine::Label> m_countdown;
    engine::RefPtr<engine::Progress> m_sweep;
    int m_seconds;
    int m_secondsLeft;
    float m_elapsed = 0;
    Callback m_onEnd;
};
