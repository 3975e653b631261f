#pragma once

struct MachineRow;

/// DudorEderav's row.
const MachineRow& dudorEderavRow();
