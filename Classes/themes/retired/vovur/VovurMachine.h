#pragma once

struct MachineRow;

/// Vovur's row: a retired machine, which no lobby lists.
const MachineRow& vovurRow();
