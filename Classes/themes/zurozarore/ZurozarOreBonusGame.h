#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "themes/common/ShieldedPickItem.h"

#include <array>
#include <cstdint>
#include <vector>

class SymbolSpriteUnit;

namespace engine {
class Label;
class Progress;
class Scene;
class Sprite;
} // namespace engine

class ZurozarOreBonusGame;

/// One item of ZurozarOre's pick. The tap that picks it shields the board at once; the item takes the next
/// prepared result, shows it, and hands it to the board 0.7 s later.
class ZurozarOreBonusReward : public ShieldedPickItem {
public:
    static constexpr float kRevealSeconds = 0.7f;

    static ZurozarOreBonusReward* createReward(engine::Node* owner, std::string_view layoutFile);

    void bind(engine::LayoutBinder& layout) override;

private:
    std::string_view revealTimeline() const override;
    float revealDelay() const override { return kRevealSeconds; }
    void onTapped() override;

    engine::RefPtr<engine::Label> m_scoreLabel;
    engine::RefPtr<engine::Label> m_greyScoreLabel;
};

/// The pick's progress bar: ten steps that it runs down one a step, with a glow and a marker at its end.
class ZurozarOreProgressNode : public engine::Layer, public engine::LayoutOwner {
public:
    static ZurozarOreProgressNode* createZurozarOreProgressNode(engine::Node* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

    /// One step down.
    void updataZurozarOreProgress();
    int progressCount() const { return m_progressCount; }
    float percent() const;

private:
    engine::RefPtr<engine::Sprite> m_progressSp;
    engine::RefPtr<engine::Progress> m_progressTimer;
    engine::RefPtr<engine::Node> m_clipNode;
    engine::RefPtr<SymbolSpriteUnit> m_markerUnit;
    int m_progressCount = 10;
};

/// ZurozarOre's bonus game, a scene of its own: twelve items hide steps and lost lives, drawn in order as it
/// opens. Each step lowers the multiplier of the total bet, from 20 down to 5; the third lost life ends the
/// game with the multiplier that stands, which the result popup pays once.
class ZurozarOreBonusGame : public engine::Layer, public engine::LayoutOwner, public ShieldedPickBoard {
public:
    static constexpr int kTouchPriority = 1;
    static constexpr float kTouchesAfter = 1;
    static constexpr float kItemsAfterDescription = 1;
    static constexpr float kShieldAfterPick = 1;
    static constexpr float kRevealAfter = 1;
    static constexpr float kResultAfter = 2;

    static engine::Scene* scene();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    PickShield& pickShield() override { return m_swallowLayer; }
    void itemPicked(ShieldedPickItem& item) override;
    void itemRevealed(ShieldedPickItem& item) override { touchRewardSymble(item.value()); }

    /// Takes the next prepared result.
    int getRewardSymbolScore();
    virtual void touchRewardSymble(int value);
    void popZurozarOreBonusGame();
    void addSwallowLayer() { m_swallowLayer.raise(); }
    void removeSwallowLayer() { m_swallowLayer.lower(); }
    void setAllSymbolCanTouch();

    int lifeNum() const { return m_lifeNum; }
    int stepIdx() const { return m_stepIdx; }
    std::int64_t bonusMulty() const { return m_bonusMulty; }
    std::int64_t bonusWin() const { return m_bonusWin; }
    const std::vector<engine::RefPtr<ZurozarOreBonusReward>>& items() const { return m_vecReward; }
    const std::vector<int>& pendingResults() const { return m_vecPickResult; }
    ZurozarOreProgressNode* progressNode() const { return m_progressNode.get(); }
    /// The first touch has put the description away.
    bool descriptionDismissed() const { return m_descriptionDismissed; }

protected:
    virtual void updateLabelScore();
    virtual void createRewardSymbol();
    virtual void showGameOver();

private:
    void showOtherSymbol();
    void addLastWinScore();
    void addDelegateVampire();
    void playDesShowSound();
    void playDesDisSound();
    void playFlowerShowSound();
    void playReducelifeSound();

    std::array<engine::RefPtr<engine::Node>, 3> m_scaleNodes;
    engine::RefPtr<engine::Node> m_touchNode;
    engine::RefPtr<engine::Label> m_betLabel;
    engine::RefPtr<engine::Label> m_multiplierLabel;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Node> m_renPos;
    engine::RefPtr<engine::Node> m_heartPos;
    engine::RefPtr<engine::Node> m_barPos;

    std::int64_t m_bonusBet = 0;
    std::int64_t m_bonusMulty = 0;
    std::int64_t m_bonusWin = 0;
    int m_lifeNum = 3;
    int m_stepIdx = 10;
    std::vector<engine::RefPtr<ZurozarOreBonusReward>> m_vecReward;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_vecHeart;
    std::vector<int> m_vecPickResult;
    engine::RefPtr<SymbolSpriteUnit> m_renUnit;
    engine::RefPtr<SymbolSpriteUnit> m_desUnit;
    engine::RefPtr<ZurozarOreProgressNode> m_progressNode;
    PickShield m_swallowLayer{*this};
    bool m_descriptionDismissed = false;
    bool m_opened = false;
};
