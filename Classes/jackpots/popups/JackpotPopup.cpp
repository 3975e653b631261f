/*
 * Counts the label up to m_amount and ends each count, finished or cut short, in skipCount.
 */
#include "jackpots/popups/JackpotPopup.h"

#include "engine/scene/Label.h"
#include "state/AmountText.h"

void JackpotPopup::startCount(int steps) {
    constexpr float kInterval = 0.05f;
    // An amount of 100,000 in 32 steps rises by 3,125 each time. The division drops any remainder,
    // which skipCount makes good by showing m_amount itself.
    m_countUp.start({.to = m_amount,
                     .step = m_amount / steps,
                     .interval = kInterval,
                     .show =
                         [this](std::int64_t coins) {
                             setLabCoin(coins);
                             onCountStep();
                         },
                     .done = [this] { skipCount(); }});
}

void JackpotPopup::skipCount() {
    m_countUp.stop();
    setLabCoin(m_amount);
    m_counted = true;
    onCounted();
}

void JackpotPopup::setLabCoin(std::int64_t coins) {
    if (m_winLabel) {
        m_winLabel->setText(AmountText::changeNumToString(coins));
    }
}
