#pragma once

struct MachineRow;

/// ZezUzu's row: a retired machine, which no lobby lists.
const MachineRow& zezUzuRow();
