#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Menu;
}

/// Asks whether to leave the game, ahead of every other popup. Quitting saves and reports first.
class QuitGameLayer : public Popup<QuitGameLayer> {
public:
    static constexpr PopupLayout kLayout{"quit_game_layer", "Orchard_QuitGameLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    /// Takes no place in the stack of popups: it keeps the z-order that its screen gave it.
    void onEnter() override;

private:
    void onPress(engine::Node* button);
    void saveGameDataBeforQuitGame();
    void sendCoinFullMessage();
    void delayEnd();

    engine::RefPtr<engine::Menu> m_menu;
};
