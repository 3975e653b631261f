#pragma once

/// A machine's jackpot pools and popups. A part of its row (machine/MachineRow.h).
struct JackpotRow {};

/// This part of the row of the machine in play.
const JackpotRow& jackpotRow();
