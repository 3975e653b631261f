#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TouchTargets.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
class BonusRavoGame;

/// A coin of the Ravo bonus game, flying while it can be caught. A catch counts its multiplier once; the
/// coin never claims the touch, so one tap catches every coin under it.
class RavoReward : public engine::Layer, public engine::LayoutOwner, public engine::TouchTargets {
public:
    static constexpr int kTouchPriority = 1;
    static constexpr float kRiseTime = 1.5f;
    static constexpr float kRemoveAfterCatch = 2;

    /// Null when the layout cannot be read.
    static RavoReward* create(BonusRavoGame* owner);
    explicit RavoReward(BonusRavoGame* owner) : m_owner(owner) {}

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    std::vector<engine::Node*> touchTargets() const override;

    void setScoreNum(int multiplier);
    int scoreNum() const { return m_multiplier; }
    /// Rises from where it is caught and goes two seconds later.
    void playTouchAnima();
    void removeReward();
    /// Nothing: a coin that flies by uncaught just goes.
    void playNotTouchAnima() {}
    bool isAllowTouch() const { return m_isAllowTouch; }
    void setIsAllowTouch(bool allow) { m_isAllowTouch = allow; }
    bool isPlayAlready() const { return m_isPlayAlready; }

private:
    engine::WeakPtr<BonusRavoGame> m_owner;
    engine::RefPtr<engine::Sprite> m_touchSp;
    int m_multiplier = 0;
    engine::RefPtr<engine::Label> m_scoreLabel;
    bool m_isAllowTouch = true;
    bool m_isPlayAlready = false;
};
