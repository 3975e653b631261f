#pragma once

/// How a machine plays its free spins, respins and reward spins. A part of its row (machine/MachineRow.h).
struct FreeSpinRow {};

/// This part of the row of the machine in play.
const FreeSpinRow& freeSpinRow();
