#pragma once

struct MachineRow;

/// ViziRirid's row.
const MachineRow& viziRiridRow();
