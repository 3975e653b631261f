/*
 * Runs a jackpot popup from its start timeline through the count to its removal. create loads the
 * layout and begin schedules the count, which reads the amount only when it starts, so the creator
 * has to call setCoinNum within that short delay. The end of the count enables the button, and the
 * button plays the closing timeline and schedules removeSelf, which subclasses may replace.
 */
#include "jackpots/popups/JackpotWinLayer.h"
#include "jackpots/JackpotRow.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"

namespace {

constexpr float kCountDelay = 0.2f;
constexpr float kCloseSeconds = 0.3f;

struct ScaleStep {
    std::int64_t above;
    float scale;
};

// Bounds must fall from the largest, because scaleFor takes the first one exceeded: 5,000,000
// passes only the last and gets 0.85.
constexpr ScaleStep kUsualScales[] = {{99'999'999'999, 0.55f},
                                      {9'999'999'999, 0.6f},
                                      {999'999'999, 0.65f},
                                      {99'999'999, 0.75f},
                                      {999'999, 0.85f}};
constexpr ScaleStep kWideScales[] = {
    {999'999'999'999, 0.65f}, {99'999'999'999, 0.75f}, {9'999'999'999, 0.8f}};

// The comparison is strict, so an amount equal to a bound takes the next smaller step, or
// `otherwise` when there is none.
float scaleFor(std::int64_t amount, std::span<const ScaleStep> steps, float otherwise) {
    const auto step = std::ranges::find_if(steps, [amount](const ScaleStep& s) { return amount > s.above; });
    return step != steps.end() ? step->scale : otherwise;
}

} // namespace

JackpotWinLayer* JackpotWinLayer::create(engine::Node* owner, std::string_view className,
                                         std::string_view layout, int tier) {
    auto* popup = engine::loadLayoutAs<JackpotWinLayer>(className, layout);
    if (popup) {
        popup->begin(owner, tier);
    }
    return popup;
}

void JackpotWinLayer::bind(engine::LayoutBinder& layout) {
    layout.member("labWinCoin", m_winLabel);
    bindControl(layout, "menu", m_menu);
    layout.callback("button_collect", this, &JackpotWinLayer::collectWinCoin);
    layout.callback("button_star", this, &JackpotWinLayer::collectWinCoin);
}

void JackpotWinLayer::onNodeLoaded() {
    setLabCoin(0);
    // Nothing can be collected until onCounted enables the menu again.
    m_menu->setEnabled(false);
}

void JackpotWinLayer::begin(engine::Node* owner, int number) {
    setOpener(owner);
    m_timelineNumber = number;
    playTimeline(fmt::format("jackpot{}_start", number));
    scheduleOnce(&JackpotWinLayer::animationCallBack, kCountDelay);
}

void JackpotWinLayer::setCoinNum(std::int64_t amount) {
    m_amount = amount;
    m_winLabel->setScale(labelScale(amount));
}

// Below the smallest bound the usual label keeps the scale it has, while a wide one goes to 1.
float JackpotWinLayer::labelScale(std::int64_t amount) const {
    return jackpotRow().wideJackpotAmount ? scaleFor(amount, kWideScales, 1)
                                          : scaleFor(amount, kUsualScales, m_winLabel->scale());
}

void JackpotWinLayer::animationCallBack() {
    // A subclass may have skipped the count during the delay; starting it now would run the
    // finished amount up again.
    if (!m_counted) {
        startCount(kShortCountSteps);
    }
}

void JackpotWinLayer::onCounted() {
    m_menu->setEnabled(true);
}

void JackpotWinLayer::playCollectSound() {
    playClickSound();
}

void JackpotWinLayer::collectWinCoin() {
    playCollectSound();
    // Disabled before the closing timeline, so that a second press cannot schedule another
    // removal.
    m_menu->setEnabled(false);
    playEndAni();
}

void JackpotWinLayer::playEndAni() {
    playTimeline(fmt::format("jackpot{}_over", m_timelineNumber));
    after(kCloseSeconds, [this] { removeSelf(); });
}

void JackpotWinLayer::onExit() {
    // The flag keeps the message to one post even if the popup leaves a stage more than once.
    if (!std::exchange(m_hasLeft, true)) {
        engine::post(kMsgWonClosed);
    }
}
