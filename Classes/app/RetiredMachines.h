#pragma once

#include "themes/common/MachineScreen.h"

#include <span>
#include <string>

namespace engine {
class Scene;
}

/// A machine kept for developers: it plays whole, but no lobby, carousel or VIP room lists it. `--machine`
/// and the developer tools (`./dev open machine/KEY`, `soak`, `rtp`) open it on its own screen, and while it
/// is open it starts its own bonus game; without one, the effect queue goes on past the bonus effect.
struct RetiredMachine {
    std::string levelKey;
    MachineScreen screen;
};

/// The developer-only registry: every retired machine of the table (app/MachineTable.h).
std::span<const RetiredMachine> retiredMachines();

/// A bonus game that no spin starts: its machine, live or retired, plays on with the bonus that it has, and
/// the developer tools (`./dev open retired/NAME`) open the game over that machine.
struct RetiredBonusGame {
    const char* name;
    const char* levelKey;
    engine::Scene* (*scene)();
};

/// The bonus games kept for developers, with the machine that each belongs to.
std::span<const RetiredBonusGame> retiredBonusGames();
