#pragma once

struct MachineRow;

/// RuvUdaz's row: a retired machine, which no lobby lists.
const MachineRow& ruvUdazRow();
