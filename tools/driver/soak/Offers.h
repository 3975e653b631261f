// What a player of a machine sees to touch: the machine's own furniture, and the offers of whatever covers
// it.
#pragma once

#include "tools/driver/Stage.h"

#include <string_view>
#include <vector>

class GameMainLayer;

namespace machineplay {

using Tappables = std::vector<Stage::Tappable>;

/// The screen while it is on stage: not under a bonus game.
GameMainLayer* shownScreen();
/// The machine's screen itself or one of its bars.
bool isFurniture(const Stage::Tappable& tappable);
/// The piece of furniture of that member name, or null.
const Stage::Tappable* named(const Tappables& tappables, std::string_view name);
/// What a popup or bonus game, or the machine beside its bars, offers.
Tappables offersAmong(Tappables tappables);
bool isButton(const Stage::Tappable& tappable);
/// In the lobby or the VIP room, with no scene on its way.
bool isAwayInTheLobby();

} // namespace machineplay
