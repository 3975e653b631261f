#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"
#include "rewards/RewardNodes.h"

namespace engine {
class GlyphLabel;
}

/// The holiday event's button in the lobby: the time left, today's free spin or the spins bought, and the
/// first download of the event's archive with its progress. A press opens the holiday slot once the archive
/// is unpacked, and starts the download before. It takes itself away when the event is over.
class ActivityButtonNode : public engine::Node, public engine::LayoutOwner {
public:
    static ActivityButtonNode* create(engine::Node* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    bool isOnButton(const engine::Touch& touch) const;
    void updateTime();
    void showDownload();
    void updateDownload();

    rewards::SpriteRef m_button, m_free, m_spinsBackground;
    rewards::NodeRef m_downloadOverlay;
    rewards::LabelRef m_spins, m_time;
    engine::RefPtr<engine::Progress> m_ring;
    engine::RefPtr<engine::GlyphLabel> m_percent;
    bool m_moved = false;
};
