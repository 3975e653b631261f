#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

/// A plain result of a repeated round: it shows both wins, and pays the larger on closing. Its opener is the
/// machine screen, whose queue it hands back.
class RespinLayer : public Popup<RespinLayer> {
public:
    static constexpr PopupLayout kLayout{"reSpin_layer", "Orchard_Respin"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onButton(engine::Node* sender);
    void closeLayer();

    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Label> m_firstLabel;
    engine::RefPtr<engine::Label> m_secondLabel;
};
