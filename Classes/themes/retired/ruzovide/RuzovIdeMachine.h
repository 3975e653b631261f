#pragma once

struct MachineRow;

/// RuzovIde's row: a retired machine, which no lobby lists.
const MachineRow& ruzovIdeRow();
