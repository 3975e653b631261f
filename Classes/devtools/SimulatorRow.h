#pragma once

/// What the return-to-player run plays for a machine in place of its scenes (its bonus games as plain
/// draws). A part of its row (machine/MachineRow.h).
struct SimulatorRow {};
