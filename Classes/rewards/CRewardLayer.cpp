/*
 * Shows and advances the reward ladder. A spin enters through addGoldNum, which moves coins and
 * step, redraws the labels, starts the bar's animation and adds the new state to the caller's SQL
 * batch. The numbers are final at once, and the bar catches up with them on timers. The run's last
 * paid spin goes to endRun instead, which either starts over or queues the closing effect and
 * keeps the step until refreshRewardDate is called.
 */
#include "rewards/CRewardLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Progress.h"
#include "lines/GameLineLogic.h"
#include "rewards/RewardServices.h"
#include "state/Config.h"
#include "state/UserDataCenter.h"
#include "tables/ShippedRecords.h"

using namespace rewards;

namespace {

constexpr const char* kStatusKey = "rewardBtnStatus";
constexpr int kSpinsPerRun = 50;
constexpr int kLastStep = 49;
constexpr int kRulesTag = 0;
constexpr float kFull = 100;

UserDataCenter& user() {
    return *UserDataCenter::ShareUserDataCenter();
}

const char* restingTimeline(CRewardLayer::RewardStatus status) {
    return status == CRewardLayer::RewardStatus::Shown ? "ShowReward" : "HideReward";
}

} // namespace

CRewardPrompt* CRewardPrompt::create(engine::LayoutOwner* owner) {
    auto* prompt = engine::loadLayoutAs<CRewardPrompt>("TreasureChest", "Reward", owner);
    if (prompt) {
        prompt->playHideAni();
    }
    return prompt;
}

void CRewardPrompt::bind(engine::LayoutBinder& layout) {
    layout.callback("button", this, &CRewardPrompt::playHideAni);
}

void CRewardPrompt::playMoveAni() {
    if (!std::exchange(m_isOut, true)) {
        playTimeline("actionFrame");
    }
}

void CRewardPrompt::playHideAni() {
    playTimeline("Default Timeline");
    m_isOut = false;
}

CRewardLayer* CRewardLayer::createLayer(engine::Node* owner) {
    auto* bar = engine::loadLayoutAs<CRewardLayer>("RewardLayer", "RewardLayer");
    if (bar) {
        bar->setOpener(owner);
        bar->playTimeline(restingTimeline(bar->getBtnStatus()));
    }
    return bar;
}

