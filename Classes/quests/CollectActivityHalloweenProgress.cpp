/*
 * Animates progress that the data manager has already stored, and pays the step that the animation
 * reaches. A result runs from delayUpdateProgress through startFill and the ticks to
 * checkThreshold, which either hands control back to the roulette button or pays and announces the
 * step. When the reward popup closes, onRewardClosed frees the button, or sends a full track
 * through startFill a second time for the overflow. Until then m_isFull stays set, and that is how
 * startFill tells the two passes apart.
 */
#include "quests/CollectActivityHalloweenProgress.h"

#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"
#include "quests/CollectActivityMessages.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"

#include <fmt/format.h>

namespace {

constexpr const char* kBarPicture = "CollectAct_Halloween_progress.png";
constexpr const char* kFramePicture = "CollectAct_Halloween_progress_bg.png";
constexpr float kGiftBoxGap = 70;
/// The glow shows once the progress passes this share of the track.
constexpr float kGlowShare = 0.06f;

CollectActivityDataManager& event() {
    return *CollectActivityDataManager::getInstance();
}

} // namespace

using Track = CollectActivityHalloweenProgress;

Track* Track::create() {
    return engine::loadLayoutAs<Track>("CollectActivityHalloweenProgress",
                                       "Orchard_CollectActivityHalloweenProgress");
}

void Track::bind(engine::LayoutBinder& layout) {
    layout.optionalMembers("lab_reward_{}", m_stepLabels, 1);
    layout.member("node_progress", m_holder);
}

void Track::onNodeLoaded() {
    const std::vector<int>& points = event().getCollectActivityInfo().progressPoints;
    for (std::size_t step = 0; step < points.size() && step < m_stepLabels.size(); ++step) {
        if (m_stepLabels[step]) {
            m_stepLabels[step]->setText(fmt::format("{}", points[step]));
        }
    }
}

void Track::onEnter() {
    // Settling comes before the standing is read, since it can restart the track and so change
    // both the total and the bracket.
    event().settleUnpaidReward();
    m_info = event().getCollectActivityInfo();
    m_from = m_current = event().getCollectActivityUserInfo().totalProgress;
    // At least 1, because the length is a divisor in every percentage.
    m_length = std::max<std::int64_t>(m_info.trackLength, 1);
    if (!m_bar) {
        buildBar();
    }
    updateNextThreshold(m_current);
    observe(CollectMessage::kStepRewardClosed, &Track::onRewardClosed);
}

void Track::onExit() {
    unobserveAll();
}

void Track::buildBar() {
    m_bar = engine::create<engine::Progress>(kBarPicture, engine::Progress::Fill::Up);
    m_bar->setAnchor({0.5f, 0});
    m_barSize = m_bar->size();
    auto* frame = engine::create<engine::Sprite>(kFramePicture);
    frame->setAnchor({0.5f, 0});
    m_glow = engine::loadLayout("Orchard_CollectActivityHalloweenProgressEffect");
    m_giftBox = engine::loadLayout("Orchard_CollectActivityHalloweenProgressLihe");
    if (!m_holder) {
        return;
    }
    // The markers lie at order 2, above the bar and below the frame.
    m_holder->addChild(m_bar, 1);
    m_holder->addChild(frame, 3);
    for (engine::Node* marker : {m_glow.get(), m_giftBox.get()}) {
        if (marker) {
            m_holder->addChild(marker, 2);
        }
    }
    const float shown = static_cast<float>(m_current) / static_cast<float>(m_length) * 100;
    m_bar->setPercent(shown);
    place(shown, m_current);
}

float Track::percent() const {
    return m_bar ? m_bar->percent() : 0;
}

// Finds the first step strictly above the progress, so a step reached exactly counts as passed:
// with steps at 10 and 30, progress 10 gives 30. When no step is left, the old threshold stays.
// checkThreshold passes zero or less after a full track: an end value of 111 on a length of 100
// gives -11, so a first step at 10 is still ahead when the overflow of 11 fills.
void Track::updateNextThreshold(std::int64_t progress) {
    const std::vector<int>& points = m_info.progressPoints;
    for (std::size_t step = 0; step < points.size(); ++step) {
        if (points[step] > progress) {
            m_nextThreshold = points[step];
            m_nextReward = event().getCurrDifficultyProgressReward(
                event().getCollectActivityUserInfo().difficultyIndex, static_cast<int>(step));
            return;
        }
    }
}

void Track::delayUpdateProgress() {
    constexpr float kPause = 0.5f;
    playTimeline("actionframe");
    m_added = static_cast<int>(event().getCollectActivityUserInfo().lastAddedProgress);
    scheduleOnce(&Track::startFill, kPause);
}

