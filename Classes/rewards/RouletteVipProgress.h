#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "rewards/RewardNodes.h"
#include "tables/VipInfoManager.h"

/// The upright VIP bar of the bonus wheel's screen. It only ever fills towards the stored level and points;
/// past a level it drains and fills again with what is left.
class RouletteVipProgress : public engine::Layer, public engine::LayoutOwner {
public:
    static RouletteVipProgress* create(engine::LayoutOwner* owner);

    /// Adds the wheel's VIP points to the stored ones, without showing them yet.
    void updateVipData();
    /// Catches up with the stored values.
    void updateProgressData();

    float percent() const { return m_percent; }
    engine::Vec2 getProgressOriPos() const;
    /// Gives the sprite the arrow that suits the fill.
    void adjustArrowSprName(engine::Sprite& sprite) const;

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }

private:
    void updateVipLevel();
    bool isAtTop() const;
    float percentOf(int points) const;
    void setPercent(float percent);
    void placeSparkle();
    void removeSparkle();
    void fill();
    void passLevel();
    void drain();
    void showLevelUpCard();
    void awaitPurchase();
    void addVipEnterTip();
    engine::Node* screen() const;

    rewards::NodeRef m_barHolder;
    rewards::LabelRef m_levelLabel, m_nextLevelLabel;
    rewards::SpriteRef m_card, m_nextCard;
    engine::RefPtr<engine::Progress> m_bar;

    VipStanding m_shown;
    float m_percent = 0;
    float m_fillStep = 0;
    int m_fillTicksLeft = 0;
    bool m_followsPurchase = false; ///< The store has shown the card of a new level already.
};
