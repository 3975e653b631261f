#pragma once

#include <string>

namespace engine {
class Node;
}

/// A machine's pay table.
class PayTableLayer {
public:
    static void open(engine::Node* parent, const std::string& themeName);
};
