#pragma once

struct MachineRow;

/// ZiDozez's row.
const MachineRow& ziDozezRow();
