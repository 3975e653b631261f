#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "tables/JackpotType.h"

#include <cstdint>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The result of ZozoVore's jackpot game: the tier and the amount under a shower of coins. The jackpot game
/// has paid the amount already; the button plays the tier's closing timeline and then ends the game
/// ("bonusover"), once however often it is pressed.
class BonusGameZozoVoreOver : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr int kShowerCoins = 360;

    static BonusGameZozoVoreOver* create();

    void bind(engine::LayoutBinder& layout) override;
    void onExit() override;

    /// Shows the amount that was paid and the tier's opening.
    void setJackpotWinData(std::int64_t win, JACKPOT_TYPE tier);
    void clickCollectBtn();

private:
    void playDropCoinMusic();
    void addCoinNode();
    void disappearAni();
    void removeCCB();

    engine::RefPtr<engine::Label> m_labWinCoin;
    engine::RefPtr<engine::Node> m_coinNode;
    engine::RefPtr<engine::Sprite> m_title;
    JACKPOT_TYPE m_jackpotType = JACKPOT_MINI;
    int m_dropCoinSoundId = -1;
    bool m_isCanCollect = true;
};
