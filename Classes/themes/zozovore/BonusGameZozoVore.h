#pragma once

#include "dialogs/MusicFade.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "machine/freespins/pick/PickGames.h"
#include "themes/common/JackpotDeal.h"

namespace engine {
class Scene;
}
class BonusRewardZozoVore;

/// The tree's jackpot game, a scene of its own: twelve coins hide the four tiers, three each, and the player
/// picks until one tier has shown three times, on the last pick; that jackpot is won as it stands then, at
/// the bet of the spin. The board is decided when the scene opens. It pops itself when its result is
/// dismissed.
class BonusGameZozoVore : public engine::Layer, public engine::LayoutOwner, public JackpotPickGame {
public:
    static constexpr int kItems = JackpotDeal::kItems;
    static constexpr float kIntroSeconds = 5.3f;

    static engine::Scene* scene();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    std::vector<JACKPOT_TYPE> getReelResultSymbolVec() const override { return m_deal.picks; }
    void updateResultVec() override;

    JACKPOT_TYPE winJackpotType() const { return m_deal.tier; }
    std::int64_t jackpotWinCoin() const { return m_jackpotWinCoin; }

private:
    void setBonusRewardScore();
    void createRewardSymbol();
    void setAllSymbolCanTouch();
    void showWaitAi();
    void updateRewardSymbol();
    void showOtherSymbol();
    void jackpotCalculate();
    void showOtherItem();
    void showItemNodeOver();
    void showGameOver();
    void popZozoVoreScene();

    engine::RefPtr<engine::Node> m_touchNode;
    engine::RefPtr<engine::Node> m_bonusGameNode;
    engine::RefPtr<engine::Node> m_nodeOver;
    engine::RefPtr<engine::Node> m_zozoVoreBg;
    std::vector<engine::WeakPtr<BonusRewardZozoVore>> m_vecRewardItem;
    std::vector<engine::WeakPtr<BonusRewardZozoVore>> m_vecWinItem;
    /// Its picks are those still to come.
    JackpotDeal m_deal;
    std::int64_t m_jackpotWinCoin = 0;
    bool m_dealt = false;
    MusicFade m_musicFade{*this};
};
