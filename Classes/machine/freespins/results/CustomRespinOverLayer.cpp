/*
 * Counts a respin win up from zero and keeps its button disabled until the full amount stands.
 * Entering the scene schedules startGrowNum after the style's opening pause, and that reads m_win,
 * so setWinCoin has to be called before the pause is over. The count's own end and a touch both
 * lead to endCount, which enables the button. A press tells the machine screen at once, and the
 * layer removes itself half a second later.
 */
#include "machine/freespins/results/CustomRespinOverLayer.h"
#include "machine/freespins/FreeSpinRow.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/ScreenMessages.h"

using namespace machine;

namespace {

constexpr int kCountSteps = 32;
constexpr float kCloseSeconds = 0.5f;

const FreeSpinRow::RespinResult& style() {
    return freeSpinRow().respinResult;
}

} // namespace

CustomRespinOverLayer* CustomRespinOverLayer::create(GameMainLayer* owner) {
    return create(owner, levelKey() + "_CustomRespinOver");
}

CustomRespinOverLayer* CustomRespinOverLayer::create(GameMainLayer* owner, const std::string& layout) {
    auto* layer = engine::loadLayoutAs<CustomRespinOverLayer>("CustomRespinOverLayer", layout);
    if (layer) {
        layer->m_owner = owner;
    }
    return layer;
}

void CustomRespinOverLayer::bind(engine::LayoutBinder& layout) {
    layout.member("labWinCoin", m_winLabel);
    bindControl(layout, "menu", m_menu);
    layout.optionalMember("coinlablerangesize", m_range);
    layout.callback("button_star", this, &CustomRespinOverLayer::pressStart);
}

void CustomRespinOverLayer::onNodeLoaded() {
    ResultSteps::showAmount(m_winLabel, 0);
    // The button stays off until endCount, so the popup can't be closed while the label still
    // shows a partial amount.
    setButtonEnabled(false);
}

void CustomRespinOverLayer::onEnter() {
    CustomerLayer::onEnter();
    scheduleOnce(&CustomRespinOverLayer::startGrowNum, style().openingPause);
}

void CustomRespinOverLayer::setWinCoin(std::int64_t win) {
    m_win = win;
}

void CustomRespinOverLayer::startGrowNum() {
    // The step is a whole-number share of the win: 3,200 rises by 100 a tick and takes 32 ticks.
    m_countUp.start({.to = m_win,
                     .step = m_win / kCountSteps,
                     .interval = ResultSteps::kCountInterval,
                     .show = [this](std::int64_t shown) { growNum(shown); },
                     .done = [this] { endCount(); }});
}

void CustomRespinOverLayer::growNum(std::int64_t shown) {
    // A style without a count sound counts silently.
    if (const char* file = style().countSound) {
        sound().playEffectMusic(file);
    }
    showWin(shown);
}

void CustomRespinOverLayer::showWin(std::int64_t shown) {
    constexpr float kSmall = 0.8f;
    constexpr float kSmaller = 0.65f;
    if (m_winLabel) {
        // The higher threshold is tested first, since an amount past it is past the lower one too.
        // The scale is chosen anew for each amount shown, so the label shrinks as the count grows;
        // with a range node, fitToRange below has the last word.
        m_winLabel->setScale(shown >= style().smallerFrom ? kSmaller
                             : shown >= style().smallFrom ? kSmall
                                                          : 1);
    }
    ResultSteps::showAmount(m_winLabel, shown);
    ResultSteps::fitToRange(m_winLabel, m_range);
}

bool CustomRespinOverLayer::onTouchBegan(const engine::Touch&) {
    if (!m_counted) {
        // The touch may come during the opening pause, before the count has begun. Without this
        // the count would still start later and overwrite the full win with small amounts.
        unschedule(&CustomRespinOverLayer::startGrowNum);
        m_countUp.stop();
        playTimeline("idleframe");
        showWin(m_win);
        endCount();
    }
    return true;
}

void CustomRespinOverLayer::endCount() {
    m_counted = true;
    setButtonEnabled(true);
}

void CustomRespinOverLayer::setButtonEnabled(bool enabled) {
    if (m_menu) {
        m_menu->setEnabled(enabled);
    }
}

void CustomRespinOverLayer::pressStart() {
    sound().playEffectMusic(style().pressSound ? style().pressSound : SoundEffectControl::kClickSound);
    // Turning the button off keeps a second press from scheduling another removal. It stays off,
    // because onTouchBegan no longer calls endCount once m_counted is set.
    setButtonEnabled(false);
    if (m_owner) {
        m_owner->removeCustomRespinOverLayer();
    }
    playTimeline("actionframeover");
    scheduleOnce(&CustomRespinOverLayer::removeSelf, kCloseSeconds);
}

void CustomRespinOverLayer::removeSelf() {
    // The message goes out only when the respins were played inside free spins that are still
    // running.
    if (gameState().freeSpin.isInFreeSpin) {
        engine::post(ScreenMessage::kShowFreeSpins);
    }
    removeFromParent();
}
