#pragma once

namespace engine {
class Node;
}

/// Announces a completed quest level.
class QuestTaskCompleted {
public:
    static void open(engine::Node* parent);
};
