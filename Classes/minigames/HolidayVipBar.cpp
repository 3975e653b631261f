/*
 * Fills a VIP bar over timer ticks and carries it across level-ups, while saveVipInfoToDb()
 * separately adds points to the user's standing. initProgress() comes first, then run() for the
 * points won. updateProgress() plans a round and updateProgressData() draws it tick by tick; when
 * a level is filled, the second calls the first again for the leftover. m_level and m_points move
 * on as a round is planned, ahead of what the bar shows, and m_levelUpPending links the two
 * rounds.
 */
#include "minigames/HolidayVipBar.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Progress.h"
#include "rewards/RewardServices.h"
#include "state/UserDataCenter.h"
#include "tables/VipInfoManager.h"

using namespace rewards;

namespace {

constexpr int kTicks = 20;
constexpr float kTickSeconds = 0.05f;
constexpr int kStarTag = 7896;
constexpr int kStarZOrder = 101;
constexpr float kFull = 100;

} // namespace

int HolidayVipBar::levelCount() const {
    return VipInfoManager::getInstance()->getVipLevelSize();
}

int HolidayVipBar::need(int level) const {
    return VipInfoManager::getInstance()->getVipLevelPoints(level);
}

float HolidayVipBar::percent() const {
    return m_bar ? m_bar->percent() : 0;
}

void HolidayVipBar::showPercent(float percent) {
    if (m_bar) {
        m_bar->setPercent(std::clamp(percent, 0.f, kFull));
    }
}

void HolidayVipBar::initProgress(engine::Node* holder, engine::Label* levelLabel, int level, int points,
                                 Hooks hooks) {
    m_holder = holder;
    m_levelLabel = levelLabel;
    m_level = level;
    m_points = points;
    m_hooks = std::move(hooks);
    if (!holder) {
        return;
    }
    m_bar = engine::create<engine::Progress>("holiday_vip_experience.png");
    m_bar->setAnchor({0, 0.5f});
    holder->addChild(m_bar);
    const int needed = need(m_level);
    showPercent(m_level < levelCount() && needed > 0 ? static_cast<float>(m_points) * kFull / needed : kFull);
}

// Works on the user's standing, not on m_level and m_points, so the bar does not follow unless
// run() is called too.
void HolidayVipBar::saveVipInfoToDb(int points) {
    UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    const VipStanding before{user->getVipLevel(), user->getVipPoints()};
    const VipStanding after = VipInfoManager::getInstance()->addPoints(before, points);
    if (after.level > before.level) {
        DataCenter::SharedDataCenter()->vipLevelUpFlag = true;
    }
    user->setVipLevel(after.level);
    user->setVipPoints(after.points);
}

// One run at a time: a call before the done hook would reset the ticks and use up a pending
// level-up.
void HolidayVipBar::run(int points) {
    m_iAddVipPoint = points;
    updateProgress();
}

// With 800 of 1000 points and 500 added, the first round starts at 800 with steps of 25 and is
// full at tick 8. m_points is then 300 on the next level, and the second round climbs from 0 in
// steps of 15.
void HolidayVipBar::updateProgress() {
    m_ticks = 0;
    m_barStep = m_iAddVipPoint / kTicks;
    m_iNeedPoint = need(m_level);
    int target = 0;
    if (std::exchange(m_levelUpPending, false)) {
        // Nothing left over: the level-up is told and the run ends with an empty bar and no star.
        if (m_points < m_iNeedPoint && m_points == 0) {
            if (m_hooks.leveled) {
                m_hooks.leveled();
            }
            finishRun();
            return;
        }
        // The hook waits for a leftover below the new need, so a run over several levels calls it
        // at most once.
        if (m_points < m_iNeedPoint) {
            m_barStart = 0;
            m_barStep = m_points / kTicks;
            if (m_hooks.leveled) {
                m_hooks.leveled();
            }
        }
        target = m_points;
    } else if (m_level >= levelCount() || m_iNeedPoint <= 0) {
        m_points += m_iAddVipPoint;
        showPercent(kFull);
        finishRun();
        return;
    } else {
        m_barStart = m_points;
        target = m_points + m_iAddVipPoint;
        m_points = target;
    }
    if (target >= m_iNeedPoint && m_iNeedPoint > 0) {
        m_points = target - m_iNeedPoint;
        m_levelUpPending = true;
        if (m_level < levelCount()) {
            // m_iNeedPoint keeps the need of the level being filled, though m_level is already the
            // next.
            ++m_level;
        }
    }
    m_owner.schedule(this, &HolidayVipBar::updateProgressData, kTickSeconds);
}

void HolidayVipBar::updateProgressData() {
    ++m_ticks;
    const int needed = std::max(m_iNeedPoint, 1);
    showPercent(static_cast<float>(m_barStart + m_barStep * m_ticks) * kFull / static_cast<float>(needed));
    if (m_ticks < kTicks && percent() < kFull) {
        return;
    }
    // Stopped before updateProgress() or the done hook runs, as either may start the timer again.
    m_owner.unschedule(this, &HolidayVipBar::updateProgressData);
    m_ticks = 0;
    if (m_levelUpPending) {
        const int needed = need(m_level);
        showPercent(needed > 0 && m_points < needed ? static_cast<float>(m_points) * kFull / needed : 0);
        setLabel(m_levelLabel.get(), std::to_string(m_level));
        updateProgress();
        return;
    }
    addPorgStar();
    finishRun();
}

void HolidayVipBar::finishRun() {
    if (m_hooks.done) {
        m_hooks.done();
    }
}

void HolidayVipBar::addPorgStar() {
    constexpr float kGrowSeconds = 0.4f;
    constexpr float kTurnSeconds = 0.45f;
    constexpr float kGrown = 1.4f;
    constexpr float kTurn = 720;
    engine::Node* holder = m_holder.get();
    if (!holder || !m_bar) {
        return;
    }
    if (engine::Node* old = holder->child(kStarTag)) {
        old->removeFromParent();
    }
    const int needed = std::max(need(m_level), 1);
    auto* star = engine::create<engine::Sprite>("star.png");
    // 300 of 2000 points on a bar 400 wide put the star at 60, the end of the fill.
    star->setPosition(static_cast<float>(m_points) / static_cast<float>(needed) * m_bar->size().width, 0);
    star->setScale(0);
    holder->addChild(star, kStarZOrder, kStarTag);
    star->run(
        act::sequence(act::spawn(act::scaleTo(kGrowSeconds, kGrown), act::rotateTo(kTurnSeconds, -kTurn)),
                      act::spawn(act::scaleTo(kGrowSeconds, 0), act::rotateTo(kTurnSeconds, kTurn))));
}
