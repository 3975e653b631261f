/*
 * Opens an item at most once per turn it is allowed, spending the turn before `open` runs.
 */
#include "bonus/BonusItem.h"

bool BonusItem::checkIsTouch(engine::Vec2 point) {
    if (!canTurn() || !m_touchArea->containsWorldPoint(point)) {
        return false;
    }
    m_canTurn = false;
    open();
    return true;
}
