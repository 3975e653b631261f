#pragma once

#include "themes/common/JackpotLabels.h"
#include "themes/common/TreeJackpotGame.h"
#include "themes/orchard/BonusRewardOrchard.h"

namespace engine {
class Scene;
}

/// The tree's jackpot game, a scene of its own: the player picks apples until one tier has shown three times,
/// and wins that jackpot as it stands then. The apples left show their tiers dimmed as the three that matched
/// celebrate, and the harvest's result follows. It pops itself when its result is dismissed.
class BonusGameOrchard : public TreeJackpotGame<BonusRewardOrchard> {
public:
    static engine::Scene* scene();

    BonusGameOrchard();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

private:
    void showOtherSymbol() override;
    void showGameOver();

    JackpotLabels m_jackpots{*this};
};
