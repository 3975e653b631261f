#pragma once

struct MachineRow;

/// RuzavezaZid's row.
const MachineRow& ruzavezaZidRow();
