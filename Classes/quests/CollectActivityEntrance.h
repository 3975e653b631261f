#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Menu;
}

/// Invites the player from the lobby to the collect event. The lobby opens it by itself at most once a run;
/// closing that one lets the lobby go on with its other greetings.
class CollectActivityEntrance : public Popup<CollectActivityEntrance> {
public:
    static constexpr PopupLayout kLayout{"CollectActivityEntrance", "Orchard_CollectActivityEntrance"};
    static constexpr const char* kNarrowFile = "Orchard_CollectActivityEntrance_iPad";

    /// With the tablet layout on a window narrower than 1136 points.
    static CollectActivityEntrance* create(engine::Node* owner = nullptr);
    static CollectActivityEntrance* open(engine::Node* parent);

    void bind(engine::LayoutBinder& layout) override;

private:
    enum Button { kGo = 1, kClose = 2 };

    void clickBtn(engine::Node* button);

    engine::RefPtr<engine::Menu> m_close;
    engine::RefPtr<engine::Menu> m_go;
};
