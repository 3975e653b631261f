#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

/// Holds one layout outside the reels and plays its timelines by name.
class SpecialSymbolNode : public engine::Node {
public:
    static SpecialSymbolNode* create(const std::string& layout);

    explicit SpecialSymbolNode(const std::string& layout);

    void playAnim(std::string_view timeline);
};
