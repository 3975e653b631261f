#pragma once

struct MachineRow;

/// Vovaro's row.
const MachineRow& vovaroRow();
