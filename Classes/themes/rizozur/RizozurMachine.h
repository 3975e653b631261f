#pragma once

struct MachineRow;

/// Rizozur's row.
const MachineRow& rizozurRow();
