#pragma once

struct MachineRow;

/// Dragonfist's row.
const MachineRow& dragonfistRow();
