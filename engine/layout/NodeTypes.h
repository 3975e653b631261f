// The node types that every layout can use.
#pragma once

#include <string_view>

namespace engine {

class Json;
class Node;

struct NodeType {
    std::string_view name;
    Node* (*make)();
    /// Applies the type's own keys, if the node is of that type. Null when it has none.
    void (*configure)(Node& node, const Json& keys);

    static const NodeType* named(std::string_view name);
};

} // namespace engine
