#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
class Rovivazad2018ChooseFSNumLayer;

/// A numbered ball of Rovivazad2018's free-spin pick. It falls, swaying within its lane, and goes when it has
/// fallen as far below the window as it was born above it. A tap near it, while the pick is open, picks it:
/// it shows the next value, and flies to the pick's collect point, where its value is added.
class Rovivazad2018ChooseFSNumNode : public engine::Node, public engine::LayoutOwner {
public:
    enum class State { Falling = 0, Picked = 1, Flying = 2 };
    static constexpr float kPickToFlight = 2.0f / 3;

    static Rovivazad2018ChooseFSNumNode* createNode(Rovivazad2018ChooseFSNumLayer* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    void initData();
    void updata(float dt);
    void setNum(int value);
    int getNum() const { return m_ballNum; }
    State getState() const { return m_state; }
    bool isCanDelete() const { return m_canDelete; }
    void playAnimation(const char* timeline) { playTimeline(timeline); }
    void startMoveToCollectPos();

private:
    engine::RefPtr<engine::Sprite> m_spriteTouch;
    engine::RefPtr<engine::Label> m_rewardLabel;
    engine::WeakPtr<Rovivazad2018ChooseFSNumLayer> m_parentLayer;
    int m_direction = 1;
    engine::Vec2 m_homePos;
    float m_speedX = 0;
    float m_speedY = 0;
    float m_moveRange = 0;
    State m_state = State::Falling;
    engine::Vec2 m_flyTarget;
    engine::Vec2 m_flyVelocity;
    float m_flyTime = 0;
    int m_ballNum = 0;
    bool m_canDelete = false;
};
