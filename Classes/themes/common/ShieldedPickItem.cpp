#include "themes/common/ShieldedPickItem.h"

#include "dialogs/SwallowTouchLayer.h"

namespace {

/// The shield's own tag, so that it neither lifts nor is lifted with a shield that waits for a server.
constexpr int kShieldTag = 6781;
/// Above the items and their board's pictures.
constexpr int kShieldZ = 1000;

} // namespace

void PickShield::raise() {
    if (!m_up) {
        m_up = true;
        SwallowTouchLayer::raise(&m_board, kShieldZ, kShieldTag);
    }
}

void PickShield::lower() {
    if (m_up) {
        m_up = false;
        SwallowTouchLayer::lift(&m_board, kShieldTag);
    }
}

bool ShieldedPickItem::getCantouch() const {
    ShieldedPickBoard* owner = board();
    // A shield added during a touch stops only the next touches; asking it stops the rest of this one.
    return PickItem::getCantouch() && !m_picked && (!owner || !owner->pickShield().isUp());
}

void ShieldedPickItem::onPicked() {
    m_picked = true;
    ShieldedPickBoard* owner = board();
    if (owner) {
        owner->pickShield().raise();
        owner->itemPicked(*this);
    }
    onTapped();
    runAnimationByName(revealTimeline());
    scheduleOnce(&ShieldedPickItem::backToParent, revealDelay());
}

void ShieldedPickItem::backToParent() {
    if (ShieldedPickBoard* owner = board()) {
        owner->itemRevealed(*this);
    }
}
