/*
 * Runs the popups for chest prizes and for a cleared board. The caller passes the amount, which is
 * credited there and then for coins and dice, while the increase popup only displays it. Collect
 * then plays any closing animation, posts the message that lets the board or the list go on, and
 * removes the popup.
 */
#include "snakeladder/SnakeLadderRewardPopups.h"

#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "snakeladder/SnakeLadderData.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "state/AmountText.h"
#include "util/SoundEffectControl.h"

// For 1,234,567 the count starts at 1,000,000. An exact power of ten such as 1,000 starts at
// itself and has nothing to rise; zero or less also starts at itself.
void SnakeLadderCountingPopup::countTo(std::int64_t amount) {
    std::int64_t start = std::min<std::int64_t>(1, amount);
    // Compares with amount / 10 rather than start * 10, so a huge amount cannot overflow.
    while (start > 0 && start <= amount / 10) {
        start *= 10;
    }
    const float seconds = static_cast<float>(std::max(0, snakeLadder().config().coinActionTime));
    // At least one frame, because the step below divides by it even when the configured time is 0.
    const std::int64_t frames = std::max<std::int64_t>(1, std::llround(seconds * engine::kFramesPerSecond));
    const std::int64_t rise = amount - start;
    const auto show = [this](std::int64_t value) {
        snake::setText(m_amount, AmountText::changeNumToString(value));
    };
    show(start);
    // Fewer coins than frames go up one at a time, spread over the whole count.
    const bool isSlow = rise > 0 && rise < frames;
    m_countUp.start({.from = start,
                     .to = amount,
                     .step = isSlow ? 1 : rise / frames,
                     .interval = isSlow ? seconds / static_cast<float>(rise) : 0,
                     .show = show});
}

void SnakeLadderCoinPopup::bind(engine::LayoutBinder& layout) {
    SnakeLadderPopup::bind(layout);
    layout.member("coinnumlabel", m_amount);
    layout.member("coinanimationnode", m_coinFlight);
}

// Every call credits the coins, so call it once per prize; the count that follows is only display.
void SnakeLadderCoinPopup::setCoinNum(std::int64_t coins) {
    addCoin(coins, true);
    countTo(coins);
}

void SnakeLadderCoinPopup::buttonClicked(SnakeButton button) {
    if (button != SnakeButton::Collect) {
        return;
    }
    sound().playEffectMusic("snakeladder_coinup.mp3");
    if (m_coinFlight && m_menu) {
        m_coinFlight->setVisible(true);
        // Stops a second Collect while the coins fly, which would run the finish twice.
        m_menu->setEnabled(false);
    }
    // `onCollected` goes first, as it still uses the popup that `remove` takes away.
    const auto finish = [this] {
        onCollected();
        remove();
    };
    if (playTimeline("jin_bi_DH")) {
        onTimelineEnd(finish);
    } else {
        // Without the timeline no end would ever come, so the popup finishes at once.
        finish();
    }
}

void SnakeLadderClearanceLayer::onCollected() {
    engine::post(SnakeMessage::kBackToList);
}

// For AllBoards the popup was opened from the list, where no chest is being waited for.
void SnakeLadderChestCoinRewardLayer::onCollected() {
    if (m_source == Source::Chest) {
        engine::post(SnakeMessage::kChestDone, ChestKind::Coins);
    }
}

void SnakeLadderChestRollRewardLayer::bind(engine::LayoutBinder& layout) {
    SnakeLadderPopup::bind(layout);
    layout.member("rollnumlabel", m_count);
}

// Credits the dice on each call; the label shows `count` as it was passed.
void SnakeLadderChestRollRewardLayer::setRollNum(int count) {
    snake::setText(m_count, "+" + AmountText::changeNumToString(count));
    addRollNum(count, snakeLadder().config().chestGiveDiceNumIsOverflow);
}

void SnakeLadderChestRollRewardLayer::buttonClicked(SnakeButton button) {
    if (button == SnakeButton::Collect) {
        engine::post(SnakeMessage::kChestDone, ChestKind::Dice);
        remove();
    }
}

void SnakeLadderChestIncreaseRewardLayer::bind(engine::LayoutBinder& layout) {
    SnakeLadderPopup::bind(layout);
    layout.member("increasenumlabel", m_amount);
}

void SnakeLadderChestIncreaseRewardLayer::buttonClicked(SnakeButton button) {
    if (button == SnakeButton::Collect) {
        engine::post(SnakeMessage::kChestDone, ChestKind::Increase);
        remove();
    }
}
