#pragma once

/// Where a machine's pay lines, evaluation or draw differ from those of its slot mode: the outcome's part of
/// its row (machine/MachineRow.h).
struct OutcomeRow {};

/// This part of the row of the machine in play.
const OutcomeRow& outcomeRow();
