#pragma once

struct MachineRow;

/// Vav's row: a retired machine, which no lobby lists.
const MachineRow& vavRow();
