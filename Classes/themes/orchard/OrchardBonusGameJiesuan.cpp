/*
 * Fills the jackpot result popup with the amount and the tier's picture, and ignores closing
 * touches until it has been up for two seconds.
 */
#include "themes/orchard/OrchardBonusGameJiesuan.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "machine/freespins/FeatureMessages.h"
#include "state/AmountText.h"

void OrchardBonusGameJiesuan::bind(engine::LayoutBinder& layout) {
    layout.member("lab_jackpotwin", m_winLabel);
    layout.member("spr_jackpot", m_tierSprite);
}

void OrchardBonusGameJiesuan::onNodeLoaded() {
    constexpr float kTimeToRead = 2;
    fitNarrowScreen();
    after(kTimeToRead, [this] { m_canTouch = true; });
}

void OrchardBonusGameJiesuan::setJackpotWinData(std::int64_t win, JACKPOT_TYPE tier) {
    // Indexed by the tier's value, so the order must follow JACKPOT_TYPE and the tier must be one
    // of these four.
    constexpr const char* kNames[] = {"mini", "minor", "major", "grand"};
    m_winLabel->setText(AmountText::changeNumToString(win));
    m_tierSprite->reset(fmt::format("OrchardNew_{}.png", kNames[tier]));
}

bool OrchardBonusGameJiesuan::onTouchBegan(const engine::Touch&) {
    // The exchange clears the flag, so a second touch during the disappear timeline does not start
    // the closing again.
    if (std::exchange(m_canTouch, false)) {
        removeAfter("disappear");
    }
    return true;
}

void OrchardBonusGameJiesuan::remove() {
    Popup::remove();
    engine::post(FeatureMessage::kBonusOver);
}
