/*
 * Shows the outcome of a free-spin round, either one win with an offer to repeat or both wins of a
 * repeated round. setUp fills m_totals, the layout's "Grow_Num" callback starts the count-up, and
 * endCount finishes it once, whether it ran out or was cut short by a touch. From there a single
 * round gets its buttons, while a repeated one plays a timeline that marks the better win, pays it
 * in respinActionCallBack and only then shows its button.
 */
#include "machine/freespins/results/FreespinOver.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "util/StringUtil.h"

using namespace machine;

namespace {

// Never below 1, so small wins still move and animationCallBack can divide by it: 3,000 gives 100,
// and 12 gives 1 rather than 0.
std::int64_t countStep(std::int64_t win) {
    constexpr int kCountSteps = 30;
    return std::max<std::int64_t>(win / kCountSteps, 1);
}

} // namespace

FreespinOver* FreespinOver::create(GameMainLayer* owner, Kind kind) {
    auto* popup = engine::loadLayoutAs<FreespinOver>("FreespinOver", "Orchard_FreespinOver");
    if (popup) {
        popup->m_owner = owner;
        popup->setUp(kind);
    }
    return popup;
}

void FreespinOver::bind(engine::LayoutBinder& layout) {
    RoundResultLayer::bind(layout);
    layout.member("coin_particle", m_coinParticle);
    layout.member("lab_node", m_labelNode);
    layout.member("re_lab_node_one", m_repeatLabelNodes[0]);
    layout.member("re_lab_node_two", m_repeatLabelNodes[1]);
    layout.callback("button", this, &FreespinOver::onButton);
    layout.callback("rebutton", this, &FreespinOver::onReButton);
    layout.callback("Grow_Num", this, &FreespinOver::animationCallBack);
}

// Runs after the layout is loaded, because it needs the bound label nodes. The order in m_totals
// matters: the first play goes in front and the repeat at the back, which endCount relies on.
void FreespinOver::setUp(Kind kind) {
    const DataCenter& state = gameState();
    const auto addTotal = [this](engine::Node* holder, std::int64_t win) {
        m_totals.push_back({win, ResultSteps::addWinLabel(holder, win)});
    };
    m_kind = kind;
    if (kind == Kind::Repeat) {
        addTotal(m_repeatLabelNodes[0], state.getFreeSpinWinCoinFirst());
        addTotal(m_repeatLabelNodes[1], state.getFreeSpinWinCoinSecond());
        playTimeline("respin_idle");
    } else {
        addTotal(m_labelNode, StringUtil::toInt64(state.getLastWin()));
        offerRepeat();
    }
    if (state.getFreeSpinWinCoinFirst() != 0) {
        ResultSteps::celebrate(m_coinParticle);
    }
    // Both menus stay hidden until the count has ended.
    showIf(m_menuNode, false);
    showIf(m_reMenuNode, false);
    updateLeftRespinTime();
}

std::int64_t FreespinOver::largestWin() const {
    // With a single total, front and back are the same element, so this serves both kinds.
    return std::max(m_totals.front().win, m_totals.back().win);
}

// ---- The count-up.

/// It counts steps, since each total has a step of its own.
void FreespinOver::animationCallBack() {
    // A touch can end the count before the layout calls this; starting it then would overwrite the
    // final amounts.
    if (m_counted) {
        return;
    }
    std::int64_t steps = 1;
    for (const Total& total : m_totals) {
        // Division rounded up, so the last step reaches the full win. Wins of 3,000 and 45 have
        // steps of 100 and 1, need 30 and 45 ticks, and the count runs for 45. Two zero wins still
        // get one tick.
        steps = std::max(steps, (total.win + countStep(total.win) - 1) / countStep(total.win));
    }
    m_countUp.start({.from = 1,
                     .to = steps,
                     .interval = ResultSteps::kCountInterval,
                     .show = [this](std::int64_t taken) { growNum(taken); },
                     .done = [this] { endCount(); }});
}

void FreespinOver::growNum(std::int64_t steps) {
    sound().playEffectMusic(ResultSteps::kCountSound);
    for (const Total& total : m_totals) {
        // The total that needs fewer ticks stops at its win: at tick 40 the 3,000 would otherwise
        // read 4,000.
        ResultSteps::showAmount(total.label, std::min(total.win, steps * countStep(total.win)));
    }
}

bool FreespinOver::onTouchBegan(const engine::Touch&) {
    endCount();
    return true;
}

