/*
 * Declares the video offer, a popup whose single press handler tells its buttons apart by tag.
 */
#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// Offers one more scratch card for watching a video.
class ScratchCardVideo : public Popup<ScratchCardVideo> {
public:
    static constexpr PopupLayout kLayout{"ScratchCardVideo", "Orchard_ScratchCardVideo"};
    // The watch button in the layout must carry this tag; another tag only closes.
    static constexpr int kWatchTag = 1;

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

private:
    void onPress(engine::Node* button);

    rewards::MenuRef m_menu;
};
