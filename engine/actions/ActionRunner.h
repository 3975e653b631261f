// Steps every running action once a frame, in the order they started. Game code uses it through `Node::run`.
#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace engine {

class ActionRunner {
public:
    static ActionRunner& get();
    ActionRunner();
    ~ActionRunner();

    void add(Node& node, Action action, int tag);
    void stop(Node& node, int tag);
    void stopAll(Node& node);
    bool has(const Node& node, int tag) const { return find(node, tag) != nullptr; }

    void step();
    /// Whether the action being stepped has just been stopped, by one of its own steps.
    bool isInterrupted() const;
    std::size_t actionCount() const;
    /// The entries held, stopped ones among them until they are dropped.
    std::size_t heldCount() const { return m_entries.size(); }

private:
    struct Entry;

    Entry* find(const Node& node, int tag) const;
    void advance(Entry& entry);
    static void retire(Entry* entry);
    void dropStopped();

    std::vector<std::unique_ptr<Entry>> m_entries;
    const Entry* m_current = nullptr;
    bool m_stepping = false;
};

} // namespace engine
