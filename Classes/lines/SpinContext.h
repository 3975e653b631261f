#pragma once

#include "state/MatrixPos.h"
#include "state/SlotMode.h"

#include <initializer_list>
#include <string>
#include <vector>

/// What the rules keep asking of the game state about the spin in hand.
namespace spin {

const std::string& levelKey();
TYPE_SLOT_GAME_MODE slotMode();
bool modeIn(std::initializer_list<TYPE_SLOT_GAME_MODE> modes);
/// Whether the machine has a rules class of its own.
bool hasOwnRules();
int symbolTypeCount();

/// From the stop that awards a round to the stop that ends it.
bool inFreeSpins();
/// This very spin is played as a free one.
bool isFreeSpin();
/// The respins or reward spins still to play.
int rewardSpinsLeft();

/// Leaves cells for the screen under a name, and reads them back.
void publish(const char* key, const std::vector<MatrixPos>& cells);
std::vector<MatrixPos> published(const char* key);

} // namespace spin
