#pragma once

#include <array>

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

/// Tells at which level the lobby tile that was just tapped unlocks, and what it would cost in gems.
class UnlockLayer : public Popup<UnlockLayer> {
public:
    static constexpr PopupLayout kLayout{"unlock_layer", "Orchard_UnlockCharacterLayer"};

    /// Gems for a tile, counted from 1. Tiles beyond the table cost what its last one does.
    static int unlockPrice(int tile);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

    /// Buys the level with gems, or opens the gem store. No control calls it.
    void unlockLevel();

private:
    void onPressOk() { clickAndRemove(); }
    void onPressClose() { remove(); }

    engine::RefPtr<engine::Menu> m_menu;
    std::array<engine::RefPtr<engine::Label>, 4> m_levelLabels;
    engine::RefPtr<engine::Label> m_priceLabel;
    engine::RefPtr<engine::Node> m_falseMark;
    engine::RefPtr<engine::Node> m_trueMark;
    int m_unlockLevel = 0;
    int m_price = 0;
};