void Track::startFill() {
    m_animationStep = 0;
    m_stepSize = static_cast<float>(m_added) / kFillTicks;
    // First pass: m_current takes the whole end value at once, overflow included, and only the bar
    // moves gradually. From 90, adding 21 on a length of 100 gives 111 and a full track.
    if (!m_isFull) {
        m_from = m_current;
        m_current += m_added;
        m_isFull = m_current >= m_length;
    } else if (m_current < m_length) {
        // After a completed track: what overflowed fills from the bottom.
        if (m_current == 0) {
            // The track was filled exactly to its end, so there is no second fill to run and the
            // button is released here.
            m_isFull = false;
            if (m_glow) {
                m_glow->setVisible(false);
            }
            engine::post(CollectMessage::kRouletteButton, this);
            return;
        }
        m_from = 0;
        m_stepSize = static_cast<float>(m_current) / kFillTicks;
        m_isFull = false;
    }
    schedule(&Track::fillTick, kTickSeconds);
}

void Track::fillTick() {
    ++m_animationStep;
    const float shown = static_cast<float>(m_from) + m_stepSize * static_cast<float>(m_animationStep);
    const float percentage = shown * 100 / static_cast<float>(m_length);
    m_bar->setPercent(percentage);
    place(percentage, static_cast<std::int64_t>(shown));
    // From 90 in steps of 3, the fourth tick shows 102 of 100 and ends the fill early. The check
    // uses m_current, here 111, and not the shown value, so neither the early end nor rounding
    // affects what is paid.
    if (m_animationStep >= kFillTicks || percentage >= 100) {
        unschedule(&Track::fillTick);
        checkThreshold(m_current);
        showGlow(m_current);
    }
}

void Track::place(float percentage, std::int64_t progress) {
    showGlow(progress);
    if (!m_glow) {
        return;
    }
    // Capped at the top of the bar, since the last tick can pass 100 percent.
    m_glow->setY(std::min(percentage, 100.0f) / 100 * m_barSize.height);
    if (m_giftBox) {
        m_giftBox->setPosition(m_glow->position() + engine::Vec2{kGiftBoxGap, 0});
    }
}

void Track::showGlow(std::int64_t progress) {
    if (m_glow) {
        m_glow->setVisible(progress > static_cast<std::int64_t>(static_cast<float>(m_length) * kGlowShare));
    }
}

void Track::checkThreshold(std::int64_t progress) {
    if (progress < m_nextThreshold) {
        engine::post(CollectMessage::kRouletteButton, this);
        return;
    }
    // The stored standing stops owing the step in the write that adds its coins, so that no later start of
    // the game pays it again, nor loses it.
    const std::int64_t reward = std::exchange(m_nextReward, 0);
    {
        const RewardMarks::Paying paying({});
        if (m_isFull) {
            // The overflow, 11 for 111 of 100, is stored before the reset, which decides from it
            // whether the first step is owed too.
            event().updateCollectUserInfoProgress(m_current - m_length, true);
            event().resetCollectUserInfo();
        } else {
            event().clearUnpaidReward();
        }
        DataCenter& game = *DataCenter::SharedDataCenter();
        game.addTotalCoinNum(fmt::format("{}", reward));
        game.saveTotalCoinNumToXml();
    }
    // Set before the announcement, because the popup takes its amount from here.
    event().lastStepReward = reward;
    // Past the end the first step counts again.
    updateNextThreshold(progress >= m_length ? m_length - progress : progress);
    const auto announce = [] { engine::post(CollectMessage::kShowStepReward); };
    // Without a gift box or its timeline the popup is announced at once; the track goes on only
    // after that popup closes.
    if (m_giftBox && m_giftBox->hasTimeline("actionframe")) {
        m_giftBox->onTimelineEnd([giftBox = m_giftBox.get(), announce] {
            giftBox->onTimelineEnd(nullptr);
            announce();
        });
        m_giftBox->playTimeline("actionframe");
    } else {
        announce();
    }
}

void Track::onRewardClosed() {
    if (!m_isFull) {
        engine::post(CollectMessage::kRouletteButton, this);
        return;
    }
    engine::post(CollectMessage::kTrackRestarted);
    if (m_current < m_length) {
        m_bar->setPercent(static_cast<float>(m_current * 100 / m_length));
    } else {
        // The bar empties and m_current drops to the overflow, 111 to 11, which startFill then
        // fills from the bottom in its second pass.
        m_bar->setPercent(0);
        m_current -= m_length;
    }
    startFill();
}
