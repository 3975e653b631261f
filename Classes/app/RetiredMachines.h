#pragma once

#include "engine/layout/Layout.h"
#include "machine/screen/ScreenHooks.h"

#include <span>

namespace engine {
class Scene;
}

/// A machine kept for developers: it plays whole, but no lobby, carousel or VIP room lists it. `--machine`
/// and the developer tools (`./dev open machine/KEY`, `soak`, `rtp`) open it on its own screen, and while it
/// is open it starts its own bonus game.
struct RetiredMachine {
    const char* levelKey;
    engine::NodeFactory screen;
    void (*addScreenHooks)(ScreenHooks::Rows rows);
    /// Its own bonus game, pushed by the bonus hand-off while the machine is open; null when it has none, and
    /// then the effect queue goes on past the bonus effect.
    engine::Scene* (*bonusGame)() = nullptr;
};

/// The developer-only registry: every retired machine that has a screen of its own.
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
