#pragma once

#include "engine/layout/Layout.h"
#include "machine/screen/ScreenHooks.h"

namespace engine {
class Scene;
}

/// A themed machine's screen as its entry hands it to app/: the loader of its screen class, the rows that the
/// screen adds to the machine screen's hooks, and the machine's own bonus game, which the bonus hand-off
/// starts while the machine is open.
struct MachineScreen {
    engine::NodeFactory loader;
    void (*addScreenHooks)(ScreenHooks::Rows rows) = nullptr;
    /// Null for a machine that has none, or that pushes its game itself.
    engine::Scene* (*bonusGame)() = nullptr;
};

/// The screen of the class `Screen`, which declares `addScreenHooks`.
template <class Screen>
MachineScreen screenOf(engine::Scene* (*bonusGame)() = nullptr) {
    return {engine::Loader<Screen>(), &Screen::addScreenHooks, bonusGame};
}
