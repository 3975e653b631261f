#pragma once

struct MachineRow;

/// Zarer's row: a retired machine, which no lobby lists.
const MachineRow& zarerRow();
