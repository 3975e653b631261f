#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

#include <array>

/// Asks for one to five stars. Five lead to the store's rating page, fewer to a support e-mail.
class AppRaterLayerNew : public Popup<AppRaterLayerNew> {
public:
    static constexpr PopupLayout kLayout{"app_rater_new", "AppRaterNew"};

    void bind(engine::LayoutBinder& layout) override;

private:
    void onStar(engine::Node* star);
    void close();

    std::array<rewards::NodeRef, 5> m_stars;
    bool m_hasChosen = false;
};
