// What the rest of the game asks of the snake-and-ladder event.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}
class SnakeLadderDiceExperienceNode;

/// Posted, among others, whenever a check finds that the event has closed.
inline constexpr const char* kMsgShowComingSoon = "show_coming_soon";

/// Whether the event runs for this player. A `strict` check also asks that this app can play its content.
bool snakeLadderIsOpen(bool strict);
void addSnakeLadderResourcesPath();
/// Turns a paid spin into fill of the dice bar, which may be null.
void addSnakeLadderDiceExperience(SnakeLadderDiceExperienceNode* bar);

// Each adds its node to the parent, or to the running scene without one. While the event is closed it gives
// null.

/// An empty name stands for the board being played.
engine::Node* addSnakeLadderLayer(engine::Node* parent, const std::string& board = {});
engine::Node* addSnakeLadderLevelListLayer(engine::Node* parent);
engine::Node* addSnakeLadderGoToLayer(engine::Node* parent);
SnakeLadderDiceExperienceNode* addSnakeLadderDiceExperienceNode(engine::Node* parent);
engine::Node* addSnakeLadderEnterLevelListNode(engine::Node* parent, engine::Vec2 position);
engine::Node* addSnakeLadderActivityLayer(engine::Node* parent);
engine::Node* addSnakeLadderUpdateLayer(engine::Node* parent);
engine::Node* addSnakeLadderActivityLayerORUpdateLayer(engine::Node* parent);

/// The time until the event ends: "12 Days" or "5:3:9".
std::string sectimeTostring();
/// Credits and saves; with `notify` the screen counts its balance up.
void addCoin(std::int64_t amount, bool notify);
/// Changes the dice stock, and tells the bar.
void addRollNum(int amount, bool overflow);
bool SnakeLadderGetGameLayerButtonIsCanClicked();
/// The player's recent average total bet, up to the last spin of an open machine.
std::int64_t currentAverageBet();
