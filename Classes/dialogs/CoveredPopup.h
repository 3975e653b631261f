#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

/// A popup that another one stands over, hidden for as long as that one does: of two windows of about one
/// size, the one beneath would show its corners, and its close button, around the one in front as if they
/// were the front one's. It comes back when the last popup in front of it closes, still open and as it was.
class CoveredPopup {
public:
    /// Hides `beneath` from now on.
    void cover(engine::Node& beneath) {
        beneath.setVisible(false);
        m_beneath = &beneath;
    }
    /// Shows it again, when it is still there.
    void uncover() {
        if (engine::Node* beneath = m_beneath.get()) {
            beneath->setVisible(true);
        }
        m_beneath = {};
    }
    /// The popup that takes this one's place in front keeps it hidden in turn.
    void handTo(CoveredPopup& next) {
        next.m_beneath = m_beneath;
        m_beneath = {};
    }

private:
    engine::WeakPtr<engine::Node> m_beneath;
};
