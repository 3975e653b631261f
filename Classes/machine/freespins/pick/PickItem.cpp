#include "machine/freespins/pick/PickItem.h"

bool PickItem::init() {
    // It claims no touch, so it swallows none: each item of the board is as reachable as the others.
    enableTouches(1, false);
    return Layer::init();
}

void PickItem::bind(engine::LayoutBinder& layout) {
    layout.member("touch_sprite", m_touchSprite);
}

bool PickItem::onTouchBegan(const engine::Touch& touch) {
    if (getCantouch() && m_touchSprite && m_touchSprite->parent() &&
        m_touchSprite->bounds().contains(m_touchSprite->parent()->toLocal(touch.location))) {
        onPicked();
    }
    return false;
}
