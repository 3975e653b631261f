#pragma once

// What the rest of the game asks of the snake-and-ladder event.

namespace engine {
class Node;
}
class SnakeLadderDiceExperienceNode;

bool snakeLadderIsOpen(bool strict);
SnakeLadderDiceExperienceNode* addSnakeLadderDiceExperienceNode(engine::Node* parent);
void addSnakeLadderDiceExperience(SnakeLadderDiceExperienceNode* bar);
