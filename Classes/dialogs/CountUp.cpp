/*
 * Steps a number towards its target on the owner's scheduler; timer ticks and an early finish both
 * go through moveTo, which sets the value, ends the timer on arrival and then calls back.
 */
#include "dialogs/CountUp.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Object.h"

void CountUp::start(Plan plan) {
    stop();
    m_plan = std::move(plan);
    m_value = m_plan.from;
    m_owner.schedule(this, &CountUp::tick, m_plan.interval);
}

void CountUp::finish() {
    if (isRunning()) {
        moveTo(m_plan.to);
    }
}

void CountUp::stop() {
    m_owner.unschedule(this, &CountUp::tick);
}

bool CountUp::isRunning() const {
    return m_owner.isScheduled(const_cast<CountUp*>(this), &CountUp::tick);
}

void CountUp::tick() {
    const int64_t step = std::max<int64_t>(std::abs(m_plan.step), 1);
    // From 95 to 100 with a step of 10 the clamp lets only 5 through; a falling count gets a
    // negative step.
    moveTo(m_value + std::clamp(m_plan.to - m_value, -step, step));
}

void CountUp::moveTo(int64_t value) {
    m_value = value;
    const bool arrived = value == m_plan.to;
    if (arrived) {
        // Must precede the callbacks, or it would cancel a count that done has just started.
        stop();
    }
    // A callback may start the next count, which replaces the plan.
    const Plan plan = m_plan;
    if (plan.show) {
        plan.show(value);
    }
    if (arrived && plan.done) {
        plan.done();
    }
}
