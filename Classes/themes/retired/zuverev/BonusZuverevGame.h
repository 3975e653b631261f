#pragma once

#include "machine/freespins/pick/BonusGame.h"
#include "machine/freespins/pick/PickItem.h"

#include <cstdint>
#include <vector>

namespace engine {
class Label;
class Scene;
} // namespace engine
class BonusZuverevGame;
class SymbolSpriteUnit;

/// One face-down reward of Zuverev's pick bonus, worth 1 to 15. Tapped while it can be touched, it turns
/// over once and tells its game.
class ZuverevReward : public PickItem {
public:
    /// One of the reward's two looks, drawn evenly; null when the layout cannot be read.
    static ZuverevReward* create(BonusZuverevGame* owner, int value);

    void bind(engine::LayoutBinder& layout) override;
    /// Both labels show the value.
    void onEnter() override;

    int value() const { return m_value; }
    bool picked() const { return m_picked; }
    engine::Sprite* touchSprite() const { return m_touchSprite.get(); }

private:
    void onPicked() override;
    void showScoreAni();

    int m_value = 0;
    bool m_picked = false;
    engine::RefPtr<engine::Label> m_label1;
    engine::RefPtr<engine::Label> m_label2;
    engine::WeakPtr<BonusZuverevGame> m_owner;
};

/// Zuverev's pick bonus, a scene of its own: fifteen face-down rewards worth 1 to 15, of which the player
/// turns three; the win is the bet on a line times their sum, paid by the common result. "bonusover" pops
/// the scene.
class BonusZuverevGame : public BonusGame {
public:
    static constexpr int kRewards = 15;
    static constexpr int kPicks = 3;
    static constexpr float kOpeningSeconds = 1;
    static constexpr float kHintEvery = 0.2f;
    static constexpr int kHintsEachTime = 8;

    static engine::Scene* scene();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    /// The owner's answer to a turned reward: the star shines and the scene's sky flickers.
    void showXingAni();

    const std::vector<ZuverevReward*>& rewards() const { return m_rewards; }
    std::int64_t total() const { return m_multiplierTotal; }
    std::int64_t win() const { return m_win; }
    int picksLeft() const { return m_picksLeft; }

protected:
    void createRewardSymbol() override;
    /// All fifteen rewards were dealt, each with the picture that takes its touches.
    bool boardServes() const override;
    void updateLabelScore() override;
    void showOtherSymbol() override;

private:
    void showRewardAni();
    void showXingAniDown();
    void setRewardsCanTouch();
    void showWaitAi();
    void playXingDownSound();

    std::vector<ZuverevReward*> m_rewards;
    bool m_dealt = false;
    engine::RefPtr<engine::Node> m_starMarker;
    engine::RefPtr<engine::Label> m_betLabel;
    engine::RefPtr<engine::Label> m_totalLabel;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_stepLabel;
    engine::WeakPtr<SymbolSpriteUnit> m_star;
    engine::RefPtr<engine::Node> m_zuverevParticle;
};
