#pragma once

struct MachineRow;

/// ZozoVore's row.
const MachineRow& zozoVoreRow();
