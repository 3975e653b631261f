#pragma once

struct MachineRow;

/// Revaveri's row.
const MachineRow& revaveriRow();
