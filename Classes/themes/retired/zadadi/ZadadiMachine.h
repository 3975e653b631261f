#pragma once

struct MachineRow;

/// Zadadi's row: a retired machine, which no lobby lists.
const MachineRow& zadadiRow();