void FreespinOver::endCount() {
    // Both a touch and the count's end arrive here. The flag lets one through, so the buttons or
    // the paying timeline are set off once.
    if (std::exchange(m_counted, true)) {
        return;
    }
    m_countUp.stop();
    for (const Total& total : m_totals) {
        ResultSteps::showAmount(total.label, total.win);
    }
    if (m_kind == Kind::Single) {
        appearButtonNode();
        watchRepeatTime();
    } else {
        // Equal wins count as the first play's.
        playTimeline(m_totals.front().win < m_totals.back().win ? "respin_two" : "respin_one");
        onTimelineEnd([this] { respinActionCallBack(); });
    }
}

void FreespinOver::respinActionCallBack() {
    // Dropped first because this handler pays; the "disappear" timeline played later must not run
    // it again.
    onTimelineEnd(nullptr);
    // The last win is replaced by the larger of the two, not added to.
    gameState().cleanLastWin();
    gameState().addLastWin(largestWin());
    ResultSteps::payRoundWin(largestWin());
    // The win box still holds the repeat's own win, which may be the worse.
    showWinInWinBox();
    // At once: a machine whose rounds can be continued stores these, and they are paid now.
    gameState().setFreeSpinWinCoinFirst(0);
    gameState().setFreeSpinWinCoinSecond(0);
    showIf(m_reMenuNode, true);
}

// ---- The buttons.

void FreespinOver::appearButtonNode() {
    // Reads the flag and clears it in one go; its old value decides which of the two menus
    // appears.
    const bool wasRepeat = std::exchange(gameState().freeSpin.repeatRunning, false);
    showIf(m_reMenuNode, wasRepeat);
    showIf(m_menuNode, !wasRepeat);
    if (!wasRepeat) {
        addUserGuide();
    }
}

/// Points at RESPIN until the player has used it once.
void FreespinOver::addUserGuide() {
    constexpr engine::Vec2 kOffset{100, -40};
    constexpr float kScale = 1.2f;
    // The tag check prevents a second guide, since this is called when the buttons appear and
    // again after repeat time is bought.
    if (settings().getBool(kRespinTriedKey) || child(kGuideTag) || !DataCenter::getIsBuyRepeat()) {
        return;
    }
    const engine::Node* respin = m_menu ? m_menu->item(Button::Respin) : nullptr;
    if (engine::Node* guide = respin ? engine::loadLayout("Orchard_UserGuide") : nullptr) {
        addChild(guide, 1, kGuideTag);
        guide->setPosition(respin->worldPosition() + kOffset);
        guide->setScale(kScale);
    }
}

void FreespinOver::onButton(engine::Node* sender) {
    removeChildByTag(kGuideTag);
    playClickSound();
    switch (Button{sender->tag()}) {
    case Button::Collect:
    case Button::Close:
        // The two figures have different sources: the first is the stored free-spin win, the
        // second the last win that setUp read for a single round.
        return collect(gameState().getFreeSpinWinCoinFirst(), largestWin(), true);
    case Button::Respin:
        return repeatOrBuy();
    }
}

void FreespinOver::onReButton(engine::Node* sender) {
    removeChildByTag(kGuideTag);
    playClickSound();
    if (const Button button{sender->tag()}; button == Button::Collect || button == Button::Close) {
        gameState().freeSpin.repeatRunning = false;
        // Nothing is credited here. For a repeated round, respinActionCallBack has already paid
        // the larger win before this menu appeared.
        ResultSteps::feedOddsPool(largestWin());
        endRound();
    }
    ResultSteps::askForInterstitial();
    scheduleOnce(&FreespinOver::disappear, 0);
}

void FreespinOver::disappear() {
    showIf(m_menuNode, false);
    showIf(m_reMenuNode, false);
    // The popup stays until the closing timeline has ended, and removeSelf runs from there.
    onTimelineEnd([this] { removeSelf(); });
    playTimeline("disappear");
    if (m_kind == Kind::Repeat) {
        if (largestWin() > 0) {
            sound().playEffectMusic(ResultSteps::kPaySound);
        }
        showIf(m_labelNode, false);
        showIf(m_repeatLabelNodes[0], true);
        showIf(m_repeatLabelNodes[1], false);
        // The first label is reused for the larger win, even when the repeat was the better round,
        // and the second is hidden.
        ResultSteps::showAmount(m_totals.front().label, largestWin());
    }
}
