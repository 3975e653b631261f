#include "snakeladder/SnakeLadderEvent.h"

bool snakeLadderIsOpen(bool /*strict*/) {
    // TODO(snakeladder)
    return {};
}

SnakeLadderDiceExperienceNode* addSnakeLadderDiceExperienceNode(engine::Node* /*parent*/) {
    // TODO(snakeladder)
    return nullptr;
}

void addSnakeLadderDiceExperience(SnakeLadderDiceExperienceNode* /*bar*/) {
    // TODO(snakeladder)
}
