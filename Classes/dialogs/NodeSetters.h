#pragma once

// For members that a faulty layout may have left null: the screen works on without them.

#include <string_view>

namespace engine {
class Label;
class Node;
} // namespace engine

void showIf(engine::Node* node, bool visible);
void setLabel(engine::Label* label, std::string_view text);
