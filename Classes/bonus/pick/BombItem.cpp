/*
 * Binds and opens one hidden item as its `Row` directs: `bind` fetches just the nodes of the row's
 * display, and `open` shows the value unless it is a bomb, then plays the sounds and the timeline.
 * The row is held by reference, so it must outlive the item.
 */
#include "bonus/pick/BombItem.h"

#include "bonus/ResultPanel.h"
#include "bonus/rules/PickRound.h"
#include "engine/scene/Sprite.h"
#include "util/SoundEffectControl.h"

void BombItem::bind(engine::LayoutBinder& layout) {
    layout.member("boundingBox", m_touchArea);
    switch (m_row.display) {
    case Display::Label:
        layout.member(m_row.valueMember, m_label);
        break;
    case Display::CatPicture:
        layout.member("coin_num", m_picture);
        break;
    case Display::TwoDigits:
        layout.member("sprWinNum", m_units);
        layout.member("sprTenWinNum", m_tens);
        break;
    }
}

void BombItem::open() {
    constexpr int kZOpened = 1'000'000;
    const bool isBomb = m_value == PickRules::kBomb;
    if (!isBomb) {
        showValue();
    }
    if (m_row.openSound) {
        sound().playEffectSound(m_row.openSound);
    }
    bonus::playSound(isBomb ? m_row.bombSound : m_row.safeSound);
    playTimeline(isBomb ? m_row.bombTimeline : "win");
    if (m_row.risesWhenOpened) {
        setZOrder(kZOpened);
    }
}

// Calls the helpers for all displays, though `bind` filled the pointers of one, so the helpers
// have to accept unbound nodes. As two digits, 25 shows 2 and 5, and 7 shows 0 and 7; 100 would
// ask for "roll_num10.png".
void BombItem::showValue() {
    bonus::showPlain(m_label, m_value);
    bonus::showPicture(m_picture, fmt::format("cat_reward_{}.png", m_value));
    bonus::showPicture(m_units, fmt::format("roll_num{}.png", m_value % 10));
    bonus::showPicture(m_tens, fmt::format("roll_num{}.png", m_value / 10));
}
