#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// Lists other apps that pay coins for being installed; the first time, after an introduction.
class ExciteLayer : public Popup<ExciteLayer> {
public:
    static constexpr PopupLayout kLayout{"ExciteLayer", "Orchard_ExciteLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

private:
    void passIntroduction();
    void showList();

    rewards::NodeRef m_menu, m_listHolder;
};
