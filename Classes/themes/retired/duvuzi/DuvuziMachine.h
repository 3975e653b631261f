#pragma once

struct MachineRow;

/// Duvuzi's row: a retired machine, which no lobby lists.
const MachineRow& duvuziRow();
