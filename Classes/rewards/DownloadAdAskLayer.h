/*
 * Declares a notice that takes one answer, given by the tag of the pressed button.
 */
#pragma once

#include "dialogs/Notices.h"
#include "rewards/RewardNodes.h"

/// Offers a video for coins while a machine downloads.
class DownloadAdAskLayer : public Popup<DownloadAdAskLayer, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"DownloadAdAsk", "Orchard_incentiveAdvertisingDialog5"};
    enum class Button { Watch = 1, Close = 2 };

    void showAdLayer();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onPress(engine::Node* button) override;

private:
    rewards::LabelRef m_coinLabel;
    // Set by the first press and not cleared again, so each popup object answers once.
    bool m_isPressed = false;
};
