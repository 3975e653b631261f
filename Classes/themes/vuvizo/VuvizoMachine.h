#pragma once

struct MachineRow;

/// Vuvizo's row.
const MachineRow& vuvizoRow();
