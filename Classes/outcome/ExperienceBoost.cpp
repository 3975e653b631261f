/*
 * Chooses one early spin of a cycle to carry a trigger and remembers it in m_iExperIdx, which the
 * bonus and scatter paths share. A pick already made stands until reset, so later bonus calls just
 * compare it with the schedule's last spin. When that spin has come, resetExperienceKeyValue
 * stores the level's setting and flushes it.
 */
#include "outcome/ExperienceBoost.h"

#include "engine/io/Settings.h"
#include "state/DataCenter.h"

namespace {

constexpr int kLatestBonusSpin = 3;
constexpr int kLatestScatterSpin = 30;

} // namespace

void ExperienceBoost::experienceBonusCtrl() {
    if (m_iExperIdx == kNotChosen ? bringForward(m_bonuses, kLatestBonusSpin)
                                  : m_iExperIdx == m_bonuses.lastSpin()) {
        m_shared.experienceSpin = true;
    }
}

void ExperienceBoost::experienceFreeSpinCtrl() {
    if (m_iExperIdx == kNotChosen) {
        bringForward(m_scatters, kLatestScatterSpin);
    }
}

bool ExperienceBoost::bringForward(CycleSchedule& schedule, int latest) {
    for (const int symbols : {3, 4, 5}) {
        for (const int spin : schedule.spinsWith(symbols)) {
            if (spin <= latest) {
                m_iExperIdx = spin;
                return false;
            }
        }
    }
    for (const int symbols : {5, 4, 3}) {
        if (schedule.spinsWith(symbols).empty()) {
            continue;
        }
        m_iExperIdx = Draw::between(1, latest);
        schedule.spinsWith(symbols).front() = m_iExperIdx;
        // The new spin may still be listed under two symbols or one, so it is taken out there to
        // keep it from being named twice. The rows for three to five need no such step: the first
        // loop found nothing in them up to `latest`.
        lists::removeFirst(schedule.spinsWith(2), m_iExperIdx);
        lists::removeFirst(schedule.spinsWith(1), m_iExperIdx);
        return true;
    }
    return false;
}

void ExperienceBoost::resetExperienceKeyValue() const {
    const DataCenter& data = *DataCenter::SharedDataCenter();
    const bool freeSpins = data.getExperienceFreeCtrl();
    if (!freeSpins && !data.getExperienceBonusCtr()) {
        return;
    }
    if (m_iExperIdx != (freeSpins ? m_scatters : m_bonuses).lastSpin()) {
        return;
    }
    engine::Settings& settings = engine::Settings::shared();
    settings.setBool((freeSpins ? "experience_free_ctrl_" : "experience_bonus_ctrl") + spin::levelKey(),
                     true);
    settings.flush();
}
