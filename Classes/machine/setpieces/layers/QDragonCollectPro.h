#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

/// Offers the coins of the full dragon meter, which is its opener. Either answer hands the effect queue back.
class QDragonCollectPro : public Popup<QDragonCollectPro> {
public:
    static constexpr PopupLayout kLayout{"collectBonusLeave", "DropOutPrompt.ccbi"};
    enum class Button { Collect = 1, Later = 2 };

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onPress(engine::Node* sender);

    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Label> m_winCoinNum;
};
