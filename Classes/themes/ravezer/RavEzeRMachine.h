#pragma once

struct MachineRow;

/// RavEzeR's row.
const MachineRow& ravEzeRRow();
