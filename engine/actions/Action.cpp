/*
 * Gives each action sole ownership of its motion, cloned on copy, and supplies the defaults for
 * reversing a motion and for turning seconds into progress.
 */
#include "engine/actions/Action.h"

#include "engine/actions/Actions.h"

namespace engine {

Action Motion::reversed() const {
    return Action(clone());
}

void Motion::seek(Node& node, double seconds) {
    // An instant motion has no length to divide by, so it gets its final 1.
    update(node, m_duration > 0 ? static_cast<float>(seconds / m_duration) : 1);
}

Action::Action() : Action(act::delay(0)) {}

Action::Action(std::unique_ptr<Motion> motion) : m_motion(std::move(motion)) {}

Action::Action(const Action& other) : m_motion(other.m_motion->clone()) {}

Action::Action(Action&& other) noexcept = default;

Action& Action::operator=(Action other) noexcept {
    m_motion.swap(other.m_motion);
    return *this;
}

Action::~Action() = default;

} // namespace engine
