#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Menu;
}

/// Offers more coins, from the store or for watching a video.
class CreditsLayer : public Popup<CreditsLayer> {
public:
    static constexpr PopupLayout kLayout{"CreditsLayer", "Orchard_Credits"};

    void bind(engine::LayoutBinder& layout) override;

private:
    void showCoinStore();
    void showRewardVideo();

    engine::RefPtr<engine::Menu> m_menu;
};
