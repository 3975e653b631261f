#pragma once

struct MachineRow;

/// Zuverev's row: a retired machine, which no lobby lists.
const MachineRow& zuverevRow();
