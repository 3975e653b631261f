#pragma once

#include "dialogs/MusicFade.h"
#include "themes/common/TreeJackpotGame.h"
#include "themes/zozovore/BonusRewardZozoVore.h"

namespace engine {
class Scene;
}

/// The tree's jackpot game, a scene of its own: twelve coins hide the four tiers, three each, and the player
/// picks until one tier has shown three times, on the last pick; that jackpot is won as it stands then, at
/// the bet of the spin. The board is decided when the scene opens. The winners celebrate first, the other
/// coins show their tiers after them, and the result covers the board. It pops itself when its result is
/// dismissed.
class BonusGameZozoVore : public TreeJackpotGame<BonusRewardZozoVore> {
public:
    static constexpr float kIntroSeconds = 5.3f;

    static engine::Scene* scene();

    BonusGameZozoVore();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

private:
    void setAllSymbolCanTouch() override;
    void showOtherSymbol() override;
    void showOtherItem();
    void showItemNodeOver();
    void showGameOver();

    engine::RefPtr<engine::Node> m_bonusGameNode;
    engine::RefPtr<engine::Node> m_zozoVoreBg;
    bool m_dealt = false;
    MusicFade m_musicFade{*this};
};
