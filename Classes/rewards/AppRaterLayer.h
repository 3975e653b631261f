/*
 * Declares a rating popup whose three buttons close it after storing either a lasting answer or
 * the time of the postponement.
 */
#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// Asks for a rating: now, later or never.
class AppRaterLayer : public Popup<AppRaterLayer> {
public:
    static constexpr PopupLayout kLayout{"app_rater_and_ads_control", "AppRaterAndAdsControl"};

    static void addRewardCoins();

    void bind(engine::LayoutBinder& layout) override;

private:
    void rate();
    void postpone();
    void decline();

    rewards::NodeRef m_menu;
};
