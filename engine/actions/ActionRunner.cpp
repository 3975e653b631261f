#include "engine/actions/ActionRunner.h"

#include "engine/core/Clock.h"
#include "engine/core/Registry.h"
#include "engine/core/Sweep.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

struct ActionRunner::Entry {
    /// Null once the action is finished or stopped.
    Node* node;
    Action action;
    int tag;
    std::int64_t bornInFrame;
    std::int64_t frames = 0;
};

ActionRunner& ActionRunner::get() {
    return Registry::get<ActionRunner>();
}

ActionRunner::ActionRunner() = default;

ActionRunner::~ActionRunner() {
    const auto entries = std::exchange(m_entries, {});
    for (const auto& entry : entries) {
        retire(entry.get());
    }
}

void ActionRunner::add(Node& node, Action action, int tag) {
    ++node.m_actionCount;
    m_entries.push_back(std::make_unique<Entry>(Entry{&node, std::move(action), tag, Clock::get().frame()}));
}

ActionRunner::Entry* ActionRunner::find(const Node& node, int tag) const {
    for (const auto& entry : m_entries) {
        if (entry->node == &node && entry->tag == tag) {
            return entry.get();
        }
    }
    return nullptr;
}

void ActionRunner::retire(Entry* entry) {
    if (entry && entry->node) {
        --entry->node->m_actionCount;
        entry->node = nullptr;
    }
}

void ActionRunner::stop(Node& node, int tag) {
    retire(find(node, tag));
    dropStopped();
}

void ActionRunner::stopAll(Node& node) {
    for (const auto& entry : m_entries) {
        if (entry->node == &node) {
            retire(entry.get());
        }
    }
    dropStopped();
}

// Outside a step the stopped entries go at once: code that starts and stops actions with no frame between
// them, as a measured run of spins does, would otherwise hold every one of them and walk them all again at
// each stop.
void ActionRunner::dropStopped() {
    if (!m_stepping) {
        sweep(m_entries, [](const Entry& entry) { return !entry.node; });
    }
}

void ActionRunner::advance(Entry& entry) {
    const RefPtr<Node> node = entry.node;
    m_current = &entry;
    if (entry.frames++ == 0) {
        entry.action->start(*node);
    }
    const double elapsed = static_cast<double>(entry.frames) / kFramesPerSecond;
    const bool ends = elapsed + kTimeTolerance >= entry.action.duration();
    entry.action->seek(*node, ends ? entry.action.duration() : elapsed);
    m_current = nullptr;
    if (ends) {
        retire(&entry);
    }
}

void ActionRunner::step() {
    const std::int64_t frame = Clock::get().frame();
    m_stepping = true;
    for (std::size_t i = 0; i < m_entries.size(); ++i) { // by index: steps start more actions
        Entry& entry = *m_entries[i];
        if (entry.node && !entry.node->isPaused() && entry.bornInFrame != frame) {
            advance(entry);
        }
    }
    m_stepping = false;
    sweep(m_entries, [](const Entry& entry) { return !entry.node; });
}

bool ActionRunner::isInterrupted() const {
    return m_current && !m_current->node;
}

std::size_t ActionRunner::actionCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(m_entries, [](const auto& entry) { return entry->node != nullptr; }));
}

} // namespace engine
