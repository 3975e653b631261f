#pragma once

struct MachineRow;

/// VovivuzidAri's row.
const MachineRow& vovivuzidAriRow();
