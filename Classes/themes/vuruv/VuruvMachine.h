#pragma once

struct MachineRow;

/// Vuruv's row.
const MachineRow& vuruvRow();
