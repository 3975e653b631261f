#pragma once

/// What sets a machine's screen apart: its layout and placement, the extras it adds, its spin request and
/// settlement, and the effects it plays its own way. A part of its row (machine/MachineRow.h).
struct ScreenRow {};

/// This part of the row of the machine in play.
const ScreenRow& screenRow();
