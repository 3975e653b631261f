#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
}

/// Shows what a community link gives, or that it was used before. Its buttons credit the present.
class FBCommunityLayer : public Popup<FBCommunityLayer> {
public:
    static constexpr PopupLayout kLayout{"FBCommunityLayer", "Orchard_FBCommunityLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

private:
    /// Collect (1) and close (2) both credit the present.
    void onPressBtn(engine::Node* button);

    engine::RefPtr<engine::Node> m_menu, m_coinIcon, m_gemIcon;
    engine::RefPtr<engine::Label> m_title, m_amount, m_sentence;
};
