#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
} // namespace engine
class SpinBtn;

/// The spin button: its word, the count of free or reward spins left, and the glow that invites an idle
/// player. It only posts and answers the notifications of ScreenMessages.h, and keeps the spin mode in step.
class SpinBtnNode : public engine::Node {
public:
    static constexpr const char* kGlowLayout = "Orchard_spinEffcet";

    SpinBtnNode();
    ~SpinBtnNode() override;
    bool init() override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }

    engine::Size buttonSize() const;
    /// Glows after some seconds without a press.
    void inviteLater();
    void hideEffect();
    void updatePressSpin();

    /// For touches that the shield lets through.
    void touchBegin(const engine::Touch& touch);
    void touchEnd(const engine::Touch& touch);
    void touchCancel(const engine::Touch& touch);
    /// Takes a touch that the shield passed on and is now leaving with: its end reaches the button itself.
    void keepTouch(const engine::Touch& touch, const engine::Node& shield);

private:
    void pressSpin();
    void showEffect();
    void autoSpinStar();
    void autoSpinOver();
    void showFreeSpinNum();
    void countRewardSpins();
    void showRewardSpinNum();
    void rewardSpinsOver();
    void showCount(const char* words, int count);
    void showWord(const char* word);

    engine::RefPtr<SpinBtn> m_menu;
    /// The button itself; a change of word or count gives it back to the player.
    engine::RefPtr<engine::MenuItem> m_itemSpr;
    engine::RefPtr<engine::Sprite> m_word;
    engine::RefPtr<engine::Label> m_counter;
    engine::RefPtr<engine::Node> m_glow;
    /// The reward spins stopped with some left, and no count has been told since.
    bool m_rewardSpinsCalledOff = false;
};
