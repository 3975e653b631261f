#pragma once

#include "themes/common/TwoWayChoice.h"

#include <cstdint>

namespace engine {
class Label;
}

class VuvavorovUruraGameLayer;

/// VuvavorovUrura's trade: the coins on the left ("spr_touch1"), the free spins kept on the right
/// ("spr_touch2"). It shows the spins at stake and the range that an offer may take, 0.3 to 2 times the
/// spins' worth at the bet, times 1.15. One touch answers; when its timeline has played the popup tells the
/// screen and goes.
class VuvavorovUruraChooseGameReward : public TwoWayChoice {
public:
    static constexpr const char* kClosed = "vuvavorovurura_choose_game_reward";

    static VuvavorovUruraChooseGameReward* create(VuvavorovUruraGameLayer* screen);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    void setCovertReward(std::int64_t coin) { m_covertReward = coin; }
    std::int64_t covertReward() const { return m_covertReward; }

    /// The top and the bottom of the range shown for `spins` at the total bet.
    static std::int64_t maxCoin(int spins, std::int64_t totalBet);
    static std::int64_t minCoin(int spins, std::int64_t totalBet);

private:
    Sides sides() const override;
    void answered(Side side) override;
    void closed() override;

    engine::WeakPtr<VuvavorovUruraGameLayer> m_parent;
    engine::RefPtr<engine::Label> m_freeTimes;
    engine::RefPtr<engine::Label> m_maxCoin;
    engine::RefPtr<engine::Label> m_minCoin;
    std::int64_t m_covertReward = 0;
};
