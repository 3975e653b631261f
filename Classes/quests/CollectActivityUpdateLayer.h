#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Menu;
}

/// Says that the collect event needs a newer app, and leads to the store page. It stays open after that,
/// so that the player can also close it.
class CollectActivityUpdateLayer : public Popup<CollectActivityUpdateLayer> {
public:
    static constexpr PopupLayout kLayout{"CollectActivityUpdateLayer", "Orchard_CollectActivityUpdateLayer"};

    void bind(engine::LayoutBinder& layout) override;

private:
    enum Button { kClose = 0, kUpdate = 1 };

    void clickBtn(engine::Node* button);

    engine::RefPtr<engine::Menu> m_menu;
};
