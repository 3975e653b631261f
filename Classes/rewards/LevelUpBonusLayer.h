#pragma once

#include "dialogs/CountUp.h"
#include "dialogs/CustomerLayer.h"
#include "rewards/LevelUpDataManager.h"
#include "rewards/RewardNodes.h"

#include <array>

class GameMainLayer;
class LevelUpBonusNode;

/// The game of every tenth level: a light runs round a ring of rewards and stops on the one that was drawn.
/// A video may double the coin prize. Collecting grants both and resumes the machine's effects.
class LevelUpBonusLayer : public CustomerLayer {
public:
    static constexpr int kPositions = 18;
    enum class Button { Double = 1, Collect = 2, Play = 3 };

    /// A `quiet` one opens without its sound, guide and report.
    static LevelUpBonusLayer* create(GameMainLayer* screen, bool quiet);

    /// The video that was to double the prize has ended.
    void doubleRewardCoin(bool completed);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

private:
    void greet();
    void onPress(engine::Node* button);
    void startPlay();
    void runLight(float dt);
    void circleRun();
    void rewardAnimation();
    void resetMenuEnable(engine::Node* tile);
    void enableOffer(bool enabled);
    void askForVideo();
    void collect();
    void addReward();
    void lightTile(bool lit);

    rewards::MenuRef m_doubleMenu, m_collectMenu, m_playMenu;
    std::array<rewards::NodeRef, kPositions> m_places;
    std::array<engine::RefPtr<LevelUpBonusNode>, kPositions> m_tiles;
    rewards::LabelRef m_coinLabel, m_lottoLabel, m_levelLabel;
    rewards::NodeRef m_prizePlace;
    engine::WeakPtr<GameMainLayer> m_screen;
    CountUp m_countUp{*this};

    LevelUpRewardResult m_result;
    bool m_isQuiet = false;
    bool m_isDoubled = false;
    int m_steps = 0;
    int m_targetSteps = 0;
    float m_sinceStep = 0;
};
