#include "machine/screen/progress/ProgressBar.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"
#include "machine/MachineServices.h"
#include "rewards/LevelUpDataManager.h"
#include "state/RecordBounds.h"
#include "state/SaveDataThread.h"
#include "state/UserDataCenter.h"
#include "util/SafeMath.h"

#include <algorithm>
#include <limits>

using namespace machine;

namespace {

constexpr int kCoinsPerPoint = 1000;
constexpr int kTicks = 10;
constexpr float kTickSeconds = 0.05f;
constexpr float kStarDelay = 0.7f;
constexpr int kStarTag = 7896;

} // namespace

ProgressBar::ProgressBar() = default;
ProgressBar::~ProgressBar() = default;

bool ProgressBar::init() {
    m_currExper = m_lastExper = gameState().getCurrLevelExper();
    m_needExper = reelConfig().getPassLevelNeedExperienceVal();
    m_expBar = addBar("");
    m_doubleExpBar = addBar("2");
    showDoubleProgress(false);
    updataLeveUpProgBar();
    return true;
}

engine::Slider* ProgressBar::addBar(const char* suffix) {
    auto* bar = add<engine::Slider>(fmt::format("Orchard_experience_bg{}.png", suffix),
                                    fmt::format("Orchard_experience{}.png", suffix),
                                    fmt::format("Orchard_experience_mask{}.png", suffix));
    bar->setAnchor({0, 0.5f});
    bar->setTouchEnabled(false);
    return bar;
}

bool ProgressBar::updateProgress(std::int64_t bet) {
    const std::int64_t gain =
        std::max<std::int64_t>(bet / kCoinsPerPoint * (DataCenter::getIsDoubleExp() ? 2 : 1), 0);
    m_stepExper = gain / kTicks;
    m_lastExper = m_currExper;
    m_currExper = m_currExper > std::numeric_limits<std::int64_t>::max() - gain
                      ? std::numeric_limits<std::int64_t>::max()
                      : m_currExper + gain;
    const int before = gameState().getCurrLevelIdx();
    if (m_needExper > 0 && m_currExper >= m_needExper) {
        levelUp();
    } else {
        gameState().setCurrLevelExper(m_currExper);
    }
    // At the highest level the bar is full and rises no more.
    m_isLevelUp = gameState().getCurrLevelIdx() > before;
    showProgressBarEffect();
    return m_isLevelUp;
}

/// Level by level, as the requirements of the level table say. From its last row on every level needs the
/// same, so the levels that the rest passes there are counted at once: passed one by one, a large amount of
/// experience would hold the game for ever. The walk stops at the highest level, whose bar stays just short
/// of full.
void ProgressBar::levelUp() {
    DataCenter& state = gameState();
    const int from = state.getCurrLevelIdx();
    int level = from;
    while (m_needExper > 0 && m_currExper >= m_needExper && level < RecordBounds::kMaxLevel) {
        std::int64_t passed = 1;
        if (level >= DataCenter::getTotalLevelNum()) {
            passed = std::min<std::int64_t>(m_currExper / m_needExper, RecordBounds::kMaxLevel - level);
        }
        m_currExper -= passed * m_needExper;
        level += static_cast<int>(passed);
        state.setCurrLevelIdx(level, false);
        m_needExper = reelConfig().getPassLevelNeedExperienceVal();
    }
    if (m_needExper > 0 && m_currExper >= m_needExper) {
        engine::log::warning("The level bar stops at level {} with {} experience left over", level,
                             m_currExper);
        m_currExper = m_needExper - 1;
    }
    SqlBatch batch;
    state.setCurrLevelIdx(state.getCurrLevelIdx(), batch);
    state.setCurrLevelExper(m_currExper);
    UserDataCenter::ShareUserDataCenter()->setCurrLevelExperVal(m_currExper, batch);
    if (state.getCurrLevelIdx() == from) {
        SaveDataThread::getInstance()->push(std::move(batch));
        return;
    }
    engine::log::info("{}{}", LevelUpDataManager::kLevelReachedLog, state.getCurrLevelIdx());
    // The new level is stored with the reward that it owes until the banner or the bonus game pays it. One
    // that the last level-up still owes, whose banner never came, is paid first.
    LevelUpDataManager::payOwed();
    const RewardMarks::Paying owing({LevelUpDataManager::owed(from, state.getCurrLevelIdx())});
    RewardMarks::shared().hold(batch);
}

double ProgressBar::getPercent() const {
    return SafeMath::divide(static_cast<double>(m_currExper), m_needExper);
}

void ProgressBar::updataLeveUpProgBar() {
    for (engine::Slider* bar : {m_expBar.get(), m_doubleExpBar.get()}) {
        bar->setRange(0, static_cast<float>(m_needExper));
    }
    showValue(m_currExper);
}

void ProgressBar::showValue(std::int64_t experience) {
    m_expBar->setValue(static_cast<float>(experience));
    m_doubleExpBar->setValue(static_cast<float>(experience));
}

void ProgressBar::showDoubleProgress(bool shown) {
    m_doubleExpBar->setVisible(shown);
}

void ProgressBar::setProScale(float scale) {
    m_barScale = scale;
    m_expBar->setScaleX(scale);
    m_doubleExpBar->setScaleX(scale);
}

engine::Size ProgressBar::getproBarSize() const {
    return m_expBar->size();
}

void ProgressBar::showProgressBarEffect() {
    m_tickCount = 0;
    scheduleOnce(&ProgressBar::addPorgStar, kStarDelay);
    schedule(&ProgressBar::playProgMoveAnima, kTickSeconds);
}

void ProgressBar::playProgMoveAnima() {
    if (++m_tickCount < kTicks) {
        showValue(m_lastExper + m_stepExper * m_tickCount);
        return;
    }
    // The steps are whole numbers, so the last one makes up what they dropped.
    showValue(m_isLevelUp ? static_cast<std::int64_t>(m_expBar->maximum()) : m_currExper);
    unschedule(&ProgressBar::playProgMoveAnima);
    if (!DataCenter::getIsDoubleExp()) {
        showDoubleProgress(false);
    }
}

void ProgressBar::addPorgStar() {
    constexpr float kFullSize = 1.4f;
    constexpr float kScaleSeconds = 0.4f;
    constexpr float kTurnSeconds = 0.45f;
    constexpr float kTwoTurns = 720;
    removeChildByTag(kStarTag);
    auto* star = add<engine::Sprite>("Orchard_star.png");
    star->setTag(kStarTag);
    star->setScale(0);
    star->setX((m_isLevelUp ? 1 : static_cast<float>(getPercent())) * m_expBar->width() * m_barScale);
    star->run(act::sequence(
        act::spawn(act::scaleTo(kScaleSeconds, kFullSize), act::rotateBy(kTurnSeconds, -kTwoTurns)),
        act::spawn(act::scaleTo(kScaleSeconds, 0), act::rotateBy(kTurnSeconds, kTwoTurns)),
        act::removeSelf()));
}
