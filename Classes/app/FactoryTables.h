#pragma once

#include <string>
#include <string_view>

struct MachineScreen;

/// Fills the tables through which low code opens or tells high code: scenes by id, machine screens and bonus
/// games by level key, and the calls of the rules and data to the features. Each table has a file of its own,
/// and a new screen is one row there.
namespace FactoryTables {

/// `startMachine` is a level key for the loading scene to open in place of the lobby, or empty.
void fill(const std::string& startMachine);

/// The calls through which the rules and data tell the features (`FeatureCalls`).
void fillFeatureCalls();
void fillScenes(const std::string& startMachine);
/// What the set pieces add to the machine screen (`ScreenHooks`); before `fillMachines`, which adds the
/// themes'.
void fillScreenHooks();
void fillMachines();
/// Opens `levelKey` on its own screen, with what that adds to the machine screen and its own bonus game.
void addMachineScreen(std::string_view levelKey, const MachineScreen& screen);
/// The retired machines' screens, hooks and bonus games (`retiredMachines`): no lobby lists them.
void fillRetiredMachines();
void fillBonusGames();

} // namespace FactoryTables
