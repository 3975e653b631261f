#pragma once

struct MachineRow;

/// Zazaro's row.
const MachineRow& zazaroRow();
