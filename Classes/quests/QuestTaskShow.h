#pragma once

namespace engine {
class Node;
}

/// Introduces the tasks of a quest level.
class QuestTaskShow {
public:
    static void open(engine::Node* parent);
};
