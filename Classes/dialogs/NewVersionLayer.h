#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Menu;
}

/// The lobby's announcement of a new version. Its update button opens the store page and leaves it open.
class NewVersionLayer : public Popup<NewVersionLayer> {
public:
    static constexpr PopupLayout kLayout{"NewVersionLayer", "Orchard_NewVersionLayer"};

    void bind(engine::LayoutBinder& layout) override;

private:
    engine::RefPtr<engine::Menu> m_menu;
};
