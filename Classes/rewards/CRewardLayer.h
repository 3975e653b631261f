#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"
#include "state/SqlStatement.h"

#include <array>

/// The sliding panel with the rules of the reward ladder.
class CRewardPrompt : public engine::Layer, public engine::LayoutOwner {
public:
    static CRewardPrompt* create(engine::LayoutOwner* owner);

    void playMoveAni();
    void playHideAni();
    bool isOut() const { return m_isOut; }

    void bind(engine::LayoutBinder& layout) override;

private:
    bool m_isOut = false;
};

/// A ladder that a run of fifty spins climbs with its coins. The spin that ends a run queues the effect which
/// opens CRewardRecordLayer. The user record keeps the ladder.
class CRewardLayer : public CustomerLayer {
public:
    enum class RewardStatus { Hidden = 0, Hiding = 1, Shown = 2, Showing = 3 };

    /// Touches that end on the bar are handed to `owner`.
    static CRewardLayer* createLayer(engine::Node* owner);
    /// "25M", and "25B" beyond ten billion.
    static std::string turnMoney(std::int64_t coins);

    /// Counts one spin that brought these coins.
    void addGoldNum(std::int64_t coins, SqlBatch& statements);
    /// Starts a new run.
    void refreshRewardDate();
    void refreshRewardDate(SqlBatch& statements);

    /// Shown or Hidden, whichever it is or is going to be.
    RewardStatus getBtnStatus() const;
    engine::Size getBgSize() const;
    void spBlink(engine::Progress* bar);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void createProgress();
    void initRewardInfo();
    void endRun(SqlBatch& statements);
    void resetRun();
    void save(SqlBatch& statements) const;
    std::int64_t coinsNeeded() const;
    float targetPercent() const;
    void setPercent(float percent);
    void growBar();
    void updateProgressAni();
    void rulesBtnCallBack(engine::Node* button);
    void changeAnima();

    rewards::LabelRef m_stepLabel, m_neededLabel, m_spinsLabel;
    std::array<rewards::SpriteRef, 2> m_barShapes;
    std::vector<engine::RefPtr<engine::Progress>> m_bars;
    rewards::NodeRef m_arrowMenu, m_rulesMenu, m_background, m_promptHolder;
    engine::RefPtr<engine::MenuItem> m_hideButton;
    engine::RefPtr<CRewardPrompt> m_prompt;

    RewardStatus m_status = RewardStatus::Hidden;
    int m_bestStep = 0;
    int m_step = 0;
    int m_spinsLeft = 0;
    std::int64_t m_coins = 0;
    float m_percent = 0;
};
