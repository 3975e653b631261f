// Plays the timelines of one layout, one at a time. Game code uses it through `Node::playTimeline` and its
// kin.
#pragma once

#include "engine/layout/LayoutScope.h"

namespace engine {

class TimelinePlayer : public Object {
public:
    TimelinePlayer(Node& root, std::shared_ptr<const LayoutDocument> document, CallbackRoutes routes);

    /// Gives the tracks of a slot their node, whose present values are the ones that they build on.
    void setTarget(std::size_t slot, Node& node);

    bool play(std::string_view name);
    /// Leaves the nodes as they are; nothing completes and nothing follows.
    void stop();
    void onEnd(std::function<void()> callback) { m_onEnd = std::move(callback); }

    bool has(std::string_view name) const { return m_document->timeline(name) != nullptr; }
    float duration(std::string_view name) const;
    std::string running() const { return m_running ? m_running->name : std::string(); }
    std::string lastEnded() const { return m_lastEnded ? m_lastEnded->name : std::string(); }
    /// The name of the layout.
    const std::string& file() const { return m_document->file; }

    /// Advances every playing timeline by a frame.
    static void stepAll();

private:
    /// A node with the values that the layout gave it.
    struct Target {
        WeakPtr<Node> node;
        Vec2 position;
        Vec2 scale;
        float rotation = 0;
        Color color;
        bool visible = true;
        std::string picture;
    };

    void step();
    void finish();
    void showAt(float time);
    void apply(const Track& track, const Track::Key& value);
    void restore(const Track& track);

    WeakPtr<Node> m_root;
    std::shared_ptr<const LayoutDocument> m_document;
    CallbackRoutes m_routes;
    std::vector<Target> m_targets;
    std::function<void()> m_onEnd;
    const Timeline* m_running = nullptr;
    const Timeline* m_lastStarted = nullptr;
    const Timeline* m_lastEnded = nullptr;
    std::int64_t m_startedInFrame = 0;
    std::int64_t m_frames = 0;
    std::size_t m_nextCue = 0;
    /// Counts plays and stops, to notice that a callback took over.
    unsigned m_generation = 0;
    bool m_isListed = false;
};

} // namespace engine
