#pragma once

#include "dialogs/Notices.h"

namespace engine {
class Label;
}

/// Shows the player's save id while the progress is being uploaded, and offers to send the id out of the
/// game.
class SaveProgressLayer : public Popup<SaveProgressLayer, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"save_progress", "Orchard_SaveProgressTip"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onPress(engine::Node* button) override;

private:
    engine::RefPtr<engine::Label> m_saveId;
};
