#pragma once

struct MachineRow;

/// Zazariro's row: a retired machine, which no lobby lists.
const MachineRow& zazariroRow();
