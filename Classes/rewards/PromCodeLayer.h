#pragma once

#include "dialogs/Notices.h"
#include "rewards/RewardNodes.h"

namespace engine {
class EditBox;
}

/// Takes a gift code, asks the server about it, and gives way to the reward or to a notice.
class PromCodeLayer : public Popup<PromCodeLayer, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"prom_code_id", "Orchard_PromCodeTip"};
    static constexpr int kConfirmTag = 1;

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onExit() override { unobserveAll(); }
    void onPress(engine::Node* button) override;

private:
    void requestCompleted(const engine::Payload& result);

    rewards::NodeRef m_boxPlace;
    engine::RefPtr<engine::EditBox> m_box;
};
