#pragma once

class ScreenTable;
struct MachineRow;
struct MachineScreen;

namespace BonusSimulation {
struct Stake;
}

// A machine is one entry: a type in its folder, `themes/<key>/<Key>Machine.h`, that names what the machine
// brings, and one line of the table in app/MachineTable.h. Each user of the table takes only the parts that
// it reads, so that the rules, which read the rows, link no screen.
//
//     struct OrchardMachine {
//         static const MachineRow kRow;      // OrchardRow.cpp: where it differs inside the shared code
//         static MachineScreen screen();     // beside its screen: the loader, its hooks, its own bonus game
//         static std::int64_t simulateBonus(const BonusSimulation::Stake& stake);   // OrchardSimulator.cpp
//         static void addDevScreens(ScreenTable& screens);   // dev/OrchardScreens.cpp
//     };
//
// `kRow` is defined `constexpr` in the row's file, so that it is a constant before anything runs, and the
// entry needs no accessor. `simulateBonus`, where the machine has a bonus game, plays it as plain draws for
// the return-to-player run (machine/BonusSimulation.h). `addDevScreens` plays the machine to each of its
// moments for `./dev open` and
// `./dev shots` (tools/dev/ScreenTable.h); the files of `dev/` are built into ./dev alone.
//
// A catalogue group of generic machines gives `static std::span<const MachineRow> rows()` alone, and plays on
// the generic screen.
