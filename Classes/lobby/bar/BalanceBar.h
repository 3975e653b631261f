#pragma once

#include "engine/core/Payload.h"
#include "engine/core/RefPtr.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Label;
class LayoutBinder;
class Node;
class Slider;
} // namespace engine

/// The coins, gems, level and experience on the top bar of the lobby, the VIP room or the quest map, which
/// keeps it as a member. The layout has "coin_num_font", "lab_level" and "node_level", and may have
/// "diamond_num_font" and "lab_coin_bg", the recess that limits the coin figure.
class BalanceBar {
public:
    /// The experience bar's.
    struct Pictures {
        const char* track;
        const char* fill;
        const char* thumb;
    };
    static constexpr Pictures kLobbyPictures{"Orchard_main_progress_bg.png", "Orchard_main_progress.png",
                                             "Orchard_main_progress_mask.png"};

    /// Runs after each coin effect, for what else the screen refreshes then.
    std::function<void()> onEffect;

    explicit BalanceBar(engine::Node& screen, Pictures pictures = kLobbyPictures)
        : m_screen(screen), m_pictures(pictures) {}

    void bind(engine::LayoutBinder& layout);
    /// Shows the player's values, and answers the notifications of a gain until the screen's `unobserveAll`.
    void enter();

    /// The level and the experience.
    void initTopUI();
    /// The balances, without counting.
    void initMainMenuLayer();
    /// Counts up to the balances.
    void addCoinOrDiamond();
    /// Sparks at the coins, or at the gems for StoreMessage::kGems; and saves both balances.
    void updateCoinOrDiamondEffect(const engine::Payload& kind = {});

private:
    void addCoinOrDiamondAnima();
    void showBalances();
    void autoAdaptationSize();

    engine::Node& m_screen;
    Pictures m_pictures;
    engine::RefPtr<engine::Label> m_coinLabel, m_gemLabel, m_levelLabel;
    engine::RefPtr<engine::Node> m_coinRecess, m_levelHolder;
    engine::RefPtr<engine::Slider> m_levelProgress;

    std::string m_shownCoins = "0";
    std::int64_t m_shownGems = 0;
    std::int64_t m_coinStep = 0;
    std::int64_t m_gemStep = 0;
};
