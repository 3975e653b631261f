#pragma once

#include "engine/scene/Node.h"

/// A speech bubble with a reminder.
class RemindBoxNode : public engine::Node {
public:
    static RemindBoxNode* create();
    void playAnimation(const std::string& timeline, float seconds);
    void initCoinNum(std::int64_t coins);
};
