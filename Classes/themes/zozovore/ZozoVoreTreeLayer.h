#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

#include <array>
#include <vector>

/// The coin tree above ZozoVore's reels. It shows more coins as the player collects them, and only hides
/// them, all at once, when its jackpot game starts.
class ZozoVoreTreeLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr int kCoins = 16;

    static ZozoVoreTreeLayer* create();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

    /// Pops in the first `count` coins that are hidden; coins shown stay as they are.
    void showCoin(int count);
    void hideAllCoins();
    int coinsShown() const;

private:
    engine::Node* getCoinNode();

    std::array<engine::RefPtr<engine::Node>, kCoins> m_slots;
    std::vector<engine::RefPtr<engine::Node>> m_vecCoinNode;
};
