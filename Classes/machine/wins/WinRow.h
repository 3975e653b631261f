#pragma once

/// How a machine shows its wins: lines, frames, sounds and pay pages. A part of its row
/// (machine/MachineRow.h).
struct WinRow {};

/// This part of the row of the machine in play.
const WinRow& winRow();
