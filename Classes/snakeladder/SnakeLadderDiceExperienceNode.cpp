#include "snakeladder/SnakeLadderDiceExperienceNode.h"

void SnakeLadderDiceExperienceNode::beClicked() {
    // TODO(snakeladder)
}
