#pragma once

#include "engine/scene/Layer.h"
#include "machine/freespins/pick/PickGames.h"
#include "themes/common/JackpotDeal.h"
#include "themes/common/JackpotLabels.h"

namespace engine {
class Scene;
}
class BonusRewardOrchard;

/// The tree's jackpot game, a scene of its own: the player picks apples until one tier has shown three times,
/// and wins that jackpot as it stands then. It pops itself when its result is dismissed.
class BonusGameOrchard : public engine::Layer, public engine::LayoutOwner, public JackpotPickGame {
public:
    static engine::Scene* scene();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }

    std::vector<JACKPOT_TYPE> getReelResultSymbolVec() const override { return m_deal.picks; }
    void updateResultVec() override;

private:
    void setBonusRewardScore();
    void createRewardSymbol();
    void setAllSymbolCanTouch();
    void showWaitAi();
    void updateRewardSymbol();
    void showOtherSymbol();
    void jackpotCalculate();
    void showGameOver();
    void popOrchardScene();

    JackpotLabels m_jackpots{*this};
    engine::RefPtr<engine::Node> m_itemHolders;
    engine::RefPtr<engine::Node> m_resultHolder;
    std::vector<engine::WeakPtr<BonusRewardOrchard>> m_vecRewardItem;
    /// The three picks that matched.
    std::vector<engine::WeakPtr<BonusRewardOrchard>> m_vecWinItem;
    /// Its picks are those still to come.
    JackpotDeal m_deal;
    std::int64_t m_jackpotWinCoin = 0;
};
