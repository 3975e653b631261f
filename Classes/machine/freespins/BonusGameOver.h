#pragma once

#include "dialogs/CountUp.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

/// The result of a bonus. Creating it pays `bonusGameWin`, which the game has added to the last win: to the
/// balance, or in a free-spin round to the round's win, which the round's end pays. It then counts that win
/// up and offers the multiplier wheel, whose extra is paid the same way.
///
/// Either button ends in `FeatureMessage::kBonusOver`, which the caller must answer. A caller that also wants
/// to close by itself sets `onTimelineEnd`: the opening timeline lasts about five seconds, and a button
/// drops that callback.
class BonusGameOver : public engine::Layer, public engine::LayoutOwner {
public:
    /// Where a bonus game puts it.
    static constexpr int kZOrder = 1000;

    /// Null when the layout is missing; the win is credited all the same. The owner is not kept.
    static BonusGameOver* create(engine::Node* owner = nullptr);
    /// For a win that the machine screen has paid already, and kept out of a free-spin round's win: credits
    /// nothing, and the wheel pays its extra at once.
    static BonusGameOver* createForPaidWin();

    /// Called when the player presses either button.
    void onAnswered(std::function<void()> callback) { m_onAnswered = std::move(callback); }

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    bool onTouchBegan(const engine::Touch&) override;

private:
    static BonusGameOver* load();

    void animationCallBack();
    void growNum(std::int64_t shown);
    void buttonEnhance();
    void buttonClose();
    void lockButtons();
    void disappear();

    std::int64_t m_win = 0;
    bool m_paidAhead = false;
    CountUp m_countUp{*this};
    std::function<void()> m_onAnswered;
    engine::RefPtr<engine::Node> m_labelNode;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Node> m_coinParticle;
    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Node> m_menuNode;
    engine::RefPtr<engine::Node> m_multiplierSprite;
    engine::RefPtr<engine::Label> m_wheelCountLabel;
    engine::RefPtr<engine::Node> m_look;
    engine::RefPtr<engine::Node> m_face;
};