std::string CRewardLayer::turnMoney(std::int64_t coins) {
    // Whole division drops the rest: 25,900,000 reads 25M and 12,500,000,000 reads 12B, while
    // exactly ten billion is still 10000M.
    return coins <= 10'000'000'000 ? fmt::format("{}M", coins / 1'000'000)
                                   : fmt::format("{}B", coins / 1'000'000'000);
}

CRewardLayer::RewardStatus CRewardLayer::getBtnStatus() const {
    // Showing counts as Shown and Hiding as Hidden, which lets changeAnima settle a finished slide
    // with this same call.
    const bool isOut = m_status == RewardStatus::Shown || m_status == RewardStatus::Showing;
    return isOut ? RewardStatus::Shown : RewardStatus::Hidden;
}

engine::Size CRewardLayer::getBgSize() const {
    return m_background ? m_background->size() : engine::Size{};
}

void CRewardLayer::spBlink(engine::Progress* bar) {
    constexpr float kSeconds = 0.5f;
    if (bar && m_barShapes[0]) {
        bar->run(act::forever(act::sequence(act::tintTo(kSeconds, {255, 255, 255}),
                                            act::tintTo(kSeconds, m_barShapes[0]->color()))));
    }
}

void CRewardLayer::bind(engine::LayoutBinder& layout) {
    layout.member("levelLabel", m_stepLabel);
    layout.member("goldLable", m_neededLabel);
    layout.member("timesLabel", m_spinsLabel);
    layout.member("progressSp", m_barShapes[0]);
    layout.member("progressSpSmall", m_barShapes[1]);
    bindControl(layout, "arrowMenu", m_arrowMenu);
    bindControl(layout, "rulesMenu", m_rulesMenu);
    layout.member("hide_btn", m_hideButton);
    layout.member("node_bg", m_background);
    layout.member("node_rewardtip", m_promptHolder);
    layout.callback("buttonPro", this, &CRewardLayer::rulesBtnCallBack);
    layout.callback("hide_button", this, &CRewardLayer::rulesBtnCallBack);
}

void CRewardLayer::onNodeLoaded() {
    // changeAnima stores only the two resting states, 0 and 2, so a slide that was cut off is not
    // resumed.
    m_status = static_cast<RewardStatus>(settings().getInt(kStatusKey));
    m_bestStep = user().getRewardMaxLevel();
    m_step = user().getRewardNowLevel();
    m_spinsLeft = user().getRewardTimes();
    m_coins = user().getRewardNowGold();
    // Needs the step and coins read above, since it sets the bars to their share at once.
    createProgress();
    initRewardInfo();
}

void CRewardLayer::onEnter() {
    constexpr int kPromptZOrder = 999;
    CustomerLayer::onEnter();
    if (!m_prompt && m_promptHolder && m_barShapes[0] && (m_prompt = CRewardPrompt::create(this))) {
        m_prompt->setPosition(0, m_barShapes[0]->x());
        m_promptHolder->addChild(m_prompt, kPromptZOrder);
    }
}

void CRewardLayer::onTouchEnded(const engine::Touch& touch) {
    if (opener()) {
        opener()->onTouchEnded(touch);
    }
}

void CRewardLayer::createProgress() {
    for (engine::Sprite* shape : m_barShapes) {
        if (shape) {
            // The layout's sprite only serves as a model; the progress bar takes its place under
            // the same parent.
            shape->setVisible(false);
            m_bars.emplace_back(shape->parent()->add<engine::Progress>(shape, engine::Progress::Fill::Up));
            m_bars.back()->setPosition(shape->position());
        }
    }
    setPercent(targetPercent());
}

void CRewardLayer::initRewardInfo() {
    setLabel(m_stepLabel, std::to_string(m_step + 1));
    setLabel(m_neededLabel, turnMoney(coinsNeeded()));
    setLabel(m_spinsLabel, fmt::format("{}/{}", m_spinsLeft, kSpinsPerRun));
}

// ---- The ladder.

std::int64_t CRewardLayer::coinsNeeded() const {
    // At least 1, because targetPercent divides by it and addGoldNum takes a remainder.
    return std::max<std::int64_t>(Config::SharedConfig()->getRewardLevelInfo(m_step + 1).target, 1);
}

void CRewardLayer::addGoldNum(std::int64_t coins, SqlBatch& statements) {
    // Stops the animation of an earlier spin, or both timers could move the bar at once.
    unschedule(&CRewardLayer::growBar);
    unschedule(&CRewardLayer::updateProgressAni);
    // Free spins add coins without using up a spin. The paid spin that brings the count to 0 ends
    // the run and returns before its coins are added.
    if (!gameState().freeSpin.isInFreeSpin && --m_spinsLeft <= 0) {
        endRun(statements);
        return;
    }

    m_coins += coins;
    const bool passesStep = m_coins >= coinsNeeded();
    // Carries the surplus upward: with 260 coins and steps that need 100 and then 150, it climbs
    // two steps and keeps 10. The subtraction must come before the step rises, as the need depends
    // on the step.
    for (; m_step < kLastStep && m_coins >= coinsNeeded(); ++m_step) {
        m_coins -= coinsNeeded();
    }
    // Matters only on the last step, which cannot be passed: 250 coins against 100 leave 50, and
    // the bar starts over.
    m_coins %= coinsNeeded();

    if (passesStep) {
        schedule(&CRewardLayer::updateProgressAni, 0.01f);
    } else {
        schedule(&CRewardLayer::growBar);
    }
    initRewardInfo();
    save(statements);
}

void CRewardLayer::endRun(SqlBatch& statements) {
    // A run that never left the first step has nothing to show and starts over at once.
    if (m_step == 0) {
        refreshRewardDate(statements);
        return;
    }
    // Left at 1, so that until a new run starts the next paid spin ends this one again. The best
    // step is not raised yet, as CRewardRecordLayer tells a new record by comparing it with the
    // current step.
    m_spinsLeft = 1;
    GameLineLogic::SharedLineInfo()->addNewEffectToCurrSpinEffect(EFFECT_REWARD_SHOW);
    save(statements);
}

void CRewardLayer::refreshRewardDate() {
    resetRun();
    user().setRewardData(m_bestStep, m_step, m_spinsLeft, m_coins);
}

void CRewardLayer::refreshRewardDate(SqlBatch& statements) {
    resetRun();
    save(statements);
}

void CRewardLayer::resetRun() {
    // The best step rises here, at the start of a new run: with best 7 and step 9 it becomes 9,
    // and the step goes to 0.
    m_bestStep = std::max(m_bestStep, std::exchange(m_step, 0));
    m_spinsLeft = kSpinsPerRun;
    m_coins = 0;
    setPercent(0);
    initRewardInfo();
}

void CRewardLayer::save(SqlBatch& statements) const {
    user().setRewardData(m_bestStep, m_step, m_spinsLeft, m_coins, statements);
}

// ---- The bar.

float CRewardLayer::targetPercent() const {
    return static_cast<float>(m_coins) / static_cast<float>(coinsNeeded()) * kFull;
}

void CRewardLayer::setPercent(float percent) {
    m_percent = percent;
    for (engine::Progress* bar : m_bars) {
        bar->setPercent(percent);
    }
}

void CRewardLayer::growBar() {
    constexpr float kStep = 2;
    // The target caps the last stride, so the bar ends exactly on it and the timer stops.
    setPercent(std::min(m_percent + kStep, targetPercent()));
    if (m_percent >= targetPercent()) {
        unschedule(&CRewardLayer::growBar);
    }
}

// Fills the bar to the top once, however many steps were passed, and then lets growBar climb from
// 0 to the new share. From 40 the top is reached in 15 calls.
void CRewardLayer::updateProgressAni() {
    constexpr float kStep = 4;
    setPercent(m_percent + kStep);
    if (m_percent >= kFull) {
        setPercent(0);
        unschedule(&CRewardLayer::updateProgressAni);
        schedule(&CRewardLayer::growBar);
    }
}

void CRewardLayer::rulesBtnCallBack(engine::Node* button) {
    playClickSound();
    const bool asksForRules = button->tag() == kRulesTag;
    if (m_prompt) {
        asksForRules && !m_prompt->isOut() ? m_prompt->playMoveAni() : m_prompt->playHideAni();
    }
    if (asksForRules || !m_hideButton) {
        return;
    }
    // Blocked until changeAnima, so that a second press cannot reverse the bar in mid-slide.
    m_hideButton->setEnabled(false);
    const bool hides = getBtnStatus() == RewardStatus::Shown;
    m_status = hides ? RewardStatus::Hiding : RewardStatus::Showing;
    playTimeline(hides ? "HideAnima" : "ShowAnima");
    onTimelineEnd(this, &CRewardLayer::changeAnima);
}

void CRewardLayer::changeAnima() {
    // Cleared first, or the end of the resting timeline could lead back here.
    onTimelineEnd(nullptr);
    m_status = getBtnStatus();
    storeInt(kStatusKey, static_cast<int>(m_status));
    m_hideButton->setEnabled(true);
    playTimeline(restingTimeline(m_status));
}
